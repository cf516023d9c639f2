#pragma once
// Unforced motion of a load on a spring, damped or not, in closed form:
// x(t) = A*e^(-h*t)*cos(omega*t - phi),
// x'(t) = -A*e^(-h*t)*(h*cos(omega*t - phi) + omega*sin(omega*t - phi)).
//
// Every function throws ArithmeticFault where a value leaves the double range,
// a root is taken of a negative number or a division has a zero divisor.

#include "worldwindow.h"

struct FreeMotion {
    double h = 0;     // damping rate, 1/s (0: conservative)
    double omega = 0; // circular frequency of the oscillation, 1/s
    double A = 0;     // amplitude, signed (a negative A starts below zero)
    double phi = 0;   // phase, radians

    double position(double t) const;
    double velocity(double t) const;
};

// sqrt(K/M), the undamped circular frequency.
double naturalFrequency(double K, double M);

// b/2/M, the damping rate of a viscous friction b (signed like b).
double dampingRate(double b, double M);

// sqrt(K/M - h^2), the circular frequency of the damped oscillation.
double dampedFrequency(double K, double M, double h);

// M*x'' + K*x = 0 from x(0) = x0, x'(0) = xx0, for M > 0 and K > 0: A carries the
// sign of x0 (of xx0 when x0 = 0).
FreeMotion freeMotion(double M, double K, double x0, double xx0);

// M*x'' + b*x' + K*x = 0 with h = dampingRate(b, M) below sqrt(K/M).
FreeMotion dampedMotion(double M, double K, double h, double x0, double xx0);

// n periods of a circular frequency: (2*pi / omega) * n.
double periodsSpan(double omega, double n);

// The same span computed for the work guard only: never faults, an overflow
// comes out infinite.
double periodsSpanEstimate(double omega, double n);

// x(t) over [0, TMax] against the signed amplitude A (a negative A turns the
// vertical axis over).
WorldWindow timeWindow(double TMax, double A);

// The phase portrait window: [-A, A] x [-(h+omega)*A, (h+omega)*A].
WorldWindow phaseWindow(const FreeMotion &m);
