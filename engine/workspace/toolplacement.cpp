#include "toolplacement.h"

#include <algorithm>

ScreenRect placeTool(const ScreenRect &anchor, int width, int height, const ScreenRect &screen)
{
    constexpr int Gap = 8;
    const int right = anchor.x + anchor.width + Gap;
    const int left = anchor.x - Gap - width;
    const int screenRight = screen.x + screen.width;
    int x = right;
    if (right + width > screenRight)
        x = left >= screen.x ? left : screenRight - width;
    const int y = std::min(anchor.y, screen.y + screen.height - height);
    return {std::max(x, screen.x), std::max(y, screen.y), width, height};
}
