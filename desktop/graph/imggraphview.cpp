/*
 * Shows a TImgGraph's bitmap, or its sharp copy on a dense screen, and paints the overlay, data
 * points, time cursor and crosshair over it at each repaint, leaving the bitmap untouched. The
 * setters store what to paint and ask for an update. Mouse moves snap the readout: m_point holds
 * the nearest curve point and m_measured a measured point, which takes precedence while set. The
 * curve point is checked again through liveReadout() before it is used, as the graph may have
 * changed in between.
 */
#include "imggraphview.h"

#include "qttextpainter.h"
#include "scenepainter.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QApplication>
#include <QToolTip>

ImgGraphView::ImgGraphView(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() must cover the whole dirty area itself,
    // even without a graph.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hovering needs move events while no button is held.
    setMouseTracking(true);
}

// The graph must not be null: it is dereferenced at once.
void ImgGraphView::attach(TImgGraph *graph)
{
    m_graph = graph;
    m_readout.emplace(*graph);
    m_point.reset();
    if (graph->Width() != width() || graph->Height() != height())
        graph->resize(width(), height());
    graph->setChangeListener([this] { update(); });
    // followScreen() starts a copy only when the densities differ, so one made for the previous
    // graph has to be stopped first.
    m_mirror.stop();
    graph->canvas().setMirror(nullptr);
    followScreen();
    update();
}

// The deep copy keeps the returned picture unchanged when the graph draws again.
QImage ImgGraphView::image() const
{
    return m_graph ? wrapBitmap(m_graph->bitmap()).copy() : QImage();
}

// Does nothing while the density stays the same, so it can run at each paint; that is how a window
// moved to another screen gains or loses its sharp copy.
void ImgGraphView::followScreen()
{
    if (!m_graph)
        return;
    const int density = SharpMirror::densityOf(devicePixelRatioF());
    if (density > 1 && density != m_mirror.density()) {
        m_mirror.start(m_graph->bitmap(), density);
        m_graph->canvas().setMirror(&m_mirror);
    } else if (density == 1 && m_mirror.density() > 1) {
        m_mirror.stop();
        m_graph->canvas().setMirror(nullptr);
    }
}

void ImgGraphView::showEvent(QShowEvent *event)
{
    followScreen();
    QWidget::showEvent(event);
}

void ImgGraphView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (!m_graph) {
        painter.fillRect(dirty, Qt::white);
        return;
    }
    m_graph->shown();
    followScreen();
    const QImage &sharp = m_mirror.image();
    if (sharp.isNull()) {
        painter.drawImage(dirty, wrapBitmap(m_graph->bitmap()), dirty);
    } else {
        // The source rectangle counts in the copy's own pixels: at a ratio of 2, a dirty area at
        // 10, 20 of 30 by 40 is read from 20, 40 of 60 by 80.
        const qreal r = sharp.devicePixelRatio();
        painter.drawImage(QRectF(dirty), sharp,
                          QRectF(dirty.x() * r, dirty.y() * r, dirty.width() * r, dirty.height() * r));
    }
    paintOverlay(painter);
    if (!m_data.items.empty())
        paintScene(painter, m_data, QRectF(rect()));
    paintCursor(painter);
    paintCrosshair(painter);
}

void ImgGraphView::setOverlay(std::vector<OverlaySegment> segments)
{
    // Going from empty to empty needs no repaint, while emptying a shown overlay does, to wipe it
    // off.
    if (segments.empty() && m_overlay.empty())
        return;
    m_overlay = std::move(segments);
    update();
}

void ImgGraphView::setDataScene(Scene markers)
{
    if (markers.items.empty() && m_data.items.empty())
        return;
    m_data = std::move(markers);
    update();
}

void ImgGraphView::paintOverlay(QPainter &painter)
{
    if (!m_overlay.empty())
        paintScene(painter, previewScene(m_overlay, width(), height()), QRectF(rect()));
}

namespace {

// The box of words Qt shows for the readout, while it is up.
QWidget *readoutBox()
{
    if (!QToolTip::isVisible())
        return nullptr;
    // QToolTip gives no access to its widget, so it is looked up by Qt's internal class name; if
    // none matches, the box just stays where Qt put it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

void ImgGraphView::setCursorMarks(std::vector<CursorMark> marks, TColor colour)
{
    if (marks.empty() && m_marks.empty())
        return;
    m_marks = std::move(marks);
    m_markColour = colour;
    update();
}

void ImgGraphView::paintCursor(QPainter &painter)
{
    if (!m_marks.empty() && m_graph)
        paintScene(painter, cursorScene(*m_graph, m_marks, m_markColour), QRectF(rect()));
}

// The checked point is stored back, so callers may use m_point after a non-empty answer, and a
// vanished point is forgotten.
std::optional<ReadoutPoint> ImgGraphView::liveReadout()
{
    if (!m_point || !m_readout)
        return std::nullopt;
    // A display or a clear since the snap may have taken the point away.
    m_point = m_readout->step(*m_point, 0);
    return m_point;
}

std::optional<QPoint> ImgGraphView::readoutPixel()
{
    if (m_measured)
        return QPoint(int(m_measured->at.x), int(m_measured->at.y));
    const auto p = liveReadout();
    if (!p)
        return std::nullopt;
    const PixelPoint at = m_readout->pixel(*p);
    // Clamped to one pixel outside the widget before narrowing to int: in a view 300 wide, an x of
    // 5000 becomes 300, so a distant point cannot overflow.
    return QPoint(int(std::clamp<std::int64_t>(at.x, -1, width())),
                  int(std::clamp<std::int64_t>(at.y, -1, height())));
}

QString ImgGraphView::readoutText()
{
    if (m_measured)
        return QString::fromStdString(m_measured->text);
    const auto p = liveReadout();
    if (!p)
        return {};
    const AxisNames names = m_axisNames ? m_axisNames(m_readout->colour(*p)) : AxisNames{"x", "y"};
    return QString::fromStdString(m_readout->text(*p, names.horizontal, names.vertical));
}

void ImgGraphView::paintCrosshair(QPainter &painter)
{
    const auto at = readoutPixel();
    if (!at)
        return;
    // Half a pixel moves the lines to the pixel's centre: column 10 is drawn at 10.5.
    const QPointF centre(at->x() + 0.5, at->y() + 0.5);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(128, 128, 128), 0, Qt::DotLine));
    painter.drawLine(QPointF(0, centre.y()), QPointF(width(), centre.y()));
    painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), height()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Without a measured point, readoutPixel() has just confirmed m_point, so it can be
    // dereferenced here.
    const QColor ring = m_measured ? QColor(QString::fromLatin1(DataColour)) : QColor(toRgb(m_readout->colour(*m_point)));
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 3.5, 3.5);
}

void ImgGraphView::readoutAt(QPoint position)
{
    if (!m_readout)
        return;
    // The curve point is kept even when a measured point is shown instead, so stepReadout() can go
    // on from it.
    m_point = m_readout->nearest(position.x(), position.y());
    m_measured.reset();
    if (m_pointReader) {
        const std::optional<PixelPoint> curve = liveReadout() ? std::optional(m_readout->pixel(*m_point)) : std::nullopt;
        m_measured = m_pointReader(PixelPoint{position.x(), position.y()}, curve);
    }
    showReadout();
}

void ImgGraphView::stepReadout(int steps)
{
    if (!liveReadout())
        return;
    m_point = m_readout->step(*m_point, steps);
    m_measured.reset();
    showReadout();
}

void ImgGraphView::hideReadout()
{
    m_point.reset();
    m_measured.reset();
    QToolTip::hideText();
    update();
}

void ImgGraphView::showReadout()
{
    // Comes before the early return, so that an old crosshair is wiped when there is no point
    // left.
    update();
    const auto at = readoutPixel();
    if (!at)
        return QToolTip::hideText();
    QToolTip::showText(mapToGlobal(*at + QPoint(12, 12)), readoutText(), this);
    if (QWidget *box = readoutBox())
        keepInsideWindow(box, *at);
}

void ImgGraphView::keepInsideWindow(QWidget *box, QPoint at)
{
    const QRect inside = window()->geometry();
    const QPoint point = mapToGlobal(at);
    QRect place = box->geometry();
    // For example, a box 100 wide placed at 802 ends at 901; if the window ends at 799 and the
    // point is at 790, its right edge moves to 778. The left and top limits come last and win, so
    // the start of the words stays in view in a small window.
    if (place.right() > inside.right())
        place.moveRight(point.x() - 12);
    if (place.bottom() > inside.bottom())
        place.moveBottom(point.y() - 12);
    place.moveLeft(std::max(place.left(), inside.left()));
    place.moveTop(std::max(place.top(), inside.top()));
    if (place.topLeft() != box->pos())
        box->move(place.topLeft());
}

void ImgGraphView::mousePressEvent(QMouseEvent *event)
{
    if (m_cursorDrag && event->button() == Qt::LeftButton) {
        emit cursorPressed(event->position().x());
        return;
    }
    QWidget::mousePressEvent(event);
}

void ImgGraphView::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() gives the buttons held during the move; button() is empty for move events. The
    // readout follows the mouse during a drag as well.
    if (m_cursorDrag && (event->buttons() & Qt::LeftButton))
        emit cursorPressed(event->position().x());
    readoutAt(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void ImgGraphView::leaveEvent(QEvent *event)
{
    hideReadout();
    QWidget::leaveEvent(event);
}

void ImgGraphView::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
}
