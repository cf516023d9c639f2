#pragma once
// The engine's picture of a graph view at the screen's density (rounded to 1,
// 2 or 3), which is what a high-density screen shows: the same picture every
// face shows there; the engine's exact picture stays the record of every pixel.

#include "densepicture.h"

#include <QImage>

class SharpMirror : public DensePicture {
public:
    // Starts over from the exact picture at the density nearest the ratio;
    // below 1.5 there is no sharp picture.
    void start(const Bitmap &exact, qreal ratio);
    void stop();
    // The picture at its density, without a copy; null at 1x.
    const QImage &image() const { return m_image; }

    // The density a screen's pixel ratio is shown at.
    static int densityOf(qreal ratio);

private:
    QImage m_image;
};
