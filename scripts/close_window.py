#!/usr/bin/python3
"""Asks an X window to close as a window manager does: a WM_DELETE_WINDOW client message.

Usage: close_window.py WINDOW_ID  (decimal, as xdotool prints it)
"""
import sys

from Xlib import X, display
from Xlib.protocol import event


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    d = display.Display()
    window = d.create_resource_object("window", int(sys.argv[1]))
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        print("the window does not take WM_DELETE_WINDOW", file=sys.stderr)
        return 1
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    # Not only written but read: the server drops the requests of a client that hung up before
    # it read them, and on a busy machine it reads late.
    d.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
