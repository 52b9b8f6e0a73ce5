// The merge of two tabs' changes (site/merge.js), with no browser: both
// sides' changes kept, the newer standing where both changed one value, and
// the same result in either tab.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { mergeSides } from '../site/merge.js';

// A side of recorders named by their ids ("a", "b"), with project keys.
const side = (ids, keys = {}, names = {}) => ({
  doc: { format: 'mevrolt-quote/2', ...keys, recorders: ids.map((id) => ({ name: names[id] ?? id, settings: {} })) },
  ids,
});
const names = ({ doc, ids }) => doc.recorders.map((r, i) => `${ids[i]}:${r.name}`);

// Merged here (theirs newer) and in the other tab (ours newer): the same.
function merged(base, ours, theirs) {
  const here = mergeSides(base, ours, theirs, true);
  assert.deepEqual(mergeSides(base, theirs, ours, false), here);
  return here;
}

test('each side\'s changes are kept; where both changed one value the newer stands', () => {
  const base = side(['a', 'b'], { customer: 'Harbour', site: 'Quay' });
  const ours = side(['a', 'b'], { customer: 'Harbour Ltd', site: 'Quay', notes: 'ours' }, { a: 'Gate house' });
  const theirs = side(['a', 'b'], { customer: 'Harbour', site: 'North quay', notes: 'theirs' }, { b: 'Dock' });
  const result = merged(base, ours, theirs);
  assert.deepEqual(names(result), ['a:Gate house', 'b:Dock']);
  assert.equal(result.doc.customer, 'Harbour Ltd');
  assert.equal(result.doc.site, 'North quay');
  assert.equal(result.doc.notes, 'theirs');
  // A key one side removed and the other left is gone.
  const dropped = merged(base, side(['a', 'b'], { site: 'Quay' }), theirs);
  assert.equal(dropped.doc.customer, undefined);
});

test('recorders added in either tab are all kept, after the one they followed, the newer tab\'s first', () => {
  const base = side(['a', 'b']);
  const cases = [
    // ours, theirs, expected
    [['a', 'b', 'o1', 'o2'], ['a', 'b', 't1'], ['a', 'b', 't1', 'o1', 'o2']],
    [['o1', 'a', 'b'], ['a', 't1', 'b'], ['o1', 'a', 't1', 'b']],
    // One side renamed a recorder ten times, the other added ten.
    [['a', 'b'], ['a', 'b', ...Array.from({ length: 10 }, (_, i) => `t${i}`)],
      ['a', 'b', ...Array.from({ length: 10 }, (_, i) => `t${i}`)]],
  ];
  for (const [ours, theirs, expected] of cases) {
    assert.deepEqual(merged(base, side(ours, {}, { a: 'renamed' }), side(theirs)).ids, expected, `${ours} | ${theirs}`);
  }
  assert.equal(merged(base, side(['a', 'b'], {}, { a: 'renamed' }), side(['a', 'b', 'c'])).doc.recorders[0].name,
    'renamed');
});

test('a removal is kept unless the other tab changed that recorder and is the newer; a move is kept', () => {
  const base = side(['a', 'b', 'c']);
  // Removed here, left alone there: gone.
  assert.deepEqual(merged(base, side(['a', 'c']), side(['a', 'b', 'c', 'd'])).ids, ['a', 'c', 'd']);
  // Removed here (older), renamed there (newer): the newer's rename stands.
  const renamed = side(['a', 'b', 'c'], {}, { b: 'Barrier' });
  assert.deepEqual(names(mergeSides(base, side(['a', 'c']), renamed, true)), ['a:a', 'b:Barrier', 'c:c']);
  // Removed there (newer) after the rename here: gone.
  assert.deepEqual(mergeSides(base, renamed, side(['a', 'c']), true).ids, ['a', 'c']);
  // Moved here, one added and one renamed there: the move, the addition and the name.
  const moved = merged(base, side(['c', 'a', 'b']), side(['a', 'b', 'c', 'd'], {}, { a: 'Gate' }));
  assert.deepEqual(names(moved), ['c:c', 'd:d', 'a:Gate', 'b:b']);
});

test('a recorder\'s form settings are one value: the newer tab\'s stand whole, its other keys merge', () => {
  const base = side(['a']);
  base.doc.recorders[0].settings = { model: 1, channelMode: 0 };
  const ours = structuredClone(base);
  ours.doc.recorders[0] = { name: 'Gate', settings: { model: 2, channelMode: 0, hddSizeMode: 1 } };
  const theirs = structuredClone(base);
  theirs.doc.recorders[0] = { name: 'a', settings: { model: 3, channelMode: 1 }, bays: 2 };
  assert.deepEqual(merged(base, ours, theirs).doc.recorders[0],
    { name: 'Gate', settings: { model: 3, channelMode: 1 }, bays: 2 });
  assert.deepEqual(mergeSides(base, ours, theirs, false).doc.recorders[0].settings,
    { model: 2, channelMode: 0, hddSizeMode: 1 });
  // Settings changed on one side only are that side's.
  const renamed = structuredClone(base);
  renamed.doc.recorders[0].name = 'Dock';
  assert.deepEqual(merged(base, ours, renamed).doc.recorders[0],
    { name: 'Dock', settings: ours.doc.recorders[0].settings });
});
