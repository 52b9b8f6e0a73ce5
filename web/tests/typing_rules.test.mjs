// The typed fields' rules (site/typing_rules.js), with no browser: what a
// redraw writes into a field, when a refusal shows, which drafts are kept.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { checked, draftKey, keptDrafts, redrawnText } from '../site/typing_rules.js';

test('a redraw never changes a field the user is in with a draft; else it shows the draft, else the project', () => {
  const cases = [
    [{ focused: true, draft: { text: 'Gate h' }, value: 'Gate' }, null],
    [{ focused: false, draft: { text: '9', reason: 'out of range' }, value: 2 }, '9'],
    [{ focused: true, draft: undefined, value: 'Gate' }, 'Gate'],  // taken: the project's, another tab's included
    [{ focused: false, draft: undefined, value: undefined }, ''],
    [{ focused: false, draft: { text: '' }, value: 'Gate' }, ''],  // emptied, not yet taken
  ];
  for (const [field, shown] of cases) assert.equal(redrawnText(field), shown, JSON.stringify(field));
});

test('a refusal shows once the field is left, or at once where one shows already; a taking clears it', () => {
  const reason = '"9" is out of range';
  assert.deepEqual(checked(undefined, '9', { reason, inUse: 'In use: 2.', left: false }), { text: '9' });
  assert.deepEqual(checked({ text: '9' }, '9', { reason, inUse: 'In use: 2.', left: true }),
    { text: '9', reason, inUse: 'In use: 2.' });
  assert.deepEqual(checked({ text: '9', reason }, '19', { reason: 'other', left: false }),
    { text: '19', reason: 'other', inUse: undefined });
  assert.equal(checked({ text: '9', reason }, '4', { left: false }), undefined);
});

test('drafts are kept by field and recorder; those of recorders gone are let go', () => {
  const drafts = { [draftKey('customer', 'project')]: { text: 'Harb' }, [draftKey('recorder.bays', 'ab.1')]: { text: '9' },
    [draftKey('recorder.name', 'ab.2')]: { text: 'Yard' } };
  assert.deepEqual(Object.keys(keptDrafts(drafts, new Set(['project', 'ab.1']))), ['customer@project', 'recorder.bays@ab.1']);
});
