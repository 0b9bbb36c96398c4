#!/usr/bin/env python3
"""Times every program to its first complete screen against yardsticks and prints ratios.

Usage: pty_bench.py FIRST_SCREEN_DRIVER PROGRAM_FOLDER [ROUNDS]

Each program is started alone in an empty folder of an 80x25 pseudo-terminal; its yardstick is
`cat` writing the very same bytes to the same kind of terminal (the floor: the least any program
can take to show them), and for mvmenu also Debian's `dialog --menu` with the same four entries.
The driver runs every case once per round, in turn; times are medians, and each ratio the
median of the ratios of the rounds. Exits 1 when a measure is over what it should be (times are
noisy on a busy machine: run it again before believing one)."""

import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios

from session_bytes import Session

ROWS, COLUMNS = 25, 80
PROGRAMS = ("mvstart", "mvmenu", "mvguide", "mvincome", "mvprint", "mvwithld")
ENVIRONMENT = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
for inherited in ("MORVANE_SCREEN", "MORVANE_KEYWAIT_FD", "MORVANE_ALTERNATE_SCREEN"):
    ENVIRONMENT.pop(inherited, None)


def first_screen(program, cwd):
    """The bytes a program writes up to its first wait for a key (or its end), read once."""
    session = Session(program, cwd)
    try:
        data, _ = session.next_update()
    except RuntimeError:
        if not session.ended:
            raise
        # mvprint without its summary file ends with its report, at no key wait.
        return session.end()[0]
    os.kill(session.pid, signal.SIGTERM)
    session.end()
    return data


def quiet_bytes(argv, cwd):
    """The bytes a program writes before it falls quiet: dialog announces no key wait."""
    pid, master = pty.fork()
    if pid == 0:
        try:
            os.chdir(cwd)
            os.execve(argv[0], argv, ENVIRONMENT)
        finally:
            os._exit(127)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    received = bytearray()
    while select.select([master], [], [], 0.5)[0]:
        received += os.read(master, 65536)
    os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    os.close(master)
    return len(received)


def main():
    driver, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rounds = sys.argv[3] if len(sys.argv) > 3 else "30"
    scratch = tempfile.mkdtemp(prefix="morvane-bench-")
    cat = shutil.which("cat")
    cases = []
    for name in PROGRAMS:
        program = os.path.join(folder, name)
        screen = first_screen(program, scratch)
        screen_file = os.path.join(scratch, name + ".bytes")
        with open(screen_file, "wb") as out:
            out.write(screen)
        cases.append((name, len(screen), [program]))
        cases.append(("cat-" + name, len(screen), [cat, screen_file]))
    dialog = shutil.which("dialog")
    if dialog:
        dialog_menu = [dialog, "--menu", "1987 INCOME TAX FORECASTER", "15", "50", "4",
                       "1", "User guide", "2", "Income tax", "3", "Withholding", "4", "End"]
        cases.append(("dialog", quiet_bytes(dialog_menu, scratch), dialog_menu))
    case_file = os.path.join(scratch, "cases")
    with open(case_file, "w") as out:
        for name, size, command in cases:
            out.write("\t".join([name, str(size)] + command) + "\n")
    # Run from the scratch folder, which the programs leave empty: none of them writes on start.
    report = subprocess.run([driver, rounds, case_file], cwd=scratch, env=ENVIRONMENT,
                            check=True, capture_output=True, text=True).stdout
    figures, rounds_of = {}, {}
    for line in report.splitlines():
        name, peak, anonymous, *times = line.split()
        rounds_of[name] = [float(time) for time in times]
        figures[name] = (statistics.median(rounds_of[name]), int(peak), int(anonymous))
    sizes = {name: size for name, size, _ in cases}

    def time_ratio(mine, theirs):
        """The median of the ratios of each round: two cases run one after the other, so a
        slow moment of the machine weighs on both."""
        return statistics.median(a / b for a, b in zip(rounds_of[mine], rounds_of[theirs]))

    # What each measure should be: a first screen within 1.15 times its floor, mvmenu within
    # 0.45 times dialog's time and within its peak memory, and at most 256 KiB anonymous.
    over = []

    def held(label, value, limit):
        if value > limit:
            over.append("%s %.2f over %.2f" % (label, value, limit))

    print("rounds: %s; times are medians in ms, each ratio the median of the rounds' ratios;"
          " memory the peak resident size in KiB" % rounds)
    print("%-10s %6s %8s %8s %6s %10s %10s %8s" % (
        "program", "bytes", "ms", "floor", "ratio", "peak KiB", "anon KiB", "vs floor"))
    for name in PROGRAMS:
        mine, floor = figures[name], figures["cat-" + name]
        ratio = time_ratio(name, "cat-" + name)
        print("%-10s %6d %8.3f %8.3f %6.2f %10d %10d %8.2f" % (
            name, sizes[name], mine[0], floor[0], ratio, mine[1], mine[2], mine[1] / floor[1]))
        held(name + " time against its floor", ratio, 1.15)
        held(name + " anonymous KiB", mine[2], 256)
    if dialog:
        menu, yardstick = figures["mvmenu"], figures["dialog"]
        ratio = time_ratio("mvmenu", "dialog")
        print("mvmenu against dialog --menu: %.3f ms / %.3f ms, ratio %.2f; peak memory %d / %d"
              " KiB = %.2f; anonymous %d / %d KiB" % (
                  menu[0], yardstick[0], ratio, menu[1], yardstick[1],
                  menu[1] / yardstick[1], menu[2], yardstick[2]))
        held("mvmenu time against dialog", ratio, 0.45)
        held("mvmenu peak memory against dialog", menu[1] / yardstick[1], 1.0)
    else:
        print("(dialog is not installed: mvmenu is measured against its floor alone)")
    shutil.rmtree(scratch, ignore_errors=True)
    for problem in over:
        print("over: " + problem)
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
