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
    answer: null,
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
    return state.task.trim().split(/\s+/).join(' ') + ' --cube ' + cube;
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

  // ---- numbers as the command writes them -------------------------------------------------

  function rational(text) {
    const s = String(text);
    const slash = s.indexOf('/');
    return slash < 0 ? Number(s) : Number(s.slice(0, slash)) / Number(s.slice(slash + 1));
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
    listItems($('vertices'), vertices.map((v) => v.text));
    const sides = s.sides || [];
    $('sides-title').hidden = sides.length === 0;
    $('sides-title').textContent = sides.length === 1 ? 'Dĺžka' : 'Strany';
    listItems($('sides'), sides.map((x) => x.text));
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
    const next = after.filter(inGroup).find(usable) || before.filter(inGroup).find(usable) ||
      after.find(usable) || before.find(usable);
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
    if (n > 0 && state.step > 0 && state.step < n) items[state.step - 1].setAttribute('aria-current', 'step');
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
    setText($('step-now'), state.step > 0 ? 'Krok ' + state.step + ' z ' + n + ': ' + state.steps[state.step - 1].text : status);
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

  // The task's words and edge in the address and back (address.js).
  const { withoutEdge } = window.plandorAddress;
  const fromHash = (hash) => window.plandorAddress.fromHash(hash, DEFAULT_CUBE);
  const toHash = () => window.plandorAddress.toHash(state.task, state.cube, DEFAULT_CUBE);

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
    const previous = { task: state.task, cube: state.cube };
    const shownWords = state.answer ? words() : null;
    state.task = task;
    state.cube = cube;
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
            for (const e of holder.querySelectorAll('[stroke-width]')) e.setAttribute('stroke-width', e.getAttribute('stroke-width') * BOARD_LINES);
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
    const what = sheetName() + ': kocka ABCDEFGH, body ' + a.given.map((g) => g.label).join(', ');
    // the section's shape is the answer: named only once the result is shown
    const shape = resultShown() ? a.section.message : a.task.split('\n')[0];
    const step = n === 0 ? '' : (state.step === 0 ? ', zadanie' :
      state.step === n ? ', celý postup' : ', krok ' + state.step + ' z ' + n);
    return what + '. ' + shape + step;
  }

  function sheetName() {
    return state.view === 'sheet' ? 'Obrázok ako v pracovnom liste' : '3D pohľad';
  }

  // ---- the scene: the cube, the section and the construction up to the step -------------

  const CORNERS = 'ABCDEFGH';
  const FACES = ['ABCD', 'EFGH', 'ABFE', 'CDHG', 'BCGF', 'ADHE'];
  const EDGES = ['AB', 'BC', 'CD', 'DA', 'EF', 'FG', 'GH', 'HE', 'AE', 'BF', 'CG', 'DH'];

  function corner(letter, h) {
    const i = CORNERS.indexOf(letter);
    const x = (i === 1 || i === 2 || i === 5 || i === 6) ? h : -h;
    const y = i >= 4 ? h : -h;
    const z = (i === 0 || i === 1 || i === 4 || i === 5) ? h : -h;
    return [x, y, z];
  }

  // Every named place of the answer, by name: the corners, the given points, the section's
  // vertices and the points the construction finds.
  // The places are drawn in the cube's own frame, centred on the origin; the answer writes
  // them from A when its "origin" is "A" (AB, AD, AE along x, y, z).
  function places(a) {
    const h = a.cube / 2;
    const own = (q) => {
      const [x, y, z] = q.map(rational);
      return a.origin === 'A' ? [x - h, z - h, h - y] : [x, y, z];
    };
    const p = {};
    for (const c of CORNERS) p[c] = corner(c, h);
    for (const g of a.given) p[g.label] = own([g.x, g.y, g.z]);
    for (const v of a.section.vertices || []) p[v.label] = own([v.x, v.y, v.z]);
    for (const st of state.steps) {
      if (st.gives && st.gives.point !== undefined && st.gives.x !== undefined) {
        p[st.gives.point] = own([st.gives.x, st.gives.y, st.gives.z]);
      }
    }
    return p;
  }

  const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
  const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];

  // The lines of the first `upTo` steps, each with the places it carries: a join its two
  // points, a parallel its point and direction, and each the points later found on it. The
  // edges' lines carry the points found on them beyond the cube.
  function constructionLines(p, upTo) {
    const lines = {};
    const edgeExtensions = [];
    const lineOf = (name) => lines[name] ||
      (name.length === 2 && CORNERS.includes(name[0]) && CORNERS.includes(name[1]) ?
        { name, points: [name[0], name[1]], dir: sub(p[name[1]], p[name[0]]), edge: true } : null);
    state.steps.slice(0, upTo).forEach((st, i) => {
      const g = st.gives || {};
      if (g.line !== undefined) {
        if (st.rule === 'join') {
          const [a, b] = st.of;
          if (p[a] && p[b]) lines[g.line] = { name: g.line, points: [a, b], dir: sub(p[b], p[a]), step: i + 1 };
        } else if (st.rule === 'parallel') {
          const through = st.of.find((n) => p[n] && !lines[n] && n.length <= 3 && !(n.length === 2 && CORNERS.includes(n[0]) && CORNERS.includes(n[1])));
          const along = st.of.find((n) => n !== through);
          const ref = along && lineOf(along);
          if (through && ref) lines[g.line] = { name: g.line, points: [through], dir: ref.dir, step: i + 1 };
        }
      } else if (g.point !== undefined) {
        for (const n of st.of) {
          const l = lineOf(n);
          if (!l) continue;
          if (l.edge) edgeExtensions.push({ edge: n, point: g.point, step: i + 1 });
          else l.points.push(g.point);
        }
      }
    });
    return { lines: Object.values(lines), edgeExtensions };
  }

  // The two extreme places along a line.
  function extent(line, p) {
    const base = p[line.points[0]];
    let lo = 0;
    let hi = 0;
    const len2 = dot(line.dir, line.dir) || 1;
    for (const n of line.points) {
      if (!p[n]) continue;
      const t = dot(sub(p[n], base), line.dir) / len2;
      lo = Math.min(lo, t);
      hi = Math.max(hi, t);
    }
    if (lo === hi) hi = 0.5;
    const at = (t) => [base[0] + t * line.dir[0], base[1] + t * line.dir[1], base[2] + t * line.dir[2]];
    return [at(lo), at(hi)];
  }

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
    // before any good answer, the bare cube
    const a = state.answer || { cube: 4, given: [], section: {}, unit: null };
    const p = places(a);
    const h = a.cube / 2;
    const n = state.steps.length;
    const step = still ? still.step : state.step;
    const upTo = n === 0 ? 0 : step;
    const whole = still ? still.whole : (n === 0 ? state.revealed : step === n);
    const { lines, edgeExtensions } = constructionLines(p, upTo);

    // the scale: the cube and every place drawn fit the view, the same at every step and angle
    let reach = h * Math.sqrt(3);
    for (const k of Object.keys(p)) reach = Math.max(reach, Math.hypot(...p[k]));
    const u = dpr * Math.min(rect.width, rect.height);
    let fit = 0.42 * u / reach * state.zoom;
    let cx = w / 2;
    let cyy = hgt / 2;
    if (!proj.zoomable) {
      // the worksheet: the drawn places' bounding box fills the view, as on the sheet
      const xs = [];
      const ys = [];
      for (const k of Object.keys(p)) {
        const r = proj.project(p[k]);
        xs.push(r[0]);
        ys.push(r[1]);
      }
      const span = Math.max((Math.max(...xs) - Math.min(...xs)) / w, (Math.max(...ys) - Math.min(...ys)) / hgt);
      fit = 0.84 / span;
      cx = w / 2 - fit * (Math.max(...xs) + Math.min(...xs)) / 2;
      cyy = hgt / 2 + fit * (Math.max(...ys) + Math.min(...ys)) / 2;
    }
    const S = (q) => {
      const r = proj.project(q);
      return [cx + r[0] * fit, cyy - r[1] * fit, r[2]];
    };
    // lines and names grow with the view, so that a board's back row reads them too
    const px = dpr * Math.max(1, Math.min(2.2, Math.min(rect.width, rect.height) / 520)) *
      (state.board && !still ? BOARD_LINES : 1);

    const faceSeen = (f) => {
      const c = [0, 0, 0];
      for (const l of f) { const q = corner(l, h); c[0] += q[0]; c[1] += q[1]; c[2] += q[2]; }
      return dot(c, proj.toward) > 1e-9;
    };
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

    const back = FACES.filter((f) => !faceSeen(f));
    const front = FACES.filter(faceSeen);
    const fillFaces = (list) => {
      for (const f of list) {
        poly([...f].map((l) => S(corner(l, h))));
        ctx.fillStyle = 'rgba(120, 130, 150, 0.10)';
        ctx.fill();
      }
    };
    const edgeHidden = (e) => FACES.every((f) => !(f.includes(e[0]) && f.includes(e[1])) || !faceSeen(f));

    fillFaces(back);
    for (const e of EDGES) {
      if (edgeHidden(e)) segment(S(corner(e[0], h)), S(corner(e[1], h)), { colour: '#000', width: 1.5, dash: [8, 6] });
    }

    // the section: filled once the construction is whole, each side once a line carries it
    const section = a.section;
    const vertices = section.vertices || [];
    if (whole && vertices.length >= 3) {
      poly(vertices.map((v) => S(p[v.label])));
      ctx.fillStyle = 'rgba(66, 133, 214, 0.38)';
      ctx.fill();
    }
    const highlight = n > 0 && step > 0 && step < n ? step : 0;
    for (const l of lines) {
      const [e1, e2] = extent(l, p);
      segment(S(e1), S(e2), { colour: l.step === highlight ? '#d32f2f' : '#2e7d32', width: l.step === highlight ? 2.5 : 1.6 });
    }
    for (const x of edgeExtensions) {
      const q = p[x.point];
      const ends = [p[x.edge[0]], p[x.edge[1]]];
      const near = dot(sub(q, ends[0]), sub(q, ends[0])) < dot(sub(q, ends[1]), sub(q, ends[1])) ? ends[0] : ends[1];
      segment(S(near), S(q), { colour: '#000', width: 1.2, dash: [2, 4] });
    }
    const carried = (from, to) => whole || lines.some((l) => l.points.includes(from) && l.points.includes(to));
    for (const s of section.sides || []) {
      if (!carried(s.from, s.to)) continue;
      segment(S(p[s.from]), S(p[s.to]), { colour: '#0d3c78', width: 3.2 });
    }

    fillFaces(front);
    for (const e of EDGES) {
      if (!edgeHidden(e)) segment(S(corner(e[0], h)), S(corner(e[1], h)), { colour: '#000', width: 2.2 });
    }

    // the points: given ones blue, the section's vertices and found points dark
    const shown = new Set();
    const dotAt = (name, colour, r) => {
      const q = S(p[name]);
      ctx.beginPath();
      ctx.arc(q[0], q[1], r * px, 0, 2 * Math.PI);
      ctx.fillStyle = colour;
      ctx.fill();
    };
    const found = [];
    state.steps.slice(0, upTo).forEach((st, i) => {
      if (st.gives && st.gives.point !== undefined && p[st.gives.point]) found.push({ name: st.gives.point, step: i + 1 });
    });
    if (whole) for (const v of vertices) if (!CORNERS.includes(v.label)) found.push({ name: v.label, step: 0 });
    for (const f of found) { dotAt(f.name, highlight && f.step === highlight ? '#d32f2f' : '#222', 3.6); shown.add(f.name); }
    for (const g of a.given) { dotAt(g.label, '#1565c0', 4.5); shown.add(g.label); }

    // the names: corners outwards from the cube's centre, points above to the right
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
    const named = {};
    for (const name of shown) {
      const q = S(p[name]);
      const key = Math.round(q[0]) + ',' + Math.round(q[1]);
      (named[key] = named[key] || []).push(name);
    }
    for (const c of CORNERS) {
      const q = S(corner(c, h));
      const d = [q[0] - centre[0], q[1] - centre[1]];
      const len = Math.hypot(d[0], d[1]) || 1;
      const key = Math.round(q[0]) + ',' + Math.round(q[1]);
      const text = named[key] ? named[key].join(' = ') + ' = ' + c : c;
      if (named[key]) delete named[key];
      label(text, q, d[0] / len * 16 * px, d[1] / len * 16 * px, '#000');
    }
    for (const key of Object.keys(named)) {
      const names = named[key];
      const q = S(p[names[0]]);
      const colour = names.some((nm) => found.some((f) => f.name === nm && f.step === highlight && highlight)) ? '#d32f2f' : '#102a56';
      ctx.textAlign = 'left';
      label(names.join(' = '), q, 7 * px, -12 * px, colour);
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
      pointers.set(e.pointerId, { x: e.clientX, y: e.clientY, x0: e.clientX, y0: e.clientY, drag: false });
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
    view.addEventListener('wheel', (e) => {
      if (state.view !== '3d') return;
      e.preventDefault();
      zoomBy(Math.exp(-e.deltaY * 0.0015));
    }, { passive: false });
    view.addEventListener('keydown', (e) => {
      const keys = { ArrowLeft: [-12, 0], ArrowRight: [12, 0], ArrowUp: [0, -12], ArrowDown: [0, 12] };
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
    if (on && !document.fullscreenElement && root.requestFullscreen) root.requestFullscreen().catch(() => {});
    if (!on && document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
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
    drawScene(c, worksheetProjection(), { size: { width: pixels / 2, height: pixels / 2 }, dpr: 2, step, whole });
    return c;
  }

  function download(format) {
    const args = figureArgs();
    const text = figureText(format === 'png' ? 'svg' : format, args.solution, args.step);
    if (!text && format === 'png') {
      worksheetCanvas(1181, args).toBlob((blob) => blob && save('rez-kocky.png', blob), 'image/png');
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
    const parts = [element('h1', solution ? 'Rez kocky – riešenie' : 'Rez kocky – pracovný list'),
      element('p', 'Meno: ____________________   Trieda: ______   Dátum: __________', 'who')];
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
    return apply(t.task, t.cube, { fromHash: true });
  }

  function wire() {
    $('task-form').addEventListener('submit', applyForm);
    $('cube').addEventListener('change', () => applyForm());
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
      if (e.key === 'PageDown') { e.preventDefault(); goTo(state.step + 1); }
      if (e.key === 'PageUp') { e.preventDefault(); goTo(state.step - 1); }
    });
    // Back and Forward, or an address typed: the task it holds, the example where it holds none
    window.addEventListener('hashchange', () => {
      const t = fromHash(location.hash) || { task: DEFAULT_TASK, cube: DEFAULT_CUBE };
      if (t.task === state.task && t.cube === state.cube) return;
      $('task').value = t.task;
      $('cube').value = t.cube;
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
    const call = module.cwrap(name, 'number', types.map((t) => (t === 'string' ? 'number' : t)));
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
  const noCore = 'Výpočtové jadro sa nespustilo: tento prehliadač nevie spúšťať WebAssembly. ' +
    'Otvorte stránku v novšom prehliadači (Firefox, Chrome, Edge, Safari) alebo použite program plandor-rez.';
  if (typeof PlandorCore !== 'function') {
    failed('Výpočtové jadro sa nenačítalo: súbor stránky je neúplný.');
    return;
  }
  if (typeof WebAssembly !== 'object') {
    failed(noCore);
    return;
  }
  try {
    PlandorCore().then((module) => {
      try {
        start(module);
      } catch {
        failed(noCore);
      }
    }, () => failed(noCore));
  } catch {
    failed(noCore);
  }
})();
