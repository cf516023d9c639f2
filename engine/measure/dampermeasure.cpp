// Case 5 measured on its interpolated steps, and why a late swing differs
// from the steady amplitude: the run's own integration error and the free
// motion not yet died away, each found against the exact motion.

#include "measurements.h"

#include "damperexact.h"
#include "quantitymaking.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace QuantityMaking;

namespace {

// The largest deviations over the measured window, of the load (0) and the
// damper (1): of the drawn run from the exact motion, and of the exact
// motion from the steady one.
struct Deviations {
    std::array<double, 2> integration{};
    std::array<double, 2> transient{};
};

// Sampled at every step of the run in the window and halfway between, where
// the interpolation between the steps strays furthest. Nothing where the
// exact motion leaves the double range.
std::optional<Deviations> deviationsOf(const Trajectory &run, const DamperParameters &p,
                                       const SteadyMotion &steady, double from)
{
    try {
        DamperExactMotion exact(p, run.nodes().front().s);
        Deviations d;
        auto sample = [&](double t, const State4 &drawn) {
            const State4 e = exact.at(t);
            const double steadyAt[2] = {steady.x(t), steady.y(t)};
            for (int j = 0; j < 2; ++j) {
                d.integration[j] = std::max(d.integration[j], std::fabs(drawn[2 * j] - e[2 * j]));
                d.transient[j] = std::max(d.transient[j], std::fabs(e[2 * j] - steadyAt[j]));
            }
        };
        const std::vector<TrajectoryNode> &nodes = run.nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].t < from)
                continue;
            if (i > 0 && nodes[i - 1].t >= from) {
                const double mid = nodes[i - 1].t + (nodes[i].t - nodes[i - 1].t) / 2;
                sample(mid, run.stateAt(mid));
            }
            sample(nodes[i].t, nodes[i].s);
        }
        return d;
    } catch (const ArithmeticFault &) {
        return std::nullopt;
    }
}

// The note of a late swing off its theory: each cause whose share passes 1 %
// of the theory (of the swing itself where the theory is 0), the larger one
// when neither does.
std::string causes(double integration, double transient, double theory, double swing, double Eps)
{
    const double scale = theory != 0 ? theory : swing;
    auto size = [&](double deviation) {
        return theory != 0 ? percent(deviation / theory) : JournalText::number(deviation);
    };
    const std::string integrated = "погрешность расчёта (Eps = " + JournalText::number(Eps) + "): " +
                                   size(integration);
    const std::string transiented = "переходный процесс не затух: " + size(transient);
    const bool both = integration > 0.01 * scale && transient > 0.01 * scale;
    if (both)
        return integrated + "; " + transiented;
    if (integration > 0.01 * scale || (integration >= transient && transient <= 0.01 * scale))
        return integrated;
    return transiented;
}

} // namespace

std::vector<Quantity> measureDamper(const Trajectory &motion, bool completed,
                                    const DamperParameters &p, double TMax, double Eps)
{
    const auto steady = [&]() -> std::optional<SteadyMotion> {
        try {
            return damperSteadyMotion(p);
        } catch (const ArithmeticFault &) {
            return std::nullopt;
        }
    }();
    const double from = LateFraction * TMax;
    const bool drawn = motion.nodes().size() >= 2;
    std::optional<Deviations> deviations;
    if (drawn && completed && steady)
        deviations = deviationsOf(motion, p, *steady, from);

    // 'component' 0 is the load's position, 2 the damper's.
    auto amplitude = [&](const char *key, const char *name, int component) {
        std::optional<double> theory;
        if (steady)
            theory = std::abs(component == 0 ? steady->X : steady->Y);
        if (!drawn)
            return quantity(key, name, {}, theory, Unsupported::NoCurve);
        if (!completed)
            return quantity(key, name, {}, theory, Unsupported::Stopped);
        // Half the swing between the highest maximum and the lowest minimum: a
        // ripple of the steps around a slow peak adds pairs of extrema near
        // the top, which would drag means of the extrema towards the middle.
        std::optional<double> top, bottom;
        for (const TrajectoryExtremum &e : motion.extrema(component, from, motion.end())) {
            if (e.maximum)
                top = std::max(top.value_or(e.value), e.value);
            else
                bottom = std::min(bottom.value_or(e.value), e.value);
        }
        std::optional<double> swing;
        if (top && bottom)
            swing = (*top - *bottom) / 2;
        Quantity q = quantity(key, name, swing, theory, Unsupported::NoSwing);
        if (!swing)
            return q;
        if (!steady) {
            q.note = "резонанс без трения: установившегося движения нет, колебания нарастают";
            return q;
        }
        const bool off = *theory == 0 ? *swing > 0 : std::fabs(*swing - *theory) > NotedDifference * *theory;
        if (!off)
            return q;
        if (deviations) {
            const int j = component / 2;
            q.note = causes(deviations->integration[j], deviations->transient[j], *theory, *swing, Eps);
            return q;
        }
        // No exact motion to part the causes by: how far the run is from the steady one.
        double deviation = 0;
        for (const TrajectoryNode &n : motion.nodes())
            if (n.t >= from)
                deviation = std::max(deviation, std::fabs(n.s[component] -
                                                          (component == 0 ? steady->x(n.t)
                                                                          : steady->y(n.t))));
        const std::string lead = "переходный процесс не затух: отклонение от установившегося движения ";
        q.note = *theory == 0 ? lead + JournalText::number(deviation)
                              : lead + percent(deviation / *theory) + " от " + key;
        return q;
    };
    return {amplitude("X", "Амплитуда груза X", 0), amplitude("Y", "Амплитуда гасителя Y", 2)};
}
