// Display latency of every case window's engine: the default first display (the
// world windows computed afresh) and a display that adds a curve into set
// windows. The bound labels are painted from the engine's glyphs, as every
// face paints them.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <benchmark/benchmark.h>

namespace {

// Puts a window back to how a display finds it: a full colour queue, and the
// world windows to be computed or kept.
template <class Window>
void prepare(Window &w, bool rescale)
{
    if constexpr (std::is_base_of_v<ColorCaseWindow, Window>) {
        if (rescale || w.Colors.empty())
            w.clearClick();
    }
    if (rescale)
        w.NeedScale = true;
}

template <class Window>
void FirstDisplay(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(w, true);
        state.ResumeTiming();
        w.runCommand([&] { w.viewClick(); });
    }
}

template <class Window>
void AddedCurve(benchmark::State &state)
{
    Window w;
    w.runCommand([&] { w.viewClick(); });
    for (auto _ : state) {
        state.PauseTiming();
        prepare(w, false);
        state.ResumeTiming();
        w.runCommand([&] { w.viewClick(); });
    }
}

} // namespace

BENCHMARK_TEMPLATE(FirstDisplay, TChild1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FirstDisplay, TChild2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FirstDisplay, TChild3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FirstDisplay, TChild4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FirstDisplay, TChild5)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AddedCurve, TChild1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AddedCurve, TChild2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AddedCurve, TChild3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AddedCurve, TChild4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AddedCurve, TChild5)->Unit(benchmark::kMicrosecond);
