// The WebAssembly core's time for a task against the native core's, as a ratio measured in the
// same run: the tests' seeded tasks, each answered in process (node's plandor_answer against
// web_core_benchmark). With a second native benchmark (built with PLANDOR_EXACT=boost) also
// Boost's exact numbers against GMP's.
// Usage: node web-core.js CORE.js WEB_CORE_BENCHMARK [BOOST_WEB_CORE_BENCHMARK] [COUNT] [ROUNDS]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Tasks } = require('../tests/web/SameAsNative.js');

const [corePath, nativePath, ...rest] = process.argv.slice(2);
const boostPath = rest.length > 0 && Number.isNaN(Number(rest[0])) ? rest.shift() : null;
const [countText = '300', roundsText = '7'] = rest;
if (!corePath || !nativePath) {
    console.error('Usage: node web-core.js CORE.js WEB_CORE_BENCHMARK [BOOST_BENCHMARK] [COUNT] [ROUNDS]');
    process.exit(2);
}
const tasks = Tasks(Number(countText), 24).map((words) => words.join(' '));
const rounds = Number(roundsText);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plandor-web-')), 'tasks.txt');
fs.writeFileSync(file, tasks.join('\n') + '\n');
const native = (program) =>
    Number(execFileSync(program, [file, String(rounds)], { encoding: 'utf8' }).split(' ')[0]);

require(path.resolve(corePath))().then((core) => {
    const answer = core.cwrap('plandor_answer', 'string', ['string']);
    const perTask = [];
    let bytes = 0;
    for (let round = 0; round < rounds; ++round) {
        const start = process.hrtime.bigint();
        for (const words of tasks) bytes += answer(words).length;
        perTask.push(Number(process.hrtime.bigint() - start) / 1000 / tasks.length);
    }
    const wasm = median(perTask);
    const gmp = native(nativePath);
    console.log(`${tasks.length} tasks, median of ${rounds} rounds (${bytes} characters)`);
    console.log(`native core (GMP): ${gmp.toFixed(1)} µs per task`);
    console.log(`wasm core (Boost): ${wasm.toFixed(1)} µs per task, ${(wasm / gmp).toFixed(2)}× native`);
    if (boostPath) {
        const boost = native(boostPath);
        console.log(`native core (Boost): ${boost.toFixed(1)} µs per task, ${(boost / gmp).toFixed(2)}× GMP;` +
                    ` wasm ${(wasm / boost).toFixed(2)}× native Boost`);
    }
    fs.rmSync(path.dirname(file), { recursive: true });
});
