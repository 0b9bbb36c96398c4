#!/usr/bin/env bash
# Builds the suite and runs every test: once plain with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, once with Clang and its own standard
# library, libc++, as on macOS and the BSDs, and once optimized with GCC as it is shipped, whose
# optimizer warns of what a Debug build does not, where the Debian package is made and held to
# lintian too; then cross-built for Windows, its tests run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

# Installs Debian packages, reading the package lists anew when they are out of date.
apt_install() {
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" ||
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@"; }
}

# Debian package that provides each header the tests need.
needed=()
[ -f /usr/include/vterm.h ] || needed+=(libvterm-dev)
[ -f /usr/include/gtest/gtest.h ] || needed+=(libgtest-dev)
command -v cmake >/dev/null || needed+=(cmake)
command -v g++ >/dev/null || needed+=(g++)
command -v clang++ >/dev/null || needed+=(clang)
[ -d /usr/src/googletest ] || needed+=(googletest)
# The session's bytes are counted by a Python script, its file calls under strace.
command -v python3 >/dev/null || needed+=(python3)
command -v strace >/dev/null || needed+=(strace)
# The Debian package is checked with lintian (which brings dpkg-dev), where Debian's are had.
command -v lintian >/dev/null || ! command -v apt-get >/dev/null || needed+=(lintian)
# libc++ with its ABI library, for the Clang build.
if ! echo '#include <version>' | clang++ -stdlib=libc++ -x c++ -E - >/dev/null 2>&1; then
  needed+=(libc++-dev libc++abi-dev)
fi
if [ ${#needed[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "Installing ${needed[*]} for the tests..."
    apt_install "${needed[@]}"
  else
    echo "The tests need these Debian packages: ${needed[*]}" >&2
    echo "Install them with: sudo apt-get install ${needed[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
for preset in dev sanitize libcxx release; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# The Windows build, cross-built with mingw-w64, its tests run under Wine. Its compiler and Wine
# are installed where they can be; where not, the step says why it is skipped.
windows_needed=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || windows_needed+=(g++-mingw-w64-x86-64-posix)
command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] || windows_needed+=(wine64)
command -v wine >/dev/null || windows_needed+=(wine)
windows_skipped=""
if [ ${#windows_needed[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "Installing ${windows_needed[*]} for the Windows build..."
    apt_install "${windows_needed[@]}" ||
      windows_skipped="apt-get could not install ${windows_needed[*]}"
  else
    windows_skipped="${windows_needed[*]} not installed (Debian: apt-get install ${windows_needed[*]})"
  fi
fi
if [ -n "$windows_skipped" ]; then
  echo "Windows build skipped: $windows_skipped"
else
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
  ctest --preset windows -j "$jobs"
  # The same keys typed into the Windows build under Wine and into the Linux build, in a
  # pseudo-terminal: the screens, stored files and printed pages compared.
  MORVANE_WINDOWS_BUILD="$PWD/build/windows" ctest --preset dev -j "$jobs" -R UnderWine
fi

# A short run of each fuzzer on a copy of its stored inputs, when Clang has libFuzzer. What a
# fuzzer finds is left in build/fuzz/run/<name>/ to be added to fuzz/corpus/<name>/.
fuzz_probe=$(mktemp -d)
trap 'rm -rf "$fuzz_probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
  >"$fuzz_probe/probe.cpp"
if command -v clang++ >/dev/null &&
  clang++ -fsanitize=fuzzer,address,undefined "$fuzz_probe/probe.cpp" -o "$fuzz_probe/probe" \
    2>/dev/null; then
  fuzzers=(number keys picture files csv)
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVANE_WERROR=ON -DMORVANE_TESTS=OFF -DMORVANE_FUZZ=ON >/dev/null
  cmake --build build/fuzz -j "$jobs" --target "${fuzzers[@]/%/_fuzzer}"
  pids=()
  for name in "${fuzzers[@]}"; do
    run=build/fuzz/run/$name
    rm -rf "$run" && mkdir -p "$run/corpus" "$run/found"
    cp fuzz/corpus/"$name"/* "$run/corpus/"
    build/fuzz/fuzz/"$name"_fuzzer -max_total_time=10 -timeout=10 -artifact_prefix="$run/found/" \
      "$run/corpus" >"$run/log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for index in "${!fuzzers[@]}"; do
    name=${fuzzers[$index]}
    if wait "${pids[$index]}"; then
      echo "fuzzer $name: $(grep -m1 '^Done' "build/fuzz/run/$name/log")"
    else
      failed=1
      awk '/broken:|ERROR:/ { shown = 1 } shown' "build/fuzz/run/$name/log" | head -n 60
      echo "fuzzer $name failed; the input is in build/fuzz/run/$name/found/" >&2
    fi
  done
  [ "$failed" = 0 ]
else
  echo "Skipping the fuzzers: clang++ with libFuzzer is not installed."
fi
