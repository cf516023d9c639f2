#include "toolplacement.h"

#include <algorithm>

namespace {

constexpr int Gap = 8;

// The top of a tool beside 'beside': level with it, moved up into the screen.
int topBeside(const ScreenRect &beside, int height, const ScreenRect &screen)
{
    return std::max(std::min(beside.y, screen.y + screen.height - height), screen.y);
}

bool overlap(const ScreenRect &a, const ScreenRect &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

ScreenRect placeTool(const ScreenRect &anchor, int width, int height, const ScreenRect &screen)
{
    const int right = anchor.x + anchor.width + Gap;
    const int left = anchor.x - Gap - width;
    const int screenRight = screen.x + screen.width;
    int x = right;
    if (right + width > screenRight)
        x = left >= screen.x ? left : screenRight - width;
    return {std::max(x, screen.x), topBeside(anchor, height, screen), width, height};
}

ScreenRect placeTool(const ScreenRect &anchor, const ScreenRect &caseWindow, int width, int height,
                     const ScreenRect &screen)
{
    const int screenRight = screen.x + screen.width;
    const auto at = [&](int x, const ScreenRect &beside) {
        return ScreenRect{x, topBeside(beside, height, screen), width, height};
    };
    // Beside the first tool, at the screen's right edge, then beside the case window.
    const ScreenRect candidates[] = {
        at(anchor.x + anchor.width + Gap, anchor), at(anchor.x - Gap - width, anchor),
        at(screenRight - width, anchor), at(caseWindow.x + caseWindow.width + Gap, caseWindow),
        at(caseWindow.x - Gap - width, caseWindow)};
    const auto onScreen = [&](const ScreenRect &r) { return r.x >= screen.x && r.x + r.width <= screenRight; };
    for (const ScreenRect &r : candidates)
        if (onScreen(r) && !overlap(r, caseWindow) && !overlap(r, anchor))
            return r;
    // No room for all three: the case window stays clear at least.
    for (const ScreenRect &r : candidates)
        if (onScreen(r) && !overlap(r, caseWindow))
            return r;
    return placeTool(caseWindow, width, height, screen);
}
