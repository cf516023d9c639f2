#include "segmentclip.h"

#include <algorithm>

namespace {

struct Interval {
    double lo;
    double hi;
};

// The parameter interval in which one coordinate lies between low and high, or
// nothing when a segment parallel to that slab lies outside it.
std::optional<Interval> slab(std::int64_t start, std::int64_t end, int low, int high)
{
    if (start == end) {
        if (start < low || start > high)
            return std::nullopt;
        return Interval{0, 1};
    }
    const double d = double(end - start);
    const double u1 = double(low - start) / d;
    const double u2 = double(high - start) / d;
    return Interval{std::min(u1, u2), std::max(u1, u2)};
}

PixelPoint pointAt(PixelPoint from, PixelPoint to, double t)
{
    return {from.x + roundToEven((long double)(to.x - from.x) * t),
            from.y + roundToEven((long double)(to.y - from.y) * t)};
}

} // namespace

std::optional<PixelSegment> clipToPlotArea(PixelPoint from, PixelPoint to, int width, int height)
{
    // Both ends inside: the parameters would come out as 0 and 1, the segment
    // whole; most segments of a curve are like that.
    auto inside = [&](PixelPoint p) {
        return p.x >= GraphMargin && p.x <= width - GraphMargin && p.y >= GraphMargin &&
               p.y <= height - GraphMargin;
    };
    if (inside(from) && inside(to))
        return PixelSegment{from, to};

    const auto ax = slab(from.x, to.x, GraphMargin, width - GraphMargin);
    if (!ax)
        return std::nullopt;
    const auto ay = slab(from.y, to.y, GraphMargin, height - GraphMargin);
    if (!ay)
        return std::nullopt;

    const double t0 = std::max({ax->lo, ay->lo, 0.0});
    const double t1 = std::min({ax->hi, ay->hi, 1.0});
    if (t0 >= t1)
        return std::nullopt;
    return PixelSegment{pointAt(from, to, t0), pointAt(from, to, t1)};
}
