#include "motionlaw.h"

#include "checkedmath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double forcedVelocity(const ForcedPart &p, double t)
{
    return -p.B * p.omega * std::sin(p.omega * t - p.psi);
}

} // namespace

MotionState motionState(const MotionLaw &law, double t)
{
    t = std::clamp(t, 0.0, law.TMax);
    MotionState s;
    s.t = t;
    if (law.hasForce())
        s.force = law.F * std::cos(law.om * t);
    switch (law.kind) {
    case MotionLaw::Kind::Free:
        // The display starts both curves at the entered state, not at the
        // closed form's value at 0, which may differ by rounding.
        if (t == 0) {
            s.x = law.x0;
            s.v = law.xx0;
        } else {
            s.x = law.free.position(t);
            s.v = law.free.velocity(t);
        }
        break;
    case MotionLaw::Kind::Forced:
        s.x = law.free.position(t) + law.forced.position(t);
        s.v = law.free.velocity(t) + forcedVelocity(law.forced, t);
        break;
    case MotionLaw::Kind::Resonant: {
        const double w0 = law.omega0;
        s.x = resonantPosition(law.F, w0, t);
        s.v = law.F / (2 * w0) * (std::sin(w0 * t) + w0 * t * std::cos(w0 * t));
        break;
    }
    case MotionLaw::Kind::Damper:
        if (law.trajectory && !law.trajectory->empty()) {
            const State4 q = law.trajectory->stateAt(t);
            s.x = q[0];
            s.v = q[1];
            s.y = q[2];
            s.w = q[3];
        }
        break;
    }
    return s;
}

void completeLaw(MotionLaw &law)
{
    double slowest = 0;
    switch (law.kind) {
    case MotionLaw::Kind::Free:
        slowest = law.free.omega;
        break;
    case MotionLaw::Kind::Forced:
        slowest = std::min(law.free.omega, law.om);
        break;
    case MotionLaw::Kind::Resonant:
        slowest = law.omega0;
        break;
    case MotionLaw::Kind::Damper:
        slowest = law.om;
        break;
    }
    law.period = slowest > 0 ? 2 * std::numbers::pi / slowest : law.TMax;

    // Sampled finely enough for a few thousand points per run; the nodes of
    // an integrated run are its own extremes to the step's accuracy.
    double swing = 0;
    constexpr int samples = 4000;
    try {
        for (int i = 0; i <= samples; ++i) {
            const MotionState s = motionState(law, law.TMax * i / samples);
            swing = std::max({swing, std::fabs(s.x), std::fabs(s.y)});
        }
    } catch (const ArithmeticFault &) {
        // The drawn curve left the double range before TMax: the swing seen so far.
    }
    if (law.trajectory)
        for (const TrajectoryNode &n : law.trajectory->nodes())
            swing = std::max({swing, std::fabs(n.s[0]), std::fabs(n.s[2])});
    law.swing = swing;
}
