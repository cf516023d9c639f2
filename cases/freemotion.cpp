/*
 * Derives frequency, amplitude and phase from the initial state, evaluates the motion at a given
 * time, and supplies the axis windows that fit it.
 */
#include "freemotion.h"

#include "checkedmath.h"

#include <cmath>
#include <numbers>

double FreeMotion::position(double t) const
{
    return toDouble(A * std::cos((long double)omega * t - phi));
}

double FreeMotion::velocity(double t) const
{
    return toDouble(-(long double)A * omega * std::sin((long double)omega * t - phi));
}

FreeMotion freeMotion(double M, double K, double x0, double xx0)
{
    FreeMotion m;
    m.omega = toDouble(root(quotient(K, M)));
    const long double amplitude =
        root((long double)x0 * x0 + (long double)xx0 * xx0 * quotient(M, K));
    // atan gives a phase between -pi/2 and pi/2, whose cosine is not negative, so A must carry the
    // sign of x0. For x0 = -1 and xx0 = 0, A = -1 and phi = 0 give x(0) = -1.
    const bool negative = x0 < 0 || (x0 == 0 && xx0 < 0);
    m.A = toDouble(negative ? -amplitude : amplitude);
    // At x0 = 0 the quotient would divide by zero; pi/2 turns the cosine into A*sin(omega*t).
    m.phi = x0 != 0 ? toDouble(std::atan(quotient(xx0, (long double)x0 * m.omega)))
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

WorldWindow phaseWindow(double A, double omega)
{
    const double v = toDouble((long double)omega * A);
    return {-A, A, -v, v};
}
