#include "trajectory.h"

#include <algorithm>
#include <cmath>

namespace {

// The cubic of component i on [a.t, b.t] in s = (t - a.t)/(b.t - a.t):
// c0 + c1*s + c2*s² + c3*s³, with the end values and slopes of the nodes.
struct Cubic {
    double c0, c1, c2, c3;

    Cubic(const TrajectoryNode &a, const TrajectoryNode &b, int i)
    {
        const double d = b.t - a.t;
        const double p0 = a.s[i], p1 = b.s[i], m0 = a.ds[i] * d, m1 = b.ds[i] * d;
        c0 = p0;
        c1 = m0;
        c2 = 3 * (p1 - p0) - 2 * m0 - m1;
        c3 = 2 * (p0 - p1) + m0 + m1;
    }
    double at(double s) const { return c0 + s * (c1 + s * (c2 + s * c3)); }
    double slope(double s) const { return c1 + s * (2 * c2 + s * 3 * c3); }
    double curvature(double s) const { return 2 * c2 + 6 * c3 * s; }

    // The roots of the slope in [0, 1), in order.
    std::vector<double> stationary() const
    {
        std::vector<double> roots;
        const double a = 3 * c3, b = 2 * c2, c = c1;
        const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c);
        if (scale == 0)
            return roots;
        if (std::fabs(a) <= 1e-12 * scale) {
            if (b != 0)
                roots.push_back(-c / b);
        } else {
            const double disc = b * b - 4 * a * c;
            if (disc < 0)
                return roots;
            // The stable pair of formulas, without cancellation.
            const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
            if (q != 0)
                roots.push_back(c / q);
            roots.push_back(q / a);
        }
        std::sort(roots.begin(), roots.end());
        std::erase_if(roots, [](double s) { return !(s >= 0 && s < 1); });
        return roots;
    }
};

} // namespace

State4 Trajectory::stateAt(double t) const
{
    if (t <= m_nodes.front().t)
        return m_nodes.front().s;
    if (t >= m_nodes.back().t)
        return m_nodes.back().s;
    const auto after = std::upper_bound(m_nodes.begin(), m_nodes.end(), t,
                                        [](double v, const TrajectoryNode &n) { return v < n.t; });
    const TrajectoryNode &a = *(after - 1), &b = *after;
    const double s = (t - a.t) / (b.t - a.t);
    State4 state;
    for (int i = 0; i < 4; ++i)
        state[i] = Cubic(a, b, i).at(s);
    return state;
}

std::vector<TrajectoryExtremum> Trajectory::extrema(int i, double from, double to) const
{
    std::vector<TrajectoryExtremum> found;
    for (size_t j = 0; j + 1 < m_nodes.size(); ++j) {
        const TrajectoryNode &a = m_nodes[j], &b = m_nodes[j + 1];
        if (b.t <= from || a.t >= to || !(b.t > a.t))
            continue;
        const Cubic cubic(a, b, i);
        for (const double s : cubic.stationary()) {
            const double t = a.t + s * (b.t - a.t);
            if (t <= from || t >= to)
                continue;
            // Which way the slope turns: by the curvature, or, where that is
            // flat too, by the slopes on either side.
            double turn = cubic.curvature(s);
            if (turn == 0)
                turn = cubic.slope(std::min(1.0, s + 1e-3)) - cubic.slope(std::max(0.0, s - 1e-3));
            if (turn == 0)
                continue;
            found.push_back({t, cubic.at(s), turn < 0});
        }
    }
    return found;
}
