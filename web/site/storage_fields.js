// The picked recorder's storage as fitted: the size its disks are sold as
// (none: one disk, the form's own HDD Size), the disks that hold the
// recording, the RAID level and the hot spares. The module lists the sizes
// and levels, reads the numbers and says why a storage does not fit the
// recorder; the quote it computes says what the storage holds.
import { el } from './dom.js';
import { cloneProject, commit, same, setKey } from './project.js';
import { refuse, settle } from './status.js';
import { fieldOf, numberInput, typedField } from './typing.js';

const storageOf = (s, p) => p.recorders[s.current].storage;

// Takes the storage `change(storage)` makes of the recorder's (a copy, or
// undefined where it has none; undefined back removes it), as a typed
// field's take does: a storage the recorder does not take is refused with
// the module's reason, and the project keeps its own.
function takeStorage(s, fieldKey, change, left) {
  const next = cloneProject(s);
  const recorder = next.recorders[s.current];
  const storage = change(recorder.storage && { ...recorder.storage });
  if (same(storage, storageOf(s, s.project))) {
    if (left) settle(s);
    return undefined;
  }
  if (storage !== undefined) {
    const check = s.host.mevrolt.storage(storage, recorder.bays);
    if (check.error !== undefined) {
      if (left) refuse(s, check.error);
      return { reason: check.reason ?? check.error };
    }
  }
  setKey(recorder, 'storage', storage);
  if (commit(s, next, { label: s.about.storage.label, typing: `${fieldKey}@${s.current}` })) return undefined;
  return { reason: s.refusal ?? '' };
}

// A list of the module's choices, typed into as the other fields are.
function choiceList(s, fieldKey, options, get, change) {
  const list = el('select', {}, options.map(([value, text]) => el('option', { value, textContent: text })));
  return typedField(s, fieldKey, list, get, (value, left) => takeStorage(s, fieldKey, (storage) => change(storage, value), left));
}

export function storageFields(s) {
  const about = s.about.storage;
  const { fresh } = about;
  const sizes = about.sizes.map(({ soldTB, text }) => [String(soldTB), text]);
  // The size picks whether the recorder has a storage of its own.
  const size = choiceList(s, 'recorder.storage.soldTB', [['', about.none], ...sizes],
    (p) => storageOf(s, p)?.soldTB, (storage, value) => {
      const soldTB = about.sizes.find((z) => String(z.soldTB) === value)?.soldTB;
      return soldTB === undefined ? undefined : { disks: fresh.disks, ...storage, soldTB };
    });
  const raid = choiceList(s, 'recorder.storage.raid', about.levels.map(({ key, text }) => [key, text]),
    (p) => (storageOf(s, p) ? storageOf(s, p).raid ?? fresh.raid : undefined), (storage, value) => {
      if (!storage) return undefined;
      setKey(storage, 'raid', value === fresh.raid ? undefined : value);
      return storage;
    });
  // An empty field is the fresh storage's value; that of the spares, none,
  // is left out as the document writes it.
  const number = (key) => numberInput(s, `recorder.storage.${key}`, key, (p) => storageOf(s, p)?.[key], null, {
    take: (value, left) => takeStorage(s, `recorder.storage.${key}`, (storage) => {
      if (!storage) return undefined;
      const given = value ?? fresh[key];
      setKey(storage, key, key !== 'disks' && given === fresh[key] ? undefined : given);
      return storage;
    }, left),
  });
  const disks = number('disks');
  const spares = number('hotSpares');
  const summary = el('p', { className: 'quote-storage-summary' });
  const fitted = [raid, disks.querySelector('input'), spares.querySelector('input')];
  s.ui.refills.push(() => {
    const none = storageOf(s, s.project) === undefined;
    for (const field of fitted) field.disabled = none;
    summary.textContent = s.quote.recorders[s.current]?.storage?.text ?? '';
  });
  return el('fieldset', { className: 'quote-storage' }, [
    el('legend', { textContent: about.label }),
    fieldOf(about.sizeLabel, size), disks, fieldOf(about.raidLabel, raid), spares, summary,
  ]);
}
