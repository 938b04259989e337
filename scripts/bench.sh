#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them; arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset bench
cmake --build --preset bench
exec build/bench/bench/zor_bench "$@"
