// The page around the core: it asks the WebAssembly core for the answer (the JSON of
// `plandor-rez --json`) and for the figures, and only lays out and draws what it is given.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const DEFAULT_TASK = 'K=AE L=BF:1:2 M=GH';
  const DEFAULT_CUBE = '4';
  const { MAX_TASK, overLimit } = window.plandorLimits;
  // A press that moves less than this (CSS px) is a tap, not a drag.
  const DRAG_DISTANCE = 8;
  const BOARD_LINES = 1.7;
  const START_VIEW = { yaw: -0.5, pitch: 0.42, zoom: 1 };

  const state = {
    core: null,
    task: DEFAULT_TASK,
    cube: DEFAULT_CUBE,
    solid: 'kocka', // or 'kvader', whose three edges the edge field then holds
    answer: null,
    scene: null, // what each step shows, from the core
    steps: [],
    step: 0, // 0: the task alone; steps.length: the whole construction
    revealed: false, // the result asked for ("Ukáž výsledok") before the last step
    view: 'sheet',
    ...START_VIEW,
    board: false,
    figureKey: '',
  };

  // ---- the core ---------------------------------------------------------------------------

  function words() {
    const cube = state.cube.trim() || DEFAULT_CUBE;
    const line = state.task.trim().split(/\s+/).join(' ');
    // a cuboid's three edges, |AB|:|AD|:|AE|, go in the task line as its link writes them
    return state.solid === 'kvader' ? line + ' teleso=kvader:' + cube : line + ' --cube ' + cube;
  }

  function ask(text) {
    return JSON.parse(state.core.answer(text));
  }

  // The figure as the core draws it; null where the core has none of that format.
  // Each figure is asked for once per task: stepping back and forth reuses them.
  const figures = new Map();
  function figureText(format, solution, step) {
    const key = words() + '|' + format + '|' + (solution ? 1 : 0) + '|' + step;
    if (!figures.has(key)) {
      if (figures.size > 200) figures.clear();
      figures.set(key, askFigure(format, solution, step));
    }
    return figures.get(key);
  }

  function askFigure(format, solution, step) {
    const text = state.core.figure(words(), format, solution ? 1 : 0, step);
    if (text.startsWith('{')) {
      try {
        if (JSON.parse(text).error !== undefined) return null;
      } catch {
        return text;
      }
    }
    return text;
  }

  // What the figure shows at the current step: the task alone, the construction so far, or
  // the whole solution (also when there is no construction to step through).
  function figureArgs() {
    const n = state.steps.length;
    if (n === 0) return { solution: state.revealed, step: -1 };
    // Step 0 is framed as every later step, so the cube stays put when the first step comes.
    if (state.step === 0) return { solution: true, step: 0 };
    if (state.step >= n) return { solution: true, step: -1 };
    return { solution: true, step: state.step };
  }

  // The shape, vertices, sides, area and perimeter: at the last step or when asked for.
  function resultShown() {
    const n = state.steps.length;
    return state.revealed || (n > 0 && state.step === n);
  }

  // ---- the panel --------------------------------------------------------------------------

  // Coordinates and ratios stay on one line; the rest of a long text wraps.
  const UNBROKEN = /[^\s[]*\[[^\]]*\]|\|[^|\s]+\| : \|[^|\s]+\| = \S+ : [^\s,.;]+/g;
  function setText(e, text) {
    const parts = [];
    let at = 0;
    for (const m of text.matchAll(UNBROKEN)) {
      parts.push(text.slice(at, m.index));
      const span = document.createElement('span');
      span.className = 'nb';
      span.textContent = m[0];
      parts.push(span);
      at = m.index + m[0].length;
    }
    parts.push(text.slice(at));
    e.replaceChildren(...parts);
    return e;
  }

  function listItems(list, texts) {
    list.replaceChildren(...texts.map((t) => setText(document.createElement('li'), t)));
  }

  // The line "Zadané body: …" of the command's statement of the task.
  function givenLine(a) {
    return a.task.split('\n').find((l) => l.startsWith('Zadané body:')) || '';
  }

  function showAnswer() {
    const a = state.answer;
    const s = a.section;
    setText($('given'), givenLine(a));
    setText($('shape'), s.message);
    const vertices = s.vertices || [];
    $('vertices-title').hidden = vertices.length === 0;
    listItems(
      $('vertices'),
      vertices.map((v) => v.text),
    );
    const sides = s.sides || [];
    $('sides-title').hidden = sides.length === 0;
    $('sides-title').textContent = sides.length === 1 ? 'Dĺžka' : 'Strany';
    listItems(
      $('sides'),
      sides.map((x) => x.text),
    );
    $('area').textContent = s.area ? 'Obsah: S = ' + s.area.text : '';
    $('perimeter').textContent = s.perimeter ? 'Obvod: o = ' + s.perimeter.text : '';
    const c = a.construction;
    state.steps = c.available ? c.steps : [];
    state.closing = c.available ? c.conclusion : c.reason;
  }

  // A control that has just been disabled or hidden hands the focus on: to the next one of its
  // group (the previous one at the group's end), else to the next one on the page.
  function focusOnward(el) {
    const usable = (e) => !e.disabled && e.offsetParent !== null;
    if (!el || el === document.body || usable(el)) return;
    const all = [...document.querySelectorAll('button, input, summary, #view')];
    const i = all.indexOf(el);
    const group = el.closest('[role="group"]');
    const inGroup = (e) => group && group.contains(e);
    const after = all.slice(i + 1);
    const before = all.slice(0, i).reverse();
    const next =
      after.filter(inGroup).find(usable) ||
      before.filter(inGroup).find(usable) ||
      after.find(usable) ||
      before.find(usable);
    if (next) next.focus();
  }

  function showStep(scroll) {
    const active = document.activeElement;
    const n = state.steps.length;
    const shown = resultShown();
    // only the steps taken are on the page: the coming ones cannot be read ahead
    const texts = state.steps.slice(0, state.step).map((st) => st.text);
    if (shown || (n === 0 && !state.answer.construction.available)) texts.push(state.closing);
    listItems($('steps'), texts);
    const items = $('steps').children;
    if (n > 0 && state.step > 0 && state.step < n)
      items[state.step - 1].setAttribute('aria-current', 'step');
    $('answer').hidden = !shown;
    $('reveal').hidden = shown;
    $('first').disabled = state.step === 0;
    $('prev').disabled = state.step === 0;
    $('next').disabled = state.step === n;
    $('all').disabled = state.step === n && shown;
    $('view-reset').hidden = state.view !== '3d';
    $('view-reset').disabled = Object.keys(START_VIEW).every((k) => state[k] === START_VIEW[k]);
    let status;
    if (n === 0) status = 'Postup sa nedá krokovať.';
    else if (state.step === 0) status = 'Zadanie – krok 0 z ' + n;
    else if (state.step === n) status = 'Celý postup – krok ' + n + ' z ' + n;
    else status = 'Krok ' + state.step + ' z ' + n;
    $('step-status').textContent = status;
    setText(
      $('step-now'),
      state.step > 0
        ? 'Krok ' + state.step + ' z ' + n + ': ' + state.steps[state.step - 1].text
        : status,
    );
    focusOnward(active);
    // the current step kept in sight where the panel scrolls by itself (not the whole page)
    const current = items[state.step - 1];
    const box = document.querySelector('.panel');
    if (scroll && current && getComputedStyle(box).overflowY === 'auto') {
      const top = current.offsetTop - box.offsetTop;
      if (top < box.scrollTop || top + current.offsetHeight > box.scrollTop + box.clientHeight) {
        box.scrollTop = Math.max(0, top - box.clientHeight / 2);
      }
    }
  }

  // ---- the address ------------------------------------------------------------------------

  // The task's words, edge and solid in the address and back (address.js).
  const { withoutEdge } = window.plandorAddress;
  const fromHash = (hash) => window.plandorAddress.fromHash(hash, DEFAULT_CUBE);
  const toHash = () =>
    window.plandorAddress.toHash(state.task, state.cube, DEFAULT_CUBE, state.solid);

  // The edge field for the solid chosen: a cube's edge, or a cuboid's |AB|:|AD|:|AE|.
  function showSolid(solid) {
    $('solid').value = solid;
    $('cube-label').textContent = solid === 'kvader' ? 'Hrany kvádra' : 'Hrana kocky';
    $('cube-help').textContent =
      solid === 'kvader' ? '|AB|:|AD|:|AE|, napríklad 6:4:3.' : 'Číslo alebo písmeno (a).';
  }

  // ---- applying a task --------------------------------------------------------------------

  // The message goes under the fields; the field at fault is `field` when given, else the one
  // the core's span of the wrong part falls in (`span` counts in words()), the wrong part then
  // selected in the task line; the task's when the core names no part.
  function setError(message, field, span) {
    $('error').textContent = message || '';
    const taskWords = state.task.trim().split(/\s+/).join(' ');
    let cubeAtFault = field === 'cube';
    if (message && !field && span) cubeAtFault = span[0] > taskWords.length;
    $('task').setAttribute('aria-invalid', message && !cubeAtFault ? 'true' : 'false');
    $('cube').setAttribute('aria-invalid', cubeAtFault ? 'true' : 'false');
    if (message && !field && span && !cubeAtFault) selectWords($('task'), span);
  }

  // Selects in `input` what [start, length] marks in its words with their spaces folded.
  function selectWords(input, [start, length]) {
    const raw = input.value;
    const at = []; // at[i]: where the folded text's i-th character stands in the raw one
    let i = raw.search(/\S/);
    if (i < 0) return;
    for (const end = raw.trimEnd().length; i < end; i++) {
      at.push(i);
      if (/\s/.test(raw[i])) while (/\s/.test(raw[i + 1])) i++;
    }
    at.push(raw.trimEnd().length);
    const from = at[Math.min(start, at.length - 1)];
    const to = at[Math.min(start + length, at.length - 1)];
    input.setSelectionRange(from, to);
  }

  // Asks the core; a refused task is explained next to the field and the last good answer
  // stays on the page. A new task opens at its statement, step 0; the task already shown
  // keeps its step.
  function apply(task, cube, opts) {
    const started = performance.now();
    const limit = overLimit(task, cube);
    if (limit) {
      setError(limit.message, limit.field);
      if (!state.answer) render(started);
      return false;
    }
    const previous = { task: state.task, cube: state.cube, solid: state.solid };
    const shownWords = state.answer ? words() : null;
    state.task = task;
    state.cube = cube;
    state.solid = $('solid').value;
    if (words() === shownWords) {
      setError('');
      render(started);
      return true;
    }
    let answer;
    try {
      answer = ask(words());
    } catch (e) {
      answer = { error: 'Výpočet sa nepodaril: ' + e.message };
    }
    if (answer.error !== undefined) {
      setError(answer.error, undefined, answer.span);
      Object.assign(state, previous);
      if (!state.answer) render(started);
      return false;
    }
    setError('');
    state.answer = answer;
    state.scene = sceneOf(words());
    showAnswer();
    state.step = 0;
    state.revealed = false;
    state.figureKey = '';
    render(started);
    // each task its own entry of the history, so Back returns to the one before; the address
    // and the print sheet wait until the answer is on the screen
    const fromAddress = opts && opts.fromHash;
    setTimeout(() => {
      const hash = toHash();
      if (!fromAddress && location.hash !== hash) history.pushState(null, '', hash);
    }, 0);
    scheduleSheet();
    return true;
  }

  function goTo(step) {
    const n = state.steps.length;
    const target = Math.max(0, Math.min(n, step));
    if (target === state.step) return;
    state.step = target;
    render(performance.now(), true);
  }

  function reveal() {
    state.revealed = true;
    render(performance.now(), true);
  }

  // "Celý postup": every step and the result; with no steps to take, the result.
  function showAll() {
    if (state.steps.length === 0) reveal();
    else goTo(state.steps.length);
  }

  // ---- drawing ----------------------------------------------------------------------------

  let frameStarted = 0;
  let framePending = false;
  function render(started, scroll) {
    if (!frameStarted || started < frameStarted) frameStarted = started;
    if (state.answer) showStep(scroll);
    draw();
    if (framePending) return;
    framePending = true;
    requestAnimationFrame(() => {
      framePending = false;
      const now = performance.now();
      window.plandorFrames = (window.plandorFrames || 0) + 1;
      window.plandorLastFrameMs = now - frameStarted;
      if (window.plandorFirstFrame === undefined) {
        window.plandorFirstFrame = now;
        document.body.dataset.ready = '1';
      }
      frameStarted = 0;
    });
  }

  function draw() {
    if (!state.answer) {
      $('sheet-view').hidden = true;
      $('canvas').hidden = false;
      drawScene($('canvas'), state.view === 'sheet' ? worksheetProjection() : orbitProjection());
      return;
    }
    const sheet = state.view === 'sheet';
    const args = figureArgs();
    let svg = null;
    if (sheet) {
      const key = words() + '|' + args.solution + '|' + args.step + '|' + state.board;
      if (state.figureKey !== key) {
        svg = figureText('svg', args.solution, args.step);
        const holder = $('sheet-view');
        if (svg && /<svg[\s>]/.test(svg)) {
          holder.innerHTML = svg.slice(svg.indexOf('<svg'));
          // at the board the core's lines drawn heavier, for the back of the room
          if (state.board) {
            for (const e of holder.querySelectorAll('[stroke-width]'))
              e.setAttribute('stroke-width', e.getAttribute('stroke-width') * BOARD_LINES);
          }
          state.sheetFromCore = true;
        } else {
          holder.replaceChildren();
          state.sheetFromCore = false;
        }
        state.figureKey = key;
      }
    }
    const useCanvas = !sheet || !state.sheetFromCore;
    $('sheet-view').hidden = useCanvas;
    $('canvas').hidden = !useCanvas;
    if (useCanvas) drawScene($('canvas'), sheet ? worksheetProjection() : orbitProjection());
    $('view').setAttribute('aria-label', describe());
  }

  function describe() {
    const a = state.answer;
    const n = state.steps.length;
    const what =
      sheetName() +
      (state.solid === 'kvader' ? ': kváder' : ': kocka') +
      ' ABCDEFGH, body ' +
      a.given.map((g) => g.label).join(', ');
    // the section's shape is the answer: named only once the result is shown
    const shape = resultShown() ? a.section.message : a.task.split('\n')[0];
    const step =
      n === 0
        ? ''
        : state.step === 0
          ? ', zadanie'
          : state.step === n
            ? ', celý postup'
            : ', krok ' + state.step + ' z ' + n;
    return what + '. ' + shape + step;
  }

  function sheetName() {
    return state.view === 'sheet' ? 'Obrázok ako v pracovnom liste' : '3D pohľad';
  }

  // ---- the scene: what each step shows, as the core gives it ------------------------------

  // The core's scene of the words' task, asked for once per task; before any good task, the
  // default task's solid alone.
  function sceneOf(text) {
    const scene = JSON.parse(state.core.scene(text));
    return scene.error === undefined ? scene : null;
  }
  function bareScene() {
    if (!state.bareScene && state.core) {
      const scene = sceneOf(DEFAULT_TASK + ' --cube ' + DEFAULT_CUBE);
      if (scene) {
        state.bareScene = {
          ...scene,
          steps: 0,
          sides: [],
          lines: [],
          given: [],
          vertices: [],
          found: [],
          frame: [],
        };
      }
    }
    return state.bareScene;
  }

  const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];

  // ---- projections ------------------------------------------------------------------------

  // The worksheet's free parallel projection: front face ABFE in true shape, the depth
  // (towards -z) up and to the right at 45°, shortened to one half.
  const DEPTH = Math.SQRT2 / 4;
  function worksheetProjection() {
    return {
      project: (q) => [q[0] - q[2] * DEPTH, q[1] - q[2] * DEPTH, q[2]],
      toward: [DEPTH, DEPTH, 1],
    };
  }

  function orbitProjection() {
    const cy = Math.cos(state.yaw);
    const sy = Math.sin(state.yaw);
    const cp = Math.cos(state.pitch);
    const sp = Math.sin(state.pitch);
    const rot = (q) => {
      const x = cy * q[0] + sy * q[2];
      const z1 = -sy * q[0] + cy * q[2];
      const y = cp * q[1] - sp * z1;
      const z = sp * q[1] + cp * z1;
      return [x, y, z];
    };
    // the viewer's direction in the cube's coordinates: the rotation's inverse applied to +z
    const toward = [-sy * cp, sp, cy * cp];
    return { project: rot, toward, zoomable: true };
  }

  window.plandorWorksheetProject = (q) => worksheetProjection().project(q);

  // ---- the canvas renderer ----------------------------------------------------------------

  // The view's size as the last layout left it, so that drawing forces no layout of its own.
  let viewSize = null;
  // `still` draws a picture of its own size rather than the view: {size, dpr, step}
  function drawScene(canvas, proj, still) {
    const rect = still ? still.size : viewSize || canvas.getBoundingClientRect();
    const dpr = still ? still.dpr : window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(rect.width * dpr));
    const hgt = Math.max(1, Math.round(rect.height * dpr));
    if (canvas.width !== w || canvas.height !== hgt) {
      canvas.width = w;
      canvas.height = hgt;
    }
    const ctx = canvas.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, w, hgt);
    // before any good answer, the bare solid
    const sc = state.scene || bareScene();
    if (!sc) return;
    const corners = sc.solid.vertices.map((v) => v.at);
    const n = state.steps.length;
    const step = still ? still.step : state.step;
    const upTo = n === 0 ? 0 : step;
    const whole = still ? still.whole : n === 0 ? state.revealed : step === n;
    const named = [...sc.given, ...sc.vertices, ...sc.found];

    // the scale: the solid and every place drawn fit the view, the same at every step and angle
    const all = [...corners, ...named.map((q) => q.at), ...sc.frame];
    let reach = 0;
    for (const q of all) reach = Math.max(reach, Math.hypot(...q));
    const u = dpr * Math.min(rect.width, rect.height);
    let fit = ((0.42 * u) / (reach || 1)) * state.zoom;
    let cx = w / 2;
    let cyy = hgt / 2;
    if (!proj.zoomable) {
      // the worksheet: the drawn places' bounding box fills the view, as on the sheet
      const xs = [];
      const ys = [];
      for (const q of all) {
        const r = proj.project(q);
        xs.push(r[0]);
        ys.push(r[1]);
      }
      const span = Math.max(
        (Math.max(...xs) - Math.min(...xs)) / w,
        (Math.max(...ys) - Math.min(...ys)) / hgt,
      );
      fit = 0.84 / (span || 1);
      cx = w / 2 - (fit * (Math.max(...xs) + Math.min(...xs))) / 2;
      cyy = hgt / 2 + (fit * (Math.max(...ys) + Math.min(...ys))) / 2;
    }
    const S = (q) => {
      const r = proj.project(q);
      return [cx + r[0] * fit, cyy - r[1] * fit, r[2]];
    };
    // lines and names grow with the view, so that a board's back row reads them too
    const px =
      dpr *
      Math.max(1, Math.min(2.2, Math.min(rect.width, rect.height) / 520)) *
      (state.board && !still ? BOARD_LINES : 1);

    // which faces this view sees: the core gives each face's outward normal
    const seen = sc.solid.faces.map((f) => dot(f.normal, proj.toward) > 1e-9);
    const poly = (pts) => {
      ctx.beginPath();
      pts.forEach((q, i) => (i ? ctx.lineTo(q[0], q[1]) : ctx.moveTo(q[0], q[1])));
      ctx.closePath();
    };
    const segment = (a1, b1, style) => {
      ctx.save();
      ctx.strokeStyle = style.colour;
      ctx.lineWidth = style.width * px;
      ctx.setLineDash((style.dash || []).map((d) => d * px));
      ctx.lineCap = style.dash ? 'butt' : 'round';
      ctx.beginPath();
      ctx.moveTo(a1[0], a1[1]);
      ctx.lineTo(b1[0], b1[1]);
      ctx.stroke();
      ctx.restore();
    };

    const fillFaces = (front) => {
      sc.solid.faces.forEach((f, i) => {
        if (seen[i] !== front) return;
        poly(f.cycle.map((v) => S(corners[v])));
        ctx.fillStyle = 'rgba(120, 130, 150, 0.10)';
        ctx.fill();
      });
    };
    const drawEdges = (front) => {
      for (const e of sc.solid.edges) {
        if (e.faces.some((f) => seen[f]) !== front) continue;
        const [a1, b1] = e.ends.map((v) => S(corners[v]));
        segment(
          a1,
          b1,
          front ? { colour: '#000', width: 2.2 } : { colour: '#000', width: 1.5, dash: [8, 6] },
        );
      }
    };

    fillFaces(false);
    drawEdges(false);

    // the section: filled once the construction is whole, each side from the step that makes it
    const shows = (x) => x.from_step <= upTo;
    if (whole && sc.vertices.length >= 3) {
      poly(sc.vertices.map((v) => S(v.at)));
      ctx.fillStyle = 'rgba(66, 133, 214, 0.38)';
      ctx.fill();
    }
    const highlight = n > 0 && step > 0 && step < n ? step : 0;
    for (const l of sc.lines) {
      if (!shows(l)) continue;
      if (l.role === 'continuation') {
        segment(S(l.from), S(l.to), { colour: '#000', width: 1.2, dash: [2, 4] });
        continue;
      }
      const lit = l.from_step === highlight;
      segment(S(l.from), S(l.to), { colour: lit ? '#d32f2f' : '#2e7d32', width: lit ? 2.5 : 1.6 });
    }
    for (const s of sc.sides) {
      if (whole || (n > 0 && shows(s)))
        segment(S(s.from), S(s.to), { colour: '#0d3c78', width: 3.2 });
    }

    fillFaces(true);
    drawEdges(true);

    // the points: given ones blue, the section's vertices and found points dark
    const dotAt = (q0, colour, r) => {
      const q = S(q0);
      ctx.beginPath();
      ctx.arc(q[0], q[1], r * px, 0, 2 * Math.PI);
      ctx.fillStyle = colour;
      ctx.fill();
    };
    const atCorner = (q) => corners.some((c) => c[0] === q[0] && c[1] === q[1] && c[2] === q[2]);
    const found = sc.found.filter(shows);
    if (whole)
      for (const v of sc.vertices)
        if (!atCorner(v.at) && !found.some((f) => f.name === v.name))
          found.push({ ...v, from_step: 0 });
    const lit = (f) => highlight && f.from_step === highlight;
    for (const f of found) dotAt(f.at, lit(f) ? '#d32f2f' : '#222', 3.6);
    for (const g of sc.given) dotAt(g.at, '#1565c0', 4.5);

    // the names: corners outwards from the solid's centre, points above to the right
    const centre = S([0, 0, 0]);
    ctx.font = Math.round(15 * px) + 'px "DejaVu Sans", Arial, sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    const label = (text, q, dx, dy, colour) => {
      ctx.lineWidth = 4 * px;
      ctx.strokeStyle = 'rgba(255,255,255,0.9)';
      ctx.strokeText(text, q[0] + dx, q[1] + dy);
      ctx.fillStyle = colour;
      ctx.fillText(text, q[0] + dx, q[1] + dy);
    };
    const places = {};
    for (const f of [...found, ...sc.given]) {
      const q = S(f.at);
      const key = Math.round(q[0]) + ',' + Math.round(q[1]);
      (places[key] = places[key] || []).push(f);
    }
    sc.solid.vertices.forEach((c, i) => {
      const q = S(corners[i]);
      const d = [q[0] - centre[0], q[1] - centre[1]];
      const len = Math.hypot(d[0], d[1]) || 1;
      const key = Math.round(q[0]) + ',' + Math.round(q[1]);
      const text = places[key]
        ? places[key].map((f) => f.name).join(' = ') + ' = ' + c.label
        : c.label;
      if (places[key]) delete places[key];
      label(text, q, (d[0] / len) * 16 * px, (d[1] / len) * 16 * px, '#000');
    });
    for (const key of Object.keys(places)) {
      const here = places[key];
      const q = S(here[0].at);
      ctx.textAlign = 'left';
      label(
        here.map((f) => f.name).join(' = '),
        q,
        7 * px,
        -12 * px,
        here.some(lit) ? '#d32f2f' : '#102a56',
      );
      ctx.textAlign = 'center';
    }
  }

  // ---- orbiting: mouse, one finger, wheel, two fingers, keys ------------------------------
  // Only a real drag turns the view; a tap, a click or a resting finger changes nothing.
  // Zooming is the 3D view's: over the worksheet the wheel scrolls the page as elsewhere.

  const pointers = new Map();
  let pinch = 0;
  function orbit(dx, dy) {
    if (state.view !== '3d') setView('3d');
    state.yaw += dx * 0.01;
    state.pitch = Math.max(-1.5, Math.min(1.5, state.pitch + dy * 0.01));
    render(performance.now());
  }
  function zoomBy(f) {
    if (state.view !== '3d') return;
    state.zoom = Math.max(0.3, Math.min(6, state.zoom * f));
    render(performance.now());
  }
  function spread() {
    const [a, b] = [...pointers.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  }
  function setupOrbit() {
    const view = $('view');
    view.addEventListener('pointerdown', (e) => {
      view.setPointerCapture && view.setPointerCapture(e.pointerId);
      pointers.set(e.pointerId, {
        x: e.clientX,
        y: e.clientY,
        x0: e.clientX,
        y0: e.clientY,
        drag: false,
      });
      if (pointers.size === 2) pinch = spread();
    });
    view.addEventListener('pointermove', (e) => {
      const last = pointers.get(e.pointerId);
      if (!last) return;
      const now = { ...last, x: e.clientX, y: e.clientY };
      if (pointers.size === 1) {
        if (!last.drag && Math.hypot(now.x - last.x0, now.y - last.y0) < DRAG_DISTANCE) return;
        now.drag = true;
        orbit(now.x - last.x, now.y - last.y);
        pointers.set(e.pointerId, now);
      } else if (pointers.size === 2) {
        pointers.set(e.pointerId, now);
        const d = spread();
        if (pinch > 0 && d > 0) zoomBy(d / pinch);
        pinch = d;
      }
    });
    const up = (e) => {
      pointers.delete(e.pointerId);
      pinch = pointers.size === 2 ? spread() : 0;
    };
    view.addEventListener('pointerup', up);
    view.addEventListener('pointercancel', up);
    view.addEventListener(
      'wheel',
      (e) => {
        if (state.view !== '3d') return;
        e.preventDefault();
        zoomBy(Math.exp(-e.deltaY * 0.0015));
      },
      { passive: false },
    );
    view.addEventListener('keydown', (e) => {
      const keys = {
        ArrowLeft: [-12, 0],
        ArrowRight: [12, 0],
        ArrowUp: [0, -12],
        ArrowDown: [0, 12],
      };
      if (keys[e.key]) {
        e.preventDefault();
        orbit(...keys[e.key]);
      } else if (e.key === '+' || e.key === '=') {
        zoomBy(1.15);
      } else if (e.key === '-') {
        zoomBy(1 / 1.15);
      }
    });
  }

  function resetView() {
    Object.assign(state, START_VIEW);
    render(performance.now());
  }

  // The board: the whole screen (where the browser allows it), larger text and heavier lines.
  function setBoard(on) {
    state.board = on;
    document.documentElement.classList.toggle('board', on);
    $('board').setAttribute('aria-pressed', String(on));
    const root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen)
      root.requestFullscreen().catch(() => {});
    if (!on && document.fullscreenElement && document.exitFullscreen)
      document.exitFullscreen().catch(() => {});
    render(performance.now());
  }

  function setView(view) {
    state.view = view;
    $('view-sheet').setAttribute('aria-pressed', String(view === 'sheet'));
    $('view-3d').setAttribute('aria-pressed', String(view === '3d'));
    state.figureKey = '';
    render(performance.now());
  }

  // ---- downloads and the worksheet --------------------------------------------------------

  function save(name, blob) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  // The worksheet figure drawn by the page itself, where the core gives no SVG: a canvas of
  // `pixels` square as the core's figure would be for `args` (see figureArgs).
  function worksheetCanvas(pixels, args) {
    const c = document.createElement('canvas');
    const whole = args.solution && args.step === -1;
    const step = !args.solution ? 0 : whole ? state.steps.length : args.step;
    drawScene(c, worksheetProjection(), {
      size: { width: pixels / 2, height: pixels / 2 },
      dpr: 2,
      step,
      whole,
    });
    return c;
  }

  function download(format) {
    const args = figureArgs();
    const text = figureText(format === 'png' ? 'svg' : format, args.solution, args.step);
    if (!text && format === 'png') {
      worksheetCanvas(1181, args).toBlob(
        (blob) => blob && save('rez-kocky.png', blob),
        'image/png',
      );
      return;
    }
    if (!text) {
      setError('Obrázok v tomto formáte sa nedá vytvoriť.');
      return;
    }
    if (format === 'tikz') {
      save('rez-kocky.tex', new Blob([text], { type: 'text/x-tex;charset=utf-8' }));
      return;
    }
    if (format === 'svg') {
      save('rez-kocky.svg', new Blob([text], { type: 'image/svg+xml;charset=utf-8' }));
      return;
    }
    // PNG: the same SVG painted on a canvas at 300 dpi of its 100 mm
    const image = new Image();
    image.onload = () => {
      const c = document.createElement('canvas');
      c.width = 1181;
      c.height = 1181;
      const ctx = c.getContext('2d');
      ctx.fillStyle = '#fff';
      ctx.fillRect(0, 0, c.width, c.height);
      ctx.drawImage(image, 0, 0, c.width, c.height);
      c.toBlob((blob) => blob && save('rez-kocky.png', blob), 'image/png');
    };
    image.onerror = () => setError('Obrázok PNG sa nepodarilo vytvoriť.');
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
  }

  let sheetTimer = 0;
  function scheduleSheet() {
    clearTimeout(sheetTimer);
    sheetTimer = setTimeout(buildSheet, 50);
  }

  function element(tag, text, cls) {
    const e = document.createElement(tag);
    if (text !== undefined) setText(e, text);
    if (cls) e.className = cls;
    return e;
  }

  // The A4 worksheet the print stylesheet shows: the task and its figure, with the solution
  // when asked.
  function buildSheet() {
    clearTimeout(sheetTimer);
    const a = state.answer;
    if (!a) return;
    const solution = $('print-solution').checked;
    const sheet = $('sheet');
    // the worksheet's texts as the core writes them on the PDF worksheet
    const texts = JSON.parse(state.core.sheet(words()));
    if (texts.error !== undefined) return;
    const parts = [
      element('h1', solution ? 'Rez kocky – riešenie' : 'Rez kocky – pracovný list'),
      element('p', 'Meno: ____________________   Trieda: ______   Dátum: __________', 'who'),
    ];
    for (const line of texts.task) parts.push(element('p', line, 'task-text'));
    const figure = element('div', undefined, 'figure' + (solution ? ' small' : ''));
    // the pupil's sheet shows the task alone, whatever the view shows and however few steps
    const svg = figureText('svg', solution, -1);
    if (svg && svg.includes('<svg')) {
      figure.innerHTML = svg.slice(svg.indexOf('<svg'));
    } else if (state.answer) {
      const img = element('img');
      img.alt = 'Kocka ABCDEFGH' + (solution ? ' s rezom' : '');
      img.src = worksheetCanvas(1200, { solution, step: -1 }).toDataURL('image/png');
      img.style.width = '100%';
      figure.append(img);
    }
    parts.push(figure);
    if (solution) {
      const box = element('div', undefined, 'solution');
      box.append(element('h2', 'Riešenie'));
      box.append(element('p', givenLine(a)));
      for (const line of texts.solution) box.append(element('p', line));
      // the sides' lengths as the command prints them
      const sides = element('ul', undefined, 'sides');
      for (const side of a.section.sides || []) sides.append(element('li', side.text));
      box.append(sides);
      if (texts.construction.length > 0) {
        box.append(element('h2', 'Postup konštrukcie'));
        const ol = element('ol');
        for (const line of texts.construction) ol.append(element('li', line));
        box.append(ol);
      }
      parts.push(box);
    }
    sheet.replaceChildren(...parts);
  }

  // ---- wiring ------------------------------------------------------------------------------

  function applyForm(e) {
    if (e) e.preventDefault();
    const typed = $('task').value;
    const cube = $('cube').value;
    // an overlong text goes as it is to be refused; a kocka= in the line fills the edge field
    const t = typed.length <= MAX_TASK ? withoutEdge(typed.trim().split(/\s+/), cube) : null;
    if (t && t.task !== typed.trim().split(/\s+/).join(' ')) {
      $('task').value = t.task;
      $('cube').value = t.cube;
      showSolid(t.solid || $('solid').value);
      apply(t.task, t.cube, {});
    } else {
      apply(typed, cube, {});
    }
  }

  function applyHash() {
    const t = fromHash(location.hash);
    if (!t) return false;
    $('task').value = t.task;
    $('cube').value = t.cube;
    showSolid(t.solid || 'kocka');
    return apply(t.task, t.cube, { fromHash: true });
  }

  function wire() {
    $('task-form').addEventListener('submit', applyForm);
    $('cube').addEventListener('change', () => applyForm());
    $('solid').addEventListener('change', () => {
      // each solid its own sizes: the cube's default edge, the cuboid of the textbooks
      $('cube').value = $('solid').value === 'kvader' ? '6:4:3' : DEFAULT_CUBE;
      showSolid($('solid').value);
      applyForm();
    });
    $('first').addEventListener('click', () => goTo(0));
    $('prev').addEventListener('click', () => goTo(state.step - 1));
    $('next').addEventListener('click', () => goTo(state.step + 1));
    $('all').addEventListener('click', showAll);
    $('reveal').addEventListener('click', reveal);
    $('view-sheet').addEventListener('click', () => setView('sheet'));
    $('view-3d').addEventListener('click', () => setView('3d'));
    $('view-reset').addEventListener('click', resetView);
    $('board').addEventListener('click', () => setBoard(!state.board));
    // Esc leaving the whole screen leaves the board too
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && state.board) setBoard(false);
    });
    for (const b of document.querySelectorAll('[data-task]')) {
      b.addEventListener('click', () => {
        $('task').value = b.dataset.task;
        applyForm();
      });
    }
    for (const b of document.querySelectorAll('[data-format]')) {
      b.addEventListener('click', () => download(b.dataset.format));
    }
    $('print').addEventListener('click', () => {
      buildSheet();
      window.print();
    });
    $('print-solution').addEventListener('change', buildSheet);
    window.addEventListener('beforeprint', buildSheet);
    // PageUp/PageDown step from anywhere, as a presenter's remote does
    document.addEventListener('keydown', (e) => {
      if (e.key === 'PageDown') {
        e.preventDefault();
        goTo(state.step + 1);
      }
      if (e.key === 'PageUp') {
        e.preventDefault();
        goTo(state.step - 1);
      }
    });
    // Back and Forward, or an address typed: the task it holds, the example where it holds none
    window.addEventListener('hashchange', () => {
      const t = fromHash(location.hash) || { task: DEFAULT_TASK, cube: DEFAULT_CUBE };
      const solid = t.solid || 'kocka';
      if (t.task === state.task && t.cube === state.cube && solid === state.solid) return;
      $('task').value = t.task;
      $('cube').value = t.cube;
      showSolid(solid);
      apply(t.task, t.cube, { fromHash: true });
    });
    if (window.ResizeObserver) {
      new ResizeObserver((entries) => {
        const box = entries[entries.length - 1].contentRect;
        viewSize = { width: box.width, height: box.height };
        render(performance.now());
      }).observe($('view'));
    } else {
      window.addEventListener('resize', () => render(performance.now()));
    }
    setupOrbit();
  }

  // The core's calls, their words copied to the module's heap: a long text put on its small
  // stack, as ccall does, would overrun it.
  function coreCall(module, name, types) {
    const call = module.cwrap(
      name,
      'number',
      types.map((t) => (t === 'string' ? 'number' : t)),
    );
    return (...args) => {
      const held = [];
      try {
        const values = args.map((v, i) => {
          if (types[i] !== 'string') return v;
          const size = module.lengthBytesUTF8(v) + 1;
          const at = module._malloc(size);
          if (!at) throw new Error('Nedostatok pamäte.');
          held.push(at);
          module.stringToUTF8(v, at, size);
          return at;
        });
        return module.UTF8ToString(call(...values));
      } finally {
        held.forEach((at) => module._free(at));
      }
    };
  }

  function start(module) {
    state.core = {
      answer: coreCall(module, 'plandor_answer', ['string']),
      figure: coreCall(module, 'plandor_figure', ['string', 'string', 'number', 'number']),
      scene: coreCall(module, 'plandor_scene', ['string']),
      sheet: coreCall(module, 'plandor_sheet', ['string']),
    };
    wire();
    $('apply').disabled = false;
    if (!fromHash(location.hash)) apply($('task').value, $('cube').value, { fromHash: true });
    else applyHash();
  }

  // Without the core the page says so, in place of the answer, and nothing is sent anywhere.
  function failed(message) {
    $('error').textContent = message;
    document.body.dataset.ready = 'failed';
  }

  // for the page's tests and bench: the state and the worksheet's projection
  window.plandorState = state;
  // "Zostrojiť" before the core has started (or when it cannot) must not reload the page
  $('task-form').addEventListener('submit', (e) => e.preventDefault());
  const noCore =
    'Výpočtové jadro sa nespustilo: tento prehliadač nevie spúšťať WebAssembly. ' +
    'Otvorte stránku v novšom prehliadači (Firefox, Chrome, Edge, Safari) alebo použite program plandor-rez.';
  // The core's module travels gzip'ed in the page (bundle.py), a third of its bytes in plain
  // base64; the browser's own DecompressionStream unpacks it, with no request made.
  const packed = $('core-wasm');
  if (typeof PlandorCore !== 'function' || !packed) {
    failed('Výpočtové jadro sa nenačítalo: súbor stránky je neúplný.');
    return;
  }
  if (typeof WebAssembly !== 'object') {
    failed(noCore);
    return;
  }
  if (typeof DecompressionStream !== 'function') {
    failed(
      'Výpočtové jadro sa nespustilo: tento prehliadač nevie rozbaliť jadro stránky ' +
        '(chýba mu DecompressionStream). Otvorte stránku v novšom prehliadači (Firefox, Chrome, ' +
        'Edge, Safari) alebo použite program plandor-rez.',
    );
    return;
  }
  function unpackCore() {
    const text = atob(packed.textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  }
  try {
    unpackCore()
      .then((wasmBinary) => PlandorCore({ wasmBinary }))
      .then(
        (module) => {
          try {
            start(module);
          } catch {
            failed(noCore);
          }
        },
        () => failed(noCore),
      );
  } catch {
    failed(noCore);
  }
})();
