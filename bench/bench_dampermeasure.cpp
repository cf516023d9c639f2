// What judging a case 5 run against its exact motion costs beside the display
// itself: the display of a run (integration, drawing, measurement) and its
// measurement alone, on the defaults and on a long lightly damped run.

#include "Unit5.h"
#include "measurements.h"

#include <benchmark/benchmark.h>

namespace {

void setUp(TChild5 &w, bool longRun)
{
    if (longRun) {
        w.b = 0.01;
        w.om = 0.6;
        w.n = 200;
    }
    w.NeedScale = true;
}

void DamperDisplay(benchmark::State &state)
{
    TChild5 w;
    for (auto _ : state) {
        state.PauseTiming();
        setUp(w, state.range(0) != 0);
        state.ResumeTiming();
        w.runCommand([&] { w.viewClick(); });
    }
}

void DamperMeasurement(benchmark::State &state)
{
    TChild5 w;
    setUp(w, state.range(0) != 0);
    w.runCommand([&] { w.viewClick(); });
    const Trajectory &run = *w.journal().runs().back().motion;
    state.counters["steps"] = double(run.nodes().size() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(measureDamper(run, true, w, w.TMax, w.Eps));
}

} // namespace

BENCHMARK(DamperDisplay)->Name("case 5 display, defaults")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(DamperDisplay)->Name("case 5 display, b=0.01 om=0.6 n=200")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DamperMeasurement)->Name("case 5 measurement, defaults")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(DamperMeasurement)->Name("case 5 measurement, b=0.01 om=0.6 n=200")->Arg(1)->Unit(benchmark::kMicrosecond);
