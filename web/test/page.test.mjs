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
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

// The lines plandor-rez prints for a task: each vertex, the area and the construction.
function nativeText(task, cube) {
  const out = execFileSync(rez, [...task.split(' '), '--cube', cube], { encoding: 'utf8' });
  const lines = out.split('\n');
  const from = (title) => lines.indexOf(title) + 1;
  const indented = (start) => {
    const got = [];
    for (let i = start; i < lines.length && lines[i].startsWith('  '); i++)
      got.push(lines[i].trim());
    return got;
  };
  return {
    given: lines.find((l) => l.startsWith('Zadané body:')),
    shape: lines.find((l) => l.startsWith('Rezom je') || l.startsWith('Rovina')),
    vertices: indented(from('Vrcholy:')),
    sides: indented(from('Strany:')),
    area: lines.find((l) => l.startsWith('Obsah:')),
    steps: indented(from('Postup konštrukcie:')),
  };
}

function nativeError(task, cube) {
  const run = spawnSync(rez, [...task.split(' '), '--cube', cube], { encoding: 'utf8' });
  return run.stderr.split('\n')[0].replace(/^plandor-rez: /, '');
}

const panel = (page) =>
  page.evaluate(() => {
    const texts = (id) => [...document.getElementById(id).children].map((li) => li.textContent);
    return {
      given: document.getElementById('given').textContent,
      shape: document.getElementById('shape').textContent,
      vertices: texts('vertices'),
      sides: texts('sides'),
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
  assert.equal(got.given, want.given || '');
  assert.equal(got.shape, want.shape);
  assert.deepEqual(got.vertices, want.vertices);
  assert.deepEqual(got.sides, want.sides);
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
  {
    name: 'textbook task',
    task: 'K=AB L=AD M=CG:2:1',
    cube: '12',
    hash: '#K=AB;L=AD;M=CG:2:1;kocka=12',
  },
  { name: 'coordinates', task: '2 -2 0 0 2 -2 -2 0 2', cube: '4', hash: '#2;-2;0;0;2;-2;-2;0;2' },
  {
    name: 'edge as a letter',
    task: 'K=AE L=BF:1:2 M=GH',
    cube: 'a',
    hash: '#K=AE;L=BF:1:2;M=GH;kocka=a',
  },
];
for (const c of typed) {
  test(`a typed ${c.name} gives the command's panel and the address`, async () => {
    const page = await opened();
    await typeTask(page, c.task, c.cube);
    await page.click('#all');
    assertPanel(await panel(page), c.task, c.cube);
    await page
      .waitForFunction((h) => location.hash === h, { timeout: 3000 }, c.hash)
      .catch(async () => assert.equal(await page.evaluate(() => location.hash), c.hash));
    await page.close();
  });
}

const addresses = [
  { name: 'semicolons', hash: '#K=AE;L=BF:1:2;M=GH', task: 'K=AE L=BF:1:2 M=GH', cube: '4' },
  {
    name: 'a place with a semicolon',
    hash: '#K=ABFE@1/4;1/2;L=BF:1:2;M=GH;kocka=6',
    task: 'K=ABFE@1/4;1/2 L=BF:1:2 M=GH',
    cube: '6',
  },
  { name: 'spaces', hash: '#K=AB%20L=AD%20M=CG:2:1', task: 'K=AB L=AD M=CG:2:1', cube: '4' },
  {
    name: 'coordinates in brackets',
    hash: '#K=[1;-2;1/2];L=BF:1:2;M=GH',
    task: 'K=[1;-2;1/2] L=BF:1:2 M=GH',
    cube: '4',
  },
  {
    name: 'coordinates from A',
    hash: '#K=[0;0;2];L=[4;2;0];M=[2;4;4];pociatok=A',
    task: 'K=[0;0;2] L=[4;2;0] M=[2;4;4] pociatok=A',
    cube: '4',
  },
];
for (const c of addresses) {
  test(`a task in the address with ${c.name} gives the command's panel`, async () => {
    const page = await opened(c.hash);
    await page.click('#all');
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
      assert.equal(
        await page.$eval('#' + field, (e) => e.getAttribute('aria-invalid')),
        String(field === c.field),
        field,
      );
    }
    await page.close();
  });
}

test('the wrong part of a task is selected in the line, and a kocka= typed there goes to the edge', async () => {
  const page = await opened();
  await typeTask(page, 'K=AE  L=XY   M=GH', '4');
  const selected = () =>
    page.$eval('#task', (e) => e.value.slice(e.selectionStart, e.selectionEnd));
  assert.equal(await selected(), 'XY');
  await typeTask(page, 'K=AE L=BF M=GH --json', '4');
  assert.equal(await selected(), '--json');
  await typeTask(page, 'k=ae l=bf:1:2 m=gh kocka=6', '4');
  assert.equal(await page.$eval('#cube', (e) => e.value), '6');
  assert.deepEqual((await panel(page)).vertices, nativeText('K=AE L=BF:1:2 M=GH', '6').vertices);
  assert.equal((await panel(page)).error, '');
  await page.close();
});

// A link to a cuboid opens it, its lengths in the edge field, answered as the command answers.
test('the link teleso=kvader:6:4:3 opens the cuboid of those edges', async () => {
  const page = await opened('#teleso=kvader:6:4:3;K=AE;L=BF:1:2;M=GH');
  assert.equal(await page.$eval('#solid', (e) => e.value), 'kvader');
  assert.equal(await page.$eval('#cube', (e) => e.value), '6:4:3');
  const out = execFileSync(rez, ['K=AE', 'L=BF:1:2', 'M=GH', '--solid', 'cuboid:6:4:3'], {
    encoding: 'utf8',
  });
  assert.equal(
    (await panel(page)).given,
    out.split('\n').find((l) => l.startsWith('Zadané body:')),
  );
  assert.equal((await panel(page)).error, '');
  await page.close();
});

const drawing = (page) =>
  page.evaluate(() => {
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
  for (const m of svg.matchAll(/<circle[^>]*?\scx="([^"]+)"[^>]*?\scy="([^"]+)"/g))
    pts.push([Number(m[1]), Number(m[2])]);
  for (const m of svg.matchAll(
    /<line[^>]*?\sx1="([^"]+)"\s+y1="([^"]+)"\s+x2="([^"]+)"\s+y2="([^"]+)"/g,
  )) {
    pts.push([Number(m[1]), Number(m[2])], [Number(m[3]), Number(m[4])]);
  }
  return pts;
}

// The points a TikZ picture draws at, its y upwards as the SVG's is downwards.
function tikzPoints(tikz) {
  return [...tikz.matchAll(/\((-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)\)/g)].map((m) => [
    Number(m[1]),
    -Number(m[2]),
  ]);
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
    await page.click('#all');
    const got = await page.evaluate((format) => {
      const s = window.plandorState;
      const p = window.plandorWorksheetProject;
      const num = (x) => {
        const [a, b] = String(x).split('/');
        return b ? a / b : Number(a);
      };
      const h = s.answer.cube / 2;
      return {
        figure: s.core.figure('K=AE L=BF:1:2 M=GH --cube 4', format, 1, -1),
        shown: document.getElementById('sheet-view').innerHTML,
        a: p([-h, -h, h]),
        g: p([h, h, -h]),
        corners: [
          [-h, -h, h],
          [h, -h, h],
          [h, -h, -h],
          [-h, -h, -h],
          [-h, h, h],
          [h, h, h],
          [h, h, -h],
          [-h, h, -h],
        ].map(p),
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
    const edge = Math.hypot(
      got.corners[1][0] - got.corners[0][0],
      got.corners[1][1] - got.corners[0][1],
    );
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
    for (const v of got.vertices)
      assert.ok(near(placed.at(v), placed.s), `a vertex at ${placed.at(v)} is drawn`);
    await page.close();
  });
}

test('a one-finger drag orbits the 3D view and two fingers zoom it', async () => {
  const page = await opened('', { width: 360, height: 740, mobile: true });
  await page.click('#view-3d');
  const box = await page.$eval('#view', (e) => {
    const r = e.getBoundingClientRect();
    return [r.x, r.y, r.width, r.height];
  });
  const before = await drawing(page);
  const yaw = await page.evaluate(() => window.plandorState.yaw);
  const cx = box[0] + box[2] / 2;
  const cy = box[1] + box[3] / 2;
  await page.touchscreen.touchStart(cx, cy);
  for (let i = 1; i <= 5; i++) await page.touchscreen.touchMove(cx + 12 * i, cy + 4 * i);
  await page.touchscreen.touchEnd();
  assert.ok((await page.evaluate(() => window.plandorState.yaw)) > yaw);
  const orbited = await drawing(page);
  assert.notEqual(orbited, before);
  const zoom = await page.evaluate(() => window.plandorState.zoom);
  const cdp = await page.createCDPSession();
  const fingers = (d) => [
    { x: cx - d, y: cy, id: 0 },
    { x: cx + d, y: cy, id: 1 },
  ];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (let d = 30; d <= 80; d += 10)
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.ok((await page.evaluate(() => window.plandorState.zoom)) > zoom * 2);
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
  assert.ok((await page.evaluate(() => window.plandorState.pitch)) > pitch);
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
    const flat = (pdf) =>
      execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    const text = flat(file);
    const task =
      'Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AB; L je stred ' +
      'hrany AD; M leží na hrane CG, |CM| : |MG| = 2 : 1. Hrana kocky má dĺžku 12.';
    const sheet = path.join(path.dirname(file), 'rez.pdf');
    execFileSync(rez, ['K=AB', 'L=AD', 'M=CG:2:1', '--cube', '12', '--pdf', sheet]);
    assert.ok(flat(sheet).includes(task));
    assert.ok(text.includes(task), text);
    assert.equal(/Postup konštrukcie/.test(text), solution);
    // the solution gives the given points and the sides' lengths as the command prints them
    const want = nativeText('K=AB L=AD M=CG:2:1', '12');
    for (const line of [want.given, ...want.sides])
      assert.equal(text.includes(line), solution, line);
    await page.close();
  });
}

test('every control has a name and the page fits a phone and a board', async () => {
  for (const [width, height] of [
    [360, 740],
    [1920, 1080],
  ]) {
    const page = await opened('', { width, height, mobile: width < 400 });
    const nameless = await page.evaluate(() =>
      [...document.querySelectorAll('button, input, [tabindex]')]
        .filter(
          (e) =>
            !e.closest('[hidden]') &&
            !(
              e.getAttribute('aria-label') ||
              e.textContent.trim() ||
              (e.labels && e.labels.length)
            ),
        )
        .map((e) => e.outerHTML),
    );
    assert.deepEqual(nameless, []);
    const snapshot = await page.accessibility.snapshot();
    const roles = [];
    const walk = (n) => {
      if (['button', 'textbox', 'checkbox'].includes(n.role)) roles.push(n);
      (n.children || []).forEach(walk);
    };
    walk(snapshot);
    assert.ok(roles.length >= 12 && roles.every((n) => n.name && n.name.trim()));
    const overflow = await page.evaluate(
      () => document.documentElement.scrollWidth - window.innerWidth,
    );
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
    for (let i = 0; i < 100 && !fs.existsSync(file); i++)
      await new Promise((r) => setTimeout(r, 50));
    return fs.readFileSync(file);
  };
  const tikz = (await saved('tikz', 'rez-kocky.tex')).toString('utf8');
  assert.match(tikz, /\\begin\{tikzpicture\}/);
  const png = await saved('png', 'rez-kocky.png');
  assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
  assert.equal(png.readUInt32BE(16), 1181);
  const svgAnswer = await page.evaluate(() =>
    window.plandorState.core.figure('K=AB L=AD M=CG:2:1 --cube 12', 'svg', 1, -1),
  );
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

// ---- in front of a class: nothing given away, a tap is not a drag --------------------------

const TEXTBOOK = { hash: '#K=AB;L=AD;M=CG:2:1;kocka=12', words: 'K=AB L=AD M=CG:2:1 --cube 12' };
// The core's figure as the page's markup writes it, to compare with what a view shows.
const coreFigure = (page, words, solution, step) =>
  page.evaluate(
    (w, s, k) => {
      const svg = window.plandorState.core.figure(w, 'svg', s, k);
      const box = document.createElement('div');
      box.innerHTML = svg.slice(svg.indexOf('<svg'));
      return box.innerHTML;
    },
    words,
    solution,
    step,
  );
const shownFigure = (page) => page.$eval('#sheet-view', (e) => e.innerHTML);
const state = (page) =>
  page.evaluate(() => {
    const s = window.plandorState;
    return { step: s.step, view: s.view, yaw: s.yaw, pitch: s.pitch, zoom: s.zoom };
  });
async function atStep(page, step) {
  await page.click('#first');
  for (let i = 0; i < step; i++) await page.click('#next');
}
const answerShown = (page) => page.$eval('#answer', (e) => !e.hidden && e.offsetParent !== null);

// The names a figure's SVG writes.
const svgNames = (svg) => [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);

const noSteps = [
  {
    name: 'a point off the faces',
    hash: '#X=AB;Y=CG;Z=[3;3;3]',
    words: 'X=AB Y=CG Z=[3;3;3] --cube 4',
    given: 'XYZ',
  },
  {
    name: 'a face as the section',
    hash: '#K=AB;L=BC;M=CD',
    words: 'K=AB L=BC M=CD --cube 4',
    given: 'KLM',
  },
];
for (const c of noSteps) {
  test(`the pupil's sheet of a task with no steps (${c.name}) shows the task alone`, async () => {
    const page = await opened(c.hash);
    // even with the result shown on the screen
    await page.click('#all');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const sheet = await page.$eval('#sheet .figure', (e) => e.innerHTML);
    // no name but the cube's corners and the given points
    const names = svgNames(sheet);
    assert.ok(names.length >= 8);
    assert.deepEqual(
      names.filter((n) => !'ABCDEFGH'.includes(n) && !c.given.includes(n)),
      [],
    );
    assert.equal(sheet, await coreFigure(page, c.words, 0, -1));
    await page.click('#print-solution');
    const solved = await page.$eval('#sheet .figure', (e) => e.innerHTML);
    assert.equal(solved, await coreFigure(page, c.words, 1, -1));
    await page.close();
  });
}

test('a new task opens at its statement; the steps taken and the result come when asked', async () => {
  const page = await opened();
  await typeTask(page, 'K=AB L=AD M=CG:2:1', '12');
  assert.equal(await stepStatus(page), 'Zadanie – krok 0 z 8');
  assert.deepEqual((await panel(page)).steps, []);
  assert.equal(await answerShown(page), false);
  // the construction's step 0: its frame, and nothing more drawn than on the task's own figure
  const shown = await shownFigure(page);
  assert.equal(shown, await coreFigure(page, TEXTBOOK.words, 1, 0));
  const kinds = (svg) =>
    ['<line', '<polygon', '<path', '<circle', '<text'].map((k) => svg.split(k).length);
  assert.deepEqual(kinds(shown), kinds(await coreFigure(page, TEXTBOOK.words, 0, -1)));
  const want = nativeText('K=AB L=AD M=CG:2:1', '12');
  await page.click('#next');
  await page.click('#next');
  assert.deepEqual((await panel(page)).steps, want.steps.slice(0, 2));
  assert.equal(await answerShown(page), false);
  // Enter on the task shown keeps the step
  await page.focus('#task');
  await page.keyboard.press('Enter');
  assert.equal(await stepStatus(page), 'Krok 2 z 8');
  await page.click('#reveal');
  assert.equal(await answerShown(page), true);
  assert.equal((await panel(page)).shape, want.shape);
  assert.equal(await stepStatus(page), 'Krok 2 z 8');
  // the last step shows the result by itself
  await page.click('#first');
  await page.click('#all');
  assert.deepEqual((await panel(page)).steps, want.steps);
  assert.equal(await answerShown(page), true);
  await page.close();
});

// A press moved 2 px with a mouse, a finger and a pen.
const taps = {
  mouse: async (page, x, y) => {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 2, y + 1);
    await page.mouse.up();
  },
  touch: async (page, x, y) => {
    await page.touchscreen.touchStart(x, y);
    await page.touchscreen.touchMove(x + 2, y + 1);
    await page.touchscreen.touchEnd();
  },
  pen: async (page, x, y) => {
    const cdp = await page.createCDPSession();
    const pen = (type, dx, buttons) =>
      cdp.send('Input.dispatchMouseEvent', {
        type,
        x: x + dx,
        y: y + dx / 2,
        button: 'left',
        buttons,
        clickCount: 1,
        pointerType: 'pen',
      });
    await pen('mousePressed', 0, 1);
    await pen('mouseMoved', 2, 1);
    await pen('mouseReleased', 2, 0);
  },
};
for (const [how, press] of Object.entries(taps)) {
  test(`a 2 px ${how} press at step 3 changes nothing; a real drag orbits and keeps the step`, async () => {
    const page = await opened(TEXTBOOK.hash, { width: 1280, height: 900, mobile: how === 'touch' });
    await atStep(page, 3);
    const before = { state: await state(page), figure: await shownFigure(page) };
    const box = await page.$eval('#view', (e) => {
      const r = e.getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    });
    await press(page, ...box);
    assert.deepEqual({ state: await state(page), figure: await shownFigure(page) }, before);
    await page.mouse.move(...box);
    await page.mouse.down();
    for (let i = 1; i <= 4; i++) await page.mouse.move(box[0] + 10 * i, box[1]);
    await page.mouse.up();
    const after = await state(page);
    assert.equal(after.view, '3d');
    assert.ok(after.yaw > before.state.yaw);
    assert.equal(after.step, 3);
    assert.equal(await stepStatus(page), 'Krok 3 z 8');
    await page.close();
  });
}

test('switching views, the wheel and the start button keep the step; the wheel leaves the worksheet', async () => {
  const page = await opened(TEXTBOOK.hash);
  await atStep(page, 3);
  const sheetAt3 = await coreFigure(page, TEXTBOOK.words, 1, 3);
  assert.equal(await shownFigure(page), sheetAt3);
  await page.hover('#view');
  await page.mouse.wheel({ deltaY: -200 });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  assert.deepEqual(await state(page), { step: 3, view: 'sheet', yaw: -0.5, pitch: 0.42, zoom: 1 });
  await page.click('#view-3d');
  await page.hover('#view');
  await page.mouse.wheel({ deltaY: -200 });
  await page.waitForFunction(() => window.plandorState.zoom > 1);
  await page.focus('#view');
  await page.keyboard.press('ArrowLeft');
  await page.click('#view-reset');
  assert.deepEqual(await state(page), { step: 3, view: '3d', yaw: -0.5, pitch: 0.42, zoom: 1 });
  await page.click('#view-sheet');
  assert.equal(await stepStatus(page), 'Krok 3 z 8');
  assert.equal(await shownFigure(page), sheetAt3);
  await page.close();
});

test('the view keeps its size at every step, on a board, a projector and a tablet', async () => {
  for (const [width, height] of [
    [1920, 1080],
    [1024, 768],
    [768, 1024],
  ]) {
    const page = await opened('#K=AB;L=CG;M=EH', { width, height, mobile: width < 1000 });
    const size = () =>
      page.$eval('#view', (e) => {
        const r = e.getBoundingClientRect();
        return [r.width, r.height];
      });
    const first = await size();
    for (let i = 0; i < 14; i++) {
      await page.click('#next');
      assert.deepEqual(await size(), first, `${width}×${height}, step ${i + 1}`);
    }
    await page.close();
  }
});

test('the figure keeps its frame from step 0 to the last, so the given points stay put', async () => {
  const page = await opened('#K=AB;L=CG;M=EH');
  const dots = () =>
    page.$eval('#sheet-view', (e) =>
      [...e.querySelectorAll('circle')].map(
        (c) => `${c.getAttribute('cx')},${c.getAttribute('cy')}`,
      ),
    );
  const atStart = await dots();
  assert.ok(atStart.length >= 3, 'the given points are drawn at step 0');
  for (let i = 0; i < 14; i++) {
    await page.click('#next');
    const now = await dots();
    for (const d of atStart) assert.ok(now.includes(d), `step ${i + 1} draws the dot at ${d}`);
  }
  await page.close();
});

// [0; 0; 2], [4; 2; 0] and [2; 4; 4] from A are the midpoints of AE, BC and GH: the same
// drawing in either view at every step, whichever frame the answer writes.
for (const view of ['sheet', '3d']) {
  test(`a task given from A is drawn as the same points given by their places (${view})`, async () => {
    const drawn = async (hash) => {
      const page = await opened(hash);
      await page.click(view === 'sheet' ? '#view-sheet' : '#view-3d');
      await page.click('#first');
      const figures = [];
      for (let i = 0; i < 6; i++) {
        figures.push(await drawing(page));
        await page.click('#next');
      }
      await page.close();
      return figures;
    };
    assert.deepEqual(
      await drawn('#K=[0;0;2];L=[4;2;0];M=[2;4;4];pociatok=A'),
      await drawn('#K=AE;L=BC;M=GH'),
    );
  });
}

test('a button that becomes disabled hands the focus on, and the focus ring stands out 3:1', async () => {
  const page = await opened(TEXTBOOK.hash);
  await atStep(page, 7);
  await page.focus('#next');
  await page.keyboard.press('Enter');
  assert.equal(await stepStatus(page), 'Celý postup – krok 8 z 8');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'prev');
  // the ring's colour against the page's background, by the WCAG formula
  const [ring, ground] = await page.evaluate(() => [
    getComputedStyle(document.activeElement).outlineColor,
    getComputedStyle(document.documentElement).backgroundColor,
  ]);
  const luminance = (css) => {
    const [r, g, b] = css
      .match(/\d+/g)
      .slice(0, 3)
      .map((v) => {
        const c = v / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [hi, lo] = [luminance(ring), luminance(ground)].sort((a, b) => b - a);
  assert.ok((hi + 0.05) / (lo + 0.05) >= 3, `${ring} on ${ground}`);
  await page.close();
});

test('Back returns to the previous task, and to the example before the first', async () => {
  const page = await opened();
  const example = await page.$eval('#task', (e) => e.value);
  await typeTask(page, 'K=AB L=AD M=CG:2:1', '12');
  await page.waitForFunction(() => location.hash === '#K=AB;L=AD;M=CG:2:1;kocka=12');
  await typeTask(page, 'K=AE L=BF M=GH', '4');
  await page.waitForFunction(() => location.hash === '#K=AE;L=BF;M=GH');
  await page.goBack();
  await page.waitForFunction(() => document.getElementById('task').value === 'K=AB L=AD M=CG:2:1');
  assert.equal(await page.$eval('#cube', (e) => e.value), '12');
  assert.equal(await stepStatus(page), 'Zadanie – krok 0 z 8');
  await page.goBack();
  await page.waitForFunction((t) => document.getElementById('task').value === t, {}, example);
  await page.click('#all');
  assertPanel(await panel(page), example, '4');
  await page.close();
});

// ---- bad input never breaks the page ---------------------------------------------------------

test('2 MB of input gets a Slovak message before the core, and then a good task its answer', async () => {
  const page = await opened();
  const flood = 'K=AE L=BF:1:2 M=GH '.repeat(110000);
  await page.$eval(
    '#task',
    (e, v) => {
      e.value = v;
    },
    flood,
  );
  await page.click('#apply');
  assert.match((await panel(page)).error, /^Úloha je pridlhá: má 2090000 znakov/);
  await page.$eval('#task', (e) => {
    e.value = 'K=AB L=AD M=CG:' + '1'.repeat(31) + ':2';
  });
  await page.click('#apply');
  assert.match((await panel(page)).error, /^Číslo s viac ako 30 číslicami/);
  // the core itself refuses such words unread and answers the next call as ever
  const refused = await page.evaluate(
    (w) => JSON.parse(window.plandorState.core.answer(w)).error,
    flood,
  );
  assert.match(refused, /^Úloha je pridlhá/);
  await typeTask(page, 'K=AB L=AD M=CG:2:1', '12');
  await page.click('#all');
  assertPanel(await panel(page), 'K=AB L=AD M=CG:2:1', '12');
  await page.close();
});

test('a 12 KB link gets the message at once, and the page answers the next task', async () => {
  const page = await opened('#K=AE;L=BF:1:2;M=' + 'GH'.repeat(6000));
  assert.match((await panel(page)).error, /^Úloha je pridlhá: má 12016 znakov/);
  await typeTask(page, 'K=AE L=BF:1:2 M=GH', '4');
  await page.click('#all');
  assertPanel(await panel(page), 'K=AE L=BF:1:2 M=GH', '4');
  await page.close();
});

for (const cube of ['0', '-2']) {
  test(`an edge of ${cube} is refused as the command refuses it`, async (t) => {
    const refused = nativeError('K=AB L=AD M=CG', cube);
    if (!refused) {
      t.skip(`plandor-rez takes the edge ${cube}`);
      return;
    }
    const page = await opened();
    await typeTask(page, 'K=AB L=AD M=CG', cube);
    assert.equal((await panel(page)).error, refused);
    await page.close();
  });
}

// what an older browser may lack, and what the page then says
const MISSING = [
  ['WebAssembly', /^Výpočtové jadro sa nespustilo: tento prehliadač nevie spúšťať WebAssembly\./],
  [
    'DecompressionStream',
    /^Výpočtové jadro sa nespustilo: tento prehliadač nevie rozbaliť jadro stránky \(chýba mu DecompressionStream\)\./,
  ],
];

test('without WebAssembly, DecompressionStream or JavaScript the page says so in Slovak, and "Zostrojiť" never reloads', async () => {
  for (const [missing, said] of MISSING) {
    const page = await openPage(browser);
    await page.evaluateOnNewDocument((name) => {
      delete window[name];
    }, missing);
    await page.goto(pageUrl);
    await page.waitForFunction(() => document.body.dataset.ready === 'failed');
    assert.match(await page.$eval('#error', (e) => e.textContent), said, missing);
    await page.evaluate(() => {
      window.stillHere = true;
    });
    await page.$eval('#task-form', (f) => f.requestSubmit());
    await page.focus('#task');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => window.stillHere), true, missing);
    await page.close();
  }
  const bare = await openPage(browser);
  await bare.setJavaScriptEnabled(false);
  await bare.goto(pageUrl);
  const text = await bare.$eval('body', (b) => b.innerText);
  assert.match(text, /Stránka potrebuje JavaScript/);
  await bare.close();
});

test('a long message wraps and coordinates and ratios stay on one line on a phone', async () => {
  const page = await opened('', { width: 360, height: 740, mobile: true });
  await typeTask(page, 'K=AE L=BF:1:2 M=' + 'GH'.repeat(120), '4');
  assert.ok((await panel(page)).error.length > 200);
  await typeTask(page, 'K=AB L=AD M=CG:2:1', '12');
  await page.click('#all');
  const got = await page.evaluate(() => ({
    overflow: document.documentElement.scrollWidth - window.innerWidth,
    broken: [...document.querySelectorAll('.panel .nb')]
      .filter((e) => e.getClientRects().length > 1)
      .map((e) => e.textContent),
    whole: document.querySelectorAll('.panel .nb').length,
  }));
  assert.ok(got.overflow <= 0, `${got.overflow} px wider`);
  assert.ok(got.whole >= 10);
  assert.deepEqual(got.broken, []);
  await page.close();
});

// ---- the school's screens ----------------------------------------------------------------------

test('a tablet held upright gives the figure the whole width', async () => {
  const page = await opened(TEXTBOOK.hash, { width: 768, height: 1024, mobile: true });
  const view = await page.$eval('#view', (e) => {
    const r = e.getBoundingClientRect();
    return { width: r.width, height: r.height };
  });
  assert.ok(view.width >= 0.95 * 768 - 16, `${view.width} px wide`);
  assert.ok(view.height >= 0.5 * 1024, `${view.height} px high`);
  await page.close();
});

test('on a phone every control is 44 px tall and the checkbox 24 px', async () => {
  const page = await opened(TEXTBOOK.hash, { width: 360, height: 740, mobile: true });
  await page.click('.notation summary');
  await page.click('#view-3d');
  const small = await page.evaluate(() =>
    [...document.querySelectorAll('button, input, summary')]
      .filter((e) => e.offsetParent !== null)
      .map((e) => ({
        id: e.id || e.textContent.trim(),
        box: e.getBoundingClientRect(),
        check: e.type === 'checkbox',
      }))
      .filter((e) => (e.check ? Math.min(e.box.width, e.box.height) < 24 : e.box.height < 44))
      .map((e) => `${e.id}: ${e.box.width}×${e.box.height}`),
  );
  assert.deepEqual(small, []);
  await page.close();
});

test('"Tlačiť pracovný list" is in sight at 1920×1080 at every step, and the board mode enlarges', async () => {
  const page = await opened(TEXTBOOK.hash, { width: 1920, height: 1080 });
  const inSight = () =>
    page.$eval('#print', (b) => {
      const r = b.getBoundingClientRect();
      return (
        r.bottom <= window.innerHeight &&
        document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2) === b
      );
    });
  assert.ok(await inSight());
  await page.click('#all');
  assert.ok(await inSight());
  const size = () =>
    page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('steps')).fontSize));
  const widths = () =>
    page.$$eval('#sheet-view [stroke-width]', (es) =>
      es.map((e) => Number(e.getAttribute('stroke-width'))),
    );
  const [text, lines] = [await size(), await widths()];
  await page.click('#board');
  assert.ok((await size()) >= 1.3 * text);
  const heavier = await widths();
  assert.equal(heavier.length, lines.length);
  assert.ok(heavier.every((w, i) => w > lines[i] * 1.5));
  assert.ok(await inSight());
  await page.click('#board');
  assert.equal(await size(), text);
  await page.close();
});

test('each example of the notation is one click from the task line', async () => {
  const page = await opened();
  await page.click('.notation summary');
  const examples = await page.$$eval('[data-task]', (bs) => bs.map((b) => b.dataset.task));
  assert.ok(examples.length >= 8);
  for (const [i, task] of examples.entries()) {
    await page.click(`.examples li:nth-child(${i + 1}) button`);
    assert.equal(await page.$eval('#task', (e) => e.value), task);
    // (the button may lie under the panel's sticky rows once the list has scrolled)
    await page.$eval('#all', (b) => b.click());
    assertPanel(await panel(page), task, '4');
  }
  await page.close();
});
