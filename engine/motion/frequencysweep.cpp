/*
 * Moves a forcing frequency along its range and gives the steady motion, amplitude and caption at
 * that frequency from closed forms. The constructor takes the run's parameters and fixes the range
 * and the picture's scale; advance() then changes the frequency and the motion's time, and the
 * other methods compute their results from these two on demand. Whether a bounded swing exists is
 * decided in steadyAt(), which state(), response() and text() consult through unbounded() before
 * they use a formula.
 */
#include "frequencysweep.h"

#include "checkedmath.h"
#include "dampermodel.h"
#include "forcedmotion.h"
#include "workguard.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

namespace {

// A name the run lacks reads as 0, and that 0 replaces the member's default, even the 1 of M and
// K.
double parameter(const RunRecord &run, const char *name)
{
    for (const auto &[n, v] : run.parameters)
        if (n == name)
            return v;
    return 0;
}

} // namespace

FrequencySweep::FrequencySweep(int caseNumber, const RunRecord &run, double OmMax, double top)
    : m_case(caseNumber)
{
    M = parameter(run, "M");
    K = parameter(run, "K");
    b = parameter(run, "b");
    F = parameter(run, "F");
    m = parameter(run, "m");
    k = parameter(run, "k");
    const double omega0 = M > 0 && K > 0 ? std::sqrt(K / M) : 1;
    // With K = 4 and M = 1, omega0 is 2 and case 5 runs from 0.05 to 5. The start is a hundredth
    // of the end, so the frequency never begins at 0.
    m_end = caseNumber == 5 || !(OmMax > 0) ? 2.5 * omega0 : OmMax;
    m_start = m_end / 100;
    m_omega = m_start;
    // A top that is 0 or not finite gives no scale, so |F| stands in. m_setup below reads m_top
    // and must be built after it.
    m_top = std::isfinite(top) && top != 0 ? std::fabs(top) : std::fabs(F);
    m_setup = sceneSetup(caseNumber != 3 && b != 0, true, caseNumber == 5, m_top, F);
}

void FrequencySweep::setOmega(double omega)
{
    // clamp would let a NaN through, hence the separate test.
    m_omega = std::isfinite(omega) ? std::clamp(omega, m_start, m_end) : m_start;
}

void FrequencySweep::setRateIndex(int index)
{
    m_rate = std::clamp(index, 0, int(Rates.size()) - 1);
}

std::string FrequencySweep::rateText(int index)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g 1/с за секунду", Rates[std::clamp(index, 0, int(Rates.size()) - 1)]);
    return buf;
}

bool FrequencySweep::advance(double realSeconds, double modelSeconds)
{
    // The frequency follows real time and the phase follows model time, so a faster playback does
    // not shorten the sweep.
    if (realSeconds > 0)
        setOmega(m_omega + Rates[m_rate] * realSeconds);
    // The wrap keeps w * t from growing until a double loses the phase.
    if (modelSeconds > 0)
        m_tau = std::fmod(m_tau + modelSeconds, 1e6);
    return m_omega < m_end;
}

FrequencySweep::Steady FrequencySweep::steadyAt(double w) const
{
    Steady s;
    try {
        // Case 4 without damping has the same resonance as case 3 and shares its gap.
        if (m_case == 3 || (m_case == 4 && b == 0)) {
            // The response view lifts its pen within a step of the resonance.
            s.unbounded = std::fabs(w - std::sqrt(K / M)) < DisplayStep;
            if (!s.unbounded)
                s.amplitude = conservativeResponse(F, K, M, w);
        } else if (m_case == 4) {
            s.amplitude = std::fabs(dampedResponse(F, K, M, dampingRate(b, M), w));
        } else {
            DamperParameters p{M, K, b, F, w, m, k};
            const SteadyAmplitudes a = damperSteadyAmplitudes(p);
            s.amplitude = std::max(a.X, a.Y);
        }
    } catch (const ArithmeticFault &) {
        s.unbounded = true;
    }
    // A formula can also overflow to infinity or give NaN without throwing; both count as
    // unbounded.
    s.unbounded = s.unbounded || !std::isfinite(s.amplitude);
    return s;
}

bool FrequencySweep::unbounded() const
{
    return steadyAt(m_omega).unbounded;
}

MotionState FrequencySweep::state() const
{
    MotionState s;
    const double w = m_omega, t = m_tau;
    s.t = t;
    // Set before the early return, so the force goes on oscillating while the body is shown at
    // rest.
    s.force = F * std::cos(w * t);
    if (unbounded())
        return s;
    try {
        if (m_case == 3 || m_case == 4) {
            const double w0sq = K / M;
            const double h = m_case == 4 ? dampingRate(b, M) : 0;
            // In case 3 the sign of B carries the phase: with F = 5, w0sq = 4 and w = 3, B = 5 /
            // (4 - 9) = -1, a swing against the force. In case 4 psi carries it, and atan2 takes
            // it through a quarter turn at w² = w0sq, where a plain quotient would divide by zero.
            const double B = m_case == 3 ? F / (w0sq - w * w) : dampedResponse(F, K, M, h, w);
            const double psi = m_case == 3 ? 0 : std::atan2(2 * h * w, w0sq - w * w);
            s.x = B * std::cos(w * t - psi);
            s.v = -B * w * std::sin(w * t - psi);
        } else {
            const SteadyMotion motion = damperSteadyMotion(DamperParameters{M, K, b, F, w, m, k});
            const std::complex<double> turn = std::polar(1.0, w * t), i(0, 1);
            s.x = motion.x(t);
            s.y = motion.y(t);
            // The time derivative of X·e^(iωt) is iω times it, so the velocities come from the
            // same complex amplitudes as the positions.
            s.v = (i * w * motion.X * turn).real();
            s.w = (i * w * motion.Y * turn).real();
        }
    } catch (const ArithmeticFault &) {
        return MotionState{t, 0, 0, 0, 0, s.force};
    }
    return s;
}

std::optional<double> FrequencySweep::response() const
{
    if (unbounded())
        return std::nullopt;
    if (m_case == 3)
        return conservativeResponse(F, K, M, m_omega);
    if (m_case == 4)
        return dampedAmplitude(F, K, M, dampingRate(b, M), m_omega);
    return std::nullopt;
}

double FrequencySweep::amplitudeX() const
{
    try {
        return damperSteadyAmplitudes(DamperParameters{M, K, b, F, m_omega, m, k}).X;
    } catch (const ArithmeticFault &) {
        return INFINITY;
    }
}

double FrequencySweep::amplitudeY() const
{
    try {
        return damperSteadyAmplitudes(DamperParameters{M, K, b, F, m_omega, m, k}).Y;
    } catch (const ArithmeticFault &) {
        return INFINITY;
    }
}

std::string FrequencySweep::text() const
{
    char buf[160];
    if (unbounded()) {
        std::snprintf(buf, sizeof buf, "ω = %.2f: резонанс, размах неограничен", m_omega);
    } else if (m_case == 5) {
        std::snprintf(buf, sizeof buf, "ω = %.2f, |X| = %.3g, |Y| = %.3g", m_omega, amplitudeX(),
                      amplitudeY());
    } else {
        // response() holds a value for cases 3 and 4 once unbounded() is false; for another case
        // this dereference would have nothing to read.
        std::snprintf(buf, sizeof buf, "ω = %.2f, |B| = %.3g", m_omega, std::fabs(*response()));
    }
    std::string out = buf;
    // Swings up to 6% above m_top go without the remark: with m_top = 2 it appears above 2.12.
    if (!unbounded() && steadyAt(m_omega).amplitude > m_top * 1.06)
        out += " (размах больше рисунка)";
    return out;
}
