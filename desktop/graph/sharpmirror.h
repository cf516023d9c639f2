#pragma once
// The drawing of a graph view repeated, in the same logical coordinates, on a
// picture of the screen's density, which is what a high-density screen shows;
// the engine's picture stays the record of every pixel.

#include "canvasmirror.h"

#include <QImage>

class SharpMirror : public CanvasMirror {
public:
    // A white picture of the view's size at the given density, holding the
    // exact picture scaled up.
    void start(const QImage &exact, qreal ratio);
    void stop() { m_sharp = QImage(); }
    const QImage &image() const { return m_sharp; }

    void line(PixelPoint from, PixelPoint to, const Pen &pen) override;
    void fill(const Rect &r, TColor color) override;
    void text(const Rect &box, const Font &font, TColor brush, std::string_view text) override;

private:
    QImage m_sharp;
};
