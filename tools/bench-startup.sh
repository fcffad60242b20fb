#!/usr/bin/env bash
# Start-to-first-paint and peak memory of the program's input window against
# a bare main window with a fourteen-tab strip, under Xvfb.
#   tools/bench-startup.sh [build-dir] [runs]
# The two probes run alternately (after one warm-up run each) in one X
# server; the medians and the program/bare ratios are printed.
set -euo pipefail

build=${1:-build}
runs=${2:-10}
probe=$build/bench/startup/startup_probe
bare=$build/bench/startup/startup_bare
for exe in "$probe" "$bare"; do
    [[ -x $exe ]] || { echo "missing $exe (build with VELTRACE_BENCH=ON)" >&2; exit 1; }
done

out=$(mktemp)
trap 'rm -f "$out"' EXIT

# $EPOCHREALTIME is read by the shell just before it forks the probe. The
# probes leave right after their figures: the input window's close would ask
# whether to exit.
VT_STARTUP_QUICK_EXIT=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    probe=$1 bare=$2 runs=$3
    VT_LAUNCH_US=$EPOCHREALTIME "$probe" >/dev/null
    VT_LAUNCH_US=$EPOCHREALTIME "$bare" >/dev/null
    for ((i = 0; i < runs; ++i)); do
        VT_LAUNCH_US=$EPOCHREALTIME "$probe"
        VT_LAUNCH_US=$EPOCHREALTIME "$bare"
    done' _ "$probe" "$bare" "$runs" 2>/dev/null >"$out"

python3 - "$out" "$runs" <<'PY'
import re, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    m = re.match(r"(\w+) launch_ms=([\d.]+) main_ms=([\d.]+) rss_kb=(\d+)", line)
    if m:
        rows.setdefault(m[1], []).append((float(m[2]), float(m[3]), int(m[4])))
if set(rows) != {"program", "bare"}:
    sys.exit("the probes printed nothing usable")
med = {k: [statistics.median(col) for col in zip(*v)] for k, v in rows.items()}
p, b = med["program"], med["bare"]
print(f"runs: {len(rows['program'])} each (medians)")
print(f"{'':28}{'program':>10}{'bare':>10}{'ratio':>8}  target")
names = ["launch to first paint (ms)", "main to first paint (ms)", "peak RSS (MiB)"]
scale = [1, 1, 1 / 1024]
verdict = 0
for i, n in enumerate(names):
    r = p[i] / b[i]
    ok = r <= 1.2
    if i != 1 and not ok:
        verdict = 1
    print(f"{n:28}{p[i] * scale[i]:10.1f}{b[i] * scale[i]:10.1f}{r:8.2f}  "
          + ("" if i == 1 else ("<= 1.2 ok" if ok else "<= 1.2 MISSED")))
sys.exit(verdict)
PY
