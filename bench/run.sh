#!/usr/bin/env bash
# Builds the programs optimized (Release) and measures them in a pseudo-terminal against
# yardsticks: `cat` writing the same first screens, and Debian's `dialog --menu` when installed.
# Not part of the test command. MORVANE_BENCH_BUILD names the build folder (build/bench),
# MORVANE_BENCH_ROUNDS the rounds (30); further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MORVANE_BENCH_BUILD:-build/bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j "$(getconf _NPROCESSORS_ONLN)" >/dev/null
ls -l "$build"/bin/mv* | awk '{ total += $5 } END { printf "programs: %d bytes on disk\n", total }'
c++ -std=c++20 -O2 -Wall -Wextra -Werror bench/first_screen.cpp -o "$build/first_screen"
python3 bench/pty_bench.py "$build/first_screen" "$build/bin" "${MORVANE_BENCH_ROUNDS:-30}"
