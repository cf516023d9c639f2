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

// The positions alone: the swing needs no velocity, and in the page every
// extended-precision product is done in software.
struct Positions {
    double x = 0;
    double y = 0;
};

Positions positionsAt(const MotionLaw &law, double t)
{
    switch (law.kind) {
    case MotionLaw::Kind::Free:
        // The display starts both curves at the entered state, not at the
        // closed form's value at 0, which may differ by rounding.
        return {t == 0 ? law.x0 : law.free.position(t)};
    case MotionLaw::Kind::Forced:
        return {law.free.position(t) + law.forced.position(t)};
    case MotionLaw::Kind::Resonant: {
        // Case 4 adds the free oscillation from its entered state; case 3 starts from rest.
        const double x = resonantPosition(law.F, law.omega0, t);
        return {law.free.A != 0 ? x + law.free.position(t) : x};
    }
    case MotionLaw::Kind::Damper:
        if (law.trajectory && !law.trajectory->empty()) {
            const State4 q = law.trajectory->stateAt(t);
            return {q[0], q[2]};
        }
        break;
    }
    return {};
}

// The run's times: [0, TMax], only 0 where the axis ends at or before it.
double withinRun(const MotionLaw &law, double t)
{
    return law.TMax > 0 ? std::clamp(t, 0.0, law.TMax) : 0.0;
}

MotionState stateAt(const MotionLaw &law, double t)
{
    MotionState s;
    s.t = t;
    if (law.hasForce())
        s.force = law.F * std::cos(law.om * t);
    switch (law.kind) {
    case MotionLaw::Kind::Free:
        s.x = positionsAt(law, t).x;
        s.v = t == 0 ? law.xx0 : law.free.velocity(t);
        break;
    case MotionLaw::Kind::Forced:
        s.x = positionsAt(law, t).x;
        s.v = law.free.velocity(t) + forcedVelocity(law.forced, t);
        break;
    case MotionLaw::Kind::Resonant: {
        const double w0 = law.omega0;
        s.x = positionsAt(law, t).x;
        s.v = law.F / (2 * w0) * (std::sin(w0 * t) + w0 * t * std::cos(w0 * t));
        if (law.free.A != 0)
            s.v += law.free.velocity(t);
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

} // namespace

MotionState motionState(const MotionLaw &law, double t)
{
    t = withinRun(law, t);
    try {
        return stateAt(law, t);
    } catch (const ArithmeticFault &) {
    }
    // The curve leaves the double range before t, as the display's did: the
    // state is held at the last time it can be told (to a double's step).
    double good = 0, bad = t;
    for (int i = 0; i < 1100 && good < bad && std::nextafter(good, bad) < bad; ++i) {
        const double mid = good + (bad - good) / 2;
        try {
            stateAt(law, mid);
            good = mid;
        } catch (const ArithmeticFault &) {
            bad = mid;
        }
    }
    try {
        return stateAt(law, good);
    } catch (const ArithmeticFault &) {
        return MotionState{};
    }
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
}

double MotionLaw::swing() const
{
    if (m_swing)
        return *m_swing;
    // Sampled finely enough for a few thousand points per run; the nodes of
    // an integrated run are its own extremes to the step's accuracy.
    double swing = 0;
    constexpr int samples = 4000;
    try {
        for (int i = 0; i <= samples; ++i) {
            const Positions p = positionsAt(*this, withinRun(*this, TMax * i / samples));
            swing = std::max({swing, std::fabs(p.x), std::fabs(p.y)});
        }
    } catch (const ArithmeticFault &) {
        // The drawn curve left the double range before TMax: the swing seen so far.
    }
    if (trajectory)
        for (const TrajectoryNode &n : trajectory->nodes())
            swing = std::max({swing, std::fabs(n.s[0]), std::fabs(n.s[2])});
    m_swing = swing;
    return swing;
}
