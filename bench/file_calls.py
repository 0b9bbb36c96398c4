#!/usr/bin/env python3
"""Counts the file system calls of the scripted session of session_bytes.py, run under strace.

Usage: file_calls.py PROGRAM_FOLDER

Shows that speed was not bought with safety: every stored file is replaced through a hidden copy
that is synced before it is renamed over the file, and the folder is synced after; the start log
is only ever opened for appending, so it is never read. Exits 1 when either does not hold, and
2 when strace is not installed or may not trace."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from session_bytes import ENDING, SESSION, WITHHOLDING, Session

CALL = re.compile(r"^(\d+) +(\w+)\((.*)\) += (-?\d+)")
START_LOG = "MVUSE.log"


def traced_session(folder, trace):
    with tempfile.TemporaryDirectory(prefix="morvane-calls-") as scratch:
        launcher = [shutil.which("strace"), "-f", "-qq", "-o", trace,
                    "-e", "trace=open,openat,read,pread64,fsync,fdatasync,rename,renameat,"
                    "renameat2,close"]
        session = Session(os.path.join(folder, "mvstart"), scratch, launcher)
        session.next_update()
        for _, _, keys in SESSION + WITHHOLDING:
            session.send(keys)
            session.next_update()
        session.send(ENDING[1])
        _, status = session.end()
        if status != 0:
            sys.exit("the suite ended with status %d" % status)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not shutil.which("strace"):
        print("(strace is not installed: the file calls are not counted)")
        return 2
    if subprocess.run([shutil.which("strace"), "-o", os.devnull, "true"],
                      stderr=subprocess.DEVNULL).returncode != 0:
        print("(strace may not trace here: the file calls are not counted)")
        return 2
    # The leak checker of a sanitized build cannot work under a tracer, and would end the suite.
    os.environ["ASAN_OPTIONS"] = ":".join(
        filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with tempfile.NamedTemporaryFile(prefix="morvane-trace-") as trace:
        traced_session(os.path.abspath(sys.argv[1]), trace.name)
        lines = open(trace.name).read().splitlines()

    opened = {}  # (pid, descriptor): the path and flags it was opened with
    log_opens, log_reads, replaced, unsynced = [], 0, [], []
    synced_files, synced_folders = set(), 0
    for line in lines:
        match = CALL.match(line)
        if not match:
            continue
        pid, call, arguments, result = match.groups()
        if call in ("open", "openat") and int(result) >= 0:
            path = re.search(r'"([^"]*)"', arguments).group(1)
            flags = arguments.split(", ")[2 if call == "openat" else 1]
            opened[(pid, result)] = (path, flags)
            if os.path.basename(path) == START_LOG:
                log_opens.append(flags)
        elif call in ("read", "pread64"):
            path, _ = opened.get((pid, arguments.split(",")[0]), ("", ""))
            log_reads += os.path.basename(path) == START_LOG
        elif call in ("fsync", "fdatasync") and int(result) == 0:
            path, flags = opened.get((pid, arguments), ("", ""))
            if "O_DIRECTORY" in flags:
                synced_folders += 1
            else:
                synced_files.add(os.path.basename(path))
        elif call.startswith("rename") and int(result) == 0:
            source, target = re.findall(r'"([^"]*)"', arguments)[:2]
            replaced.append(os.path.basename(target))
            if os.path.basename(source) not in synced_files:
                unsynced.append(target)

    appending_only = all("O_APPEND" in flags and "O_WRONLY" in flags for flags in log_opens)
    print("start log %s: %d opens, %s; %d reads" % (
        START_LOG, len(log_opens), "each for appending only" if appending_only
        else "not always for appending only", log_reads))
    print("stored files replaced: %d (%s); the new copy synced before the rename: %d; "
          "the folder synced after: %d" % (
              len(replaced), ", ".join(sorted(set(replaced))), len(replaced) - len(unsynced),
              synced_folders))
    sound = (log_opens and appending_only and log_reads == 0 and not unsynced
             and synced_folders >= len(replaced))
    return 0 if sound else 1


if __name__ == "__main__":
    sys.exit(main())
