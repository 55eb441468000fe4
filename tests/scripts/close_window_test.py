#!/usr/bin/python3
"""scripts/close_window.py with the X server held still from just before the close request
until the script has either ended or waits for the server: once the server goes on, the window
must get the request. A client that has hung up before the server read its last request loses
that request, and on a busy machine the server reads late; the script must not end first.

Usage: close_window_test.py CLOSE_WINDOW_SCRIPT
"""
import os
import signal
import subprocess
import sys

from Xlib import X, display


def state_of(pid: int) -> str:
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def start_server() -> tuple[subprocess.Popen, str]:
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "320x200x24",
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


# The script as it runs, but the server stops as the script asks the window to close.
HELD_SCRIPT = """
import os, runpy, signal, sys
from Xlib.xobject.drawable import Window
ask = Window.send_event
def stopped():
    with open("/proc/{server}/stat", encoding="ascii") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "T"
def held(self, *args, **kwargs):
    os.kill({server}, signal.SIGSTOP)
    while not stopped():
        os.sched_yield()
    return ask(self, *args, **kwargs)
Window.send_event = held
sys.argv = [{script!r}, {window!r}]
runpy.run_path({script!r}, run_name="__main__")
"""


def close_with_server_held(server: subprocess.Popen, script: str, window: int) -> int:
    held = subprocess.Popen([sys.executable, "-c", HELD_SCRIPT.format(
        server=server.pid, script=script, window=str(window))])
    try:
        # Either the script ends while the server is stopped, or it sleeps waiting for its answer.
        while held.poll() is None and not (state_of(server.pid) == "T" and
                                           state_of(held.pid) == "S"):
            os.sched_yield()
    finally:
        os.kill(server.pid, signal.SIGCONT)
    return held.wait()


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    server, name = start_server()
    try:
        owner = display.Display(name)
        window = owner.screen().root.create_window(0, 0, 10, 10, 0, X.CopyFromParent)
        delete = owner.intern_atom("WM_DELETE_WINDOW")
        window.set_wm_protocols([delete])
        window.map()
        owner.sync()
        os.environ["DISPLAY"] = name
        status = close_with_server_held(server, os.path.abspath(sys.argv[1]), window.id)
        if status != 0:
            print(f"close_window.py ended with {status}", file=sys.stderr)
            return 1
        # Anything the server sent the window's client before this answer has arrived by now.
        owner.sync()
        while owner.pending_events():
            e = owner.next_event()
            if e.type == X.ClientMessage and e.data[1][0] == delete:
                print("the close request reached the window")
                return 0
        print("the close request was lost: the script ended before the server read it",
              file=sys.stderr)
        return 1
    finally:
        server.kill()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
