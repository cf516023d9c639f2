#pragma once
// Where a case window's tool window opens: beside the window it follows (the
// case window, or a tool window already open), its whole frame on the
// screen, so that its caption can always be taken and moved.

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect &) const = default;
};

// The frame of a tool window of 'width' × 'height' beside 'anchor', on
// 'screen': right of it at its top (8 pixels apart), else left of it, else
// as far right as the screen allows; moved down and left into the screen,
// and never above or left of its edge even when larger than the screen.
ScreenRect placeTool(const ScreenRect &anchor, int width, int height, const ScreenRect &screen);

// A tool following another tool window ('anchor') of 'caseWindow', clear of
// both: beside the anchor, else at the screen's right edge, else beside the
// case window; where the screen has no such room, clear of the case window
// alone, and failing that by the rule above.
ScreenRect placeTool(const ScreenRect &anchor, const ScreenRect &caseWindow, int width, int height,
                     const ScreenRect &screen);
