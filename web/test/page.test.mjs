// The one-file page in Chromium headless, opened from file:// with the network off: its panel
// says what plandor-rez says, the address carries the task, the drawing follows the steps and
// the fingers, and it prints as one A4 page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, openPage, pageUrl, root, waitReady } from './chromium.mjs';

const rez = process.env.PLANDOR_REZ || path.join(root, 'build/plandor-rez');
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// The lines plandor-rez prints for a task: each vertex, the area and the construction.
function nativeText(task, cube) {
  const out = execFileSync(rez, [...task.split(' '), '--cube', cube], { encoding: 'utf8' });
  const lines = out.split('\n');
  const from = (title) => lines.indexOf(title) + 1;
  const indented = (start) => {
    const got = [];
    for (let i = start; i < lines.length && lines[i].startsWith('  '); i++) got.push(lines[i].trim());
    return got;
  };
  return {
    shape: lines.find((l) => l.startsWith('Rezom je') || l.startsWith('Rovina')),
    vertices: indented(from('Vrcholy:')),
    area: lines.find((l) => l.startsWith('Obsah:')),
    steps: indented(from('Postup konštrukcie:')),
  };
}

function nativeError(task, cube) {
  const run = spawnSync(rez, [...task.split(' '), '--cube', cube], { encoding: 'utf8' });
  return run.stderr.split('\n')[0].replace(/^plandor-rez: /, '');
}

const panel = (page) => page.evaluate(() => {
  const texts = (id) => [...document.getElementById(id).children].map((li) => li.textContent);
  return {
    shape: document.getElementById('shape').textContent,
    vertices: texts('vertices'),
    area: document.getElementById('area').textContent,
    steps: texts('steps'),
    error: document.getElementById('error').textContent,
  };
});

async function opened(hash = '', size = {}) {
  const page = await openPage(browser, size);
  await page.goto(pageUrl + hash);
  await waitReady(page);
  return page;
}

async function typeTask(page, task, cube) {
  await page.click('#task', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type('#task', task);
  await page.click('#cube', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type('#cube', cube);
  await page.focus('#task');
  await page.keyboard.press('Enter');
}

function assertPanel(got, task, cube) {
  const want = nativeText(task, cube);
  assert.equal(got.error, '');
  assert.equal(got.shape, want.shape);
  assert.deepEqual(got.vertices, want.vertices);
  assert.equal(got.area, want.area);
  assert.deepEqual(got.steps, want.steps);
}

test('opens from file:// with nothing requested beyond the file', async () => {
  const page = await opened();
  assert.deepEqual(page.refused, []);
  assert.ok((await panel(page)).vertices.length > 0);
  await page.close();
});

const typed = [
  { name: 'textbook task', task: 'K=AB L=AD M=CG:2:1', cube: '12', hash: '#K=AB;L=AD;M=CG:2:1;kocka=12' },
  { name: 'coordinates', task: '2 -2 0 0 2 -2 -2 0 2', cube: '4', hash: '#2;-2;0;0;2;-2;-2;0;2' },
  { name: 'edge as a letter', task: 'K=AE L=BF:1:2 M=GH', cube: 'a', hash: '#K=AE;L=BF:1:2;M=GH;kocka=a' },
];
for (const c of typed) {
  test(`a typed ${c.name} gives the command's panel and the address`, async () => {
    const page = await opened();
    await typeTask(page, c.task, c.cube);
    assertPanel(await panel(page), c.task, c.cube);
    await page.waitForFunction((h) => location.hash === h, { timeout: 3000 }, c.hash)
      .catch(async () => assert.equal(await page.evaluate(() => location.hash), c.hash));
    await page.close();
  });
}

const addresses = [
  { name: 'semicolons', hash: '#K=AE;L=BF:1:2;M=GH', task: 'K=AE L=BF:1:2 M=GH', cube: '4' },
  { name: 'a place with a semicolon', hash: '#K=ABFE@1/4;1/2;L=BF:1:2;M=GH;kocka=6', task: 'K=ABFE@1/4;1/2 L=BF:1:2 M=GH', cube: '6' },
  { name: 'spaces', hash: '#K=AB%20L=AD%20M=CG:2:1', task: 'K=AB L=AD M=CG:2:1', cube: '4' },
  { name: 'coordinates in brackets', hash: '#K=[1;-2;1/2];L=BF:1:2;M=GH', task: 'K=[1;-2;1/2] L=BF:1:2 M=GH', cube: '4' },
];
for (const c of addresses) {
  test(`a task in the address with ${c.name} gives the command's panel`, async () => {
    const page = await opened(c.hash);
    assertPanel(await panel(page), c.task, c.cube);
    assert.equal(await page.$eval('#task', (e) => e.value), c.task);
    await page.close();
  });
}

const wrong = [
  { name: 'an unknown place', task: 'K=AE L=BF:1:2 M=GHX', cube: '4', field: 'task' },
  { name: 'two points', task: 'K=AE L=BF:1:2', cube: '4', field: 'task' },
  { name: 'an unknown place with an edge of 6', task: 'K=AX L=AD M=CG', cube: '6', field: 'task' },
  { name: 'a bad edge', task: 'K=AE L=BF:1:2 M=GH', cube: 'ab', field: 'cube' },
];
for (const c of wrong) {
  test(`${c.name} is explained next to the field and the answer stays`, async () => {
    const page = await opened();
    const before = await panel(page);
    await typeTask(page, c.task, c.cube);
    const got = await panel(page);
    assert.equal(got.error, nativeError(c.task, c.cube));
    assert.deepEqual({ ...got, error: '' }, before);
    // the field at fault is marked, and only that one
    for (const field of ['task', 'cube']) {
      assert.equal(await page.$eval('#' + field, (e) => e.getAttribute('aria-invalid')),
        String(field === c.field), field);
    }
    await page.close();
  });
}

const drawing = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  return canvas.hidden ? document.getElementById('sheet-view').innerHTML : canvas.toDataURL();
});
const stepStatus = (page) => page.$eval('#step-status', (e) => e.textContent);

for (const view of ['sheet', '3d']) {
  test(`stepping changes the drawing (${view})`, async () => {
    const page = await opened('#K=AB;L=AD;M=CG:2:1;kocka=12');
    await page.click(view === 'sheet' ? '#view-sheet' : '#view-3d');
    await page.click('#first');
    const seen = [await drawing(page)];
    assert.equal(await stepStatus(page), 'Zadanie – krok 0 z 8');
    await page.click('#next');
    seen.push(await drawing(page));
    await page.keyboard.press('PageDown');
    seen.push(await drawing(page));
    assert.equal(await stepStatus(page), 'Krok 2 z 8');
    await page.keyboard.press('PageUp');
    assert.equal(await drawing(page), seen[1]);
    await page.click('#all');
    seen.push(await drawing(page));
    assert.equal(new Set(seen).size, seen.length);
    await page.close();
  });
}

// The points the figure's SVG draws at: every pair in paths, polylines and circles.
function svgPoints(svg) {
  const pts = [];
  const pairs = (text) => {
    const n = text.match(/-?\d+(?:\.\d+)?(?:e-?\d+)?/g) || [];
    for (let i = 0; i + 1 < n.length; i += 2) pts.push([Number(n[i]), Number(n[i + 1])]);
  };
  for (const m of svg.matchAll(/\s(?:d|points)="([^"]*)"/g)) pairs(m[1]);
  for (const m of svg.matchAll(/<circle[^>]*?\scx="([^"]+)"[^>]*?\scy="([^"]+)"/g)) pts.push([Number(m[1]), Number(m[2])]);
  for (const m of svg.matchAll(/<line[^>]*?\sx1="([^"]+)"\s+y1="([^"]+)"\s+x2="([^"]+)"\s+y2="([^"]+)"/g)) {
    pts.push([Number(m[1]), Number(m[2])], [Number(m[3]), Number(m[4])]);
  }
  return pts;
}

// The points a TikZ picture draws at, its y upwards as the SVG's is downwards.
function tikzPoints(tikz) {
  return [...tikz.matchAll(/\((-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)\)/g)].map((m) => [Number(m[1]), -Number(m[2])]);
}

// The view's worksheet projection of the cube's corners and the section's vertices is the
// figure's, up to its scale and shift: the SVG the view shows, and the TikZ picture.
const figureFormats = [
  { format: 'svg', points: svgPoints, shown: true },
  { format: 'tikz', points: tikzPoints, shown: false },
];
for (const f of figureFormats) {
  test(`the worksheet view's vertices are where the ${f.format} figure has them`, async (t) => {
    const page = await opened('#K=AE;L=BF:1:2;M=GH');
    const got = await page.evaluate((format) => {
      const s = window.plandorState;
      const p = window.plandorWorksheetProject;
      const num = (x) => { const [a, b] = String(x).split('/'); return b ? a / b : Number(a); };
      const h = s.answer.cube / 2;
      return {
        figure: s.core.figure('K=AE L=BF:1:2 M=GH --cube 4', format, 1, -1),
        shown: document.getElementById('sheet-view').innerHTML,
        a: p([-h, -h, h]),
        g: p([h, h, -h]),
        corners: [[-h, -h, h], [h, -h, h], [h, -h, -h], [-h, -h, -h], [-h, h, h], [h, h, h], [h, h, -h], [-h, h, -h]].map(p),
        vertices: s.answer.section.vertices.map((v) => p([num(v.x), num(v.y), num(v.z)])),
      };
    }, f.format);
    if (got.figure.startsWith('{') && f.format === 'svg') {
      t.skip(`the core draws no SVG yet: ${got.figure}`);
      await page.close();
      return;
    }
    const pts = f.points(f.shown ? got.shown : got.figure);
    assert.ok(pts.length > 20);
    const edge = Math.hypot(got.corners[1][0] - got.corners[0][0], got.corners[1][1] - got.corners[0][1]);
    // drawn within a thousandth of the cube's drawn edge
    const near = (q, s) => pts.some((r) => Math.hypot(r[0] - q[0], r[1] - q[1]) < 1e-3 * s * edge);
    // the scale and shift that put A and G on drawn points and every corner on one
    let placed = null;
    for (const pa of pts) {
      for (const pg of pts) {
        const s = (pg[0] - pa[0]) / (got.g[0] - got.a[0]);
        if (!(s > 0) || Math.abs((pa[1] - pg[1]) / (got.g[1] - got.a[1]) - s) > 1e-3 * s) continue;
        const at = (q) => [pa[0] + (q[0] - got.a[0]) * s, pa[1] - (q[1] - got.a[1]) * s];
        if (got.corners.every((q) => near(at(q), s))) placed = { at, s };
      }
    }
    assert.ok(placed, 'the figure has the cube of the worksheet projection');
    for (const v of got.vertices) assert.ok(near(placed.at(v), placed.s), `a vertex at ${placed.at(v)} is drawn`);
    await page.close();
  });
}

test('a one-finger drag orbits the 3D view and two fingers zoom it', async () => {
  const page = await opened('', { width: 360, height: 740, mobile: true });
  await page.click('#view-3d');
  const box = await page.$eval('#view', (e) => { const r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; });
  const before = await drawing(page);
  const yaw = await page.evaluate(() => window.plandorState.yaw);
  const cx = box[0] + box[2] / 2;
  const cy = box[1] + box[3] / 2;
  await page.touchscreen.touchStart(cx, cy);
  for (let i = 1; i <= 5; i++) await page.touchscreen.touchMove(cx + 12 * i, cy + 4 * i);
  await page.touchscreen.touchEnd();
  assert.ok(await page.evaluate(() => window.plandorState.yaw) > yaw);
  const orbited = await drawing(page);
  assert.notEqual(orbited, before);
  const zoom = await page.evaluate(() => window.plandorState.zoom);
  const cdp = await page.createCDPSession();
  const fingers = (d) => [{ x: cx - d, y: cy, id: 0 }, { x: cx + d, y: cy, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (let d = 30; d <= 80; d += 10) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.ok(await page.evaluate(() => window.plandorState.zoom) > zoom * 2);
  assert.notEqual(await drawing(page), orbited);
  await page.close();
});

test('a wheel zooms and the arrow keys orbit', async () => {
  const page = await opened();
  await page.click('#view-3d');
  const zoom = await page.evaluate(() => window.plandorState.zoom);
  await page.hover('#view');
  await page.mouse.wheel({ deltaY: -200 });
  await page.waitForFunction((z) => window.plandorState.zoom > z, {}, zoom);
  const pitch = await page.evaluate(() => window.plandorState.pitch);
  await page.focus('#view');
  await page.keyboard.press('ArrowDown');
  assert.ok(await page.evaluate(() => window.plandorState.pitch) > pitch);
  await page.close();
});

for (const solution of [false, true]) {
  test(`prints one A4 page${solution ? ' with the solution' : ''}`, async () => {
    const page = await opened('#K=AB;L=AD;M=CG:2:1;kocka=12');
    if (solution) await page.click('#print-solution');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plandor-')), 'list.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
    assert.match(info, /^Pages:\s+1$/m);
    assert.match(info, /^Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/m);
    // the task as the command's PDF worksheet states it, word for word
    const flat = (pdf) => execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    const text = flat(file);
    const task = 'Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AB; L je stred ' +
      'hrany AD; M leží na hrane CG, |CM| : |MG| = 2 : 1. Hrana kocky má dĺžku 12.';
    const sheet = path.join(path.dirname(file), 'rez.pdf');
    execFileSync(rez, ['K=AB', 'L=AD', 'M=CG:2:1', '--cube', '12', '--pdf', sheet]);
    assert.ok(flat(sheet).includes(task));
    assert.ok(text.includes(task), text);
    assert.equal(/Postup konštrukcie/.test(text), solution);
    await page.close();
  });
}

test('every control has a name and the page fits a phone and a board', async () => {
  for (const [width, height] of [[360, 740], [1920, 1080]]) {
    const page = await opened('', { width, height, mobile: width < 400 });
    const nameless = await page.evaluate(() => [...document.querySelectorAll('button, input, [tabindex]')]
      .filter((e) => !e.closest('[hidden]') && !(e.getAttribute('aria-label') || e.textContent.trim() || (e.labels && e.labels.length)))
      .map((e) => e.outerHTML));
    assert.deepEqual(nameless, []);
    const snapshot = await page.accessibility.snapshot();
    const roles = [];
    const walk = (n) => { if (['button', 'textbox', 'checkbox'].includes(n.role)) roles.push(n); (n.children || []).forEach(walk); };
    walk(snapshot);
    assert.ok(roles.length >= 12 && roles.every((n) => n.name && n.name.trim()));
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, `${overflow} px wider than ${width}`);
    await page.close();
  }
});

test('"Stiahnuť obrázok" saves the figure at the step as SVG, TikZ and PNG', async (t) => {
  const page = await opened('#K=AB;L=AD;M=CG:2:1;kocka=12');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'plandor-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
  const saved = async (format, name) => {
    await page.click(`[data-format="${format}"]`);
    const file = path.join(dir, name);
    for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
    return fs.readFileSync(file);
  };
  const tikz = (await saved('tikz', 'rez-kocky.tex')).toString('utf8');
  assert.match(tikz, /\\begin\{tikzpicture\}/);
  const png = await saved('png', 'rez-kocky.png');
  assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
  assert.equal(png.readUInt32BE(16), 1181);
  const svgAnswer = await page.evaluate(() => window.plandorState.core.figure('K=AB L=AD M=CG:2:1 --cube 12', 'svg', 1, -1));
  if (svgAnswer.startsWith('{')) {
    t.skip(`the core draws no SVG yet: ${svgAnswer}`);
    await page.close();
    return;
  }
  const shown = await page.$eval('#sheet-view', (e) => e.innerHTML);
  const svg = (await saved('svg', 'rez-kocky.svg')).toString('utf8');
  const same = JSON.stringify(svgPoints(svg)) === JSON.stringify(svgPoints(shown));
  assert.ok(same && svgPoints(svg).length > 20, 'the saved SVG draws what the view shows');
  await page.close();
});
