#!/usr/bin/env python3
"""Runs a command and, while it runs, holds every process it starts that has a given name:
stopped for up to STOP ms, then running for up to RUN ms (each drawn at random), again and
again, as a program is held on a loaded machine. A test that assumes the program keeps up
with its input fails under it at once, where a loaded run shows it once in hundreds.

    tools/hold-program.py kelmarus 300 100 build/tests/e2e/e2e_tests --gtest_filter='X11/Request.*'

The command's exit status is the script's."""

import os
import random
import signal
import subprocess
import sys
import time


def descendants_named(root, name):
    parents, names = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                text = stat.read()
        except OSError:
            continue
        # The name is in parentheses and may hold spaces or any bytes; the parent's id
        # follows the state.
        names[int(entry)] = text[text.index(b"(") + 1 : text.rindex(b")")]
        parents[int(entry)] = int(text[text.rindex(b")") + 2 :].split()[1])
    found = []
    for pid, comm in names.items():
        ancestor = parents.get(pid, 0)
        while ancestor > 1 and ancestor != root:
            ancestor = parents.get(ancestor, 0)
        if ancestor == root and comm == name:
            found.append(pid)
    return found


def signal_all(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    name, stop, run = os.fsencode(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    command = subprocess.Popen(sys.argv[4:])
    while command.poll() is None:
        held = descendants_named(command.pid, name)
        signal_all(held, signal.SIGSTOP)
        time.sleep(random.uniform(0, stop) / 1000)
        signal_all(held, signal.SIGCONT)
        time.sleep(random.uniform(0, run) / 1000)
    sys.exit(command.returncode)


if __name__ == "__main__":
    main()
