#!/usr/bin/env python3
"""Shows that the withholding estimator stays flat over many income sources.

Usage: many_sources.py PROGRAM_FOLDER [SOURCES]

Starts the suite in an 80x25 pseudo-terminal, goes to the withholding estimator with a goal typed
in, and estimates and accumulates SOURCES different sources (200 by default), one after another.
Prints the bytes and the time of the first and the last of them (each the median of ten) and
their ratios; the time is the program's and this driver's together, the same for every source.
Exits 1 when a late source costs more bytes than an early one, or takes twice as long."""

import os
import statistics
import sys
import tempfile
import time

from session_bytes import Session

TO_THE_ESTIMATOR = [b"x", b"3\r", b"y\r", b"5000\r"]
FIRST_SOURCE = [b"ACME TOOL\r", b"1\r", b"1\r", b"1\r", b"300\r", b"\r", b"\r", b"\r", b"n\r"]
# "Estimate other wages?" yes, "Same income source?" no, and the first form again.
NEXT_SOURCE = [b"\r", b"N\r"] + FIRST_SOURCE
LEAVING = [b"N\r", b"4\r"]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = os.path.join(os.path.abspath(sys.argv[1]), "mvstart")
    sources = int(sys.argv[2]) if len(sys.argv) == 3 else 200
    costs = []
    with tempfile.TemporaryDirectory(prefix="morvane-sources-") as scratch:
        session = Session(program, scratch)
        session.next_update()
        for keys in TO_THE_ESTIMATOR + FIRST_SOURCE:
            session.send(keys)
            session.next_update()
        for _ in range(sources):
            started = time.perf_counter()
            sent = 0
            for keys in NEXT_SOURCE:
                session.send(keys)
                data, _ = session.next_update()
                sent += len(data)
            costs.append((sent, time.perf_counter() - started))
        for keys in LEAVING[:-1]:
            session.send(keys)
            session.next_update()
        session.send(LEAVING[-1])
        _, status = session.end()
        if status != 0:
            sys.exit("the suite ended with status %d" % status)

    def median(part, index):
        return statistics.median(cost[index] for cost in part)

    early, late = costs[:10], costs[-10:]
    early_bytes, late_bytes = median(early, 0), median(late, 0)
    early_ms, late_ms = median(early, 1) * 1000, median(late, 1) * 1000
    print("%d sources, each estimated, accumulated and left for the next" % sources)
    print("%-22s %10s %10s %7s" % ("per source", "first ten", "last ten", "ratio"))
    print("%-22s %10d %10d %7.2f" % ("bytes", early_bytes, late_bytes, late_bytes / early_bytes))
    print("%-22s %10.3f %10.3f %7.2f" % ("ms (with the driver)", early_ms, late_ms,
                                          late_ms / early_ms))
    return 1 if late_bytes > early_bytes or late_ms > 2 * early_ms else 0


if __name__ == "__main__":
    sys.exit(main())
