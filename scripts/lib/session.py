#!/usr/bin/env python3
"""Plays a short user session against the program and closes its window with
WM_DELETE_WINDOW, as a window manager does; exits with the program's exit code."""
import subprocess
import sys
import time

from xinput import VIEW_POINT, WHEEL_AWAY, WHEEL_TOWARDS, Display, field_point, find_window

# Point 1's x, point 2's y, point 3's z, the multiplier and the cube size.
TYPED = ((1, "2"), (5, "3"), (9, "1"), (10, "7"), (11, "-3"))


def main():
    program = subprocess.Popen([sys.argv[1]])
    window = find_window()
    time.sleep(2)
    with Display(pause=0.01) as display:
        for field, text in TYPED:
            display.click(*field_point(field))
            display.key("ctrl+a")
            display.type(text)
        x, y = VIEW_POINT
        display.move(x, y)
        display.button(1, True)
        for step in range(1, 30):
            display.move(x + 25 * step, y - 12 * step)
        display.button(1, False)
        display.click(button=WHEEL_AWAY, repeat=5)
        display.click(button=WHEEL_TOWARDS, repeat=3)
        time.sleep(1)
        display.close_window(window)
    try:
        code = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        sys.exit("the window did not close")
    print(f"session ended, exit code {code}")
    sys.exit(code)


if __name__ == "__main__":
    main()
