#pragma once
// The load with a dynamic vibration damper: a load M on a spring K with friction
// b, driven by F*cos(om*t), carrying a damper mass m on a spring k.
//   M*x'' = F*cos(om*t) - b*x' - (K + k)*x + k*y
//   m*y'' = k*(x - y)
// The right-hand sides throw ArithmeticFault where a value leaves the double
// range or a division has a zero divisor (m = 0).

#include "kuttamerson.h"

#include <complex>

struct DamperParameters {
    double M = 0, K = 0, b = 0, F = 0, om = 0, m = 0, k = 0;
};

// The four first-order equations for (x, v, y, w), reading the parameters
// through 'p' at every call, so they follow the parameters as they change.
RightHandSides damperEquations(const DamperParameters *p);

// An estimate of the load's amplitude for the vertical range: |F|/k when the
// damper is tuned (m*om² equals k exactly), else
// |F|*k / (|K - M*om²| * |m*om² - k| + b*om).
double damperAmplitude(const DamperParameters &p);

// The steady amplitudes of the load and the damper, |X| and |Y|, from the
// complex amplitudes X = F*(k - m*om²)/D, Y = F*k/D with
// D = (K + k - M*om² + i*b*om)*(k - m*om²) - k².
struct SteadyAmplitudes {
    double X = 0;
    double Y = 0;
};
SteadyAmplitudes damperSteadyAmplitudes(const DamperParameters &p);

// The steady motion itself, x(t) = Re(X·e^(i·om·t)) and y(t) = Re(Y·e^(i·om·t)),
// with the complex amplitudes above; D = 0 (no friction, at a natural
// frequency) throws ArithmeticFault.
struct SteadyMotion {
    std::complex<double> X, Y;
    double om = 0;
    double x(double t) const { return (X * std::polar(1.0, om * t)).real(); }
    double y(double t) const { return (Y * std::polar(1.0, om * t)).real(); }
};
SteadyMotion damperSteadyMotion(const DamperParameters &p);

// A tuned damper, m*om² = k (to rounding), holds the load still.
bool damperTuned(const DamperParameters &p);
