#!/usr/bin/env python3
"""Runs the Windows program image under Wine in a pseudo-terminal, in a folder of its own:
image_in_a_pty_windows.py WINE_RUN PREFIX IMAGE. Each case waits for a text (or half a second),
types keys, and so on,
then checks the exit status and that every program it went through showed its screen: the
hand-overs run in the one process."""
import fcntl
import os
import pty
import select
import shutil
import struct
import sys
import tempfile
import termios
import time

wine_run, prefix, image = (os.path.abspath(path) for path in sys.argv[1:4])


def run(steps):
    folder = tempfile.mkdtemp(prefix='morvane-image-')
    pid, master = pty.fork()
    if pid == 0:
        try:
            os.chdir(folder)
            os.execv(wine_run, [wine_run, prefix, image])
        finally:
            os._exit(127)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack('HHHH', 25, 80, 0, 0))
    shown = b''

    def pump(until, seconds):
        nonlocal shown
        start = len(shown)
        end = time.time() + seconds
        while time.time() < end and (until is None or until not in shown[start:]):
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                try:
                    shown += os.read(master, 65536)
                except OSError:
                    return False
        return until is None or until in shown[start:]

    missing = []
    for wait_for, typed in steps:
        if not pump(wait_for, 30 if wait_for else 0.5):
            missing.append(wait_for)
            break
        os.write(master, typed)
    pump(None, 3)
    finished, status = os.waitpid(pid, os.WNOHANG)
    if not finished:
        os.kill(pid, 9)
        _, status = os.waitpid(pid, 0)
    os.close(master)
    log = os.path.join(folder, 'MVUSE.log')
    started = os.path.exists(log)
    shutil.rmtree(folder, ignore_errors=True)
    return os.waitstatus_to_exitcode(status) if finished else None, missing, started, shown


start = b'revised annually'
menu = b'Enter Selection Number:'
guide = b'General Instructions'
# The guide's five pages, each left with Enter, and then the menu again.
through_the_guide = [(guide, b'\r')] + [(None, b'\r')] * 4
cases = [
    # name, steps (the text waited for, then the keys typed), exit status
    ('start, menu, end', [(start, b'\r'), (menu, b'4\r')], 0),
    ('the guide twice, the menu between',
     [(start, b'\r'), (menu, b'1\r')] + through_the_guide + [(menu, b'1\r')] + through_the_guide +
     [(menu, b'4\r')], 0),
    ('ctrl-c at the menu handed over to', [(start, b'\r'), (menu, b'\x03')], 130),
]
failed = 0
for name, steps, status in cases:
    got_status, missing, started, shown = run(steps)
    if got_status != status or missing or not started:
        failed += 1
        print(f'{name}: status {got_status} (wanted {status}), not shown {missing}, '
              f'MVUSE.log written: {started}')
        print(repr(shown[-3000:]))
sys.exit(1 if failed else 0)
