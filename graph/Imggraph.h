#pragma once
// TImgGraph: the graph view. It owns a bitmap in which every drawing stays until
// cleared, maps a world window onto its plot area (GraphMargin pixels inside
// each edge), draws the axes with the bounds as labels, and draws segments given
// in world coordinates, clipped to the plot area.

#include "canvas.h"
#include "graphobserver.h"
#include "worldwindow.h"

#include <QImage>
#include <QWidget>

#include <optional>

class TImgGraph : public QWidget {
    Q_OBJECT
public:
    explicit TImgGraph(QWidget *parent = nullptr);

    void SetWorld(double XMin, double XMax, double YMin, double YMax);
    void SetWorld(const WorldWindow &w) { SetWorld(w.XMin, w.XMax, w.YMin, w.YMax); }
    void ScaleAxis(char axis, double factor);
    PixelPoint WorldToPixel(double x, double y) const;
    void ClearGraph();
    void DrawAxes();
    void MoveToXY(double x, double y);
    void LineToXY(TColor color, int width, double x, double y);

    const WorldWindow &world() const { return m_world; }
    // The bitmap's canvas; the bitmap takes the view's size on first access.
    Canvas &canvas();
    // The exact picture, one pixel per logical pixel of the view.
    const QImage &image();
    // The picture shown on a high-density screen (null at 1x).
    const QImage &sharpImage() const { return m_sharp; }

    // Null by default; the view does not own it.
    void setObserver(GraphObserver *observer) { m_observer = observer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The canvas with the exact picture at the view's size, without looking at
    // the screen: the fast path of segments.
    Canvas &drawingCanvas();
    void line(PixelPoint from, PixelPoint to);
    void scheduleRepaint();
    void label(double value, PixelPoint at);

    WorldWindow m_world;
    // The mapping of the current window and size, formed on first use.
    mutable std::optional<PixelMapping> m_mapping;
    QImage m_image;
    QImage m_sharp;
    Canvas m_canvas{m_image};
    GraphObserver *m_observer = nullptr;
    bool m_repaintPending = false;
};

// A bound as the axes show it: one digit after a decimal point.
QString boundLabel(double value);
