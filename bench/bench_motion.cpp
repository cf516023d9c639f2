// One frame of the motion window: the state at the player's time, the picture
// of the setup, the time cursor's marks on every view, after a default
// display of each case. The painting is the face's and not measured here.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "motioncontroller.h"

#include <benchmark/benchmark.h>

namespace {

template <class Window>
void MotionFrame(benchmark::State &state)
{
    Window w;
    w.runCommand([&] { w.viewClick(); });
    MotionController c(w);
    c.player().play();
    size_t items = 0;
    for (auto _ : state) {
        // A frame of 1/60 s at 1×, starting over at the end.
        if (!c.player().advance(1.0 / 60))
            c.player().play();
        const MotionState s = c.state();
        const Scene picture = c.picture();
        for (size_t v = 0; v < w.views().size(); ++v)
            items += c.marks(v).size();
        items += picture.items.size();
        benchmark::DoNotOptimize(s);
    }
    benchmark::DoNotOptimize(items);
}

BENCHMARK(MotionFrame<TChild1>)->Name("motion frame, case 1")->Unit(benchmark::kMicrosecond);
BENCHMARK(MotionFrame<TChild2>)->Name("motion frame, case 2")->Unit(benchmark::kMicrosecond);
BENCHMARK(MotionFrame<TChild3>)->Name("motion frame, case 3")->Unit(benchmark::kMicrosecond);
BENCHMARK(MotionFrame<TChild4>)->Name("motion frame, case 4")->Unit(benchmark::kMicrosecond);
BENCHMARK(MotionFrame<TChild5>)->Name("motion frame, case 5")->Unit(benchmark::kMicrosecond);

} // namespace
