#!/usr/bin/env python3
"""Writes tasks.txt: the seeded cube tasks whose outputs golden.py keeps, one a line.

Each line is a form, a tab and the arguments of plandor-rez as a shell would take them. The same
seed gives the same file; a changed list needs its outputs recorded anew (golden.py --record).
"""

import argparse
import random
import shlex
from fractions import Fraction
from pathlib import Path

SEED = 32
# The class sets, after the thousand tasks: each under 2 s in the dev build. A set's file is
# named by the task, and golden.py keeps whatever a run writes.
SETS = [
    "--set 10 --seed 7 --json",
    "--set 8 --level 2 --groups 2 --seed 3 --tikz sada.tex",
    "--set 6 --level 3 --seed 11 --json",
]

# The cube's labels in a frame of its own (edge 1, A at the origin, E above A): only incidence is
# computed here, which every frame of the cube keeps.
VERTEX = {
    "A": (0, 0, 0), "B": (1, 0, 0), "C": (1, 1, 0), "D": (0, 1, 0),
    "E": (0, 0, 1), "F": (1, 0, 1), "G": (1, 1, 1), "H": (0, 1, 1),
}
EDGES = ["AB", "BC", "CD", "DA", "EF", "FG", "GH", "HE", "AE", "BF", "CG", "DH"]
FACES = ["ABCD", "EFGH", "ABFE", "BCGF", "CDHG", "DAEH"]
FACE_DIAGONALS = ["AC", "BD", "EG", "FH", "AF", "BE", "BG", "CF", "CH", "DG", "AH", "DE"]
SPACE_DIAGONALS = ["AG", "BH", "CE", "DF"]
LINES = EDGES + FACE_DIAGONALS + SPACE_DIAGONALS
NAMES = ["K", "L", "M", "N", "P", "Q", "R", "S", "T", "U", "X", "Y", "Z", "P1", "P12", "Q2"]
# Numbers along a line or in a face's plane, as a textbook writes them.
ALONG = ["1/2", "1/3", "2/3", "1/4", "3/4", "3/2", "2", "-1/2", "-1", "5/4", "0.25", "0,75",
         "-3/2", "4/3", "1/5", "0"]
# Numbers between 0 and 1.
INSIDE = ["1/2", "1/3", "2/3", "1/4", "3/4", "0.5", "1/5"]


def sub(p, q):
    return tuple(a - b for a, b in zip(p, q))


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def dot(u, v):
    return sum(a * b for a, b in zip(u, v))


def number(text):
    return Fraction(text.replace(",", "."))


def written_fraction(t):
    return str(t.numerator) if t.denominator == 1 else f"{t.numerator}/{t.denominator}"


def face_written(rng, face):
    """The face's letters going round it, from any of them, either way."""
    turn = rng.randrange(4)
    letters = face[turn:] + face[:turn]
    return letters if rng.random() < 0.5 else letters[0] + letters[:0:-1]


def line_written(rng, line):
    return line if rng.random() < 0.7 else line[::-1]


def position(place):
    """Where a place lies in the frame above, or None for a form not computed here."""
    if place.startswith("["):
        return None
    letters, _, rest = place.partition("@")
    letters, _, ratio = letters.partition(":")
    points = [VERTEX[c] for c in letters.upper()]
    if len(points) == 8:
        return (Fraction(1, 2),) * 3
    if len(points) == 1:
        return points[0]
    if len(points) == 4:
        s, t = (Fraction(1, 2), Fraction(1, 2)) if not rest else map(number, rest.split(";"))
        b, d = sub(points[1], points[0]), sub(points[3], points[0])
        return tuple(p + s * u + t * v for p, u, v in zip(points[0], b, d))
    if ratio:
        m, n = map(int, ratio.split(":"))
        t = Fraction(m, m + n)
    else:
        t = number(rest) if rest else Fraction(1, 2)
    return tuple(p + t * (q - p) for p, q in zip(*points))


def collinear(points):
    return cross(sub(points[1], points[0]), sub(points[2], points[0])) == (0, 0, 0)


def random_place(rng, kinds):
    kind = rng.choice(kinds)
    if kind == "vertex":
        return rng.choice("ABCDEFGH")
    if kind == "midpoint":
        return line_written(rng, rng.choice(EDGES))
    if kind == "ratio":
        m, n = rng.choice([(1, 2), (2, 1), (1, 3), (3, 1), (2, 3), (3, 2), (1, 1), (1, 4), (0, 1)])
        return f"{line_written(rng, rng.choice(EDGES))}:{m}:{n}"
    if kind == "edge-line":
        return f"{line_written(rng, rng.choice(EDGES))}@{rng.choice(ALONG)}"
    if kind == "face-centre":
        return face_written(rng, rng.choice(FACES))
    if kind == "face-point":
        return f"{face_written(rng, rng.choice(FACES))}@{rng.choice(ALONG)};{rng.choice(ALONG)}"
    if kind == "diagonal":
        line = line_written(rng, rng.choice(FACE_DIAGONALS + SPACE_DIAGONALS))
        form = rng.randrange(3)
        if form == 0:
            return line
        if form == 1:
            return f"{line}:{rng.randint(1, 3)}:{rng.randint(1, 3)}"
        return f"{line}@{rng.choice(ALONG)}"
    if kind == "centre":
        return "ABCDEFGH"
    if kind == "coordinates":
        return "[" + ";".join(rng.choice(["-2", "-1", "0", "1", "2", "1/2", "-3/2", "3"])
                              for _ in range(3)) + "]"
    raise ValueError(kind)


PLACE_KINDS = ["vertex", "midpoint", "ratio", "ratio", "edge-line", "face-centre", "face-point",
               "diagonal", "centre", "coordinates"]


def points_of(rng, places):
    names = rng.sample(NAMES[:3], 3) if rng.random() < 0.7 else rng.sample(NAMES, 3)
    return [f"{name}={place}" for name, place in zip(names, places)]


def three_places(rng, kinds):
    """Three different places, not on one line (as far as where they lie is known here)."""
    while True:
        places = [random_place(rng, kinds) for _ in range(3)]
        known = [position(p) for p in places]
        if len(set(places)) == 3 and (None in known or not collinear(known)):
            return places


def on_plane(normal, offset):
    """Every place on a line of the cube (edge, diagonal) that lies in the plane, as a textbook
    writes it: a vertex, a midpoint, a ratio within the segment, else a point of its line."""
    places = []
    for line in LINES:
        p, q = VERTEX[line[0]], VERTEX[line[1]]
        across = dot(normal, sub(q, p))
        if across == 0:
            continue
        t = Fraction(offset - dot(normal, p), across)
        if t in (0, 1):
            places.append(line[0] if t == 0 else line[1])
        elif t == Fraction(1, 2):
            places.append(line)
        elif 0 < t < 1:
            r = t / (1 - t)
            places.append(f"{line}:{r.numerator}:{r.denominator}")
        else:
            places.append(f"{line}@{written_fraction(t)}")
    return sorted(set(places))


def places_on_plane(rng, normal, offset):
    candidates = on_plane(normal, offset)
    while True:
        places = rng.sample(candidates, 3)
        if not collinear([position(p) for p in places]):
            return places


def special_plane(rng, kind):
    """A plane of the kind (one that misses the cube, touches a vertex or an edge, holds a face)
    as a normal and an offset in the frame above, where the cube is [0, 1]³."""
    signs = [rng.choice([-1, 1]) for _ in range(3)]
    sizes = [rng.randint(1, 3) for _ in range(3)]
    if kind == "touch-edge":
        sizes[rng.randrange(3)] = 0
    elif kind == "face":
        kept = rng.randrange(3)
        sizes = [1 if i == kept else 0 for i in range(3)]
    normal = tuple(s * n for s, n in zip(signs, sizes))
    # The largest and smallest value on the cube's vertices.
    high = max(dot(normal, v) for v in VERTEX.values())
    low = min(dot(normal, v) for v in VERTEX.values())
    if kind == "miss":
        offset = high + Fraction(rng.randint(1, 4), rng.choice([1, 2, 3]))
    else:
        offset = high
    if rng.random() < 0.5:
        offset = low - (offset - high)
    return normal, offset


def integer_points(rng, normal, offset, edge, from_a):
    """Three integer points of the plane normal·x = offset in the frame above, given as nine
    numbers on a cube of the edge (even, centred, or from A), none three on a line."""
    half = 0 if from_a else edge // 2
    # x in the frame above is (X + half) / edge in the command's coordinates, so the plane is
    # normal·X = offset·edge − half·Σnormal.
    target = offset * edge - half * sum(normal)
    solved = next(i for i in range(3) if abs(normal[i]) == 1)
    others = [i for i in range(3) if i != solved]
    while True:
        points = []
        for _ in range(3):
            point = [0, 0, 0]
            for i in others:
                point[i] = rng.randint(-edge, edge)
            rest = target - sum(normal[i] * point[i] for i in others)
            point[solved] = rest * normal[solved]
            points.append(tuple(point))
        if all(p[solved].denominator == 1 for p in points) and not collinear(points):
            return [str(int(c)) for p in points for c in p]


def special(rng, kind):
    while True:
        normal, offset = special_plane(rng, kind)
        if rng.random() < 0.5:
            return points_of(rng, places_on_plane(rng, normal, offset))
        if any(abs(n) == 1 for n in normal) and offset.denominator in (1, 2):
            edge = rng.choice([4, 4, 6, 8])
            at_a = rng.random() < 0.25
            numbers = integer_points(rng, normal, offset, edge, at_a)
            return numbers + ([] if edge == 4 else ["--cube", str(edge)]) + \
                (["--origin", "A"] if at_a else [])


def no_plane(rng):
    if rng.random() < 0.5:
        line = rng.choice(LINES)
        ts = rng.sample(["0", "1/2", "1/3", "2", "-1", "3/4"], 3)
        places = [f"{line}@{t}" for t in ts]
        if rng.random() < 0.3:
            places[0] = places[1]
        return points_of(rng, places)
    p = [rng.randint(-2, 2) for _ in range(3)]
    d = [rng.randint(-2, 2) for _ in range(3)]
    s, t = rng.sample([-1, 0, 1, 2], 2)
    if rng.random() < 0.3:
        t = s
    points = [p, [a + s * b for a, b in zip(p, d)], [a + t * b for a, b in zip(p, d)]]
    rng.shuffle(points)
    return [str(c) for q in points for c in q]


def nine_numbers(rng, edge=4, from_a=False):
    low, high = (0, edge) if from_a else (-edge // 2, edge // 2)
    numbers = [rng.randint(low - 1, high + 1) if rng.random() < 0.2 else rng.randint(low, high)
               for _ in range(9)]
    written = []
    for n in numbers:
        style = rng.random()
        if style < 0.03 and n >= 0:
            written.append(f"${n:X}")
        elif style < 0.05 and n >= 0:
            written.append(f"0x{n:x}")
        elif style < 0.07 and n > 0:
            written.append(f"+{n}")
        else:
            written.append(str(n))
    return written


def edges_with_ratios(rng):
    edges = rng.sample(EDGES, 3)
    places = []
    for edge in edges:
        form = rng.random()
        edge = line_written(rng, edge)
        if form < 0.3:
            places.append(edge)
        else:
            m, n = rng.choice([(1, 2), (2, 1), (1, 3), (3, 1), (2, 3), (3, 2), (1, 1), (3, 4)])
            places.append(f"{edge}:{m}:{n}")
    return points_of(rng, places)


def spelled(rng):
    """One task written as the window's task line or a pupil types it."""
    points = mixed(rng)
    style = rng.randrange(6)
    if style == 0:
        return [p.lower() for p in points]
    if style == 1:
        return [", ".join(points)]
    if style == 2:
        return [";".join(points)]
    if style == 3:
        return [" ".join(points) + rng.choice([" kocka=6", " hrana=8", " kocka=a", " pociatok=A",
                                               " počiatok=A kocka=6"])]
    if style == 4:
        coordinates = f"[{rng.randint(-2, 2)}; −{rng.randint(1, 2)}; {rng.choice(INSIDE)}]"
        return points[:2] + [points[2].split("=")[0] + "=" + coordinates]
    return [p.lower() if rng.random() < 0.5 else p for p in points] + ["kocka=" + rng.choice(
        ["4", "6", "10/2", "12"])]


# Wrong arguments: each is refused with its one-line reason and exit status 2.
BAD = [
    [], ["1", "2", "3"], ["1", "2", "3", "4", "5", "6", "7", "8"],
    ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"], ["1", "2", "x", "4", "5", "6", "7", "8", "9"],
    ["1,5", "0", "0", "0", "1", "0", "0", "0", "1"], ["2147483648", "0", "0", "0", "1", "0", "0", "0", "1"],
    ["K=AX", "L=BF", "M=CG"], ["K=AE:1", "L=BF", "M=CG"], ["K=AE:0:0", "L=BF", "M=CG"],
    ["K=AE@", "L=BF", "M=CG"], ["K=AE@x", "L=BF", "M=CG"], ["K=AE@1/0", "L=BF", "M=CG"],
    ["K=ABCD:1:2", "L=BF", "M=CG"], ["K=ACBD", "L=BF", "M=CG"], ["K=ABCG", "L=BF", "M=CG"],
    ["K=AA", "L=BF", "M=CG"], ["K=[1;2]", "L=BF", "M=CG"], ["K=[1;2;3", "L=BF", "M=CG"],
    ["K=ABFE@1/2", "L=BF", "M=CG"], ["K=A:1:2", "L=BF", "M=CG"], ["K=ABCDEFGH@1", "L=BF", "M=CG"],
    ["A=AE", "L=BF", "M=CG"], ["k1x=AE", "L=BF", "M=CG"], ["=AE", "L=BF", "M=CG"],
    ["K=", "L=BF", "M=CG"], ["K=AE", "K=BF", "M=CG"], ["K=AE", "L=BF"],
    ["K=AE", "L=BF", "M=CG", "N=DH"], ["K=AE", "1", "2", "3", "4", "5", "6"],
    ["K=AE", "L=BF", "M=CG", "--foo"], ["K=AE", "L=BF", "M=CG", "--cube"],
    ["K=AE", "L=BF", "M=CG", "--cube", "abc"], ["K=AE", "L=BF", "M=CG", "--cube", "0"],
    ["K=AE", "L=BF", "M=CG", "kocka=6", "--cube", "6"], ["K=AE L=BF M=CG kocka=6 hrana=6"],
    ["K=AE", "L=BF", "M=CG", "--origin", "B"], ["K=AE", "L=BF", "M=CG", "pociatok=A", "--origin", "A"],
    ["K=AE, L=BF, M=CG, --json"], ["K=AE", "L=BF", "M=CG", "--solution"],
    ["K=AE", "L=BF", "M=CG", "--svg", "x.svg", "--tikz", "x.svg"],
    ["K=AE", "L=BF", "M=CG", "--dpi", "300"], ["K=AE", "L=BF", "M=CG", "--level", "2"],
    ["--set", "0", "--json"], ["--set", "201", "--json"], ["--set", "5"],
    ["--set", "5", "--level", "4", "--json"], ["--set", "5", "--groups", "7", "--json"],
    ["--set", "5", "--seed", "-1", "--json"], ["--set", "5", "K=AE", "--json"],
]


def mixed(rng):
    return points_of(rng, three_places(rng, PLACE_KINDS))


def inside(rng):
    """Points inside the cube: on its diagonals, at its centre."""
    if rng.random() < 0.5:
        return points_of(rng, three_places(rng, ["centre", "diagonal", "ratio"]))
    return points_of(rng, [
        f"{rng.choice(SPACE_DIAGONALS)}:{rng.randint(1, 3)}:{rng.randint(1, 3)}",
        random_place(rng, ["ratio", "midpoint"]), random_place(rng, ["face-point"])])


def lettered(rng):
    """An edge named by a letter, the nine numbers then read on the cube of size 1."""
    if rng.random() < 0.8:
        return mixed(rng) + ["--cube", rng.choice("aabx")]
    return [rng.choice(["0", "1", "-1"]) for _ in range(9)] + ["--cube", "a"]


def sized(rng):
    """The edge as a number, a whole fraction or decimal, negative or 0 for nine numbers."""
    if rng.random() < 0.6:
        return mixed(rng) + ["--cube", rng.choice(["6", "8/2", "10/2", "6,0", "12", "2", "5.0",
                                                   "1", "3"])]
    if rng.random() < 0.9:
        return nine_numbers(rng, 6) + ["--cube", rng.choice(["6", "12/2", "-6", "6.0"])]
    return nine_numbers(rng) + ["--cube", "0"]


def from_a(rng):
    if rng.random() < 0.5:
        return nine_numbers(rng, 4, True) + ["--origin", "A"]
    return mixed(rng) + ["--origin", rng.choice(["A", "a", "stred"])]


def forms(rng):
    """Each form, how many of the thousand tasks take it (None: those left) and how one is
    made."""
    return [
        ("places", None, lambda: mixed(rng)),
        ("edges", 120, lambda: edges_with_ratios(rng)),
        ("numbers", 110, lambda: nine_numbers(rng)),
        ("coordinates", 40, lambda: points_of(rng, three_places(rng, ["coordinates"]))),
        ("lines", 60, lambda: points_of(rng, three_places(rng, ["edge-line", "face-point",
                                                                "diagonal", "ratio"]))),
        ("inside", 40, lambda: inside(rng)),
        ("letter", 40, lambda: lettered(rng)),
        ("cube", 50, lambda: sized(rng)),
        ("origin", 40, lambda: from_a(rng)),
        ("miss", 20, lambda: special(rng, "miss")),
        ("touch-vertex", 20, lambda: special(rng, "touch-vertex")),
        ("touch-edge", 20, lambda: special(rng, "touch-edge")),
        ("face", 20, lambda: special(rng, "face")),
        ("no-plane", 30, lambda: no_plane(rng)),
        ("spelling", 60, lambda: spelled(rng)),
        ("bad", len(BAD), None),
    ]


def tasks():
    rng = random.Random(SEED)
    made = []
    table = forms(rng)
    # Textbook tasks of mixed places fill the thousand.
    rest = 1000 - sum(count for _, count, _ in table if count is not None)
    for form, count, make in table:
        count = rest if count is None else count
        if make is None:
            made += [(form, args) for args in BAD]
            continue
        seen = set()
        while len(seen) < count:
            args = make()
            if tuple(args) not in seen:
                seen.add(tuple(args))
                made.append((form, args))
    assert len(made) == 1000, len(made)
    return made + [("set", s.split()) for s in SETS]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).with_name("tasks.txt"))
    out = parser.parse_args().out
    out.write_text("".join(f"{form}\t{shlex.join(args)}\n" for form, args in tasks()),
                   encoding="utf-8")


if __name__ == "__main__":
    main()
