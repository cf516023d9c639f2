#pragma once
// The extrema of a sampled curve. A sample above (below) both neighbours is
// refined by the parabola through the three, so a curve drawn every 0.1 gives
// its peaks far finer than the step.

#include "curves.h"

#include <optional>
#include <vector>

struct Extremum {
    double t = 0; // abscissa
    double x = 0; // value
};

// The interior local maxima, in order along the curve.
std::vector<Extremum> maximaOf(const std::vector<WorldPoint> &points);
// The interior local minima, in order along the curve.
std::vector<Extremum> minimaOf(const std::vector<WorldPoint> &points);

// The highest |value| of the curve, refined where it lies inside; nothing for
// an empty curve.
std::optional<Extremum> peakOf(const std::vector<WorldPoint> &points);
// The index of the point farthest from the axis (the first of equals); the
// points must not be empty.
size_t farthestPoint(const std::vector<WorldPoint> &points);

// Half the swing between the highest and the lowest point with abscissa in
// [from, to], each refined by the parabola through it and its neighbours
// where it is a vertex; nothing without two points there.
std::optional<double> halfSwingWithin(const std::vector<WorldPoint> &points, double from, double to);

// The points with abscissa at or after 'from'.
std::vector<WorldPoint> pointsFrom(const std::vector<WorldPoint> &points, double from);
