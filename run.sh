#!/usr/bin/env bash
# Installs what is missing, builds, and starts Talvin.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build talvin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to open the window on; run it on a desktop, or under a virtual one: xvfb-run ./run.sh" >&2
    exit 1
fi
exec ./build/talvin
