#include "forcedmotion.h"

#include "checkedmath.h"
#include "curvemath.h"

#include <cmath>
#include <numbers>

double ForcedPart::position(double t) const
{
    return toDouble(B * cosOf((long double)omega * t - psi));
}

ForcedMotion conservativeForcedMotion(double M, double K, double F, double om, double x0,
                                      double xx0)
{
    ForcedMotion m;
    m.forced.omega = om;
    // At om² = K/M the divisor is zero and quotient faults; that case belongs to resonantPosition.
    // With K/M = 4 and F = 6, om = 1 gives B = 2, and om = 3 gives -1.2.
    m.forced.B = toDouble(quotient(F, quotient(K, M) - (long double)om * om));
    m.free.omega = naturalFrequency(K, M);
    // At t = 0 the forced part stands at B with zero velocity, so the free part takes the rest of
    // x0 and the whole of xx0.
    const long double offset = (long double)x0 - m.forced.B;
    const long double amplitude = root(offset * offset + (long double)xx0 * xx0 * quotient(M, K));
    m.free.A = toDouble(x0 >= m.forced.B ? amplitude : -amplitude);
    m.free.phi = offset != 0 ? toDouble(std::atan(quotient(xx0, offset * m.free.omega)))
                             : std::numbers::pi / 2;
    return m;
}

double resonantPosition(double F, double omega0, double t)
{
    // The factor F*t/(2*omega0) is an envelope growing in proportion to time; F = 4, omega0 = 2
    // makes it equal to t.
    return toDouble(quotient((long double)F * t * sinOf((long double)omega0 * t), 2.0L * omega0));
}

ForcedMotion dampedForcedMotion(double M, double K, double h, double F, double om, double x0,
                                double xx0)
{
    ForcedMotion m;
    m.free.h = h;
    // h must stay strictly below sqrt(K/M): above it the root faults here, and at equality the
    // zero frequency faults as a divisor further down.
    m.free.omega = dampedFrequency(K, M, h);
    const long double detuning = quotient(K, M) - (long double)om * om;
    m.forced.omega = om;
    // With K/M = 5, om = 1, h = 1.5 and F = 10, the detuning is 4 and 2*h*om is 3, so B = 10/5 = 2
    // and psi = atan2(3, 4), about 0.644.
    m.forced.B = toDouble(quotient(F, root(detuning * detuning + 4.0L * om * om * h * h)));
    // The lag runs from 0 below the resonance through pi/2 at it to pi above it
    // (the other way for a negative friction): the principal arc tangent alone
    // would turn the forced part over above the resonance.
    m.forced.psi = naturalFrequency(K, M) == om
                       ? std::copysign(std::numbers::pi / 2, h)
                       : toDouble(std::atan2(2.0L * h * om, detuning));
    // P and Q are the position and velocity left to the free part at t = 0, after taking off the
    // forced part's B*cos(psi) and B*om*sin(psi).
    const long double P = x0 - m.forced.B * std::cos((long double)m.forced.psi);
    const long double Q = xx0 - m.forced.B * (long double)om * std::sin((long double)m.forced.psi);
    const long double rise = quotient(Q + h * P, m.free.omega);
    const long double amplitude = root(P * P + rise * rise);
    m.free.A = toDouble(P < 0 ? -amplitude : amplitude);
    m.free.phi = P != 0 ? toDouble(std::atan(quotient(quotient(Q, P) + h, m.free.omega)))
                        : std::numbers::pi / 2;
    return m;
}

double conservativeResponse(double F, double K, double M, double w)
{
    return toDouble(std::fabs(quotient(F, quotient(K, M) - (long double)w * w)));
}

double dampedResponse(double F, double K, double M, double h, double w)
{
    const long double detuning = quotient(K, M) - (long double)w * w;
    return toDouble(quotient(F, root(detuning * detuning + 4.0L * w * w * h * h)));
}

double dampedAmplitude(double F, double K, double M, double h, double w)
{
    return dampedResponse(std::fabs(F), K, M, h, w);
}

double dampedResponseTop(double F, double K, double M, double h)
{
    const long double h2 = (long double)h * h;
    const long double spread = quotient(K, M) - 2 * h2;
    return toDouble(quotient(quotient((long double)F / 2, h), root(h2 + spread * spread)));
}

WorldWindow heightWindow(double TMax, double height)
{
    return {0, TMax, -height, height};
}

WorldWindow responseWindow(double OmMax, double top)
{
    return {0, OmMax, 0, top};
}

double forcedHeight(const ForcedMotion &m)
{
    // The two parts can at worst peak together, so the sum bounds |x| as long as h is not negative
    // and the free part does not grow.
    return toDouble(std::fabs((long double)m.free.A) + std::fabs((long double)m.forced.B));
}

double resonantHeight(double F, double TMax, double omega0)
{
    return toDouble(quotient((long double)F * TMax, 2.0L * omega0));
}

double staticDeflection(double F, double M, double K)
{
    return toDouble(quotient((long double)F * M, K));
}

ResponsePeak dampedResponsePeak(double F, double K, double M, double h)
{
    const long double omega0squared = quotient(K, M);
    const long double h2 = (long double)h * h;
    // The divisor of the response is least at w² = K/M - 2h². When that is not positive there is
    // no interior top and the curve falls from w = 0.
    if (omega0squared <= 2 * h2)
        return {0, std::fabs(staticDeflection(F, M, K))};
    // For K/M = 25 and h = 3 the top lies at sqrt(7) with height |F|/(2*3*4) = |F|/24. Without
    // friction the divisor is zero and quotient faults.
    const long double height = quotient(std::fabs((long double)F),
                                        2 * std::fabs((long double)h) * root(omega0squared - h2));
    return {toDouble(root(omega0squared - 2 * h2)), toDouble(height)};
}
