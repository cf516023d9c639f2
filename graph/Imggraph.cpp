/*
 * Draws into a stored picture at the view's logical size, and into a second, denser one on
 * high-density screens; painting only copies one of them to the widget. World coordinates become
 * pixels through a cached mapping, which a new window or scale discards while the picture stays as
 * drawn until it is cleared. A polyline is one MoveToXY followed by LineToXY calls, each starting
 * where the canvas pen was left. An observer, if set, hears of clears, moves and segments in world
 * coordinates.
 */
#include "Imggraph.h"

#include "fonts.h"
#include "segmentclip.h"

#include <QPaintEvent>
#include <QPainter>

TImgGraph::TImgGraph(QWidget *parent) : QWidget(parent)
{
    // Qt then does not erase the background first, so paintEvent has to cover the whole dirty area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installFontStandIns();
}

namespace {

// Text is measured at 96 dpi whatever the screen, so labels are the same everywhere.
QImage whitePicture(QSize size, qreal ratio)
{
    // Allocated in device pixels but painted in logical ones: 400 × 300 at ratio 1.5 holds 600 ×
    // 450 pixels. 3780 dots per metre is 96 dpi.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

} // namespace

Canvas &TImgGraph::drawingCanvas()
{
    // A resize starts a blank picture, so earlier drawing is lost and has to be repeated by the
    // caller. The canvas holds a reference to m_image and follows the assignment, but must be told
    // to let go of the sharp picture.
    if (m_image.size() != size()) {
        m_image = whitePicture(size(), 1);
        m_sharp = QImage();
        m_canvas.setSharpImage(nullptr);
    }
    return m_canvas;
}

Canvas &TImgGraph::canvas()
{
    drawingCanvas();
    // The sharp picture follows the screen; it starts from the exact one. Looking
    // up the screen is slow, so segments skip this and the next clear, axes or
    // paint catches up.
    const qreal ratio = devicePixelRatioF();
    if (ratio > 1 && (m_sharp.isNull() || m_sharp.devicePixelRatio() != ratio)) {
        m_sharp = whitePicture(size(), ratio);
        // The painter is a temporary that ends with this statement, before the canvas starts
        // painting on the same image.
        QPainter(&m_sharp).drawImage(QRect(QPoint(0, 0), size()), m_image);
        m_canvas.setSharpImage(&m_sharp);
    } else if (ratio <= 1 && !m_sharp.isNull()) {
        m_sharp = QImage();
        m_canvas.setSharpImage(nullptr);
    }
    return m_canvas;
}

const QImage &TImgGraph::image()
{
    // Brings the picture to the current size first, so after a resize this returns a blank one
    // rather than the old drawing.
    drawingCanvas();
    return m_image;
}

void TImgGraph::SetWorld(double XMin, double XMax, double YMin, double YMax)
{
    m_world = {XMin, XMax, YMin, YMax};
    m_mapping.reset();
}

void TImgGraph::ScaleAxis(char axis, double factor)
{
    scaleAxis(m_world, axis, factor);
    m_mapping.reset();
}

PixelPoint TImgGraph::WorldToPixel(double x, double y) const
{
    // A resize does not reset the mapping, so its size is compared on each use.
    if (!m_mapping || m_mapping->width != width() || m_mapping->height != height())
        m_mapping = pixelMapping(m_world, width(), height());
    return (*m_mapping)(x, y);
}

void TImgGraph::ClearGraph()
{
    Canvas &c = canvas();
    c.brushColor = clWhite;
    c.FillRect(c.ClipRect());
    if (m_observer)
        m_observer->cleared();
    scheduleRepaint();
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
    Canvas &c = canvas();
    const PixelPoint origin = WorldToPixel(0, 0);
    const std::int64_t px0 = origin.x;
    const std::int64_t py0 = origin.y;
    const int w = width();
    const int h = height();
    const int m = GraphMargin;

    c.setFontSize(6);
    c.fontColor = clBlack;
    c.pen = Pen{clBlack, 1, PenStyle::Solid};

    // The axis is drawn solid when x = 0 falls in this range; otherwise dotted lines mark the plot
    // area's sides and the bounds are labelled at the left one. The horizontal axis is decided
    // separately below.
    if (px0 >= 0 && px0 <= w - 2 * m) {
        line({px0, 0}, {px0, h});
        // The canvas leaves out a line's end pixel, so −2 to +3 covers five pixels centred on the
        // axis.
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
    scheduleRepaint();
}

void TImgGraph::MoveToXY(double x, double y)
{
    const PixelPoint p = WorldToPixel(x, y);
    drawingCanvas().MoveTo(p);
    if (m_observer)
        m_observer->movedTo(x, y);
}

void TImgGraph::LineToXY(TColor color, int width, double x, double y)
{
    const PixelPoint end = WorldToPixel(x, y);
    Canvas &c = drawingCanvas();
    c.pen = Pen{color, width, PenStyle::Solid};
    // The start is the pen position left by the previous call. A segment wholly outside draws
    // nothing, yet the pen and the observer still advance.
    if (const auto piece = clipToPlotArea(c.PenPos(), end, this->width(), height())) {
        line(piece->from, piece->to);
        scheduleRepaint();
    }
    // Drawing the clipped piece left the pen at its end; without this move the next segment would
    // start from the plot area's edge and take a wrong slope.
    c.MoveTo(end);
    if (m_observer)
        m_observer->lineTo(color, width, x, y);
}

void TImgGraph::scheduleRepaint()
{
    // The whole view is repainted from its picture, so one request per paint is
    // enough; a segment costs less than asking again.
    if (m_repaintPending)
        return;
    m_repaintPending = true;
    update();
}

void TImgGraph::paintEvent(QPaintEvent *event)
{
    // Cleared first, so that drawing done after this paint can request another.
    m_repaintPending = false;
    QPainter painter(this);
    // Called for its effect: it may replace either picture after a resize or a change of screen,
    // so it must precede the choice below.
    canvas();
    const QRect dirty = event->rect();
    if (m_sharp.isNull()) {
        painter.drawImage(dirty, m_image, dirty);
    } else {
        // The source rectangle is in device pixels: at ratio 2, a dirty area at (10, 10) of 20 ×
        // 20 is read from (20, 20), 40 × 40.
        const qreal r = m_sharp.devicePixelRatio();
        painter.drawImage(QRectF(dirty), m_sharp,
                          QRectF(dirty.x() * r, dirty.y() * r, dirty.width() * r, dirty.height() * r));
    }
}

QString boundLabel(double value)
{
    return QString::asprintf("%.1f", value);
}
