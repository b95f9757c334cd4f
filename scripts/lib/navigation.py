#!/usr/bin/env python3
"""Starts the program once per step with real X input and keeps a picture of its 3D view after
each, then compares the pictures that must match and those that must differ.
Usage: navigation.py PROGRAM SHOTS_DIR   (on a display of its own)"""
import os
import subprocess
import sys
import time
from pathlib import Path

from xinput import POINT_Z_LABEL_POINT, WHEEL_AWAY, Display, field_point, find_window, focus, \
    screenshot

ZOOM_FIELD = 12


def nothing(_):
    pass


def drag_inside(display):
    """Down and right: turn -130, pitch -30 degrees, all inside the view."""
    display.move(208, 336)
    display.button(1, True)
    display.move(338, 366)
    display.button(1, False)


def drag_outside(display):
    """The same turn and pitch (+230 = -130 + 360), most of it with the pointer left of the
    view, where the drag also ends."""
    display.move(208, 336)
    display.button(1, True)
    display.move(148, 336)
    display.move(-42, 336)
    display.move(-22, 366)
    display.button(1, False)
    # Back in without a button: no jump.
    display.move(300, 300)


def type_zoom_70(display):
    display.click(*field_point(ZOOM_FIELD))
    display.key("ctrl+a")
    display.type("70")


def wheel_20(display):
    """Ten clicks away from the user over the view, five over a field, five over a label."""
    for point, clicks in (((500, 350), 10), (field_point(5), 5), (POINT_Z_LABEL_POINT, 5)):
        display.move(*point)
        for _ in range(clicks):
            display.click(button=WHEEL_AWAY)
            time.sleep(0.03)


def type_points(display):
    """The first field has the focus with its text selected: 3 for x of point 1, y of point 2
    and z of point 3 gives a triangle and a plane patch to see."""
    display.type("3")
    display.key("Tab", "Tab", "Tab", "Tab")
    display.type("3")
    display.key("Tab", "Tab", "Tab", "Tab")
    display.type("3")


def click_view_then_type_points(display):
    display.click(500, 350)
    type_points(display)


STEPS = (("start", nothing), ("drag-inside", drag_inside), ("drag-outside", drag_outside),
         ("zoom-typed", type_zoom_70), ("zoom-wheel", wheel_20), ("typed", type_points),
         ("clicked-then-typed", click_view_then_type_points))

# Pairs of pictures, and whether they show the same. The same orbit reached in other steps
# rounds differently along a few edges, so "same" allows a few pixels.
EXPECTED = (("different", "start", "drag-inside"), ("same", "drag-inside", "drag-outside"),
            ("different", "start", "zoom-typed"), ("same", "zoom-typed", "zoom-wheel"),
            ("different", "start", "typed"), ("same", "typed", "clicked-then-typed"))
SAME_AT_MOST, DIFFERENT_MORE_THAN = 100, 1000


def run(program, shots, log, display, name, step):
    """Starts the program afresh with the keyboard focus in its window, runs the step and keeps
    a picture of the 3D view as SHOTS/NAME.png."""
    process = subprocess.Popen([program], stderr=log,
                               env=dict(os.environ, QT_QPA_UPDATE_IDLE_TIME="0"))
    try:
        focus(find_window())
        time.sleep(1)
        step(display)
        time.sleep(0.5)
        screenshot(shots / f"{name}.png")
    finally:
        process.terminate()
        process.wait()


def differing(shots, a, b):
    """Pixels that differ by more than a trace of rounding."""
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "2%", shots / f"{a}.png",
                             shots / f"{b}.png", "null:"], capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def main():
    program, shots = sys.argv[1], Path(sys.argv[2])
    shots.mkdir(parents=True, exist_ok=True)
    with open(shots / "program.log", "ab") as log, Display(pause=0.01) as display:
        for name, step in STEPS:
            run(program, shots, log, display, name, step)
    failures = 0
    for relation, a, b in EXPECTED:
        count = differing(shots, a, b)
        if (count <= SAME_AT_MOST) if relation == "same" else (count > DIFFERENT_MORE_THAN):
            print(f"ok    {a} and {b} {relation} ({count} pixels differ)")
        else:
            print(f"FAIL  {a} and {b} should be {relation} ({count} pixels differ)")
            failures += 1
    print(f"pictures in {shots}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
