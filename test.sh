#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display:
# the suite, the windows' placement and focus under a window manager on a
# virtual screen, the page's linter, the browser edition in headless Chromium,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of the parser's fuzzer where clang can build it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "== the tool windows under a window manager"
install_missing xvfb xauth openbox
xvfb-run -a -s "-screen 0 1280x900x24" tools/under-window-manager.sh

echo "== the page's linter and the browser edition in headless Chromium"
build_web
install_missing chromium
(cd web && npm ci --no-audit --no-fund --loglevel=error && npm run lint && npm test)

echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALVIN_SANITIZE=ON -DTALVIN_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

if command -v clang++ >/dev/null 2>&1; then
    echo "== the parser's fuzzer"
    tests/fuzz/run_fuzz.sh 200000
fi
