#pragma once
// Picking the recorded drawing calls of a view apart.

#include "graphrecorder.h"

#include <vector>

// The polylines of a view, each a Move followed by its Lines.
inline std::vector<std::vector<GraphOp>> polylines(const GraphRecorder &r)
{
    std::vector<std::vector<GraphOp>> out;
    for (const GraphOp &op : r.ops()) {
        if (op.kind == GraphOp::Move || out.empty())
            out.emplace_back();
        out.back().push_back(op);
    }
    return out;
}

inline std::vector<GraphOp> lineOps(const GraphRecorder &r)
{
    std::vector<GraphOp> out;
    for (const GraphOp &op : r.ops())
        if (op.kind == GraphOp::Line)
            out.push_back(op);
    return out;
}

inline bool near(double a, double b, double tolerance)
{
    return a - b <= tolerance && b - a <= tolerance;
}
