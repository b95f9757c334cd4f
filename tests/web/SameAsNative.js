// The WebAssembly core against the native command: for a seeded random set of tasks (textbook
// places, coordinates, a cube of edge a, degenerate planes, bad words) plandor_answer must give
// byte for byte what `plandor-rez --json` prints, or its error message; and plandor_figure's
// TikZ what `--tikz /dev/stdout` writes, but for where labels go: a label takes the cheapest of
// places found with sin and cos, and where two places cost the same the browser's C library
// and the desktop's may round them apart, so those lines are counted, not compared.
// Usage: node SameAsNative.js CORE.js PLANDOR-REZ [COUNT] [SEED]
'use strict';
const { spawnSync } = require('child_process');
const path = require('path');


// mulberry32: the same tasks for the same seed, on every machine.
function Random(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const int = (from, to) => from + Math.floor(next() * (to - from + 1));
    const pick = (list) => list[int(0, list.length - 1)];
    return { int, pick };
}

const kEdges = ['AB', 'BC', 'CD', 'AD', 'EF', 'FG', 'GH', 'EH', 'AE', 'BF', 'CG', 'DH',
                'BA', 'EA', 'HG'];
const kFaces = ['ABCD', 'EFGH', 'ABFE', 'BCGF', 'CDHG', 'ADHE', 'HEFG'];

function Place(r) {
    switch (r.int(0, 6)) {
    case 0: return r.pick('ABCDEFGH');
    case 1: return r.pick(kEdges);
    case 2: return `${r.pick(kEdges)}:${r.int(0, 5)}:${r.int(1, 5)}`;
    case 3: return `${r.pick(kEdges)}@${r.pick(['-', ''])}${r.int(0, 7)}/${r.int(1, 4)}`;
    case 4: return r.pick(kFaces);
    case 5: return `${r.pick(kFaces)}@${r.int(0, 4)}/4;${r.pick(['0,5', '1/3', '-1', '2'])}`;
    default: return `[${r.int(-3, 3)};${r.int(-3, 3)};${r.int(-6, 6)}/2]`;
    }
}

function Cube(r) {
    return r.pick([[], [], ['--cube', String(r.int(1, 24))], ['--cube', 'a'], ['--cube', 'b'],
                   ['--cube', '0'], ['--cube', '-6']]);
}

// Tasks of each kind, as the command's words.
function Tasks(count, seed) {
    const r = Random(seed);
    const names = ['K', 'L', 'M'];
    const textbook = () => [...names.map((n) => `${n}=${Place(r)}`), ...Cube(r)];
    const coordinate = () => Array.from({ length: 9 }, () => String(r.int(-3, 3)));
    const fixed = [
        ['K=AE', 'L=BF:1:2', 'M=GH', '--cube', '12'],
        ['K=AE', 'L=BF:1:2', 'M=GH', '--cube', 'a'],
        ['2', '-2', '0', '0', '2', '-2', '-2', '0', '2'],
        ['K=A', 'L=A', 'M=G'],                                // coincident points
        ['K=A', 'L=G', 'M=[0;0;0]'],                          // collinear
        ['0', '0', '9', '1', '0', '9', '0', '1', '9'],        // the plane misses the cube
        ['K=A', 'L=[-4;-2;0]', 'M=[-2;-4;0]'],                // touches a vertex
        ['K=A', 'L=B', 'M=AB@-1'],                            // three on one edge's line
        ['K=A', 'L=B', 'M=[0;-4;4]'],                         // touches an edge
        ['K=A', 'L=B', 'M=C'],                                // a face
        ['K=AE', 'L=BF', 'M=CG', 'N=DH'],                     // bad: four points
        ['K=AX', 'L=BF', 'M=CG'],                             // bad: no such edge
        ['K=AE:0:0', 'L=BF', 'M=CG'],                         // bad: ratio 0 : 0
        ['1', '2', '3'],                                      // bad: too few numbers
        ['K=AE', 'L=BF', 'M=CG', '--cube', 'ab'],             // bad: cube
        ['K=AE@1/0', 'L=BF', 'M=CG'],                         // bad: denominator 0
        ['1', '2', 'x', '0', '0', '0', '1', '1', '1'],        // bad: a number
        [],                                                   // nothing
    ];
    const tasks = [...fixed];
    while (tasks.length < count) {
        const kind = r.int(0, 9);
        if (kind < 5) tasks.push(textbook());
        else if (kind < 8) tasks.push(coordinate());
        else {
            // A point repeated, or a point on another's edge line: degenerate planes.
            const t = textbook();
            t[2] = `M=${t[r.int(0, 1)].slice(2)}`;
            tasks.push(t);
        }
    }
    return tasks;
}

// What the command prints for the words: its JSON, or its error in the core's error form.
function Native(words, extra) {
    const run = spawnSync(rezPath, [...words, ...extra], { encoding: 'utf8' });
    if (run.status === 2) {
        const line = run.stderr.split('\n')[0];
        const prefix = 'plandor-rez: ';
        return { text: `{"error": ${JSON.stringify(line.slice(prefix.length))}}`, status: 2 };
    }
    return { text: run.stdout, status: run.status };
}

// The benchmark takes the same tasks.
module.exports = { Tasks };
if (require.main !== module) return;

const [corePath, rezPath, countText = '300', seedText = '24'] = process.argv.slice(2);
if (!corePath || !rezPath) {
    console.error('Usage: node SameAsNative.js CORE.js PLANDOR-REZ [COUNT] [SEED]');
    process.exit(2);
}

require(path.resolve(corePath))().then((core) => {
    const answer = core.cwrap('plandor_answer', 'string', ['string']);
    const figure = core.cwrap('plandor_figure', 'string', ['string', 'string', 'number', 'number']);
    const tasks = Tasks(Number(countText), Number(seedText));
    let failed = 0, figures = 0, labelsApart = 0;
    const isLabel = (line) => line.startsWith('\\node[tag');
    const drawing = (tikz) => tikz.split('\n').filter((line) => !isLabel(line)).join('\n');
    const differ = (what, words, expected, got) => {
        failed += 1;
        console.log(`DIFFERS ${what}: ${words.join(' ')}\n  native: ${expected}\n  wasm:   ${got}`);
    };
    for (const words of tasks) {
        const native = Native(words, ['--json']);
        // The core marks the wrong part of the words for the page's field; the command has none.
        const wasm = answer(words.join(' ')).replace(/, "span": \[\d+, \d+\]\}$/, '}');
        if (wasm !== native.text) differ('answer', words, native.text, wasm);
        if (native.status !== 0) continue;
        for (const solution of [0, 1]) {
            figures += 1;
            const tikz = Native(words, ['--tikz', '/dev/stdout', ...(solution ? ['--solution'] : [])]).text;
            const wasmTikz = figure(words.join(' '), 'tikz', solution, -1);
            if (drawing(wasmTikz) !== drawing(tikz))
                differ(`tikz ${solution}`, words, tikz, wasmTikz);
            else if (wasmTikz !== tikz)
                labelsApart += 1;
        }
    }
    console.log(`${tasks.length} tasks and ${figures} figures, ${failed} differ; ` +
                `${labelsApart} figures place a label apart`);
    process.exit(failed === 0 ? 0 : 1);
});
