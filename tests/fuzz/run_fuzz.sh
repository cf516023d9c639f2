#!/usr/bin/env bash
# Builds the parser's libFuzzer target with clang and runs it for a fixed number
# of executions from the seed corpus. Usage: tests/fuzz/run_fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-200000}"
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I engine/model engine/model/numbertext.cpp tests/fuzz/fuzz_numbertext.cpp -o "$out/fuzz_numbertext"
# New inputs go to build-fuzz/corpus; the committed seeds are only read.
"$out/fuzz_numbertext" -runs="$runs" -max_len=64 -seed=1 "$out/corpus" tests/fuzz/corpus 2>&1 | tail -n 3
