#pragma once
// The curves a view shows, read back from its drawing calls: each a polyline
// in one colour, in world coordinates.

#include "Imggraph.h"
#include "graphrecorder.h"

#include <vector>

struct WorldPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const WorldPoint &, const WorldPoint &) = default;
};

struct Curve {
    TColor color = 0;
    int width = 0;
    std::vector<WorldPoint> points;
};

// A move followed by a line starts a curve, unless the move goes to where the
// last curve of the line's colour ended: pieces drawn in turns (a step of the
// load, then one of the damper) join into one curve per colour.
std::vector<Curve> curvesOf(const std::vector<GraphOp> &ops);
// The curves a view shows now.
inline std::vector<Curve> curvesOf(const TImgGraph &view)
{
    return curvesOf(view.drawn().ops());
}

// The curve of a colour drawn last, or null.
const Curve *lastCurveOf(const std::vector<Curve> &curves, TColor color);
