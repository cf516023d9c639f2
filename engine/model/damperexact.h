#pragma once
// The exact motion of the load with its damper, for judging an integrated
// run. The state (x, v, y, w) together with the force's pair
// (F·cos ωt, F·sin ωt) obeys z' = A·z with a constant 6×6 matrix A, so
// z(t + d) = e^(A·d)·z(t) with no error but rounding: every parameter set has
// it, with or without friction, at a resonance, with a decoupled damper.
// Doubles suffice: it judges shares of a percent, and the page has no
// hardware extended precision.

#include "dampermodel.h"

#include <array>
#include <map>

class DamperExactMotion {
public:
    // The motion from the state 'start' at t = 0.
    DamperExactMotion(const DamperParameters &p, const State4 &start);

    // The state at t, moving on from the last time asked (forward only, so a
    // run of nearby times costs one small product each). Throws
    // ArithmeticFault where the motion leaves the double range.
    State4 at(double t);

private:
    using Matrix = std::array<std::array<double, 6>, 6>;
    // e^(A·d), kept for the few step lengths an integrated run uses.
    const Matrix &propagator(double d);

    Matrix m_A{};
    std::array<double, 6> m_z{};
    double m_t = 0;
    std::map<double, Matrix> m_propagators;
};
