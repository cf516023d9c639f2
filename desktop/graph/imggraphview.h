#pragma once
// The face of a graph view: a widget that shows the picture of an engine's
// TImgGraph and repaints itself when that picture changes. On a high-density
// screen it shows a sharp copy of the drawing made at the screen's resolution.
//
// Hovering it shows the readout: a thin crosshair on the drawn point nearest
// the cursor and a tooltip with its coordinates, painted over the picture,
// never into it.

#include "Imggraph.h"
#include "casewindow.h"
#include "labsession.h"
#include "preview.h"
#include "readout.h"
#include "sharpmirror.h"
#include "timecursor.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class ImgGraphView : public QWidget {
    Q_OBJECT
public:
    explicit ImgGraphView(QWidget *parent = nullptr);

    // Shows this graph from now on; the graph takes the widget's size and the
    // shared text painter. The widget does not own it, and the graph draws
    // nothing after the widget is gone (the windows destroy their engine first).
    void attach(TImgGraph *graph);

    // The exact picture, one pixel per logical pixel (a copy).
    QImage image() const;
    // The picture shown on a high-density screen (null at 1x).
    const QImage &sharpImage() const { return m_mirror.image(); }
    const TImgGraph *graph() const { return m_graph; }

    // The names of the axes for a curve of a colour, as the window gives them.
    void setAxisNames(std::function<AxisNames(TColor)> names) { m_axisNames = std::move(names); }
    // Snaps the readout to the drawn point nearest a position in the widget.
    void readoutAt(QPoint position);
    // Moves the readout's point along its curve.
    void stepReadout(int steps);
    void hideReadout();
    // The readout's words, empty when it shows nothing.
    QString readoutText();
    // The snapped point in the widget, when there is one.
    std::optional<QPoint> readoutPixel();

    // The time cursor of the motion window, in world coordinates, painted
    // over the picture in the run's colour; none hides it.
    void setCursorMarks(std::vector<CursorMark> marks, TColor colour);
    const std::vector<CursorMark> &cursorMarks() const { return m_marks; }
    // Whether a press and drag with the left button moves the time cursor.
    void setCursorDrag(bool on) { m_cursorDrag = on; }
    // A preview's curves, dashed over the picture and never into it; empty
    // takes them away.
    void setOverlay(std::vector<OverlaySegment> segments);
    const std::vector<OverlaySegment> &overlay() const { return m_overlay; }
    // Reads a measured point at the pointer instead of the curve's point
    // (at 'curve', if any), when the engine finds one nearer.
    using PointReader = std::function<std::optional<MeasuredReadout>(PixelPoint pointer, std::optional<PixelPoint> curve)>;
    void setPointReader(PointReader reader) { m_pointReader = std::move(reader); }
    // A measurement's points as small markers over the picture, never into it.
    void setDataScene(Scene markers);
    const Scene &dataScene() const { return m_data; }

signals:
    // A right click or the context-menu key over the view.
    void menuRequested(QPoint globalPosition);
    // A press or drag with the left button at a horizontal pixel, while the
    // time cursor follows the mouse.
    void cursorPressed(double px);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Starts or stops the sharp copy as the screen's density asks.
    void followScreen();
    // The readout's point, if it is still drawn.
    std::optional<ReadoutPoint> liveReadout();
    void showReadout();
    // Turns the box to the left of or above the point where it would pass
    // the window's edge, so that the words show whole over the right views.
    void keepInsideWindow(QWidget *box, QPoint at);
    void paintCrosshair(QPainter &painter);
    void paintCursor(QPainter &painter);
    void paintOverlay(QPainter &painter);

    TImgGraph *m_graph = nullptr;
    SharpMirror m_mirror;
    std::optional<GraphReadout> m_readout;
    std::optional<ReadoutPoint> m_point;
    std::function<AxisNames(TColor)> m_axisNames;
    std::vector<CursorMark> m_marks;
    TColor m_markColour = 0;
    bool m_cursorDrag = false;
    std::vector<OverlaySegment> m_overlay;
    Scene m_data;
    PointReader m_pointReader;
    std::optional<MeasuredReadout> m_measured;
};
