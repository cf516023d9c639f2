/*
 * Replays moves and lines with a pen to rebuild polylines. A line that follows another of its
 * colour without a move extends the current curve; after a move, the colour's latest curve is
 * tried instead; failing both, a new curve starts at the pen.
 */
#include "curves.h"

#include <cstddef>
#include <map>

std::vector<Curve> curvesOf(const std::vector<GraphOp> &ops)
{
    std::vector<Curve> curves;
    std::map<TColor, std::size_t> lastOfColour;
    WorldPoint pen;
    bool moved = false; // the pen was moved since the last line
    long current = -1;  // the curve the last line went on
    for (const GraphOp &op : ops) {
        const WorldPoint at{op.x, op.y};
        if (op.kind == GraphOp::Move) {
            pen = at;
            moved = true;
            continue;
        }
        long target = -1;
        if (!moved && current >= 0 && curves[current].color == op.color) {
            target = current;
        } else if (const auto last = lastOfColour.find(op.color); moved && last != lastOfColour.end()) {
            // Exact equality joins the pieces: red from (0,0) to (1,1), blue from (0,0) to (1,2),
            // then a move to (1,1) and red to (2,3) give two curves, the red one with three
            // points.
            if (curves[last->second].points.back() == pen)
                target = long(last->second);
        }
        if (target < 0) {
            curves.push_back({op.color, op.width, {pen}});
            target = long(curves.size() - 1);
        }
        curves[target].points.push_back(at);
        lastOfColour[op.color] = std::size_t(target);
        current = target;
        pen = at;
        moved = false;
    }
    return curves;
}

const Curve *lastCurveOf(const std::vector<Curve> &curves, TColor color)
{
    for (auto c = curves.rbegin(); c != curves.rend(); ++c)
        if (c->color == color)
            return &*c;
    return nullptr;
}
