#include "canvas.h"

#include <algorithm>
#include <cstdlib>

void Canvas::LineTo(PixelPoint p)
{
    const PixelPoint from = m_penPos;
    m_penPos = p;
    if (m_mirror && from != p)
        m_mirror->line(from, p, pen);

    // Pixel i of the line lies i steps along the major axis from the start; its
    // minor offset is i*dMinor/dMajor rounded, halves away from the start. Only
    // the steps whose major coordinate falls inside the picture are walked.
    const std::int64_t dx = p.x - from.x;
    const std::int64_t dy = p.y - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = std::llabs(xMajor ? dx : dy);
    const std::int64_t dMinor = std::llabs(xMajor ? dy : dx);
    if (dMajor == 0)
        return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t majorSize = xMajor ? m_bitmap.width() : m_bitmap.height();

    // Steps i in [first, last] keep the major coordinate inside the picture.
    std::int64_t first = majorStep > 0 ? -majorStart : majorStart - (majorSize - 1);
    std::int64_t last = majorStep > 0 ? majorSize - 1 - majorStart : majorStart;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, dMajor - 1);

    // The minor offset of step i is q with 2*i*dMinor + dMajor = q*(2*dMajor) + r;
    // one division places the first visible step, the rest follow by addition.
    const std::int64_t twiceMajor = 2 * dMajor;
    std::int64_t q, r;
    if (first < (std::int64_t(1) << 30) && dMajor < (std::int64_t(1) << 30)) {
        const std::int64_t start = 2 * first * dMinor + dMajor; // below 2^62
        q = start / twiceMajor;
        r = start % twiceMajor;
    } else {
        const __int128 start = (__int128)2 * first * dMinor + dMajor;
        q = std::int64_t(start / twiceMajor);
        r = std::int64_t(start % twiceMajor);
    }

    const Pixel ink = pixelOf(pen.color);
    const Pixel gap = pixelOf(clWhite);
    const bool dotted = pen.style == PenStyle::Dot;
    Pixel *bits = m_bitmap.data();
    const int width = m_bitmap.width(), height = m_bitmap.height();
    auto plot = [&](std::int64_t x, std::int64_t y, Pixel p) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            bits[y * width + x] = p;
    };
    for (std::int64_t i = first; i <= last; ++i) {
        const Pixel p = dotted && i % 2 != 0 ? gap : ink;
        const std::int64_t major = majorStart + majorStep * i;
        const std::int64_t minor = minorStart + minorStep * q;
        const std::int64_t x = xMajor ? major : minor;
        const std::int64_t y = xMajor ? minor : major;
        plot(x, y, p);
        // A two-pixel pen adds the neighbour across the line's direction.
        if (pen.width >= 2)
            plot(xMajor ? x : x + 1, xMajor ? y + 1 : y, p);
        r += 2 * dMinor;
        if (r >= twiceMajor) {
            r -= twiceMajor;
            ++q;
        }
    }
}

void Canvas::TextOut(PixelPoint p, std::string_view text)
{
    const TextSize size = m_textPainter ? m_textPainter->measure(font, text) : TextSize{};
    const Rect box{int(p.x), int(p.y), size.width, size.height};
    m_bitmap.fill(box, pixelOf(brushColor));
    if (m_textPainter)
        m_textPainter->paint(m_bitmap, box.left, box.top, font, text);
    if (m_mirror)
        m_mirror->text(box, font, brushColor, text);
    m_penPos = {p.x + size.width, p.y};
}

void Canvas::FillRect(const Rect &r)
{
    m_bitmap.fill(r, pixelOf(brushColor));
    if (m_mirror)
        m_mirror->fill(r, brushColor);
}
