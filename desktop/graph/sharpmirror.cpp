/*
 * Keeps a QImage over the base class's dense bitmap, set in start and dropped in stop.
 */
#include "sharpmirror.h"

#include "qttextpainter.h"

#include <algorithm>
#include <cmath>

int SharpMirror::densityOf(qreal ratio)
{
    // Halves round up and the ends are clamped: 1.4 gives 1, 1.5 gives 2, 4 gives 3.
    return std::clamp(int(std::lround(ratio)), 1, 3);
}

void SharpMirror::start(const Bitmap &exact, qreal ratio)
{
    DensePicture::start(exact, densityOf(ratio));
    // Borrows the bitmap's memory, so it is wrapped again at each start.
    m_image = density() > 1 ? wrapBitmap(bitmap()) : QImage();
    if (!m_image.isNull())
        m_image.setDevicePixelRatio(density());
}

void SharpMirror::stop()
{
    DensePicture::stop();
    m_image = QImage();
}
