#pragma once
// The motion of an integrated run between its accepted steps: each step's end
// state and its derivative are kept, and the state at any time in between is
// the cubic Hermite interpolation of the two nodes around it, which is as
// accurate as the steps themselves. Measurements read it instead of the drawn
// straight segments, and the state of a run at any time comes from it.

#include "kuttamerson.h"

#include <vector>

struct TrajectoryNode {
    double t = 0;
    State4 s{};  // x, v, y, w
    State4 ds{}; // their time derivatives
};

struct TrajectoryExtremum {
    double t = 0;
    double value = 0;
    bool maximum = false;
};

class Trajectory {
public:
    // Nodes must come in increasing t.
    void add(const TrajectoryNode &node) { m_nodes.push_back(node); }
    // Once the run is complete: gives back the room kept beyond its steps.
    void trim() { m_nodes.shrink_to_fit(); }
    const std::vector<TrajectoryNode> &nodes() const { return m_nodes; }
    bool empty() const { return m_nodes.empty(); }
    double start() const { return m_nodes.front().t; }
    double end() const { return m_nodes.back().t; }

    // The interpolated state at t, held at the first or last node outside
    // [start, end]. Not for an empty trajectory.
    State4 stateAt(double t) const;

    // The local maxima and minima of component i strictly inside [from, to],
    // in order: the stationary points of the cubic pieces where the slope
    // changes sign.
    std::vector<TrajectoryExtremum> extrema(int i, double from, double to) const;

private:
    std::vector<TrajectoryNode> m_nodes;
};
