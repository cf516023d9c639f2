#include "linepainter.h"

#include <algorithm>
#include <cstdlib>

void paintLine(Bitmap &bitmap, PixelPoint from, PixelPoint to, const Pen &pen, int density)
{
    // Pixel i of the line lies i steps along the major axis from the start; its
    // minor offset is i*dMinor/dMajor rounded, halves away from the start. Only
    // the steps whose major coordinate falls inside the picture are walked.
    const std::int64_t n = density;
    const std::int64_t dx = (to.x - from.x) * n;
    const std::int64_t dy = (to.y - from.y) * n;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = std::llabs(xMajor ? dx : dy);
    const std::int64_t dMinor = std::llabs(xMajor ? dy : dx);
    if (dMajor == 0)
        return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    // A line walked backwards starts at the far edge of its first block, so it
    // covers the same blocks as one walked forwards.
    const std::int64_t majorStart = (xMajor ? from.x : from.y) * n + (majorStep > 0 ? 0 : n - 1);
    const std::int64_t minorStart = (xMajor ? from.y : from.x) * n;
    const std::int64_t majorSize = xMajor ? bitmap.width() : bitmap.height();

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
    // A two-pixel pen adds the neighbour across the line's direction; at
    // density N each pixel of the pen is N pixels across.
    const std::int64_t across = (pen.width >= 2 ? 2 : 1) * n;
    Pixel *bits = bitmap.data();
    const int width = bitmap.width(), height = bitmap.height();
    auto plot = [&](std::int64_t x, std::int64_t y, Pixel p) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            bits[y * width + x] = p;
    };
    for (std::int64_t i = first; i <= last; ++i) {
        const Pixel p = dotted && (i / n) % 2 != 0 ? gap : ink;
        const std::int64_t major = majorStart + majorStep * i;
        const std::int64_t minor = minorStart + minorStep * q;
        for (std::int64_t k = 0; k < across; ++k)
            plot(xMajor ? major : minor + k, xMajor ? minor + k : major, p);
        r += 2 * dMinor;
        if (r >= twiceMajor) {
            r -= twiceMajor;
            ++q;
        }
    }
}
