#include "dampermodel.h"

#include "checkedmath.h"
#include "curvemath.h"

#include <cmath>

RightHandSides damperEquations(const DamperParameters *p)
{
    // The two force equations keep the pointer, not the values, so the parameters must outlive the
    // returned functions.
    return {
        [](double, double, double v, double, double) { return v; },
        [p](double t, double x, double v, double y, double) {
            const long double force = p->F * cosOf((long double)p->om * t) - (long double)p->b * v -
                                      ((long double)p->K + p->k) * x + (long double)p->k * y;
            return toDouble(quotient(force, p->M));
        },
        [](double, double, double, double, double w) { return w; },
        [p](double, double x, double, double y, double) {
            return toDouble(quotient(((long double)x - y) * p->k, p->m));
        },
    };
}

double damperAmplitude(const DamperParameters &p)
{
    const long double om2 = (long double)p.om * p.om;
    // Here the first product of the general denominator vanishes. |F|/k is then the damper's own
    // steady amplitude, since D reduces to -k²: F = 8, k = 4 gives 2.
    if (p.m * om2 == p.k)
        return toDouble(quotient(std::fabs(p.F), p.k));
    const long double denominator =
        std::fabs(p.K - p.M * om2) * std::fabs(p.m * om2 - p.k) + (long double)p.b * p.om;
    return toDouble(quotient(std::fabs((long double)p.F) * p.k, denominator));
}

SteadyAmplitudes damperSteadyAmplitudes(const DamperParameters &p)
{
    const long double om2 = (long double)p.om * p.om;
    const long double detuning = p.k - p.m * om2;
    const long double re = ((long double)p.K + p.k - p.M * om2) * detuning - (long double)p.k * p.k;
    const long double im = (long double)p.b * p.om * detuning;
    const long double D = root(re * re + im * im);
    return {toDouble(quotient(std::fabs((long double)p.F * detuning), D)),
            toDouble(quotient(std::fabs((long double)p.F * p.k), D))};
}

SteadyMotion damperSteadyMotion(const DamperParameters &p)
{
    const double om2 = p.om * p.om;
    const double detuning = p.k - p.m * om2;
    const std::complex<double> D =
        std::complex<double>(p.K + p.k - p.M * om2, p.b * p.om) * detuning - p.k * p.k;
    // Complex division does not go through quotient, so the zero divisor has to be caught before
    // dividing.
    if (D == 0.0)
        throw ArithmeticFault(ArithmeticFault::DivisionByZero);
    const std::complex<double> X = p.F * detuning / D, Y = p.F * p.k / D;
    if (!std::isfinite(X.real()) || !std::isfinite(X.imag()) || !std::isfinite(Y.real()) ||
        !std::isfinite(Y.imag()))
        throw ArithmeticFault(ArithmeticFault::Overflow);
    return {X, Y, p.om};
}

bool damperTuned(const DamperParameters &p)
{
    const long double om2 = (long double)p.om * p.om;
    // The tolerance is relative, unlike the exact test in damperAmplitude: k = 4 admits a
    // difference of 4e-12, while k = 0 admits none.
    return std::fabs(p.m * om2 - p.k) <= 1e-12L * std::fabs((long double)p.k);
}
