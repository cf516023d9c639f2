#!/usr/bin/env bash
# Builds and runs the benchmarks and prints a short table: display latency per
# case, cost per segment against QPainter, the integrator against Boost.Odeint,
# start-up time and resident memory, a ten-thousand-display soak, and what a case
# window keeps at its budgets against its bound.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build
install_missing hyperfine time
export QT_QPA_PLATFORM=offscreen
out=build/bench-results
mkdir -p "$out"

build/bench/bench_talvin --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/talvin.json" --benchmark_out_format=json >/dev/null 2>&1
hyperfine --warmup 2 --runs 15 --export-json "$out/startup.json" \
    'build/bench/bench_startup shown' >/dev/null 2>&1
/usr/bin/time -v build/bench/bench_startup all >"$out/all.txt" 2>"$out/all-time.txt"
build/bench/bench_startup soak >"$out/soak.txt" 2>/dev/null

python3 - "$out" <<'PY'
import json, re, sys
out = sys.argv[1]
rows = {}
for b in json.load(open(f"{out}/talvin.json"))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        rows[b["run_name"]] = b
def us(name): return rows[name]["real_time"]  # microseconds for the display benchmarks
print(f"{'display latency (median, us)':34} {'first':>10} {'added':>10}")
for c in range(1, 6):
    print(f"{'  case ' + str(c):34} {us(f'FirstDisplay<TChild{c}>'):10.1f} {us(f'AddedCurve<TChild{c}>'):10.1f}")
ours = rows["Case1LongAxis"]["ns_per_segment"]
qp2 = rows["QPainterSamePolylines/2"]["ns_per_segment"]
qp1 = rows["QPainterSamePolylines/1"]["ns_per_segment"]
print(f"{'ns per segment, case 1, n = 1e4':34} {ours:10.1f}")
print(f"{'  QPainter, same points, width 2':34} {qp2:10.1f}   ratio {ours / qp2:.2f}")
print(f"{'  QPainter, same points, width 1':34} {qp1:10.1f}   ratio {ours / qp1:.2f}")
m = rows["KuttaMersonDefaultRun"]
print(f"{'ns per evaluation, Kutta-Merson':34} {m['ns_per_eval']:10.1f}   {int(m['evaluations'])} evaluations, error {m['error_at_TMax']:.2g}")
for tol in (3, 4):
    o = rows[f"OdeintCashKarp/{tol}"]
    print(f"{'  odeint Cash-Karp, tol 1e-' + str(tol):34} {o['ns_per_eval']:10.1f}   {int(o['evaluations'])} evaluations, error {o['error_at_TMax']:.2g}, ratio {m['ns_per_eval'] / o['ns_per_eval']:.2f}")
start = json.load(open(f"{out}/startup.json"))["results"][0]
print(f"{'start-up to main window (ms)':34} {start['median'] * 1000:10.1f}")
rss = re.search(r"rss_all_windows_kb (\d+)", open(f"{out}/all.txt").read()).group(1)
maxrss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(f"{out}/all-time.txt").read()).group(1)
print(f"{'RSS, five windows displayed (kB)':34} {int(rss):10d}   max {maxrss}")
soak = dict(re.findall(r"rss_after_(\d+)_displays_kb (\d+)", open(f"{out}/soak.txt").read()))
print(f"{'soak RSS after 100 / 1e3 / 1e4':34} {soak['100']:>10} {soak['1000']:>8} {soak['10000']:>8}")
PY

# Dragging a slider of "Исследовать…": input to the preview painted on every view.
build/bench/bench_explore 2>/dev/null

# What a case window keeps at its budgets' longest displays, against its bound.
build/bench/bench_kept

# A student's measurement: a 200 000-row record read, 100 000 points fitted.
build/bench/bench_labdata --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E "_median"
