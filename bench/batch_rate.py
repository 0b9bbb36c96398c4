#!/usr/bin/env python3
"""Measures `mvincome --answers` over many random households against the floor of their bytes.

Usage: batch_rate.py PEAK_RUN PROGRAM_FOLDER [ROWS]

Writes a CSV of ROWS (a multiple of 10,000; 1,000,000 by default) random households whose
columns are the answer names `mvincome --answer-names` prints: 10,000 rows drawn with a fixed
seed, repeated. A cell of a question its row never reaches is left empty (the program's own
warnings name them), so that the input is what a user would write. Runs the batch single job
(`--jobs 1`) and on all cores, its output into a file beside the input; the floor is `cat` of
the input to /dev/null plus `cat` of the output into another file beside it: the same bytes read
and written. Then the time and the peak resident memory (wait4's ru_maxrss, through the PEAK_RUN
driver) of 10,000, 100,000 and ROWS rows, per row against the first. Only reports: a rate has
no mark to hold (the floor is I/O, the batch is estimates); exits 1 when the batch fails or
refuses more than a twentieth of its rows."""

import os
import random
import subprocess
import sys
import tempfile
import time

DISTINCT = 10_000
# A section is reached when its first question is asked.
SECTIONS = (("itemized", "medical_expenses"), ("credits", "has_care_expenses"),
            ("other taxes", "has_ira_penalty"), ("payments", "has_tax_withheld"))


def answer_names(program):
    listing = subprocess.run([program, "--answer-names"], capture_output=True, text=True,
                             check=True).stdout
    return [line.split("\t", 1) for line in listing.splitlines()]


def random_cell(rng, name, prompt):
    """A plausible typed answer: the three questions that take no empty answer always filled."""
    if name == "filing_status":
        return str(rng.randint(1, 5))
    if name == "dependents":
        return str(rng.randint(1, 6))
    if name in ("care_dependents", "casualty_events"):
        return str(rng.randint(1, 3))
    if name == "includes_payments":
        return "Y" if rng.random() < 0.8 else "N"
    if "<No>" in prompt or "<Yes>" in prompt:
        return rng.choice("YN")
    if name == "wages":
        return str(rng.randint(0, 150_000))
    if rng.random() < 0.5:
        return ""
    return str(rng.randint(0, 6_000))


def unreached_cells(program, csv_file):
    """The (row, column name) of every cell the program warns its row never reaches."""
    run = subprocess.run([program, "--answers", csv_file], stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=False)
    cells = set()
    for line in run.stderr.splitlines():
        if "never reach" in line:
            where = line.split(":")[1].split(",")
            cells.add((int(where[0].split()[1]), where[1].split()[1]))
    return cells


def write_households(program, folder, rows):
    """The input file of `rows` households and the share of the distinct ones reaching each
    section."""
    columns = answer_names(program)
    names = [name for name, _ in columns]
    rng = random.Random(1987)
    drawn = [[random_cell(rng, name, prompt) for name, prompt in columns]
             for _ in range(DISTINCT)]
    draft = os.path.join(folder, "draft.csv")
    with open(draft, "w") as out:
        out.write(",".join(names) + "\n")
        out.writelines(",".join(row) + "\n" for row in drawn)
    unreached = unreached_cells(program, draft)
    for row, name in unreached:
        drawn[row - 1][names.index(name)] = ""
    reached = {section: sum((row, first) not in unreached for row in range(1, DISTINCT + 1))
               / DISTINCT for section, first in SECTIONS}
    block = "".join(",".join(row) + "\n" for row in drawn)
    households = os.path.join(folder, "households-%d.csv" % rows)
    with open(households, "w") as out:
        out.write(",".join(names) + "\n")
        for _ in range(rows // DISTINCT):
            out.write(block)
    return households, reached


def timed(runner, argv, output):
    """Seconds, peak resident KiB and exit status of one command writing to `output`."""
    seconds, peak, status = subprocess.run([runner, output] + argv, capture_output=True,
                                           text=True, check=True).stdout.split()
    return float(seconds), int(peak), int(status)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    runner = os.path.abspath(sys.argv[1])
    program = os.path.join(os.path.abspath(sys.argv[2]), "mvincome")
    rows = int(sys.argv[3]) if len(sys.argv) == 4 else 1_000_000
    if rows < DISTINCT or rows % DISTINCT:
        sys.exit("ROWS is a multiple of %d" % DISTINCT)
    with tempfile.TemporaryDirectory(prefix="morvane-batch-") as scratch:
        started = time.perf_counter()
        households, reached = write_households(program, scratch, rows)
        print("%d households (%d distinct, repeated), written in %.1f s; rows reaching %s" % (
            rows, DISTINCT, time.perf_counter() - started,
            ", ".join("%s %.0f%%" % (section, share * 100) for section, share in reached.items())))
        output = os.path.join(scratch, "summaries.csv")
        failed = False
        growth = []
        for size in sorted(size for size in {DISTINCT, 100_000, rows} if size <= rows):
            part = households
            if size != rows:
                part = os.path.join(scratch, "households-%d.csv" % size)
                with open(households) as whole, open(part, "w") as out:
                    out.writelines(line for _, line in zip(range(size + 1), whole))
            single = timed(runner, [program, "--answers", part, "--jobs", "1"], output)
            every = timed(runner, [program, "--answers", part], output)
            growth.append((size, single, every))
            failed |= single[2] not in (0, 1) or every[2] not in (0, 1)
        with open(output) as summaries:
            next(summaries)
            errors = sum(line.startswith("error,") for line in summaries)
        floor = (timed(runner, ["cat", households], os.devnull)[0]
                 + timed(runner, ["cat", output], os.path.join(scratch, "copy.csv"))[0])
        print("error rows: %d of %d (%.2f%%); floor: cat of the input (%d bytes) to /dev/null"
              " plus cat of the output (%d bytes) into a file, %.3f s" % (
                  errors, rows, 100 * errors / rows, os.path.getsize(households),
                  os.path.getsize(output), floor))
    _, single, every = growth[-1]
    print("%-6s %10s %14s %10s" % ("jobs", "seconds", "households/s", "x floor"))
    print("%-6s %10.2f %14.0f %10.1f" % ("1", single[0], rows / single[0], single[0] / floor))
    print("%-6s %10.2f %14.0f %10.1f" % ("all", every[0], rows / every[0], every[0] / floor))
    first = growth[0]
    print("per row, each ratio against the first size:")
    print("%-10s %10s %10s %10s %10s %10s %10s" % (
        "rows", "us 1 job", "ratio", "us all", "ratio", "KiB 1 job", "KiB all"))
    for size, single, every in growth:
        print("%-10d %10.2f %10.2f %10.2f %10.2f %10d %10d" % (
            size, 1e6 * single[0] / size, single[0] / size / (first[1][0] / first[0]),
            1e6 * every[0] / size, every[0] / size / (first[2][0] / first[0]),
            single[1], every[1]))
    return 1 if failed or errors * 20 > rows else 0


if __name__ == "__main__":
    sys.exit(main())
