// The cost of one segment at scale in the engine: case 1 over 10^4 periods (about 6.3*10^5
// segments per view), against QPainter drawing the same pixel polylines on
// images of the same size without any clipping logic.

#include "Unit1.h"
#include "graphrecorder.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr double LongAxisPeriods = 1e4;

long long segmentsOf(const TChild1 &w)
{
    long long n = 0;
    for (double t = 0.1; t <= w.TMax; t += 0.1)
        ++n;
    return 2 * n; // both views
}

void Case1LongAxis(benchmark::State &state)
{
    TChild1 w;
    w.n = LongAxisPeriods;
    w.runCommand([&] { w.viewClick(); });
    const long long segments = segmentsOf(w);
    for (auto _ : state) {
        state.PauseTiming();
        if (w.Colors.empty())
            w.clearClick();
        state.ResumeTiming();
        w.runCommand([&] { w.viewClick(); });
    }
    state.counters["segments"] = double(segments);
    state.counters["ns_per_segment"] = benchmark::Counter(
        double(segments) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void QPainterSamePolylines(benchmark::State &state)
{
    // The pixel points the display maps its world points to.
    TChild1 w;
    w.n = LongAxisPeriods;
    GraphRecorder ops1, ops2;
    w.ImgGraph1.setObserver(&ops1);
    w.ImgGraph2.setObserver(&ops2);
    w.runCommand([&] { w.viewClick(); });
    std::vector<QPolygon> polylines;
    for (auto [graph, ops] : {std::pair{&w.ImgGraph1, &ops1}, std::pair{&w.ImgGraph2, &ops2}}) {
        QPolygon points;
        for (const GraphOp &op : ops->ops()) {
            const PixelPoint p = graph->WorldToPixel(op.x, op.y);
            points << QPoint(int(p.x), int(p.y));
        }
        polylines.push_back(points);
    }
    QImage image(210, 210, QImage::Format_RGB32);
    image.fill(Qt::white);
    long long segments = 0;
    for (const QPolygon &p : polylines)
        segments += p.size() - 1;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 0, 128), int(state.range(0))));
        for (const QPolygon &p : polylines)
            painter.drawPolyline(p);
    }
    state.counters["segments"] = double(segments);
    state.counters["ns_per_segment"] = benchmark::Counter(
        double(segments) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(Case1LongAxis)->Unit(benchmark::kMillisecond);
// Pen width 2, as the display draws; and width 1, QPainter's fastest lines.
BENCHMARK(QPainterSamePolylines)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
