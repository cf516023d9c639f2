#pragma once
// The top of a drawn response curve: its height is the highest drawn point,
// never above the curve; its place is found by halving the frequency step
// around that point on the same response the curve was drawn from, as the
// drawing refines a narrow peak, until rounding flattens the curve or the
// step is far below what a difference can show.

#include "curves.h"

#include <functional>
#include <optional>
#include <vector>

struct DrawnPeak {
    double place = 0;  // the frequency of the top
    double height = 0; // the highest drawn |value|
    // Where the curve is flat to rounding (or cannot be evaluated) before the
    // place is pinned: the step it is known to.
    std::optional<double> resolution;
};

// Nothing for an empty curve. 'response' gives the drawn value at a
// frequency; it may throw where the response has no value (a pole).
std::optional<DrawnPeak> drawnPeak(const std::vector<WorldPoint> &points,
                                   const std::function<double(double)> &response);
