// Undo and redo of the project bar (site/history.js), with no browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { History } from '../site/history.js';

const at = (n) => ({ project: { n }, current: 0 });
const shows = () => true;

test('undo and redo walk the steps back and forth; a new change drops what could be redone', () => {
  const h = new History();
  h.remember({ ...at(0), label: 'a' });
  h.remember({ ...at(1), label: 'b' });
  assert.equal(h.undo(at(2), shows).project.n, 1);
  assert.equal(h.undo(at(1), shows).project.n, 0);
  assert.equal(h.undo(at(0), shows), undefined);
  assert.equal(h.redo(at(0), shows).project.n, 1);
  assert.equal(h.redo(at(1), shows).project.n, 2);
  assert.equal(h.canRedo, false);
  h.undo(at(2), shows);
  h.remember({ ...at(1), label: 'c' });
  assert.equal(h.canRedo, false);
  assert.deepEqual(h.past.map((step) => step.label), ['a', 'c']);
});

test('typing into one field is one step until the field is left or another is typed into', () => {
  const h = new History();
  h.remember({ ...at(0), label: 'name' }, 'name@0');
  h.remember({ ...at(1), label: 'name' }, 'name@0');
  h.remember({ ...at(2), label: 'name' }, 'name@1');  // the same field of another recorder
  h.endGroup();
  h.remember({ ...at(3), label: 'name' }, 'name@1');
  h.remember({ ...at(4), label: 'remove' });
  h.remember({ ...at(5), label: 'remove' });  // steps that are no typing never join
  assert.deepEqual(h.past.map((step) => step.project.n), [0, 2, 3, 4, 5]);
});

test('a step that cannot be shown stays where it was; the oldest steps go past the limit', () => {
  const h = new History(3);
  for (let n = 0; n < 5; n++) h.remember({ ...at(n), label: String(n) });
  assert.deepEqual(h.past.map((step) => step.project.n), [2, 3, 4]);
  assert.equal(h.undo(at(5), () => false), undefined);
  assert.deepEqual(h.past.map((step) => step.project.n), [2, 3, 4]);
  assert.equal(h.canRedo, false);
  const shown = [];
  h.undo(at(5), (step) => shown.push(step.project.n));
  assert.deepEqual(shown, [4]);
  assert.deepEqual(h.future, [{ project: { n: 5 }, current: 0, label: '4' }]);
});
