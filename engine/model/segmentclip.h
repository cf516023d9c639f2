#pragma once
// Clipping a pixel segment to the plot area of a graph view: the slab form of the
// Liang–Barsky method, with the parameter t running from 0 at the start point to 1
// at the end point.

#include "worldwindow.h"

#include <optional>

struct PixelSegment {
    PixelPoint from;
    PixelPoint to;
    friend bool operator==(const PixelSegment &, const PixelSegment &) = default;
};

// The visible piece of the segment from 'from' to 'to' inside the plot area
// [10, width-10] x [10, height-10] (edges included), or nothing when it is rejected.
// The slab parameters are held as doubles; the ends of the piece are
// start + round(difference * t), halves to even.
std::optional<PixelSegment> clipToPlotArea(PixelPoint from, PixelPoint to, int width, int height);
