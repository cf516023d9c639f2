/*
 * Turns an initial state into the amplitude, phase and frequency of a free oscillation, then
 * evaluates position and velocity from those. The frequency is computed first because amplitude
 * and phase both divide by it or rest on the same K/M. The remaining functions derive time spans
 * and drawing windows from the result.
 */
#include "freemotion.h"

#include "checkedmath.h"
#include "curvemath.h"

#include <cmath>
#include <numbers>

double FreeMotion::position(double t) const
{
    const long double angle = (long double)omega * t - phi;
    return toDouble(A * decay(h, t) * cosOf(angle));
}

double FreeMotion::velocity(double t) const
{
    const long double angle = (long double)omega * t - phi;
    return toDouble(-(A * decay(h, t)) * (h * cosOf(angle) + omega * sinOf(angle)));
}

double naturalFrequency(double K, double M)
{
    return toDouble(root(quotient(K, M)));
}

double dampingRate(double b, double M)
{
    return toDouble(quotient((long double)b / 2, M));
}

double dampedFrequency(double K, double M, double h)
{
    // K/M = 25 with h = 3 gives 4; h above sqrt(K/M) makes the root fault.
    return toDouble(root(quotient(K, M) - (long double)h * h));
}

FreeMotion freeMotion(double M, double K, double x0, double xx0)
{
    FreeMotion m;
    m.omega = naturalFrequency(K, M);
    // A = ±sqrt(x0² + xx0²·M/K), phi = atan(xx0 / (x0·omega)).
    const long double amplitude =
        root((long double)x0 * x0 + (long double)xx0 * xx0 * quotient(M, K));
    // The arc tangent keeps phi within a quarter turn of zero, where the cosine is positive, so
    // the sign of A must carry the side of the start. For K/M = 4, x0 = -3, xx0 = 8: omega = 2, A
    // = -5, cos(phi) = 0.6, and x(0) = -3 again.
    m.A = toDouble(x0 < 0 || (x0 == 0 && xx0 < 0) ? -amplitude : amplitude);
    // With x0 = 0 the quotient would have a zero divisor; a phase of pi/2 makes the motion
    // A*sin(omega*t), directed by the sign of xx0.
    m.phi = x0 != 0 ? toDouble(std::atan(quotient(xx0, (long double)x0 * m.omega)))
                    : std::numbers::pi / 2;
    return m;
}

FreeMotion dampedMotion(double M, double K, double h, double x0, double xx0)
{
    FreeMotion m;
    m.h = h;
    m.omega = dampedFrequency(K, M, h);
    // A = ±sqrt(x0² + ((h·x0 + xx0)/omega1)²), phi = atan((h·x0 + xx0) / (x0·omega1)).
    const long double rise = quotient((long double)h * x0 + xx0, m.omega);
    // Once the decay is factored out, the remaining oscillation starts with velocity h*x0 + xx0.
    // With h = 3, omega = 4, x0 = 3, xx0 = 7, rise is 4 and the amplitude 5.
    const long double amplitude = root((long double)x0 * x0 + rise * rise);
    m.A = toDouble(x0 < 0 || (x0 == 0 && xx0 < 0) ? -amplitude : amplitude);
    m.phi = x0 != 0 ? toDouble(std::atan(quotient((long double)h * x0 + xx0,
                                                  (long double)x0 * m.omega)))
                    : std::numbers::pi / 2;
    return m;
}

double periodsSpan(double omega, double n)
{
    return toDouble(quotient(2 * std::numbers::pi_v<long double>, omega) * n);
}

double periodsSpanEstimate(double omega, double n)
{
    return static_cast<double>(2 * std::numbers::pi_v<long double> / omega * n);
}

WorldWindow timeWindow(double TMax, double A)
{
    return {0, TMax, -A, A};
}

WorldWindow phaseWindow(const FreeMotion &m)
{
    // For h >= 0 this bounds |x'|, as decay, sine and cosine stay within 1.
    const double v = toDouble(((long double)m.h + m.omega) * m.A);
    return {-m.A, m.A, -v, v};
}
