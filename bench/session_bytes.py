#!/usr/bin/env python3
"""Holds every screen update of a scripted session of the real suite to the cheapest stream.

Usage: session_bytes.py PROGRAM_FOLDER [--screens]

The suite runs in an 80x25 pseudo-terminal from mvstart to its end: the main menu, an income
estimate with a help paragraph, refused and corrected answers and a printed summary, then a
withholding estimate. Each key or answer is sent only once the previous update is announced on
MORVANE_KEYWAIT_FD, so every transition is one update. The bytes of each are fed into a small
terminal emulator for the screens before and after, and compared with the fewest bytes that turn
the one into the other. Exits 1 when an update costs more than 1.05 times the cheapest or takes
more writes than it may. --screens prints the screen after each transition."""

import copy
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
RATIO_LIMIT = 1.05
BLANK = " "

ENTER_ALTERNATE = b"\x1b[?1049h"
LEAVE_ALTERNATE = b"\x1b[?1049l"
CLEAR = b"\x1b[2J"
HOME_AND_CLEAR = b"\x1b[H\x1b[2J"

# The DEC special graphics set, as ESC ( 0 selects it for '_' to '~'.
LINE_DRAWING = dict(zip("_`abcdefghijklmnopqrstuvwxyz{|}~",
                        "\u00a0◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))


class Unexpected(Exception):
    """Bytes outside the repertoire the programs are known to send."""


class Snapshot:
    """What the terminal shows: its cells, row by row, and its cursor (row, column)."""

    def __init__(self, cells, cursor):
        self.cells = tuple(tuple(row) for row in cells)
        self.cursor = cursor

    def text(self):
        return "\n".join("".join(row) for row in self.cells)

    def row_text(self, row):
        return "".join(self.cells[row - 1])


def blank_cells():
    return [[BLANK] * COLUMNS for _ in range(ROWS)]


class Terminal:
    """An xterm-like 80x25 terminal for exactly the sequences the programs send."""

    def __init__(self):
        self.cells = blank_cells()
        self.row, self.column = 1, 1
        self.line_drawing = False
        self.saved_primary = None  # the normal screen's cells and cursor while on the alternate
        self.pending = b""  # an escape sequence or UTF-8 character cut by a read
        # For the transition being fed: the screens on each side of every alternate-screen
        # switch, and the bells rung.
        self.switches = []
        self.bells = 0

    def snapshot(self):
        return Snapshot(self.cells, (self.row, self.column))

    def on_alternate(self):
        return self.saved_primary is not None

    def begin_transition(self):
        self.switches = []
        self.bells = 0

    def feed(self, data):
        data = self.pending + data
        at = 0
        while at < len(data):
            taken = self._one(data, at)
            if taken == 0:
                break
            at += taken
        self.pending = data[at:]

    # Handles the item starting at data[at]; returns its length, or 0 when it is incomplete.
    def _one(self, data, at):
        byte = data[at]
        if byte == 0x1B:
            return self._escape(data, at)
        if byte == 0x0D:
            self.column = 1
        elif byte == 0x0A:
            if self.row == ROWS:
                raise Unexpected("a line feed on the last row would scroll")
            self.row += 1
        elif byte == 0x08:
            self.column = max(1, self.column - 1)
        elif byte == 0x07:
            self.bells += 1
        elif 0x20 <= byte < 0x7F:
            character = chr(byte)
            if self.line_drawing:
                character = LINE_DRAWING.get(character, character)
            self._put(character)
        elif byte >= 0xC0:
            length = 2 if byte < 0xE0 else 3 if byte < 0xF0 else 4
            if at + length > len(data):
                return 0
            try:
                character = data[at:at + length].decode("utf-8")
            except UnicodeDecodeError as error:
                raise Unexpected("bad UTF-8 %r" % data[at:at + length]) from error
            self._put(character)
            return length
        else:
            raise Unexpected("control byte 0x%02x" % byte)
        return 1

    def _put(self, character):
        # The programs keep out of column 80, where xterm would leave a pending wrap.
        if self.column >= COLUMNS:
            raise Unexpected("%r written in column %d of row %d"
                             % (character, self.column, self.row))
        self.cells[self.row - 1][self.column - 1] = character
        self.column += 1

    def _escape(self, data, at):
        if at + 1 >= len(data):
            return 0
        kind = data[at + 1]
        if kind == ord("("):
            if at + 2 >= len(data):
                return 0
            chosen = data[at + 2]
            if chosen not in b"0B":
                raise Unexpected("character set ESC ( %c" % chosen)
            self.line_drawing = chosen == ord("0")
            return 3
        if kind != ord("["):
            raise Unexpected("escape sequence ESC %r" % chr(kind))
        end = at + 2
        while end < len(data) and 0x20 <= data[end] <= 0x3F:
            end += 1
        if end >= len(data):
            return 0
        self._control(data[at + 2:end].decode("ascii"), chr(data[end]), data[at:end + 1])
        return end + 1 - at

    def _control(self, parameters, final, sequence):
        def counts(default=1):
            return [int(field) if field else default for field in parameters.split(";")]

        if parameters.startswith("?"):
            if parameters == "?1049" and final == "h":
                self._enter_alternate()
                return
            if parameters == "?1049" and final == "l":
                self._leave_alternate()
                return
            raise Unexpected("private mode %r" % sequence)
        if parameters.strip("0123456789;"):
            raise Unexpected("control sequence %r" % sequence)
        if final in "ABCD" and ";" not in parameters:
            count = max(1, counts()[0])
            if final == "A":
                self.row = max(1, self.row - count)
            elif final == "B":
                self.row = min(ROWS, self.row + count)
            elif final == "C":
                self.column = min(COLUMNS, self.column + count)
            else:
                self.column = max(1, self.column - count)
        elif final == "H" and parameters.count(";") <= 1:
            fields = counts() + [1]
            self.row = min(ROWS, max(1, fields[0]))
            self.column = min(COLUMNS, max(1, fields[1]))
        elif final == "J" and parameters == "2":
            self.cells = blank_cells()
        elif final == "m" and parameters in ("", "0"):
            pass
        elif final == "t" and parameters.startswith("8;"):
            pass  # the request to grow the window: the pseudo-terminal has its size
        else:
            raise Unexpected("control sequence %r" % sequence)

    def _enter_alternate(self):
        if self.on_alternate():
            raise Unexpected("entering the alternate screen twice")
        before = self.snapshot()
        self.saved_primary = (self.cells, (self.row, self.column))
        self.cells = blank_cells()
        self.switches.append(("enter", before, self.snapshot()))

    def _leave_alternate(self):
        if not self.on_alternate():
            raise Unexpected("leaving the alternate screen while not on it")
        before = self.snapshot()
        self.cells, (self.row, self.column) = self.saved_primary
        self.saved_primary = None
        self.switches.append(("leave", before, self.snapshot()))


# The cheapest streams. Cells are written in reading order, so every cell the cursor passes
# on its way to the next changed cell already shows what the screen after shows: rewriting them
# is a move like any other.

def counted(count, final):
    """The length of CSI count final, the count left out when it is 1."""
    return 3 + (len(str(count)) if count != 1 else 0)


def absolute_move(row, column):
    """CUP with ECMA-48's defaults: \\e[H, \\e[rH, \\e[;cH, \\e[r;cH."""
    digits = (len(str(row)) if row != 1 else 0) + (len(str(column)) if column != 1 else 0)
    return 3 + digits + (1 if column != 1 else 0)


def cell_bytes(character):
    return len(character.encode("utf-8"))


def along(cells, row, start, end):
    """The cheapest way from column start to column end on a row."""
    if end == start:
        return 0
    if end < start:
        return min(start - end, counted(start - end, "D"))
    rewritten = sum(cell_bytes(cells[row - 1][column - 1]) for column in range(start, end))
    return min(counted(end - start, "C"), rewritten)


def move(cells, cursor, row, column):
    """The fewest bytes that take the cursor to (row, column); anywhere from an unknown one."""
    best = absolute_move(row, column)
    if cursor is None:
        return best
    from_row, from_column = cursor
    if row > from_row:
        vertical = min(row - from_row, counted(row - from_row, "B"))
    elif row < from_row:
        vertical = counted(from_row - row, "A")
    else:
        vertical = 0
    best = min(best, vertical + along(cells, row, from_column, column))
    return min(best, vertical + 1 + along(cells, row, 1, column))


def changes_cost(before_cells, cursor, after):
    """The fewest bytes writing the cells that differ and leaving the cursor where `after` has
    it. Each changed cell is reached from where the one before left the cursor, so the cheapest
    stream up to a cell is the cheapest up to the one before plus the cheapest move and the
    cell's own bytes."""
    cost = 0
    for row in range(1, ROWS + 1):
        for column in range(1, COLUMNS + 1):
            wanted = after.cells[row - 1][column - 1]
            if wanted == before_cells[row - 1][column - 1]:
                continue
            if column == COLUMNS:
                raise Unexpected("column 80 changes on row %d" % row)
            cost += move(after.cells, cursor, row, column) + cell_bytes(wanted)
            cursor = (row, column + 1)
    return cost + (0 if cursor == after.cursor else move(after.cells, cursor, *after.cursor))


def screen_cost(before, after, fresh):
    """The cheapest bytes from one screen to the next on the same screen buffer; `fresh` when
    the alternate screen was just entered and nothing is known of what it shows."""
    paint = len(HOME_AND_CLEAR) + changes_cost(blank_cells(), (1, 1), after)
    if fresh:
        return min(paint, len(CLEAR) + changes_cost(blank_cells(), None, after))
    return min(paint, changes_cost(before.cells, before.cursor, after))


def cheapest(before, after, terminal):
    """The cheapest stream for a transition the terminal has just been fed."""
    cost = terminal.bells
    start, fresh = before, False
    for kind, leaving, entered in terminal.switches:
        switch = ENTER_ALTERNATE if kind == "enter" else LEAVE_ALTERNATE
        cost += screen_cost(start, leaving, fresh) + len(switch)
        start, fresh = entered, kind == "enter"
    return cost + screen_cost(start, after, fresh)


# The session.

class Session:
    """The suite on an 80x25 pseudo-terminal, each key wait announced on a pipe."""

    def __init__(self, program, scratch, launcher=()):
        self.waits, announce = os.pipe()
        os.set_inheritable(announce, True)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            try:
                os.close(self.waits)
                os.chdir(scratch)
                env = {key: value for key, value in os.environ.items()
                       if not key.startswith("MORVANE_")}
                env.update(TERM="xterm-256color", LC_ALL="C.UTF-8",
                           MORVANE_KEYWAIT_FD=str(announce),
                           MORVANE_PRINTER=os.path.join(scratch, "printer.prn"))
                # A launcher (strace, for one) starts the suite as its own child.
                argv = list(launcher) + [program]
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(announce)
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.received = bytearray()
        self.announcements = b""
        self.announced_bytes = 0
        self.ended = False

    def _pump(self, timeout):
        ready, _, _ = select.select([self.master, self.waits], [], [], timeout)
        for fd in ready:
            try:
                data = os.read(fd, 65536)
            except OSError:
                data = b""
            if fd == self.master:
                if not data:
                    self.ended = True
                self.received += data
            else:
                self.announcements += data

    def next_update(self, limit=10.0):
        """Waits for the next key wait; returns the bytes and writes it announces."""
        end = time.monotonic() + limit
        while b"\n" not in self.announcements or len(self.received) < self._announced_after():
            if time.monotonic() > end or self.ended:
                raise RuntimeError("no key wait announced; the screen shows bytes ending %r"
                                   % bytes(self.received[-200:]))
            self._pump(0.1)
        line, self.announcements = self.announcements.split(b"\n", 1)
        count, writes = (int(field) for field in line.split())
        start = self.announced_bytes
        self.announced_bytes += count
        return bytes(self.received[start:self.announced_bytes]), writes

    def _announced_after(self):
        line = self.announcements.split(b"\n", 1)[0]
        return self.announced_bytes + int(line.split()[0]) if b"\n" in self.announcements else 0

    def program(self):
        """The program running now: the name it was started by, as the six share one file."""
        with open("/proc/%d/cmdline" % self.pid, "rb") as command:
            return os.path.basename(command.read().split(b"\0", 1)[0].decode())

    def handed_screen(self):
        """The screen the last program handed over with, as the running one was started."""
        with open("/proc/%d/environ" % self.pid, "rb") as variables:
            for variable in variables.read().split(b"\0"):
                if variable.startswith(b"MORVANE_SCREEN="):
                    return parse_handed_screen(variable.split(b"=", 1)[1].decode("ascii"))
        raise RuntimeError("%s was started without a handed screen" % self.program())

    def send(self, keys):
        self._pump(0)
        if len(self.received) != self.announced_bytes:
            raise RuntimeError("%d bytes came after the last key wait, unannounced"
                               % (len(self.received) - self.announced_bytes))
        os.write(self.master, keys)

    def end(self, limit=10.0):
        """Waits for the suite to end; returns the bytes after the last key wait, its status."""
        end = time.monotonic() + limit
        while not self.ended:
            if time.monotonic() > end:
                os.kill(self.pid, signal.SIGKILL)
                raise RuntimeError("the suite did not end")
            self._pump(0.1)
        _, status = os.waitpid(self.pid, 0)
        os.close(self.master)
        os.close(self.waits)
        return bytes(self.received[self.announced_bytes:]), os.waitstatus_to_exitcode(status)


def parse_handed_screen(text):
    """MORVANE_SCREEN: each cell's code page 437 code in two hex digits, then ":row,column"."""
    cells_text, cursor = text.split(":")
    codes = bytes.fromhex(cells_text)
    if len(codes) != ROWS * COLUMNS:
        raise RuntimeError("a handed screen of %d cells" % len(codes))
    if any(code < 32 and code != 0 or code == 127 for code in codes):
        raise RuntimeError("a handed screen with control-code pictures")
    characters = codes.replace(b"\0", b" ").decode("cp437")
    cells = [characters[row * COLUMNS:(row + 1) * COLUMNS] for row in range(ROWS)]
    row, column = (int(field) for field in cursor.split(","))
    # The terminal's cursor never goes past column 80.
    return Snapshot(cells, (row, min(column, COLUMNS)))


def hand_over_point(terminal, data, handed):
    """Where in data the program that left stops and the next begins: the first point at which
    the terminal shows the screen handed over."""
    def shows_handed(probe):
        return (not probe.pending and (probe.row, probe.column) == handed.cursor
                and probe.snapshot().cells == handed.cells)

    if shows_handed(terminal):
        return 0
    probe = copy.deepcopy(terminal)
    for at in range(len(data)):
        probe.feed(data[at:at + 1])
        if shows_handed(probe):
            return at + 1
    raise RuntimeError("the screen handed over never shows")


# Each step: a label, the row text the cursor must wait on before the keys are sent (nothing:
# any), and the keys.

SESSION = [
    ("start: any key", "", b"x"),
    ("menu: 9 refused", "Enter Selection Number", b"9\r"),
    ("menu: 2 income", "Enter Selection Number", b"2\r"),
    ("filing: ? help", "Enter the filing status you will use", b"?\r"),
    ("help: Enter", "", b"\r"),
    ("filing: 7 refused", "Enter the filing status you will use", b"7\r"),
    ("filing: 1", "Enter the filing status you will use", b"1\r"),
    ("65 or older", "Will you be 65 or older", b"\r"),
    ("blind", "legally blind", b"\r"),
    ("dependents: 1", "how many dependents will you claim", b"1\r"),
    ("pension", "company pension plan", b"\r"),
    ("income banner", "Press enter to continue", b"\r"),
    ("wages: 3", "amount of wages, salaries, and tips", b"3"),
    ("wages: 0", "", b"0"),
    ("wages: 0", "", b"0"),
    ("wages: 0", "", b"0"),
    ("wages: 0", "", b"0"),
    ("wages: 0 too many", "", b"0"),
    ("wages: Backspace", "", b"\x7f"),
    ("wages: Left", "", b"\x1b[D"),
    ("wages: Home", "", b"\x1b[H"),
    ("wages: End", "", b"\x1b[F"),
    ("wages: Enter", "amount of wages, salaries, and tips", b"\r"),
    ("interest", "total amount of interest income", b"\r"),
    ("dividends", "total amount of dividend income", b"\r"),
    ("refunds", "state/local tax refunds", b"\r"),
    ("other income", "any other sources of income", b"\r"),
    ("adjustments banner", "Press enter to continue", b"\r"),
    ("Keogh", "Keogh contribution", b"\r"),
    ("savings penalty", "savings penalty", b"\r"),
    ("alimony", "alimony paid", b"\r"),
    ("IRA: n", "make IRA contributions", b"n\r"),
    ("IRA pause", "Press enter to continue", b"\r"),
    ("itemized banner", "Press enter to continue", b"\r"),
    ("itemize: n", "itemize deductions", b"n\r"),
    ("credits banner", "Press enter to continue", b"\r"),
    ("dependent care", "child or dependent care", b"\r"),
    ("elderly credit", "Elderly & Disabled tax credit", b"\r"),
    ("other credits", "other income tax credits", b"\r"),
    ("other taxes banner", "Press enter to continue", b"\r"),
    ("recapture", "investment credits to recapture", b"\r"),
    ("tip income", "tip income not reported", b"\r"),
    ("IRA penalty", "penalty taxes on your IRA", b"\r"),
    ("other taxes", "include other taxes in this estimate", b"\r"),
    ("payments: n", "include any of these payments", b"n\r"),
    ("payments pause", "Press enter to continue", b"\r"),
    ("print summary: y", "print a summary of this estimate", b"y\r"),
    ("printer ready: Enter", "", b"\r"),
    ("summary printed: Enter", "", b"\r"),
    ("menu: 3 withholding", "Enter Selection Number", b"3\r"),
]

WITHHOLDING = [
    ("source name", "Enter Income Source Name", b"ACME TOOL\r"),
    ("marital: 1", "Enter your Marital Status", b"1\r"),
    ("exemptions: 1", "number of exemptions used for Withholding", b"1\r"),
    ("period: 1", "Enter the Payroll Period", b"1\r"),
    ("pay: 300", "total pay for the Payroll Period", b"300\r"),
    ("extra", "additional tax you wish to withhold", b"\r"),
    ("periods", "number of pay periods this estimate is for", b"\r"),
    ("accumulate", "", b"\r"),
    ("print: y", "", b"y\r"),
    ("printed", "", b"\r"),
    ("another: N", "", b"N\r"),
]

ENDING = ("end: 4", b"4\r")


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--screens"]
    show_screens = "--screens" in sys.argv[1:]
    if len(arguments) != 1:
        sys.exit(__doc__)
    program = os.path.join(os.path.abspath(arguments[0]), "mvstart")
    rows = []
    with tempfile.TemporaryDirectory(prefix="morvane-bytes-") as scratch:
        session = Session(program, scratch)
        terminal = Terminal()

        def update(data):
            """Feeds one update; returns the screens before and after and its cheapest bytes."""
            before = terminal.snapshot()
            terminal.begin_transition()
            terminal.feed(data)
            if terminal.pending:
                raise Unexpected("an update ends inside %r" % terminal.pending)
            after = terminal.snapshot()
            return after, cheapest(before, after, terminal)

        def transition(label, data, writes, handed_over_by=None):
            # A hand-over shows two screens: the last of the program that leaves, then the first
            # of the next; each is held to its own cheapest.
            writes_allowed = 1
            least = 0
            if handed_over_by:
                split = hand_over_point(terminal, data, session.handed_screen())
                _, least = update(data[:split])
                data_after = data[split:]
                label += " >" + session.program()
                writes_allowed = 2
            else:
                data_after = data
            after, least_after = update(data_after)
            rows.append((label, len(data), least + least_after, writes, writes_allowed))
            if show_screens:
                print("== %s: cursor %r\n%s" % (label, after.cursor, after.text()))

        data, writes = session.next_update()
        transition("first screen", data, writes)
        for label, asks, keys in SESSION + WITHHOLDING:
            row = terminal.snapshot().row_text(terminal.row)
            if asks not in row:
                raise RuntimeError("%r waits for %r but the cursor's row shows %r"
                                   % (label, asks, row))
            leaving = session.program()
            session.send(keys)
            data, writes = session.next_update()
            transition(label, data, writes, leaving if session.program() != leaving else None)
        session.send(ENDING[1])
        data, status = session.end()
        transition(ENDING[0], data, None)
        if status != 0:
            raise RuntimeError("the suite ended with status %d" % status)
    sys.exit(report(rows))


def report(rows):
    print("%-30s %8s %8s %7s %6s" % ("transition", "bytes", "cheapest", "ratio", "writes"))
    failed = False
    worst = 0.0
    for label, actual, least, writes, writes_allowed in rows:
        ratio = actual / least if least else (1.0 if actual == 0 else float("inf"))
        worst = max(worst, ratio)
        too_many_writes = writes is not None and writes > writes_allowed
        over = ratio > RATIO_LIMIT
        failed = failed or over or too_many_writes
        marks = (" over" if over else "") + (" writes" if too_many_writes else "")
        print("%-30s %8d %8d %7.3f %6s%s" % (label, actual, least, ratio,
                                            "-" if writes is None else writes, marks))
    total = sum(row[1] for row in rows)
    least = sum(row[2] for row in rows)
    writes = sum(row[3] or 0 for row in rows)
    print("%-30s %8d %8d %7.3f %6d" % ("total", total, least, total / least, writes))
    print("worst ratio %.3f; %s" % (worst, "over %.2fx or too many writes" % RATIO_LIMIT
                                     if failed else "every update within %.2fx" % RATIO_LIMIT))
    return 1 if failed else 0


if __name__ == "__main__":
    main()
