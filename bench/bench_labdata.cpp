// A student's measurement: reading a seven-minute phone record (200 000 rows
// of five columns, semicolons and decimal commas) and fitting case 2 to
// 100 000 noisy points, both from the text or the series alone.

#include "labseries.h"
#include "labtable.h"
#include "oscillationfit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Seeded noise that needs no library: the same figures on every run.
struct Noise {
    std::uint64_t s = 12345;
    double normal(double sigma)
    {
        // Keeps the top 53 bits, as many as a double's significand holds; the added half keeps the
        // result above 0, so the logarithm below stays finite.
        auto u = [this] {
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            return (double(s >> 11) + 0.5) * 0x1.0p-53;
        };
        // Box–Muller: two uniform draws make one normal value, and the matching sine value is not
        // used.
        return sigma * std::sqrt(-2 * std::log(u())) * std::cos(2 * M_PI * u());
    }
};

// Exact free motion released from rest at 0.03 with ω0² = 48.4. Order 0 gives the position, any
// other order the second derivative: at t = 0 that is 0.03 · (h² − w² − 2h²) = −0.03 · 48.4 =
// −1.452.
double damped(double t, int order)
{
    const double h = 0.104, w = std::sqrt(48.4 - h * h);
    const double e = 0.03 * std::exp(-h * t);
    const double c = std::cos(w * t), s = std::sin(w * t);
    if (order == 0)
        return e * (c + h / w * s);
    return e * ((h * h - w * w) * (c + h / w * s) + 2 * h * w * (s - h / w * c));
}

std::string phoneRecord(int rows)
{
    Noise n;
    std::string text = "\"Time (s)\";\"Acceleration x (m/s^2)\";\"Acceleration y (m/s^2)\";"
                       "\"Acceleration z (m/s^2)\";\"Absolute acceleration (m/s^2)\"\n";
    char line[200];
    for (int i = 0; i < rows; ++i) {
        const double t = i * 0.0021;
        // Only z carries the motion, x and y are pure noise; 200 000 rows 0.0021 s apart last 420
        // s.
        const double x = n.normal(0.04), y = n.normal(0.04), z = damped(t, 2) + n.normal(0.04);
        std::snprintf(line, sizeof line, "%.9E;%.9E;%.9E;%.9E;%.9E\n", t, x, y, z, std::sqrt(x * x + y * y + z * z));
        for (char *c = line; *c; ++c)
            if (*c == '.')
                *c = ',';
        text += line;
    }
    return text;
}

void ReadPhoneRecord(benchmark::State &state)
{
    // Built before the loop, so the timing covers reading the text and picking the column, not
    // writing it.
    const std::string text = phoneRecord(int(state.range(0)));
    SeriesChoice choice;
    choice.value = "Acceleration z (m/s^2)";
    choice.kind = MeasuredKind::Acceleration;
    size_t rows = 0;
    for (auto _ : state) {
        const LabRead read = readMeasurement(text);
        const SeriesRead series = seriesOf(*read.table, choice);
        rows = series.series->t.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["MB"] = double(text.size()) / (1 << 20);
}
BENCHMARK(ReadPhoneRecord)->Arg(200000)->Unit(benchmark::kMillisecond);

void FitCase2(benchmark::State &state)
{
    LabSeries series;
    series.kind = MeasuredKind::Acceleration;
    Noise n;
    for (int i = 0; i < state.range(0); ++i) {
        const double t = i * 0.002;
        series.t.push_back(t);
        // The swing starts near 1.452 and sinks to the noise's 0.05 after about 32 s of the 200 s,
        // so most points are mainly noise.
        series.y.push_back(damped(t, 2) + n.normal(0.05));
    }
    FitRequest request;
    // Acceleration fixes the ratio K/M, not K itself, so the mass is given: K should come out near
    // 48.4 · 0.25 = 12.1.
    request.M = 0.25;
    OscillationFit fit;
    for (auto _ : state) {
        fit = fitOscillation(series, request);
        benchmark::DoNotOptimize(fit.rms);
    }
    if (fit.refusal)
        state.SkipWithError(fit.refusal->c_str());
    state.counters["evaluations"] = fit.evaluations;
    state.counters["K"] = fit.parameters[FitK].value;
    state.counters["sigma_K"] = fit.parameters[FitK].sigma;
}
BENCHMARK(FitCase2)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
