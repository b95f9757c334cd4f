#!/usr/bin/env python3
"""Plays a short user session against the program and closes its window with
WM_DELETE_WINDOW, as a window manager does; exits with the program's exit code."""
import ctypes
import subprocess
import sys
import time

X11 = ctypes.CDLL("libX11.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XInternAtom.restype = ctypes.c_ulong
X11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
X11.XFlush.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def close_window(window):
    display = X11.XOpenDisplay(None)
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = X11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = X11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    X11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    X11.XFlush(display)


def main():
    program = subprocess.Popen([sys.argv[1]])
    window = int(xdotool("search", "--sync", "--name", "^Plandor$").split()[0])
    time.sleep(2)
    left, top = 192, 114
    for field_y, text in ((43, "2"), (219, "3"), (395, "1"), (443, "7"), (483, "-3")):
        xdotool("mousemove", left + 1020, top + field_y, "click", 1)
        xdotool("key", "ctrl+a", "type", "--", text)
    xdotool("mousemove", left + 400, top + 300, "mousedown", 1)
    for step in range(1, 30):
        xdotool("mousemove", left + 400 + 25 * step, top + 300 - 12 * step)
    xdotool("mouseup", 1)
    xdotool("click", "--repeat", 5, 4)
    xdotool("click", "--repeat", 3, 5)
    time.sleep(1)
    close_window(window)
    try:
        code = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        sys.exit("the window did not close")
    print(f"session ended, exit code {code}")
    sys.exit(code)


if __name__ == "__main__":
    main()
