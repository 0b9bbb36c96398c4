#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix: wine_run.sh PREFIX PROGRAM [ARGS...].
# The Windows build's tests run through it, at build time too (where their cases are listed).
# Wine's server and its services are started here first, in a session of their own: started by
# a test, they would hold its output open after it ends, and the test would never end.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
shift
mkdir -p "$WINEPREFIX"
{
  flock 9
  # The server stays a minute after its last program, for the next one; 2: it runs already.
  # Neither it nor the services keep the lock.
  status=0
  setsid wineserver -p60 </dev/null >/dev/null 2>&1 9>&- || status=$?
  if [ "$status" = 0 ]; then
    setsid wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  elif [ "$status" != 2 ]; then
    echo "wine_run.sh: the Wine server does not start in $WINEPREFIX" >&2
    exit 1
  fi
} 9>"$WINEPREFIX.lock"
exec wine "$@"
