// What the page refuses before the core sees it, without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import limits from '../../limits.js';

const digits = (n) => '7'.repeat(n);
const longTask = 'Úloha je pridlhá: má 301 znakov, stránka počíta úlohy s najviac 300 znakmi.';
const longEdge = 'Hrana kocky je pridlhá: najviac 30 číslic.';
const longNumber =
  'Číslo s viac ako 30 číslicami stránka nepočíta; také počíta príkaz plandor-rez.';

const cases = [
  ['a task of 300 characters', ['K'.repeat(300), '4'], null],
  ['a task of 301 characters', ['K'.repeat(301), '4'], { field: 'task', message: longTask }],
  ['numbers of 30 digits', ['K=AE:' + digits(30) + ':1', digits(30) + '/' + digits(1)], null],
  [
    'a number of 31 digits in the task',
    ['K=AE:1:' + digits(31), '4'],
    { field: 'task', message: longNumber },
  ],
  ['an edge of 31 digits', ['K=AE', digits(31)], { field: 'cube', message: longNumber }],
  [
    'an edge over 32 characters',
    ['K=AE', '1/' + digits(15) + '/' + digits(15)],
    { field: 'cube', message: longEdge },
  ],
];
for (const [name, [task, cube], expected] of cases) {
  test('overLimit: ' + name, () => {
    assert.deepEqual(limits.overLimit(task, cube), expected);
  });
}
