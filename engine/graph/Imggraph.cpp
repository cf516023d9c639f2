/*
 * Keeps a picture and a record of the curves side by side. World coordinates go through a cached
 * mapping to pixels, are clipped and painted on the canvas, while the unclipped world values go to
 * the recorder and the observer. The canvas pen links one segment to the next in pixels, and a new
 * window or DrawAxes can leave it out of step, so a curve begins with MoveToXY after them. The
 * axes are painted but not recorded.
 */
#include "Imggraph.h"

#include "axeslayout.h"
#include "glyphtextpainter.h"
#include "numbertext.h"
#include "segmentclip.h"

// The bound labels come from the engine's glyph table: every face shows the
// same pixels.
TImgGraph::TImgGraph(int width, int height) : m_bitmap(width, height)
{
    m_canvas.setTextPainter(&GlyphTextPainter::labels());
}

void TImgGraph::resize(int width, int height)
{
    // Assigned into the same Bitmap object, which the canvas holds by reference, so drawing goes
    // on without rebinding; the cached mapping depends on the size and has to go too.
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
    const PixelPoint origin = WorldToPixel(0, 0);
    Canvas &c = m_canvas;
    c.font.points = 6;
    c.font.color = clBlack;
    c.pen = Pen{clBlack, 1, PenStyle::Solid};
    for (const AxisMark &mark : axesLayout(m_world, origin, Width(), Height())) {
        if (mark.kind == AxisMark::Label) {
            label(mark.value, mark.from);
        } else {
            c.pen.style = mark.style;
            line(mark.from, mark.to);
        }
    }
    c.pen.style = PenStyle::Solid;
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
    // Painting a clipped piece can leave the pen at the plot area's edge; the next segment must
    // start from the true end or the curve would bend there.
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
    // Set before the call, so a listener that calls shown() at once leaves the next change free to
    // notify.
    m_changePending = true;
    if (m_onChange)
        m_onChange();
}

std::string boundLabel(double value)
{
    return formatNumber("%.1f", value);
}
