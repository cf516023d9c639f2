#include "bitmap.h"

#include <algorithm>
#include <cstring>

void Bitmap::fill(const Rect &r, Pixel p)
{
    const int left = std::max(r.left, 0), right = std::min(r.left + r.width, m_width);
    const int top = std::max(r.top, 0), bottom = std::min(r.top + r.height, m_height);
    if (left >= right || top >= bottom)
        return;
    // Whole rows of white, as a clear paints them, are one run of bytes.
    if (left == 0 && right == m_width && p == 0xFFFFFFFFu) {
        std::memset(row(top), 0xFF, std::size_t(bottom - top) * m_width * sizeof(Pixel));
        return;
    }
    for (int y = top; y < bottom; ++y)
        std::fill(row(y) + left, row(y) + right, p);
}
