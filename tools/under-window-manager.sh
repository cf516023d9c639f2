#!/usr/bin/env bash
# Runs the desktop suites that place, raise and focus windows on a virtual
# X screen with a real window manager, where a window manager's own frames,
# placement and focus can differ from the offscreen platform's.
# Called by test.sh under xvfb-run.
set -euo pipefail
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1
export QT_QPA_PLATFORM=xcb
for t in tst_explorewindow tst_motionwindow tst_caseforms; do
    "build/tests/$t"
done
