#!/usr/bin/env bash
# Builds the suite and runs every test: once plain with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian package that provides each header the tests need.
needed=()
[ -f /usr/include/vterm.h ] || needed+=(libvterm-dev)
[ -f /usr/include/gtest/gtest.h ] || needed+=(libgtest-dev)
command -v cmake >/dev/null || needed+=(cmake)
command -v g++ >/dev/null || needed+=(g++)
if [ ${#needed[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "Installing ${needed[*]} for the tests..."
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${needed[@]}" ||
      { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${needed[@]}"; }
  else
    echo "The tests need these Debian packages: ${needed[*]}" >&2
    echo "Install them with: sudo apt-get install ${needed[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
for preset in dev sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
