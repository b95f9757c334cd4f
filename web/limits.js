// What the page answers at once; longer words or numbers are the command's to take. It touches
// no element of the page, so the page and its tests under node share it (module.exports there).
'use strict';
(function (limits) {
  const MAX_TASK = 300;
  const MAX_DIGITS = 30;

  // Words longer than the page answers at once are refused before the core sees them: the
  // field at fault and why, or null.
  function overLimit(task, cube) {
    if (task.length > MAX_TASK) {
      return {
        field: 'task',
        message:
          'Úloha je pridlhá: má ' +
          task.length +
          ' znakov, stránka počíta úlohy s najviac ' +
          MAX_TASK +
          ' znakmi.',
      };
    }
    if (cube.length > MAX_DIGITS + 2)
      return {
        field: 'cube',
        message: 'Hrana kocky je pridlhá: najviac ' + MAX_DIGITS + ' číslic.',
      };
    for (const [field, text] of [
      ['task', task],
      ['cube', cube],
    ]) {
      if (new RegExp('[0-9]{' + (MAX_DIGITS + 1) + '}').test(text)) {
        return {
          field,
          message:
            'Číslo s viac ako ' +
            MAX_DIGITS +
            ' číslicami stránka nepočíta; také počíta príkaz plandor-rez.',
        };
      }
    }
    return null;
  }

  Object.assign(limits, { MAX_TASK, MAX_DIGITS, overLimit });
})(typeof module === 'object' ? module.exports : (window.plandorLimits = {}));
