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

test('a recorder\'s storage is one value; its cameras\' own times and the prices merge camera by camera, key by key', () => {
  const base = side(['a']);
  Object.assign(base.doc.recorders[0], { bays: 8, storage: { disks: 3, soldTB: 4, raid: '5' } });
  const edit = (change) => {
    const copy = structuredClone(base);
    change(copy.doc.recorders[0], copy.doc);
    return copy;
  };
  // One tab goes to RAID 1 on two disks, the other adds disks at RAID 5:
  // either storage whole, never RAID 1 on five disks.
  const mirror = edit((r) => { r.storage = { disks: 2, soldTB: 4, raid: '1' }; });
  const more = edit((r) => { r.storage = { disks: 5, soldTB: 4, raid: '5', hotSpares: 1 }; });
  assert.deepEqual(merged(base, mirror, more).doc.recorders[0].storage, more.doc.recorders[0].storage);
  assert.deepEqual(mergeSides(base, mirror, more, false).doc.recorders[0].storage, mirror.doc.recorders[0].storage);
  // A storage removed on one side and left on the other: removed.
  assert.equal(merged(base, edit((r) => { delete r.storage; }), edit((r) => { r.name = 'Gate'; })).doc.recorders[0].storage,
    undefined);

  // Camera 1's hours here, camera 4's there: both, though the lists differ in length.
  const first = edit((r) => { r.cameraHoursPerDay = [12]; });
  const fourth = edit((r) => { r.cameraHoursPerDay = [null, null, null, 8]; r.cameraEventPercent = [25]; });
  const times = merged(base, first, fourth).doc.recorders[0];
  assert.deepEqual(times.cameraHoursPerDay, [12, null, null, 8]);
  assert.deepEqual(times.cameraEventPercent, [25]);
  // Camera 4's time taken back there while camera 1's was set here: the list ends with camera 1.
  const withFourth = edit((r) => { r.cameraHoursPerDay = [null, null, null, 8]; });
  const both = structuredClone(withFourth);
  both.doc.recorders[0].cameraHoursPerDay = [6, null, null, 8];
  assert.deepEqual(merged(withFourth, both, base).doc.recorders[0].cameraHoursPerDay, [6]);

  // Prices: each size's price and the VAT rate apart.
  const priced = edit((_, doc) => { doc.prices = { currency: 'EUR', perSoldTB: { 4: '129.90' } }; });
  const vat = structuredClone(priced);
  vat.doc.prices.vatPercent = '20';
  const eight = structuredClone(priced);
  eight.doc.prices.perSoldTB[8] = '219.00';
  assert.deepEqual(merged(priced, vat, eight).doc.prices,
    { currency: 'EUR', perSoldTB: { 4: '129.90', 8: '219.00' }, vatPercent: '20' });
});
