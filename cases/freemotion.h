#pragma once
// The free conservative oscillator M*x'' + K*x = 0 in closed form:
// x(t) = A*cos(omega*t - phi), x'(t) = -A*omega*sin(omega*t - phi).
//
// Every function throws ArithmeticFault where a value leaves the double range
// or a division has a zero divisor.

#include "worldwindow.h"

struct FreeMotion {
    double omega = 0; // circular frequency sqrt(K/M), 1/s
    double A = 0;     // amplitude, signed like x0 (like xx0 when x0 = 0)
    double phi = 0;   // phase, radians

    double position(double t) const;
    double velocity(double t) const;
};

// The motion from x(0) = x0, x'(0) = xx0, for M > 0 and K > 0.
FreeMotion freeMotion(double M, double K, double x0, double xx0);

// n periods of a circular frequency: (2*pi / omega) * n.
double periodsSpan(double omega, double n);

// The same span computed for the work guard only: never faults, an overflow
// comes out infinite.
double periodsSpanEstimate(double omega, double n);

// x(t) over [0, TMax] against the signed amplitude A (a negative A turns the
// vertical axis over).
WorldWindow timeWindow(double TMax, double A);

// The phase portrait window of the free motion: [-A, A] x [-omega*A, omega*A].
WorldWindow phaseWindow(double A, double omega);
