#pragma once
// The stand-ins for the fonts the windows name: "System" for window text and
// "TimesNewRoman" for the graph labels are rarely installed, and the platform's
// own guesses are either too wide for the layouts or illegible at 6 points.

void installFontStandIns();
