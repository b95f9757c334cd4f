// The task in the page's address, "#K=AE;L=BF:1:2;M=GH;kocka=12" or
// "#teleso=kvader:6:4:3;K=AE;L=BF;M=GH", read and written. It touches
// no element of the page, so the page and its tests under node share it (module.exports there).
'use strict';
(function (address) {
  // A place may hold ';' itself (ABFE@1/4;1/2), so the words are split only before a NAME=, or
  // at spaces; nine numbers split at every ';'. Null for an address without a task.
  function fromHash(hash, defaultCube) {
    let s = hash.replace(/^#/, '');
    try {
      s = decodeURIComponent(s);
    } catch {
      // a stray % stays as it is written; the core says what is wrong with it
    }
    s = s.replace(/\+/g, ' ').trim();
    if (!s) return null;
    const parts = [];
    for (const piece of s.split(/[;\s]+(?=(?:[A-Z][0-9]*|kocka|hrana|teleso|po[cč]iatok)=)|\s+/)) {
      if (!piece) continue;
      if (piece.includes('=')) parts.push(piece);
      else parts.push(...piece.split(';').filter(Boolean));
    }
    return withoutEdge(parts, defaultCube);
  }

  // The task's words apart from a "kocka=" among them, which goes to the edge's field, and a
  // "teleso=", which chooses the solid ("kocka" or "kvader", then given) and fills the edge's
  // field with its lengths.
  function withoutEdge(parts, cube) {
    const task = [];
    let solid;
    for (const p of parts) {
      const m = /^(?:kocka|hrana)=(.*)$/i.exec(p);
      const body = /^teleso=(kocka|kvader|kváder):(.*)$/i.exec(p);
      if (m) cube = m[1];
      else if (body)
        [solid, cube] = [body[1].toLowerCase() === 'kocka' ? 'kocka' : 'kvader', body[2]];
      else task.push(p);
    }
    return solid ? { task: task.join(' '), cube, solid } : { task: task.join(' '), cube };
  }

  // The address of a task and its edge; the edge only when it is not the page's own. A cuboid's
  // lengths, |AB|:|AD|:|AE|, come first, as "teleso=kvader:6:4:3".
  function toHash(task, cube, defaultCube, solid = 'kocka') {
    const parts = task.trim().split(/\s+/);
    if (solid === 'kvader') parts.unshift('teleso=kvader:' + cube.trim());
    else if ((cube.trim() || defaultCube) !== defaultCube) parts.push('kocka=' + cube.trim());
    return '#' + parts.join(';').replace(/ /g, '%20');
  }

  Object.assign(address, { fromHash, withoutEdge, toHash });
})(typeof module === 'object' ? module.exports : (window.plandorAddress = {}));
