/*
 * Repeats canvas paints on a picture n times as wide and high. start() seeds it with the exact
 * picture enlarged, after which the mirror calls add finer lines and labels; at density 1 there is
 * no picture and they do nothing.
 */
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
    const int width = exact.width() * n;
    // Each exact row widened once and copied to the n rows it covers: a case
    // window opens with four views to scale up, on a phone at 2 or 3.
    std::vector<Pixel> pixels(std::size_t(width) * exact.height() * n);
    // With n = 2 a row of pixels a, b is written as a, a, b, b; 'to' then stands at the next dense
    // row, and one copy from 'wide' fills it.
    Pixel *to = pixels.data();
    for (int y = 0; y < exact.height(); ++y) {
        const Pixel *from = exact.row(y);
        Pixel *wide = to;
        for (int x = 0; x < exact.width(); ++x)
            to = std::fill_n(to, n, from[x]);
        for (int copy = 1; copy < n; ++copy)
            to = std::copy_n(wide, width, to);
    }
    m_dense = Bitmap(width, exact.height() * n, std::move(pixels));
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
    // The points go in unscaled because paintLine multiplies by the density itself.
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
