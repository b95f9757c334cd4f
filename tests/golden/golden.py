#!/usr/bin/env python3
"""Runs plandor-rez on every task of tasks.txt and compares what it prints and writes, byte for
byte, with the outputs recorded in digests.txt; with --record, writes digests.txt and the full
outputs anew (only when an output is meant to change, which its commit must say).

Per task it keeps the text answer (standard output, standard error and exit status) and one run
with --json --svg --tikz --solution: its streams and both figures. A class set keeps its streams
and the file it writes. digests.txt holds a digest of each output; full/ the whole outputs of a
few dozen varied tasks, so that a difference there shows as a diff.
"""

import argparse
import concurrent.futures
import difflib
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
TASKS = HERE / "tasks.txt"
DIGESTS = HERE / "digests.txt"
FULL = HERE / "full"
FIGURES = ["--json", "--svg", "rez.svg", "--tikz", "rez.tikz", "--solution"]
# What a section can be, and every shape a plane can cut from a cube (no right triangle and no
# quadrilateral without parallel sides): the recording fails when the tasks miss one.
KINDS = {"no-plane", "none", "point", "segment", "face", "polygon"}
SHAPES = {
    "rovnostranný trojuholník", "rovnoramenný trojuholník", "rôznostranný trojuholník",
    "štvorec", "obdĺžnik", "kosoštvorec", "rovnobežník", "rovnoramenný lichobežník",
    "lichobežník", "päťuholník", "šesťuholník", "pravidelný šesťuholník",
}
# Outputs this small are kept whole whatever their task: the messages of wrong arguments, a set's
# summary line, answers without a section.
SMALL = 600
# Lines of a differing output shown in the log; the whole of it goes to the folder of actuals.
SHOWN_LINES = 120
# Tasks whose differences are shown so; the rest are only named, their outputs saved all the same.
SHOWN_TASKS = 10


def digest(data):
    # 64 bits of SHA-256 tell any change apart and keep the file small.
    return hashlib.sha256(data).hexdigest()[:16]


def read_tasks():
    tasks = []
    for n, line in enumerate(TASKS.read_text(encoding="utf-8").splitlines(), start=1):
        form, _, args = line.partition("\t")
        tasks.append((n, form, shlex.split(args)))
    return tasks


def strip_solid(text):
    """The JSON without the "solid" object that describes the solid: of the answer, of a set's
    task or of its answer. The cube's outputs may gain it and nothing else, so it is cut out of
    the bytes, the rest kept exactly as written (not parsed and written again)."""
    try:
        json.loads(text)
    except ValueError:
        return text
    decoder = json.JSONDecoder()
    cuts = []

    def skip_space(i):
        while i < len(text) and text[i] in " \t\r\n":
            i += 1
        return i

    def value(i, path):
        i = skip_space(i)
        if text[i] == "{":
            members = []
            i = skip_space(i + 1)
            while text[i] != "}":
                key, after = json.decoder.scanstring(text, i + 1)
                start = i
                i = value(skip_space(after) + 1, path + [key])
                members.append((start, i, key))
                i = skip_space(i)
                if text[i] == ",":
                    i = skip_space(i + 1)
            for k, (start, end, key) in enumerate(members):
                if key == "solid" and path in ([], ["groups", "tasks"],
                                               ["groups", "tasks", "answer"]):
                    # With the comma before it, or after it when it comes first.
                    if k > 0:
                        cuts.append((members[k - 1][1], end))
                    elif len(members) > 1:
                        cuts.append((start, members[1][0]))
                    else:
                        cuts.append((start, end))
            return i + 1
        if text[i] == "[":
            i = skip_space(i + 1)
            while text[i] != "]":
                i = skip_space(value(i, path))
                if text[i] == ",":
                    i = skip_space(i + 1)
            return i + 1
        return decoder.raw_decode(text, i)[1]

    value(0, [])
    for start, end in sorted(cuts, reverse=True):
        text = text[:start] + text[end:]
    return text


def streams(status, out, err):
    return (f"exit status {status}\n--- standard output ({len(out)} bytes)\n").encode() + out + \
        f"--- standard error ({len(err)} bytes)\n".encode() + err


def run(program, args, folder):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    # The slowest task, a set under the sanitizers, takes a few seconds.
    done = subprocess.run([program] + args, cwd=folder, env=env, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def without_solid(out):
    if not out.startswith(b"{"):
        return out
    # Any bytes come back as they were, valid UTF-8 or not.
    return strip_solid(out.decode("utf-8", "surrogateescape")).encode("utf-8", "surrogateescape")


def outputs(program, form, args, folder):
    """Every output of one task, by name: the streams as text or json, and the files written."""
    folder.mkdir()
    found = {}
    if form == "set":
        status, out, err = run(program, args, folder)
        found["json" if "--json" in args else "text"] = streams(status, without_solid(out), err)
    else:
        found["text"] = streams(*run(program, args, folder))
        status, out, err = run(program, args + FIGURES, folder)
        found["json"] = streams(status, without_solid(out), err)
    for file in sorted(folder.iterdir()):
        found[file.name] = file.read_bytes()
    shutil.rmtree(folder)
    return found


def run_all(program, tasks, jobs):
    # In the suite's own folder when it gives one (scripts/test does).
    with tempfile.TemporaryDirectory(dir=os.environ.get("TEST_TMPDIR") or None) as base, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # The sets take longest: they go first, so that they end with the rest.
        order = sorted(tasks, key=lambda task: task[1] != "set")
        futures = {n: pool.submit(outputs, program, form, args, Path(base) / str(n))
                   for n, form, args in order}
        return {n: futures[n].result() for n, _, _ in tasks}


def task_line(n, form, args):
    return f"task {n:04} ({form}): plandor-rez {shlex.join(args)}"


def tasks_digest():
    return digest(TASKS.read_bytes())


def read_digests():
    lines = DIGESTS.read_text(encoding="utf-8").splitlines()
    recorded = {}
    tasks = None
    for line in lines:
        if line.startswith("#") or not line:
            continue
        first, *rest = line.split(" ")
        if first == "tasks":
            tasks = rest[0]
            continue
        recorded[int(first)] = dict(item.split("=", 1) for item in rest)
    return tasks, recorded


def full_name(n, output):
    return FULL / f"{n:04}.{output}"


def standard_output(data):
    """The standard output within the streams as streams() wrote them."""
    _, _, rest = data.partition(b"\n")
    _, _, rest = rest.partition(b"\n")
    return rest[:rest.rfind(b"--- standard error")]


def section_of(found):
    try:
        return json.loads(standard_output(found["json"])).get("section")
    except ValueError:
        return None


def chosen_for_full(tasks, found):
    """The tasks whose whole outputs are kept: the first of each form and of each section kind
    and shape, the sets left out (their documents are large)."""
    chosen, seen = set(), set()
    for n, form, _ in tasks:
        if form == "set":
            continue
        section = section_of(found[n]) or {}
        marks = {("form", form), ("kind", section.get("kind")), ("shape", section.get("shape"))}
        if marks - seen:
            chosen.add(n)
            seen |= marks
    return chosen


def check_coverage(tasks, found):
    """Counts the sections' kinds and shapes; fails when one of them is missing."""
    kinds, shapes = Counter(), Counter()
    for n, form, _ in tasks:
        section = section_of(found[n]) if form != "set" else None
        if section:
            kinds[section["kind"]] += 1
            shapes[section.get("shape")] += 1
    del shapes[None]
    print("sections:", ", ".join(f"{k} {v}" for k, v in sorted(kinds.items())))
    print("shapes:", ", ".join(f"{k} {v}" for k, v in sorted(shapes.items())))
    missing = (KINDS - kinds.keys()) | (SHAPES - shapes.keys())
    if missing:
        sys.exit(f"no task gives {', '.join(sorted(missing))}: add such tasks to make_tasks.py")


def record(program, jobs):
    tasks = read_tasks()
    found = run_all(program, tasks, jobs)
    # Twice, for an output that is not the same from run to run could never be compared.
    again = run_all(program, tasks, jobs)
    for n, form, args in tasks:
        for output, data in found[n].items():
            if again[n].get(output) != data:
                sys.exit(f"{task_line(n, form, args)}: its {output} is not the same in two runs")
            if output == "json" and b'"solid"' in data:
                sys.exit(f"{task_line(n, form, args)}: its JSON has a \"solid\" already, which "
                         "the comparison leaves out")
    check_coverage(tasks, found)
    with DIGESTS.open("w", encoding="utf-8") as file:
        file.write("# Digests of plandor-rez's outputs for tasks.txt, by task; written by "
                   "golden.py --record.\n")
        file.write(f"tasks {tasks_digest()}\n")
        for n, _, _ in tasks:
            file.write(f"{n:04} " + " ".join(f"{output}={digest(data)}"
                                            for output, data in found[n].items()) + "\n")
    shutil.rmtree(FULL, ignore_errors=True)
    FULL.mkdir()
    chosen = chosen_for_full(tasks, found)
    for n, _, _ in tasks:
        for output, data in found[n].items():
            if n in chosen or len(data) < SMALL:
                full_name(n, output).write_bytes(data)
    kept = list(FULL.iterdir())
    size = sum(f.stat().st_size for f in kept) + DIGESTS.stat().st_size
    print(f"recorded {len(tasks)} tasks, {sum(len(f) for f in found.values())} outputs; all "
          f"outputs of {len(chosen)} tasks and the small ones kept whole, {len(kept)} files; "
          f"{size} bytes in digests.txt and full/")


def laid_out(text):
    """JSON text with a line for each member and element, every value written as it was."""
    lines, depth, quoted, escaped = [""], 0, False, False
    for c in text:
        if quoted:
            lines[-1] += c
            quoted, escaped = escaped or c != '"', not escaped and c == "\\"
            continue
        if c in "}]":
            depth -= 1
            if lines[-1].strip():
                lines.append("")
            lines[-1] = " " * depth
        if c == " " and lines[-1].strip() == "":
            continue
        lines[-1] += c
        quoted = c == '"'
        if c in "{[":
            depth += 1
        if c in "{[,":
            lines.append(" " * depth)
    return "\n".join(lines)


def lines_of(output, data):
    """An output's lines as shown: a JSON answer laid out one value a line, so that a diff points
    at the value that moved (the comparison itself is of the bytes)."""
    text = data.decode("utf-8", errors="replace")
    out = standard_output(data).decode("utf-8", errors="replace")
    if output == "json" and out.startswith("{"):
        text = text.replace(out, laid_out(out), 1)
    return text.splitlines(keepends=True)


def shown(lines):
    text = "".join(lines[:SHOWN_LINES])
    if len(lines) > SHOWN_LINES:
        text += f"... ({len(lines) - SHOWN_LINES} more lines)\n"
    return text if text.endswith("\n") or not text else text + "\n"


def show_difference(output, data, expected, kept, saved):
    """What the log says of one output that differs from its record."""
    if expected is None:
        print(f"-- {output}: written now, not before (whole output in {saved}):")
        sys.stdout.write(shown(lines_of(output, data)))
    elif kept.exists():
        print(f"-- {output} differs from full/{kept.name} (whole output in {saved}):")
        sys.stdout.write(shown(list(difflib.unified_diff(
            lines_of(output, kept.read_bytes()), lines_of(output, data),
            f"recorded {kept.name}", f"actual {saved.name}"))
            or ["(the same lines as laid out here: the bytes differ in spaces)\n"]))
    else:
        print(f"-- {output} differs from its digest; whole output in {saved}:")
        sys.stdout.write(shown(lines_of(output, data)))


def check(program, jobs, every, actual_folder):
    tasks_recorded, recorded = read_digests()
    tasks = read_tasks()
    if tasks_recorded != tasks_digest() or set(recorded) != {n for n, _, _ in tasks}:
        sys.exit("tasks.txt is not the list digests.txt was recorded for: record anew "
                 "(golden.py --record) after changing it")
    # A kept output must be what its digest says, or its diff would show the wrong change.
    bad = [path.name for path in sorted(FULL.iterdir())
           if recorded[int(path.name[:4])].get(path.name[5:]) != digest(path.read_bytes())]
    if bad:
        sys.exit("kept whole outputs that digests.txt does not record so: full/" +
                 ", full/".join(bad) + " (only golden.py --record writes them)")
    chosen = [t for t in tasks if t[1] == "set" or t[0] % every == 0]
    found = run_all(program, chosen, jobs)
    failures = 0
    for n, form, args in chosen:
        expected = recorded[n]
        differing = [o for o, data in found[n].items() if expected.get(o) != digest(data)]
        gone = sorted(expected.keys() - found[n].keys())
        if not differing and not gone:
            continue
        failures += 1
        if failures > SHOWN_TASKS:
            print(f"== {task_line(n, form, args)}: " +
                  ", ".join(differing + [f"{o} (no longer written)" for o in gone]) + " differ")
        else:
            print(f"== {task_line(n, form, args)}")
            for output in gone:
                print(f"-- {output}: no longer written")
        for output in differing:
            saved = actual_folder / f"{n:04}.{output}"
            actual_folder.mkdir(parents=True, exist_ok=True)
            saved.write_bytes(found[n][output])
            if failures <= SHOWN_TASKS:
                show_difference(output, found[n][output], expected.get(output),
                                full_name(n, output), saved)
    print(f"{len(chosen)} tasks run, {sum(len(f) for f in found.values())} outputs compared: "
          + (f"{failures} tasks differ, the first {min(failures, SHOWN_TASKS)} shown; the "
             f"outputs that differ are in {actual_folder}" if failures else "all as recorded"))
    if failures:
        print("An intended change of an output is recorded anew with "
              "`python3 tests/golden/golden.py build/plandor-rez --record`, and its commit says so.")
        sys.exit(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the built plandor-rez")
    parser.add_argument("--record", action="store_true", help="write the outputs anew")
    parser.add_argument("--every", type=int, default=1, metavar="N",
                        help="only every N-th task (and the sets), for slow builds")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--actual", type=Path, default=Path("golden-actual"),
                        help="where the outputs that differ are written (default ./golden-actual)")
    options = parser.parse_args()
    program = str(Path(options.program).resolve())
    if options.record:
        record(program, options.jobs)
    else:
        shutil.rmtree(options.actual, ignore_errors=True)
        check(program, options.jobs, options.every, options.actual.resolve())


if __name__ == "__main__":
    main()
