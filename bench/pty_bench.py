#!/usr/bin/env python3
"""Measures the built programs in a pseudo-terminal against yardsticks and prints ratios.

Usage: pty_bench.py PEAK_MEMORY_LAUNCHER PROGRAM_FOLDER [ROUNDS]

Each round runs every case once, in turn, so that a slow moment of the machine falls on all of
them alike. Times are medians over the rounds."""

import fcntl
import os
import pty
import resource
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
LAUNCHER = None


def spawn(argv, cwd, env_extra=None, key_wait=False):
    """Starts argv on a new 80x25 pseudo-terminal; returns (pid, master, announcement fd)."""
    read_end = write_end = -1
    if key_wait:
        read_end, write_end = os.pipe()
    pid, master = pty.fork()
    if pid == 0:
        try:
            os.chdir(cwd)
            env = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
            env.pop("MORVANE_SCREEN", None)
            if key_wait:
                os.close(read_end)
                env["MORVANE_KEYWAIT_FD"] = str(write_end)
                os.set_inheritable(write_end, True)
            env.update(env_extra or {})
            os.execve(LAUNCHER, [LAUNCHER] + argv, env)
        finally:
            os._exit(127)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    if key_wait:
        os.close(write_end)
    return pid, master, read_end


class run:
    """One program on a pseudo-terminal, read as it writes."""

    def __init__(self, argv, cwd, env_extra=None, key_wait=False):
        self.report = os.path.join(cwd, "peak-memory.%d" % id(self))
        env_extra = dict(env_extra or {}, MORVANE_BENCH_MAXRSS=self.report)
        self.started = time.perf_counter()
        self.pid, self.master, self.waits = spawn(argv, cwd, env_extra, key_wait)
        self.received = bytearray()
        self.pending = b""
        self.announced_bytes = 0
        self.announced_writes = 0

    def _pump(self, timeout):
        fds = [self.master] + ([self.waits] if self.waits >= 0 else [])
        ready, _, _ = select.select(fds, [], [], timeout)
        for fd in ready:
            try:
                data = os.read(fd, 65536)
            except OSError:
                data = b""
            if fd == self.master:
                if not data:
                    return False
                self.received += data
            elif data:
                self.pending += data
        return bool(ready)

    def until_bytes(self, count, limit=10.0):
        end = time.perf_counter() + limit
        while len(self.received) < count:
            if not self._pump(max(0.0, end - time.perf_counter())) and time.perf_counter() > end:
                raise RuntimeError("only %d of %d bytes" % (len(self.received), count))
        return time.perf_counter() - self.started

    def next_wait(self, limit=10.0):
        """Waits for the next key-wait announcement and the bytes it counts; returns the time."""
        end = time.perf_counter() + limit
        while b"\n" not in self.pending:
            if time.perf_counter() > end:
                raise RuntimeError("no key wait announced")
            self._pump(max(0.0, end - time.perf_counter()))
        line, self.pending = self.pending.split(b"\n", 1)
        fields = line.split()
        self.announced_bytes += int(fields[0])
        self.announced_writes += int(fields[1]) if len(fields) > 1 else 0
        return self.until_bytes(self.announced_bytes, limit)

    def until_quiet(self, quiet=0.3, limit=10.0):
        end = time.perf_counter() + limit
        while time.perf_counter() < end and self._pump(quiet):
            pass

    def send(self, data):
        os.write(self.master, data)

    def finish(self, kill=True):
        """Ends the program (unless it ends by itself); returns its peak memory in KiB."""
        if kill:
            os.killpg(self.pid, signal.SIGTERM)
        end = time.perf_counter() + 10
        while True:
            pid, _, usage = os.wait4(self.pid, os.WNOHANG)
            if pid:
                break
            if time.perf_counter() > end:
                os.kill(self.pid, signal.SIGKILL)
            self._pump(0.01)
        os.close(self.master)
        if self.waits >= 0:
            os.close(self.waits)
        with open(self.report) as figure:
            peak = int(figure.read())
        os.remove(self.report)
        return peak


def main():
    global LAUNCHER
    LAUNCHER = os.path.abspath(sys.argv[1])
    folder = os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    scratch = tempfile.mkdtemp(prefix="morvane-bench-")
    mvstart = [os.path.join(folder, "mvstart")]
    mvmenu = [os.path.join(folder, "mvmenu")]
    dialog = shutil.which("dialog")
    dialog_menu = [dialog, "--menu", "1987 INCOME TAX FORECASTER", "15", "50", "4",
                   "1", "User guide", "2", "Income tax", "3", "Withholding", "4", "End"]

    # The first screens, once, to know their bytes.
    first = run(mvstart, scratch, key_wait=True)
    first.next_wait()
    start_screen = bytes(first.received)
    first.finish()
    screen_file = os.path.join(scratch, "start-screen.bytes")
    with open(screen_file, "wb") as out:
        out.write(start_screen)
    cat = [shutil.which("cat"), screen_file]
    dialog_bytes = 0
    if dialog:
        probe = run(dialog_menu, scratch)
        probe.until_quiet()
        dialog_bytes = len(probe.received)
        probe.finish()

    times = {name: [] for name in ("mvstart", "cat", "mvmenu", "dialog")}
    memory = {name: [] for name in times}
    for _ in range(rounds):
        session = run(mvstart, scratch, key_wait=True)
        times["mvstart"].append(session.next_wait())
        memory["mvstart"].append(session.finish())

        floor = run(cat, scratch)
        times["cat"].append(floor.until_bytes(len(start_screen)))
        memory["cat"].append(floor.finish(kill=False))

        menu = run(mvmenu, scratch, key_wait=True)
        times["mvmenu"].append(menu.next_wait())
        memory["mvmenu"].append(menu.finish())

        if dialog:
            yardstick = run(dialog_menu, scratch)
            times["dialog"].append(yardstick.until_bytes(dialog_bytes))
            memory["dialog"].append(yardstick.finish())

    # A short scripted session: the start screen, a key, the main menu, a pasted answer of 200
    # characters erased again, then the end of the suite.
    session = run(mvstart, scratch, key_wait=True)
    session.next_wait()
    session.send(b"x")
    session.next_wait()
    session.send(b"abcdefghij" * 20)
    session.next_wait()
    paste_writes = session.announced_writes
    session.send(b"\x7f" * 200 + b"4\r")
    session.finish(kill=False)
    session_bytes = len(session.received)

    def ms(name):
        return statistics.median(times[name]) * 1000

    def kib(name):
        return max(memory[name])

    print("rounds: %d, start screen %d bytes" % (rounds, len(start_screen)))
    print("%-36s %12s %12s %8s" % ("measure", "program", "yardstick", "ratio"))
    rows = [("first screen, mvstart vs cat (ms)", ms("mvstart"), ms("cat"))]
    if dialog:
        rows.append(("first screen, mvmenu vs dialog (ms)", ms("mvmenu"), ms("dialog")))
    rows.append(("peak memory, mvstart vs cat (KiB)", kib("mvstart"), kib("cat")))
    if dialog:
        rows.append(("peak memory, mvmenu vs dialog (KiB)", kib("mvmenu"), kib("dialog")))
    for label, mine, theirs in rows:
        print("%-36s %12.2f %12.2f %8.2f" % (label, mine, theirs, mine / theirs))
    if not dialog:
        print("(dialog is not installed: mvmenu is measured alone, %.2f ms, %d KiB)"
              % (ms("mvmenu"), kib("mvmenu")))
    print("scripted session: %d bytes, %d writes announced (%d up to the pasted answer)"
          % (session_bytes, session.announced_writes, paste_writes))
    shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
