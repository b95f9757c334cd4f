// The one-file page in Chromium headless: opening it to its first drawn frame, against a blank
// page's first frame measured in the same run (the floor), a typed task to its frame, and one
// drawing of the orbiting 3D view.
// node bench/page.mjs [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, pageUrl, waitReady } from '../web/test/chromium.mjs';

const runs = Number(process.argv[2] || 9);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const floorFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plandor-bench-')), 'blank.html');
fs.writeFileSync(floorFile, '<!DOCTYPE html><body><script>requestAnimationFrame(() => {' +
  'window.plandorFirstFrame = performance.now(); document.body.dataset.ready = "1"; });</script>');

const browser = await launch();
async function firstFrame(url) {
  const page = await openPage(browser, { width: 1920, height: 1080 });
  await page.goto(url);
  await waitReady(page);
  const ms = await page.evaluate(() => window.plandorFirstFrame);
  return { page, ms };
}

const open = [];
const floor = [];
for (let i = 0; i < runs; i++) {
  const a = await firstFrame(pageUrl);
  open.push(a.ms);
  await a.page.close();
  const b = await firstFrame(pathToFileURL(floorFile).href);
  floor.push(b.ms);
  await b.page.close();
}

// a typed task: the core's answer, the panel and the drawing, then the frame that shows them
const { page } = await firstFrame(pageUrl);
const typed = await page.evaluate(async (n) => {
  const tasks = ['K=AB L=AD M=CG:2:1', 'K=AE L=BF:1:2 M=GH', '2 -2 0 0 2 -2 -2 0 2'];
  // the floor: from one frame to the next with nothing to do
  const idle = [];
  for (let i = 0; i < n; i++) {
    await new Promise((r) => requestAnimationFrame(() => r()));
    const t0 = performance.now();
    await new Promise((r) => requestAnimationFrame(() => r()));
    idle.push(performance.now() - t0);
  }
  const work = [];
  const frame = [];
  for (let i = 0; i < n; i++) {
    document.getElementById('task').value = tasks[i % tasks.length];
    await new Promise((r) => requestAnimationFrame(() => r()));
    const t0 = performance.now();
    document.getElementById('task-form').requestSubmit();
    work.push(performance.now() - t0);
    await new Promise((r) => requestAnimationFrame(() => r()));
    frame.push(performance.now() - t0);
  }
  // the core's share: its answer alone, and the worksheet figure
  const core = window.plandorState.core;
  const answer = [];
  const figure = [];
  for (let i = 0; i < n; i++) {
    const words = tasks[i % tasks.length] + ' --cube 4';
    let t0 = performance.now();
    core.answer(words);
    answer.push(performance.now() - t0);
    t0 = performance.now();
    core.figure(words, 'tikz', 1, -1);
    figure.push(performance.now() - t0);
  }
  // one step of orbiting the 3D view: the whole scene drawn again on the canvas
  document.getElementById('view-3d').click();
  const view = document.getElementById('view');
  const orbit = [];
  for (let i = 0; i < n; i++) {
    const t0 = performance.now();
    view.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true }));
    orbit.push(performance.now() - t0);
  }
  return { work, frame, orbit, answer, figure, idle };
}, runs * 3);
await browser.close();

const f = (x) => x.toFixed(1);
console.log(`runs: ${runs}`);
console.log(`open to first frame: ${f(median(open))} ms (blank page ${f(median(floor))} ms, ratio ${(median(open) / median(floor)).toFixed(2)})`);
console.log(`typed task, answer and drawing: ${f(median(typed.work))} ms; to its frame: ${f(median(typed.frame))} ms (an idle frame to the next: ${f(median(typed.idle))} ms, ratio ${(median(typed.frame) / median(typed.idle)).toFixed(2)})`);
console.log(`of which the core's answer: ${median(typed.answer).toFixed(2)} ms; a whole figure from the core: ${median(typed.figure).toFixed(2)} ms`);
console.log(`orbiting the 3D view, one drawing: ${median(typed.orbit).toFixed(2)} ms`);
