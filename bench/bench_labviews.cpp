// A long position record over case 2's views: the velocity estimated when it
// is shown, the markers on x(t) and the phase portrait (at every repaint),
// and the readout's search for the measured point under the pointer (at
// every mouse move), for 200 000 points.

#include "Unit2.h"
#include "caseworkspace.h"
#include "parametertags.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// A damped cosine starting at 0.03, sampled every 0.0021 s, so 200 000 rows span 420 s. Commas
// separate the columns here, and the decimals keep their points.
std::string positionRecord(int rows)
{
    std::string text = "t,x\n";
    char line[64];
    const double h = 0.104, w = std::sqrt(48.4 - h * h);
    for (int i = 0; i < rows; ++i) {
        const double t = i * 0.0021;
        std::snprintf(line, sizeof line, "%.6f,%.9f\n", t, 0.03 * std::exp(-h * t) * std::cos(w * t));
        text += line;
    }
    return text;
}

// A workspace with the record shown and the theory displayed over it, built before the timed loop
// of the benchmarks that only look at the result.
struct Shown {
    CaseWorkspace workspace{std::make_unique<TChild2>()};
    explicit Shown(int rows)
    {
        workspace.lab().open("record.csv", positionRecord(rows));
        workspace.showData(SeriesChoice{});
        CaseWindow &w = workspace.window();
        // These values match the record's constants: K/M = 12.1 / 0.25 = 48.4 and b/(2M) = 0.052 /
        // 0.5 = 0.104, so the computed motion has the record's frequency and decay. They must be
        // entered before the View command, which computes from them.
        w.EditExit(TagM, "0.25");
        w.EditExit(TagK, "12.1");
        w.EditExit(Tagb, "0.052");
        w.EditExit(Tagx0, "0.03");
        w.EditExit(Tagxx0, "0");
        w.EditExit(Tagn, "300");
        workspace.run(Command::View);
    }
};

void ShowRecord(benchmark::State &state)
{
    const std::string text = positionRecord(int(state.range(0)));
    CaseWorkspace workspace{std::make_unique<TChild2>()};
    // Opening the text stays outside the loop; only showing the series is timed.
    workspace.lab().open("record.csv", text);
    for (auto _ : state)
        benchmark::DoNotOptimize(workspace.showData(SeriesChoice{}));
    state.counters["points"] = double(workspace.lab().series().t.size());
}
BENCHMARK(ShowRecord)->Arg(200000)->Unit(benchmark::kMillisecond);

void MarkersOnBothViews(benchmark::State &state)
{
    Shown s(int(state.range(0)));
    CaseWindow &w = s.workspace.window();
    std::size_t markers = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the markers of one repaint of both views, not
        // a sum over iterations.
        markers = 0;
        for (std::size_t v = 0; v < 2; ++v) {
            const TImgGraph &g = *w.views()[v];
            markers += s.workspace.lab().markers(2, v, g.world(), g.Width(), g.Height()).items.size();
        }
        benchmark::DoNotOptimize(markers);
    }
    state.counters["markers"] = double(markers);
}
BENCHMARK(MarkersOnBothViews)->Arg(200000)->Unit(benchmark::kMillisecond);

void ReadoutUnderThePointer(benchmark::State &state)
{
    Shown s(int(state.range(0)));
    // View 1 is the phase portrait, and the pointer rests at one fixed pixel throughout.
    for (auto _ : state)
        benchmark::DoNotOptimize(s.workspace.lab().readPoint(s.workspace.window(), 1, PixelPoint{105, 60}, std::nullopt));
}
BENCHMARK(ReadoutUnderThePointer)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
