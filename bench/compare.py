#!/usr/bin/env python3
"""Sets task_benchmark's figures of one build beside another's, or beside the figures kept from
an earlier run: each task's section, construction and answer as a ratio, the median of several
runs, and the page's size. Two builds run in turn in one run, each first every other time, so
that a shared machine's load weighs on both alike; against kept figures, each time is first
taken as a ratio to the floor of its own run. A stage whose time per task (the geometric mean
of its tasks' ratios) or a page over the limit fails (exit 1); single tasks over it are named,
since one task's ratio moves by some 5 % between two builds of the same code."""
import argparse
import json
import math
import os
import re
import statistics
import subprocess
import sys

STAGES = ['section', 'construction', 'answer']
# What Google Benchmark adds to a name: the run's length, or its repetition.
SUFFIX = re.compile(r'/(?:min_time|iterations|repeats|real_time|manual_time)[:/].*$|'
                    r'/(?:real_time|manual_time)$')
MICROSECONDS = {'ns': 1e-3, 'us': 1.0, 'ms': 1e3, 's': 1e6}


def run(program, tasks):
    """{name: µs per iteration} and {name: label} of one run of the program."""
    env = dict(os.environ)
    env.pop('PLANDOR_BENCH_SMOKE', None)
    out = subprocess.run([program, tasks, '--benchmark_format=json'], env=env, check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    times, labels = {}, {}
    for b in json.loads(out)['benchmarks']:
        if b.get('run_type') == 'aggregate':
            continue
        name = SUFFIX.sub('', b['name'])
        times[name] = b['real_time'] * MICROSECONDS[b['time_unit']]
        labels[name] = b.get('label', '')
    return times, labels


def medians(runs):
    return {name: statistics.median(r[name] for r in runs) for name in runs[0]}


def task_numbers(times):
    return sorted({int(name.split('/')[1]) for name in times if name.count('/') == 1},
                  key=int)


def per_floor(times):
    return {name: t / times['floor'] for name, t in times.items() if name != 'floor'}


def geometric_mean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values))


def report(times, labels, ratios, limit, against):
    """Prints the table; returns the stages whose time per task is over the limit."""
    over, tasks_over = [], []
    width = max(len(labels.get('section/%d' % n, '')) for n in task_numbers(times))
    print('Each task\'s time in µs%s.' % (', and its ratio to ' + against if against else ''))
    print('%-*s  %s' % (width + 4, 'task',
                        ''.join('%-22s' % s for s in STAGES)))
    for n in task_numbers(times):
        cells = []
        for stage in STAGES:
            name = '%s/%d' % (stage, n)
            ratio = ratios.get(name)
            mark = ''
            if ratio is not None and ratio > limit:
                mark = ' over'
                tasks_over.append('%s ×%.2f' % (name, ratio))
            shown = '' if ratio is None else ' ×%.2f' % ratio
            cells.append('%-22s' % ('%9.1f%s%s' % (times[name], shown, mark)))
        print('%2d  %-*s  %s' % (n, width, labels['section/%d' % n], ''.join(cells)))
    if not ratios:
        return over
    means = []
    for stage in STAGES:
        values = [r for name, r in ratios.items() if name.startswith(stage + '/')]
        mean = geometric_mean(values) if values else None
        means.append('%-22s' % ('×%.2f, worst ×%.2f' % (mean, max(values)) if values else '-'))
        if mean is not None and mean > limit:
            over.append('%s ×%.2f per task' % (stage, mean))
    print('    %-*s  %s' % (width, 'geometric mean', ''.join(means)))
    if tasks_over:
        print('single tasks over ×%.2f (marked above): %s' % (limit, ', '.join(tasks_over)))
    return over


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--new', required=True, help='this build\'s task_benchmark')
    parser.add_argument('--old', help='the other build\'s task_benchmark')
    parser.add_argument('--baseline', help='the kept figures (JSON) to compare with')
    parser.add_argument('--keep', help='write this build\'s figures there instead')
    parser.add_argument('--tasks', required=True, help='the task list both builds time')
    parser.add_argument('--page', help='this build\'s plandor.html')
    parser.add_argument('--old-page', help='the other build\'s plandor.html')
    parser.add_argument('--rounds', type=int, default=5, help='runs of each build (5)')
    parser.add_argument('--limit', type=float, default=1.1, help='the largest ratio (1.1)')
    args = parser.parse_args()

    new_runs, old_runs, labels = [], [], {}
    for r in range(args.rounds):
        order = [(args.new, new_runs), (args.old, old_runs)]
        if r % 2:
            order.reverse()
        for program, runs in order:
            if program:
                times, labels_of_run = run(program, args.tasks)
                runs.append(times)
                if program == args.new:
                    labels = labels_of_run
        print('run %d of %d' % (r + 1, args.rounds), file=sys.stderr)
    new = medians(new_runs)
    page = os.path.getsize(args.page) if args.page else None

    if args.keep:
        kept = {
            'about': 'task_benchmark\'s median times (µs) over bench/tasks/typical.txt, each also '
                     'as a ratio to the floor of its own run, and the page\'s size in bytes; '
                     'written by scripts/bench-compare --keep',
            'tasks': {str(n): labels['section/%d' % n] for n in task_numbers(new)},
            'microseconds': {name: round(t, 3) for name, t in sorted(new.items())},
            'per_floor': {name: round(t, 5) for name, t in sorted(per_floor(new).items())},
            'page_bytes': page,
        }
        with open(args.keep, 'w', encoding='utf-8') as f:
            json.dump(kept, f, indent=1, ensure_ascii=False)
            f.write('\n')
        report(new, labels, {}, args.limit, None)
        print('kept in %s (floor %.1f µs%s)' % (args.keep, new['floor'],
                                               ', page %d bytes' % page if page else ''))
        return 0

    if args.old:
        old = medians(old_runs)
        ratios = {name: new[name] / old[name] for name in new if name in old and name != 'floor'}
        print('floor: %.1f µs here, ×%.2f of the other build\'s (near 1 when both ran alike)'
              % (new['floor'], new['floor'] / old['floor']))
        old_page = os.path.getsize(args.old_page) if args.old_page else None
        against = 'the other build\'s'
    else:
        with open(args.baseline, encoding='utf-8') as f:
            kept = json.load(f)
        ours = per_floor(new)
        ratios = {name: ours[name] / kept['per_floor'][name] for name in ours
                  if name in kept['per_floor']}
        changed = [n for n, line in kept['tasks'].items()
                   if labels.get('section/' + n) != line]
        if changed:
            print('the kept figures are of other tasks (%s): rewrite them with --keep'
                  % ', '.join(changed))
            return 1
        print('floor: %.1f µs here, %.1f µs when kept; each time below is a ratio to its floor'
              % (new['floor'], kept['microseconds']['floor']))
        old_page = kept.get('page_bytes')
        against = 'the kept, both over their floors'
    over = report(new, labels, ratios, args.limit, against)
    if page and old_page:
        ratio = page / old_page
        print('page: %d bytes, ×%.3f of %d' % (page, ratio, old_page))
        if ratio > args.limit:
            over.append('the page ×%.3f' % ratio)
    if over:
        print('over ×%.2f: %s' % (args.limit, '; '.join(over)))
        return 1
    print('section, construction and answer per task%s within ×%.2f'
          % (' and the page' if page and old_page else '', args.limit))
    return 0


if __name__ == '__main__':
    sys.exit(main())
