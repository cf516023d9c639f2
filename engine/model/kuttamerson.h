#pragma once
// One adaptive step of the five-stage Kutta–Merson method for a system of four
// first-order equations, with the step halved until the local error estimate is
// within the tolerance (down to a floor) and doubled when it is well within.

#include <array>
#include <functional>

// The state: position and velocity of the load, position and velocity of the damper.
using State4 = std::array<double, 4>;

// The derivative of one state component at (t, x, v, y, w).
using RightHandSide = std::function<double(double t, double x, double v, double y, double w)>;

// Entry i is the right-hand side of component i (0-based here).
using RightHandSides = std::array<RightHandSide, 4>;

// Below this a failed step is taken whatever its error.
constexpr double MinStep = 1e-6;

// Advances s from t by one step, starting from the proposal h. Returns the step
// used; leaves in h the proposal for the next call: the same, or doubled when
// every component's error was below Eps/32 (scaled as below) and no halving
// happened. With stages K[j][i] = h/3 * f_i, the error of component i is
// |K1 - 9/2 K3 + 4 K4 - 1/2 K5|, accepted up to 5*Eps. A state component beyond
// the double range throws ArithmeticFault.
double Runge(State4 &s, double &h, double t, double Eps, const RightHandSides &Deriv);
