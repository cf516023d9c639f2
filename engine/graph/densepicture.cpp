#include "densepicture.h"

#include "glyphtextpainter.h"
#include "linepainter.h"

#include <algorithm>

void DensePicture::start(const Bitmap &exact, int density)
{
    m_density = std::clamp(density, 1, 3);
    if (m_density == 1) {
        stop();
        return;
    }
    const int n = m_density;
    m_dense = Bitmap(exact.width() * n, exact.height() * n);
    for (int y = 0; y < m_dense.height(); ++y) {
        const Pixel *from = exact.row(y / n);
        Pixel *to = m_dense.row(y);
        for (int x = 0; x < m_dense.width(); ++x)
            to[x] = from[x / n];
    }
}

void DensePicture::stop()
{
    m_density = 1;
    m_dense = Bitmap();
}

Rect DensePicture::scaled(const Rect &r) const
{
    const int n = m_density;
    return {r.left * n, r.top * n, r.width * n, r.height * n};
}

void DensePicture::line(PixelPoint from, PixelPoint to, const Pen &pen)
{
    if (m_density > 1)
        paintLine(m_dense, from, to, pen, m_density);
}

void DensePicture::fill(const Rect &r, TColor color)
{
    if (m_density > 1)
        m_dense.fill(scaled(r), pixelOf(color));
}

void DensePicture::text(const Rect &box, const Font &font, TColor brush, std::string_view text)
{
    if (m_density == 1)
        return;
    const Rect dense = scaled(box);
    m_dense.fill(dense, pixelOf(brush));
    GlyphTextPainter::labelsAt(m_density).paint(m_dense, dense.left, dense.top, font, text);
}
