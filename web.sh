#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ (installing what is missing)
# and serves it on http://127.0.0.1:8080/ ; --build-only only builds.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build_web
if [ "${1:-}" = "--build-only" ]; then
    exit 0
fi
echo "Talvin in the browser: http://127.0.0.1:8080/  (Ctrl+C stops)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
