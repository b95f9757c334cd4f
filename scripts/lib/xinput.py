"""Drives the real program on an X display, for the scripts that play a user: pointer, wheel and
keys through XTest (as a user's input arrives), the program's window found by its title and
closed as a window manager closes it, and pictures of the screen.

Without a window manager the window stands exactly where it asks to. Its places are the
program's own (src/ui/FormLayout.h); this module is the scripts' one copy of them, in the
window's client pixels.
"""
import ctypes
import subprocess
import time

TITLE = "Plandor"
WINDOW_LEFT, WINDOW_TOP = 192, 114
# The 3D view: left, top, width, height.
VIEW = (0, 0, 985, 713)
VIEW_POINT = (400, 300)
FIELD_LEFT, FIELD_HEIGHT = 992, 22
# Tops of the fields in tab order: the three points' x, y, z, then multiplier, cube size, zoom.
FIELD_TOPS = (32, 72, 112, 168, 208, 248, 304, 344, 384, 432, 472, 512)
# The "Bod Z" label, between two fields.
POINT_Z_LABEL_POINT = (1000, 283)
# With --rez: the task line in the strip right of the fields, and the view's choice in the panel.
TASK_LINE_POINT = (1170, 32)
VIEW_CHOICE_POINT = (1030, 643)


def field_point(number):
    """A point inside the text of field `number` (1 to 12, in tab order)."""
    return FIELD_LEFT + 38, FIELD_TOPS[number - 1] + FIELD_HEIGHT // 2


X11 = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XCloseDisplay.argtypes = [ctypes.c_void_p]
X11.XStringToKeysym.restype = ctypes.c_ulong
X11.XStringToKeysym.argtypes = [ctypes.c_char_p]
X11.XKeysymToKeycode.restype = ctypes.c_ubyte
X11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X11.XInternAtom.restype = ctypes.c_ulong
X11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X11.XGetSelectionOwner.restype = ctypes.c_ulong
X11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

WHEEL_AWAY, WHEEL_TOWARDS = 4, 5
# Key names of the characters typed that are not their own key names.
KEY_OF_CHARACTER = {"-": "minus", "=": "equal", ":": "shift+semicolon", " ": "space"}
MODIFIER_KEYS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class Display:
    """Input to the X display in DISPLAY, in the window's client pixels. `pause` seconds pass
    after each action, as between a user's; measurements use none."""

    def __init__(self, pause=0.0):
        self.handle = X11.XOpenDisplay(None)
        if not self.handle:
            raise SystemExit("no X display")
        self.pause = pause

    def close(self):
        X11.XCloseDisplay(self.handle)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _done(self):
        X11.XSync(self.handle, 0)
        if self.pause:
            time.sleep(self.pause)

    def move(self, x, y):
        XTST.XTestFakeMotionEvent(self.handle, -1, WINDOW_LEFT + x, WINDOW_TOP + y, 0)
        self._done()

    def button(self, number, down):
        XTST.XTestFakeButtonEvent(self.handle, number, int(down), 0)
        self._done()

    def click(self, x=None, y=None, button=1, repeat=1):
        if x is not None:
            self.move(x, y)
        for _ in range(repeat):
            self.button(button, True)
            self.button(button, False)

    def _keycode(self, name):
        code = X11.XKeysymToKeycode(self.handle, X11.XStringToKeysym(name.encode()))
        if not code:
            raise ValueError(f"no key for {name!r}")
        return code

    def key(self, *combos):
        """Presses each combination in turn, e.g. key("ctrl+a", "Tab", "BackSpace")."""
        for combo in combos:
            codes = [self._keycode(MODIFIER_KEYS.get(name, name)) for name in combo.split("+")]
            for code in codes:
                XTST.XTestFakeKeyEvent(self.handle, code, 1, 0)
            for code in reversed(codes):
                XTST.XTestFakeKeyEvent(self.handle, code, 0, 0)
            self._done()

    def type(self, text):
        self.key(*(KEY_OF_CHARACTER.get(character, "shift+" + character.lower()
                                        if character.isupper() else character)
                   for character in text))

    def clipboard_owned(self):
        clipboard = X11.XInternAtom(self.handle, b"CLIPBOARD", 0)
        return X11.XGetSelectionOwner(self.handle, clipboard) != 0

    def close_window(self, window):
        """Asks the window to close with WM_DELETE_WINDOW, as a window manager does."""
        event = Event()
        event.client.type = 33  # ClientMessage
        event.client.window = window
        event.client.message_type = X11.XInternAtom(self.handle, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = X11.XInternAtom(self.handle, b"WM_DELETE_WINDOW", 0)
        X11.XSendEvent(self.handle, window, 0, 0, ctypes.byref(event))
        X11.XFlush(self.handle)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def find_window(timeout=60.0):
    """Waits for the program's visible window and returns its id."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        # A search also fails, rather than finding nothing, when a window it lists is destroyed
        # under it: the program of a previous step may still be closing.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.1)
    raise SystemExit(f"no {TITLE} window after {timeout:g} s")


def focus(window):
    xdotool("windowfocus", "--sync", window)


def screenshot(path, rect=VIEW):
    """Keeps the screen's picture of `rect` (left, top, width, height in client pixels)."""
    left, top, width, height = rect
    subprocess.run(["import", "-window", "root", "-crop",
                    f"{width}x{height}+{WINDOW_LEFT + left}+{WINDOW_TOP + top}", "+repage",
                    str(path)], check=True)
