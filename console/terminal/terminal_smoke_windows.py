#!/usr/bin/env python3
"""Runs the Windows console smoke program under Wine in a pseudo-terminal: terminal_smoke_windows.py
WINE_RUN PREFIX PROGRAM. Each case types keys and checks what the program showed, its exit
status and that the user's screen came back."""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time

wine_run, prefix, program = sys.argv[1:4]


def run(arguments, keys, wait_for, rows=25, columns=80):
    pid, master = pty.fork()
    if pid == 0:
        os.execv(wine_run, [wine_run, prefix, program] + arguments)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack('HHHH', rows, columns, 0, 0))
    shown = b''

    def pump(until, seconds):
        nonlocal shown
        end = time.time() + seconds
        while time.time() < end and (until is None or until not in shown):
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                try:
                    shown += os.read(master, 65536)
                except OSError:
                    return

    pump(wait_for, 30)
    for typed in keys:
        os.write(master, typed)
        pump(None, 0.3)
    pump(None, 2)
    _, status = os.waitpid(pid, 0)
    pump(None, 0.2)
    os.close(master)
    return os.waitstatus_to_exitcode(status), shown


ready = 'smoke:ready \u2554\u2550\u2557'.encode()
# Wine takes the window's size from the pseudo-terminal's at its start, and notes no change.
notice = b'has 70 columns and 20 rows'
got_status, shown = run([], [b'x', b'\x03'], notice, 20, 70)
if got_status != 130 or notice not in shown or ready in shown:
    print(f'too small: status {got_status} (wanted 130)')
    print(repr(shown[-4000:]))
    sys.exit(1)
cases = [
    # name, arguments, keys typed, status, texts shown after the screen was ready
    ('keys', [], [b'a', b'\x7f', b'\x1bOP', b'\x1b[A', b'\x1b[3~', b'\x1b[24~', '\u00e9'.encode(),
                  b'\r', b'\x1b', b'q'],
     0, [b'got:61', b'got:08', b'got:00-3b', b'got:00-48', b'got:00-53', b'got:00-86',
         b'got:82', b'got:0d', b'got:1b', b"the user's own line"]),
    ('ctrl-c', [], [b'\x03'], 130, [b"the user's own line"]),
    ('hand-over', ['hand-over'], [b'xy', b'q'], 0,
     [b'next:MVMENU:handed', b'got:79', b"the user's own line"]),
]
failed = 0
for name, arguments, keys, status, texts in cases:
    got_status, shown = run(arguments, keys, ready)
    after = shown[shown.find(ready):] if ready in shown else b''
    missing = [text for text in texts if text not in after]
    if got_status != status or missing:
        failed += 1
        print(f'{name}: status {got_status} (wanted {status}), missing {missing}')
        print(repr(shown[-4000:]))
sys.exit(1 if failed else 0)
