/*
 * Writes graph views as SVG text from the outside in: viewsSvg sizes the document, and each view
 * becomes a group shifted to its place, with a white background, then axes, then clipped curves.
 * Inside a group all coordinates are that view's own pixels, so axes and curves know nothing of
 * their neighbours. A view whose bounds cannot be mapped to pixels raises ArithmeticFault, which
 * is caught here, and it still gets its group and background.
 */
#include "plotsvg.h"

#include "axeslayout.h"
#include "checkedmath.h"
#include "curves.h"
#include "journal.h"
#include "numbertext.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int Gap = 20;
// Points far beyond the view are held this far out; the clip hides them.
constexpr double FarLimit = 1e5;

// Held to the limit before formatting: 250000 is written as 100000.00.
std::string coordinate(double v)
{
    return formatNumber("%.2f", std::clamp(v, -FarLimit, FarLimit));
}

// Half a pixel moves the line to the middle of its pixel: a stroke of width 1 at 3.50 covers
// exactly 3 to 4 and stays sharp.
std::string pixel(std::int64_t v)
{
    return coordinate(double(v) + 0.5);
}

std::string axes(const TImgGraph &view)
{
    std::string out;
    std::optional<PixelPoint> origin;
    try {
        origin = view.WorldToPixel(0, 0);
    } catch (const ArithmeticFault &) {
        return out; // a window with no extent has no axes
    }
    for (const AxisMark &mark : axesLayout(view.world(), *origin, view.Width(), view.Height())) {
        if (mark.kind == AxisMark::Line) {
            out += "<line x1=\"" + pixel(mark.from.x) + "\" y1=\"" + pixel(mark.from.y) + "\" x2=\"" +
                   pixel(mark.to.x) + "\" y2=\"" + pixel(mark.to.y) + "\"" +
                   (mark.style == PenStyle::Dot ? " stroke-dasharray=\"1 1\"" : "") + "/>\n";
        } else {
            // The position is the top of the label, not its baseline, because the document's style
            // sets text-before-edge.
            out += "<text x=\"" + std::to_string(mark.from.x) + "\" y=\"" + std::to_string(mark.from.y) +
                   "\">" + boundLabel(mark.value) + "</text>\n";
        }
    }
    return out;
}

std::string curves(const TImgGraph &view, const std::string &clipId)
{
    std::string out;
    std::optional<PixelMapping> map;
    try {
        map = pixelMapping(view.world(), view.Width(), view.Height());
    } catch (const ArithmeticFault &) {
        // Left before the group is opened, so no unclosed tag remains.
        return out;
    }
    out += "<g clip-path=\"url(#" + clipId + ")\" fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const Curve &c : curvesOf(view)) {
        out += "<polyline stroke=\"" + colourText(c.color) + "\" stroke-width=\"" +
               std::to_string(c.width) + "\" points=\"";
        for (size_t i = 0; i < c.points.size(); ++i) {
            // XMin lands on the margin: with sx = 10 and XMin = -2, a point at x = 1 comes 30
            // pixels to the right of it. y is measured down from YMax, since SVG's y grows
            // downwards. Nothing is rounded to whole pixels, unlike the axes.
            const long double x = map->sx * ((long double)c.points[i].x - map->world.XMin) + GraphMargin;
            const long double y = map->sy * ((long double)map->world.YMax - c.points[i].y) + GraphMargin;
            out += (i ? " " : "") + coordinate(double(x) + 0.5) + "," + coordinate(double(y) + 0.5);
        }
        out += "\"/>\n";
    }
    return out + "</g>\n";
}

std::string group(const TImgGraph &view, int index, int left)
{
    const std::string clipId = "plot" + std::to_string(index);
    // The plot area includes the pixels at both ends, hence the + 1 below: with w = 200 and m = 10
    // it runs from 10 to 190, which is 181 pixels. The clip's id carries the view's index, as ids
    // must be unique within the document.
    const int w = view.Width(), h = view.Height(), m = GraphMargin;
    return "<g id=\"ImgGraph" + std::to_string(index) + "\" transform=\"translate(" + std::to_string(left) +
           " 0)\">\n<clipPath id=\"" + clipId + "\"><rect x=\"" + std::to_string(m) + "\" y=\"" +
           std::to_string(m) + "\" width=\"" + std::to_string(w - 2 * m + 1) + "\" height=\"" +
           std::to_string(h - 2 * m + 1) + "\"/></clipPath>\n<rect width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"#ffffff\"/>\n" +
           "<g stroke=\"#000000\" stroke-width=\"1\">\n" + axes(view) + "</g>\n" +
           curves(view, clipId) + "</g>\n";
}

} // namespace

std::string viewsSvg(const std::vector<const TImgGraph *> &views)
{
    int width = 0, height = 0;
    for (const TImgGraph *v : views) {
        // The gap is added only between views: widths 300 and 200 give 300 + 20 + 200 = 520. The
        // height is that of the tallest.
        width += (width ? Gap : 0) + v->Width();
        height = std::max(height, v->Height());
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) + "\">\n" +
                      // Bound labels as the views write them: a small serif, on a
                      // white halo where they cross an axis.
                      "<style>text { font-family: 'Times New Roman', 'DejaVu Serif', serif; font-size: 8px; "
                      "dominant-baseline: text-before-edge; fill: #000000; stroke: #ffffff; stroke-width: 2px; "
                      "paint-order: stroke; }</style>\n";
    // Must advance by the same gap as the width above, or the last view would not end at the
    // document's edge.
    int left = 0;
    for (size_t i = 0; i < views.size(); ++i) {
        out += group(*views[i], int(i + 1), left);
        left += views[i]->Width() + Gap;
    }
    return out + "</svg>\n";
}

std::string viewSvg(const TImgGraph &view)
{
    return viewsSvg({&view});
}
