#include "bitmap.h"

#include <algorithm>

void Bitmap::fill(const Rect &r, Pixel p)
{
    const int left = std::max(r.left, 0), right = std::min(r.left + r.width, m_width);
    const int top = std::max(r.top, 0), bottom = std::min(r.top + r.height, m_height);
    if (left >= right)
        return;
    for (int y = top; y < bottom; ++y)
        std::fill(row(y) + left, row(y) + right, p);
}
