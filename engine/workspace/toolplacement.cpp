#include "toolplacement.h"

#include <algorithm>

namespace {

bool overlap(const ScreenRect &a, const ScreenRect &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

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

ScreenRect placeTool(const ScreenRect &anchor, const ScreenRect &caseWindow, int width, int height,
                     const ScreenRect &screen)
{
    const ScreenRect beside = placeTool(anchor, width, height, screen);
    return overlap(beside, caseWindow) ? placeTool(caseWindow, width, height, screen) : beside;
}
