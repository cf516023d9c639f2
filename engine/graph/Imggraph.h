#pragma once
// TImgGraph: the graph view. It owns a picture in which every drawing stays
// until cleared, maps a world window onto its plot area (GraphMargin pixels
// inside each edge), draws the axes with the bounds as labels, and draws
// segments given in world coordinates, clipped to the plot area.

#include "bitmap.h"
#include "canvas.h"
#include "graphobserver.h"
#include "graphrecorder.h"
#include "worldwindow.h"

#include <functional>
#include <optional>
#include <string>

class TImgGraph {
public:
    // A white view of the given size with the world window all zero.
    TImgGraph(int width, int height);
    TImgGraph(const TImgGraph &) = delete;
    TImgGraph &operator=(const TImgGraph &) = delete;

    void SetWorld(double XMin, double XMax, double YMin, double YMax);
    void SetWorld(const WorldWindow &w) { SetWorld(w.XMin, w.XMax, w.YMin, w.YMax); }
    void ScaleAxis(char axis, double factor);
    PixelPoint WorldToPixel(double x, double y) const;
    void ClearGraph();
    void DrawAxes();
    void MoveToXY(double x, double y);
    void LineToXY(TColor color, int width, double x, double y);

    // SetWorld for a new plot: the picture is painted white first, so no digit
    // of an old bound label is left beside the new ones.
    void SetFreshWorld(const WorldWindow &w);

    int Width() const { return m_bitmap.width(); }
    int Height() const { return m_bitmap.height(); }
    const WorldWindow &world() const { return m_world; }
    Canvas &canvas() { return m_canvas; }
    const Bitmap &bitmap() const { return m_bitmap; }

    // A white picture of another size; the world window, pen and font stay.
    void resize(int width, int height);

    // The drawing calls since the view was last cleared: the curves it shows.
    const GraphRecorder &drawn() const { return m_drawn; }
    void trimDrawn() { m_drawn.trim(); }

    // Null by default; the view owns neither.
    void setObserver(GraphObserver *observer) { m_observer = observer; }
    // Called when the picture has changed and not since the face showed it;
    // the face calls shown() once it has.
    void setChangeListener(std::function<void()> listener) { m_onChange = std::move(listener); }
    void shown() { m_changePending = false; }

private:
    void line(PixelPoint from, PixelPoint to);
    void label(double value, PixelPoint at);
    void changed();

    WorldWindow m_world;
    // The mapping of the current window, formed on first use.
    mutable std::optional<PixelMapping> m_mapping;
    Bitmap m_bitmap;
    Canvas m_canvas{m_bitmap};
    GraphRecorder m_drawn;
    GraphObserver *m_observer = nullptr;
    std::function<void()> m_onChange;
    bool m_changePending = false;
};

// A bound as the axes show it: one digit after a decimal point.
std::string boundLabel(double value);
