#include "Imggraph.h"

#include "segmentclip.h"

#include <clocale>
#include <cstdio>

TImgGraph::TImgGraph(int width, int height) : m_bitmap(width, height) {}

void TImgGraph::resize(int width, int height)
{
    m_bitmap = Bitmap(width, height);
    m_mapping.reset();
    changed();
}

void TImgGraph::SetWorld(double XMin, double XMax, double YMin, double YMax)
{
    m_world = {XMin, XMax, YMin, YMax};
    m_mapping.reset();
}

void TImgGraph::SetFreshWorld(const WorldWindow &w)
{
    SetWorld(w);
    m_bitmap.fill(m_canvas.ClipRect(), pixelOf(clWhite));
    changed();
}

void TImgGraph::ScaleAxis(char axis, double factor)
{
    scaleAxis(m_world, axis, factor);
    m_mapping.reset();
}

PixelPoint TImgGraph::WorldToPixel(double x, double y) const
{
    if (!m_mapping)
        m_mapping = pixelMapping(m_world, Width(), Height());
    return (*m_mapping)(x, y);
}

void TImgGraph::ClearGraph()
{
    m_canvas.brushColor = clWhite;
    m_canvas.FillRect(m_canvas.ClipRect());
    m_drawn.cleared();
    if (m_observer)
        m_observer->cleared();
    changed();
}

void TImgGraph::line(PixelPoint from, PixelPoint to)
{
    m_canvas.MoveTo(from);
    m_canvas.LineTo(to);
}

void TImgGraph::label(double value, PixelPoint at)
{
    m_canvas.TextOut(at, boundLabel(value));
}

void TImgGraph::DrawAxes()
{
    // A view never given a window has nothing to label.
    if (m_world.isUnset())
        return;
    Canvas &c = m_canvas;
    const PixelPoint origin = WorldToPixel(0, 0);
    const std::int64_t px0 = origin.x;
    const std::int64_t py0 = origin.y;
    const int w = Width();
    const int h = Height();
    const int m = GraphMargin;

    c.font.points = 6;
    c.font.color = clBlack;
    c.pen = Pen{clBlack, 1, PenStyle::Solid};

    if (px0 >= 0 && px0 <= w - 2 * m) {
        line({px0, 0}, {px0, h});
        line({px0 - 2, m}, {px0 + 3, m});
        label(m_world.YMax, {px0 + 1, 1});
        line({px0 - 2, h - m}, {px0 + 3, h - m});
        label(m_world.YMin, {px0 + 1, h - 9});
    } else {
        c.pen.style = PenStyle::Dot;
        line({m, m}, {m, h - m});
        line({w - m, m}, {w - m, h - m});
        c.pen.style = PenStyle::Solid;
        label(m_world.YMax, {m, 2});
        label(m_world.YMin, {m, h - 9});
    }

    if (py0 >= 0 && py0 <= h - 2 * m) {
        line({0, py0}, {w, py0});
        line({m, py0 - 2}, {m, py0 + 3});
        label(m_world.XMin, {2, py0 + 1});
        line({w - m, py0 - 2}, {w - m, py0 + 3});
        label(m_world.XMax, {w - 2 * m, py0 + 1});
    } else {
        c.pen.style = PenStyle::Dot;
        line({m, m}, {w - m, m});
        line({m, h - m}, {w - m, h - m});
        c.pen.style = PenStyle::Solid;
        label(m_world.XMin, {1, h - 18});
        label(m_world.XMax, {w - 2 * m, h - 18});
    }
    changed();
}

void TImgGraph::MoveToXY(double x, double y)
{
    m_canvas.MoveTo(WorldToPixel(x, y));
    m_drawn.movedTo(x, y);
    if (m_observer)
        m_observer->movedTo(x, y);
}

void TImgGraph::LineToXY(TColor color, int width, double x, double y)
{
    const PixelPoint end = WorldToPixel(x, y);
    m_canvas.pen = Pen{color, width, PenStyle::Solid};
    if (const auto piece = clipToPlotArea(m_canvas.PenPos(), end, Width(), Height())) {
        line(piece->from, piece->to);
        changed();
    }
    m_canvas.MoveTo(end);
    m_drawn.lineTo(color, width, x, y);
    if (m_observer)
        m_observer->lineTo(color, width, x, y);
}

void TImgGraph::changed()
{
    // One notice per showing is enough; a segment costs less than asking again.
    if (m_changePending)
        return;
    m_changePending = true;
    if (m_onChange)
        m_onChange();
}

std::string boundLabel(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", value);
    // Written with a point whatever the locale says.
    const char point = *std::localeconv()->decimal_point;
    for (char *c = text; *c; ++c)
        if (*c == point)
            *c = '.';
    return text;
}
