// The integrator over the default case 5 run, against Boost.Odeint's controlled
// Cash–Karp 5(4) stepper on the same right-hand sides, tuned to a comparable
// accuracy: nanoseconds per right-hand-side evaluation of each.

#include "dampermodel.h"
#include "kuttamerson.h"

#include <boost/numeric/odeint.hpp>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The defaults of the case 5 window.
const DamperParameters Defaults{1.6, 1, 0.3, 3, 1, 0.4, 0.4};
const double TMax = 24 * std::numbers::pi;

// The case 5 right-hand sides, counting their evaluations; both integrators call
// exactly these, so the difference between them is the stepper's own work.
struct Counted {
    RightHandSides f;
    long long evaluations = 0;
    Counted()
    {
        const RightHandSides model = damperEquations(&Defaults);
        for (int i = 0; i < 4; ++i)
            f[i] = [this, g = model[i]](double t, double x, double v, double y, double w) {
                ++evaluations;
                return g(t, x, v, y, w);
            };
    }
};

// The case 5 loop without its drawing.
State4 mersonRun(long long &evaluations)
{
    Counted counted;
    State4 s{0, 0, 0, 0};
    double h = 0.1, t = 0;
    while (TMax - h >= t)
        t += Runge(s, h, t, 0.01, counted.f);
    // The same end time for every method: the last piece in one step, taken as
    // it is (a tolerance nothing fails).
    double last = TMax - t;
    if (last > 0)
        Runge(s, last, t, 1e9, counted.f);
    evaluations = counted.evaluations;
    return s;
}

State4 odeintRun(double tolerance, long long &evaluations)
{
    using namespace boost::numeric::odeint;
    Counted counted;
    auto system = [&](const State4 &s, State4 &ds, double t) {
        for (int i = 0; i < 4; ++i)
            ds[i] = counted.f[i](t, s[0], s[1], s[2], s[3]);
    };
    State4 s{0, 0, 0, 0};
    using Stepper = runge_kutta_cash_karp54<State4>;
    controlled_runge_kutta<Stepper> controlled(
        default_error_checker<double, array_algebra, default_operations>(tolerance, tolerance));
    integrate_adaptive(controlled, system, s, 0.0, TMax, 0.1);
    evaluations = counted.evaluations;
    return s;
}

double distance(const State4 &a, const State4 &b)
{
    return std::max({std::abs(a[0] - b[0]), std::abs(a[2] - b[2])});
}

const State4 &reference()
{
    static const State4 r = [] {
        long long ignored;
        return odeintRun(1e-13, ignored);
    }();
    return r;
}

void KuttaMersonDefaultRun(benchmark::State &state)
{
    long long evaluations = 0;
    State4 end{};
    for (auto _ : state)
        benchmark::DoNotOptimize(end = mersonRun(evaluations));
    state.counters["evaluations"] = double(evaluations);
    state.counters["error_at_TMax"] = distance(end, reference());
    state.counters["ns_per_eval"] = benchmark::Counter(
        double(evaluations) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void OdeintCashKarp(benchmark::State &state)
{
    const double tolerance = std::pow(10.0, -double(state.range(0)));
    long long evaluations = 0;
    State4 end{};
    for (auto _ : state)
        benchmark::DoNotOptimize(end = odeintRun(tolerance, evaluations));
    state.counters["evaluations"] = double(evaluations);
    state.counters["error_at_TMax"] = distance(end, reference());
    state.counters["ns_per_eval"] = benchmark::Counter(
        double(evaluations) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(KuttaMersonDefaultRun)->Unit(benchmark::kMicrosecond);
// Tolerances 1e-3 and 1e-4, either side of the Merson run's accuracy.
BENCHMARK(OdeintCashKarp)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
