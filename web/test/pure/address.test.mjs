// The task in the page's address, read and written without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import address from '../../address.js';

const EDGE = '4';

const read = [
  [
    'places and the edge',
    '#K=AE;L=BF:1:2;M=GH;kocka=12',
    { task: 'K=AE L=BF:1:2 M=GH', cube: '12' },
  ],
  ['without an edge: the page’s own', '#K=AE;L=BF;M=GH', { task: 'K=AE L=BF M=GH', cube: EDGE }],
  [
    'a place holding ";" of its own',
    '#K=ABFE@1/4;1/2;L=BF;M=GH',
    { task: 'K=ABFE@1/4;1/2 L=BF M=GH', cube: EDGE },
  ],
  [
    'nine numbers split at every ";"',
    '#2;-2;0;0;2;-2;-2;0;2',
    { task: '2 -2 0 0 2 -2 -2 0 2', cube: EDGE },
  ],
  ['spaces written %20 or +', '#K=AE%20L=BF+M=GH', { task: 'K=AE L=BF M=GH', cube: EDGE }],
  ['the edge as hrana= and first', '#hrana=6;K=AE', { task: 'K=AE', cube: '6' }],
  [
    'počiatok= as a browser encodes it',
    '#K=AE;po%C4%8Diatok=A',
    { task: 'K=AE počiatok=A', cube: EDGE },
  ],
  ['a stray % left as written', '#K=AE%;L=BF', { task: 'K=AE% L=BF', cube: EDGE }],
  ['no task', '#', null],
  ['no task in spaces', '#%20+', null],
];
for (const [name, hash, expected] of read) {
  test('fromHash: ' + name, () => {
    assert.deepEqual(address.fromHash(hash, EDGE), expected);
  });
}

test('withoutEdge: the last kocka= or hrana= is the edge, the rest the task', () => {
  assert.deepEqual(address.withoutEdge(['K=AE', 'kocka=6', 'L=BF', 'HRANA=8', 'M=GH'], EDGE), {
    task: 'K=AE L=BF M=GH',
    cube: '8',
  });
});

const written = [
  [
    'the edge left out when it is the page’s own',
    ['K=AE L=BF:1:2 M=GH', '4'],
    '#K=AE;L=BF:1:2;M=GH',
  ],
  ['another edge written last, spaces folded', [' K=AE  L=BF ', ' 12 '], '#K=AE;L=BF;kocka=12'],
  ['a blank edge is the page’s own', ['K=AE', ' '], '#K=AE'],
];
for (const [name, [task, cube], expected] of written) {
  test('toHash: ' + name, () => {
    assert.equal(address.toHash(task, cube, EDGE), expected);
  });
}

test('an address written is read back as the same task', () => {
  for (const [task, cube] of [
    ['K=AE L=BF:1:2 M=GH', '12'],
    ['K=ABFE@1/4;1/2 L=BF M=GH', '4'],
    ['2 -2 0 0 2 -2 -2 0 2', '5/2'],
  ]) {
    assert.deepEqual(address.fromHash(address.toHash(task, cube, EDGE), EDGE), { task, cube });
  }
});

// A cuboid's lengths travel in the address as the task line writes them, first.
test('fromHash and toHash: the cuboid teleso=kvader:6:4:3 and back', () => {
  const hash = '#teleso=kvader:6:4:3;K=AE;L=BF:1:2;M=GH';
  assert.deepEqual(address.fromHash(hash, EDGE), {
    task: 'K=AE L=BF:1:2 M=GH',
    cube: '6:4:3',
    solid: 'kvader',
  });
  assert.equal(address.toHash('K=AE L=BF:1:2 M=GH', '6:4:3', EDGE, 'kvader'), hash);
  assert.deepEqual(address.fromHash('#K=AE;teleso=kocka:6', EDGE), {
    task: 'K=AE',
    cube: '6',
    solid: 'kocka',
  });
});
