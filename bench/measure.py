#!/usr/bin/env python3
"""Measures the running program against the floor program, under one X display.

Frames and tessellations are seen through the preloaded frame probe; input is sent with
XTest, as a user's would arrive. Every figure is printed with its floor from the same run.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The shared X input sits with the scripts.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts" / "lib"))
from xinput import TASK_LINE_POINT, VIEW_CHOICE_POINT, VIEW_POINT, Display, field_point  # noqa: E402

FIELD1_POINT = field_point(1)


def now_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC)


class Run:
    """One started program with the probe preloaded."""

    def __init__(self, program, probe, arguments=()):
        self.log = tempfile.NamedTemporaryFile(prefix="probe-", delete=False).name
        env = dict(os.environ, LD_PRELOAD=probe, PLANDOR_PROBE_LOG=self.log)
        self.started = now_ns()
        self.process = subprocess.Popen([program, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def events(self, kind, after=0):
        with open(self.log) as log:
            return [int(t) for k, t in (line.split() for line in log) if k == kind and int(t) > after]

    def wait_for(self, kind, after, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.events(kind, after)
            if found:
                return found[0]
            time.sleep(0.0005)
        raise SystemExit(f"no {kind} after {timeout} s")

    def settle(self, quiet=0.3):
        """Waits until no frame has come for `quiet` seconds."""
        while True:
            count = len(self.events("swap"))
            time.sleep(quiet)
            if len(self.events("swap")) == count:
                return

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def thread_cpu_ns(self):
        """CPU time of the live threads, to the nanosecond (the tick-based counters are too coarse
        for an idle window)."""
        total = 0
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            with open(f"/proc/{self.process.pid}/task/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        return total

    def peak_rss_mib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return float("nan")

    def stop(self):
        self.process.terminate()
        self.process.wait()
        os.unlink(self.log)


def start(program, probe, arguments=()):
    run = Run(program, probe, arguments)
    first = run.wait_for("swap", 0) - run.started
    run.settle()
    return run, first / 1e6


def key_to_frame_ms(run, press):
    """From `press` to the next frame, once the window is quiet."""
    run.settle(0.05)
    before = now_ns()
    press()
    return (run.wait_for("swap", before) - before) / 1e6


def latency_ms(run, act, repeats):
    return statistics.median(key_to_frame_ms(run, lambda: act(i)) for i in range(repeats))


def burst(run, act, count):
    run.settle(0.1)
    before = now_ns()
    for i in range(count):
        act(i)
    run.settle(0.5)
    return len(run.events("swap", before)), len(run.events("tess", before))


def paste(program, probe, display, size):
    """Pastes `size` digits from another program's clipboard into the first field of a fresh
    window; returns the time from Ctrl+V to the next frame and the peak memory after it."""
    with tempfile.NamedTemporaryFile(prefix="paste-") as text:
        text.write(b"1234567890" * (size // 10))
        text.flush()
        offer = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i", text.name],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        run, _ = start(program, probe)
        try:
            while not display.clipboard_owned():
                time.sleep(0.01)
            # The pasted text is no number and reads 0: the point leaves 5, so a frame follows.
            display.click(*FIELD1_POINT)
            display.key("ctrl+a")
            display.key("5")
            run.settle(0.2)
            display.key("ctrl+a")
            before = now_ns()
            display.key("ctrl+v")
            answered = (run.wait_for("swap", before, timeout=600) - before) / 1e6
            return answered, run.peak_rss_mib()
        finally:
            run.stop()
            offer.terminate()
            offer.wait()


# The regular hexagon in the cube of edge 4: X, Y and Z, three fields each.
HEXAGON = (2, -2, 0, 0, 2, -2, -2, 0, 2)


def section_latency(program, probe, display, repeats, rounds=3):
    """Typed digit to its frame with the hexagon shown, in the plain window and with --rez
    (outline and panel following each change); the two are started in turn, `rounds` times,
    and the medians of all their samples are returned."""
    samples = {(): [], ("--rez",): []}
    for _ in range(rounds):
        for arguments, taken in samples.items():
            run, _ = start(program, probe, arguments)
            try:
                for number, value in enumerate(HEXAGON, 1):
                    display.click(*field_point(number))
                    display.key("ctrl+a")
                    display.type(str(value))
                display.click(*field_point(1))
                display.key("End")
                # "2" and "21": the plane, and so the section, changes with every key.
                taken.append(latency_ms(run, lambda i: display.key("1" if i % 2 == 0 else "BackSpace"),
                                        repeats))
            finally:
                run.stop()
    return statistics.median(samples[()]), statistics.median(samples[("--rez",)])


# Two pentagons, taken in turn: the example --rez starts with and another one.
TASKS = ("K=AB:1:3 L=BC:3:1 M=DH", "K=AB L=AD M=CG:2:1")


def board_latency(program, probe, display, repeats):
    """Key to frame in plandor --rez as it starts, the example's construction shown: a step back
    and forth (PageUp and PageDown from the task line), a task applied (Enter in the task line,
    two tasks in turn, the text typed before the time starts) and a switch of the view (Up and
    Down on the view's choice). Medians of `repeats` samples each."""
    run, _ = start(program, probe, ("--rez",))
    try:
        display.click(*TASK_LINE_POINT)
        stepped = latency_ms(run, lambda i: display.key("Prior" if i % 2 == 0 else "Next"), repeats)
        applied = []
        for i in range(repeats):
            display.key("ctrl+a")
            display.type(TASKS[i % 2])
            applied.append(key_to_frame_ms(run, lambda: display.key("Return")))
        # A click opens the choice's list; Esc closes it and leaves the focus on the choice.
        display.click(*VIEW_CHOICE_POINT)
        display.key("Escape")
        switched = latency_ms(run, lambda i: display.key("Up" if i % 2 == 0 else "Down"), repeats)
    finally:
        run.stop()
    return stepped, statistics.median(applied), switched


def report(name, value, floor, unit, target=None):
    ratio = value / floor if floor else float("inf")
    goal = f"  (target <= {target} x)" if target else ""
    print(f"{name:<44} {value:10.2f} {unit:<4} floor {floor:10.2f} {unit:<4} ratio {ratio:6.2f}{goal}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=10.0)
    args = parser.parse_args()
    display = Display()

    starts, floor_starts, rss, floor_rss, floor_cpu = [], [], [], [], []
    for _ in range(args.runs):
        for program, times, memory in ((args.floor, floor_starts, floor_rss), (args.program, starts, rss)):
            run, first = start(program, args.probe)
            times.append(first)
            memory.append(run.peak_rss_mib())
            if program == args.floor:
                floor_cpu.append(run.cpu_seconds())
            run.stop()
    report("start-up to first frame on screen", statistics.median(starts), statistics.median(floor_starts), "ms", 1.2)
    report("peak memory (RSS)", statistics.median(rss), statistics.median(floor_rss), "MiB", 1.2)
    answered, peak = paste(args.program, args.probe, display, 10 * 1024 * 1024)
    print(f"{'10 MiB paste: Ctrl+V to the next frame':<44} {answered:10.2f} ms")
    report("10 MiB paste: peak memory (RSS)", peak, statistics.median(rss), "MiB")

    plain, rez = section_latency(args.program, args.probe, display, 21)
    print(f"{'hexagon: typed digit to its frame, plain':<44} {plain:10.2f} ms")
    print(f"{'hexagon: typed digit to its frame, --rez':<44} {rez:10.2f} ms"
          f"   difference {rez - plain:+.2f} ms (target: within one frame)")

    stepped, applied, switched = board_latency(args.program, args.probe, display, 21)
    for label, value in (("step (PageUp/PageDown)", stepped), ("task applied (Enter)", applied),
                         ("view switched", switched)):
        print(f"{'--rez: ' + label + ' to its frame':<44} {value:10.2f} ms"
              f"   typed digit {rez:.2f} ms (target: one frame)")

    run, _ = start(args.program, args.probe)
    floor_startup_cpu = statistics.median(floor_cpu)

    def idle(label):
        run.settle()
        before = run.thread_cpu_ns()
        time.sleep(args.idle)
        used = (run.thread_cpu_ns() - before) / 1e9
        print(f"{label:<44} {used * 1000:10.2f} ms   floor start-up CPU {floor_startup_cpu * 1000:.1f} ms"
              f"  ratio {used / floor_startup_cpu:.4f} (target < 0.01)")

    try:
        idle("CPU idle %g s, as started" % args.idle)
        display.click(*FIELD1_POINT)
        typed = latency_ms(run, lambda i: display.key("1" if i % 2 == 0 else "BackSpace"), 21)
        moved = latency_ms(run, lambda i: display.move(VIEW_POINT[0] + i % 2, VIEW_POINT[1]), 21)
        print(f"{'typed digit to its frame (median)':<44} {typed:10.2f} ms")
        print(f"{'mouse move to its frame (median)':<44} {moved:10.2f} ms")

        frames, tess = burst(run, lambda i: display.move(VIEW_POINT[0] + i % 50, VIEW_POINT[1] + i % 7), 1000)
        print(f"{'1,000 mouse moves':<44} {frames:6d} frames {tess:6d} tessellations")
        display.click(*FIELD1_POINT)
        frames, tess = burst(run, lambda i: display.key("1" if i % 2 == 0 else "BackSpace"), 1000)
        print(f"{'1,000 field changes':<44} {frames:6d} frames {tess:6d} tessellations"
              f" ({tess / 4 / max(frames, 1):.2f} polygon builds of 2 polygons per frame)")
        # A field that has the keyboard focus in the active window blinks its caret.
        idle("CPU idle %g s, a field focused" % args.idle)
    finally:
        run.stop()


if __name__ == "__main__":
    main()
