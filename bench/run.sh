#!/usr/bin/env bash
# Builds the programs optimized (Release) and measures them: the time and memory to the first
# screen against `cat` writing the same bytes and against Debian's `dialog --menu` when
# installed; the bytes and writes of a scripted session against the cheapest stream; the cost
# per source over many withholding sources; the file calls of the session; the households per
# second of `mvincome --answers` against `cat` of the same bytes. Not part of the test
# command. MORVANE_BENCH_BUILD names the build folder (build/bench), MORVANE_BENCH_ROUNDS the
# rounds of the timing (30); further arguments go to CMake's configure step. Exits 1 when a
# measure is outside what it should be.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${MORVANE_BENCH_BUILD:-build/bench}
set -e
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j "$(getconf _NPROCESSORS_ONLN)" >/dev/null
c++ -std=c++20 -O2 -Wall -Wextra -Werror bench/first_screen.cpp -o "$build/first_screen"
c++ -std=c++20 -O2 -Wall -Wextra -Werror bench/peak_run.cpp -o "$build/peak_run"
set +e
ls -l "$build"/bin/mv* | awk '{ total += $5 } END { printf "programs: %d bytes on disk\n", total }'
failed=0
echo
python3 bench/pty_bench.py "$build/first_screen" "$build/bin" "${MORVANE_BENCH_ROUNDS:-30}" || failed=1
echo
python3 bench/session_bytes.py "$build/bin" || failed=1
echo
python3 bench/many_sources.py "$build/bin" || failed=1
echo
python3 bench/file_calls.py "$build/bin"
[ $? -eq 1 ] && failed=1
echo
python3 bench/batch_rate.py "$build/peak_run" "$build/bin" || failed=1
exit $failed
