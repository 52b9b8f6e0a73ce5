// The picked recorder's cameras, one group for each camera shown: its name
// (empty is "CAM 01" as the form calls it), and its own hours a day and
// event share (empty: its recorder's), with the recording time the quote
// says it has. The fields are made once and kept (a redraw only fills
// them), so that Tab and a click land where the user means, and each is
// typed into like the bar's other fields.
import { el } from './dom.js';
import { cloneProject, commit, setKey } from './project.js';
import { fieldOf, numberInput, typedField } from './typing.js';

const picked = (s, p) => p.recorders[s.current];
const formName = (s, i) => s.quote.recorders[s.current].cameras[i]?.formName ?? 'a camera';

// Sets camera `i`'s entry of the recorder's list `key` (one entry a camera,
// `none` where the camera has nothing of its own; none at the end are left
// out, as the document writes them) and takes the project.
function takeCameraEntry(s, key, i, value, none, how) {
  const next = cloneProject(s);
  const recorder = picked(s, next);
  const count = Math.max(s.quote.recorders[s.current].cameras.length, i + 1);
  const given = Array.from({ length: count }, (_, k) => recorder[key]?.[k] ?? none);
  if (given[i] === value) return undefined;
  given[i] = value;
  while (given.length > 0 && given[given.length - 1] === none) given.pop();
  setKey(recorder, key, given.length > 0 ? given : undefined);
  return commit(s, next, how) ? undefined : { reason: s.refusal ?? '' };
}

function nameField(s, i) {
  const input = el('input', { type: 'text', autocomplete: 'off', maxLength: s.about.limits.cameraNameChars,
    className: 'quote-camera-name' });
  const fieldKey = `recorder.cameraName.${i}`;
  typedField(s, fieldKey, input, (p) => picked(s, p).cameraNames?.[i], (text) =>
    takeCameraEntry(s, 'cameraNames', i, text, '', { label: `name of ${formName(s, i)}`, typing: `${fieldKey}@${s.current}` }));
  const label = el('span');
  return { input, label, box: fieldOf(label, input) };
}

// A camera's own hours a day or event share, a number field of the module's.
function timeField(s, i, name) {
  const { key, label } = s.about.numbers.find((f) => f.field === name);
  const fieldKey = `recorder.${name}.${i}`;
  return numberInput(s, fieldKey, name, (p) => picked(s, p)[key]?.[i] ?? undefined, null, {
    take: (value) => takeCameraEntry(s, key, i, value ?? null, null,
      { label: `${label} of ${formName(s, i)}`, typing: `${fieldKey}@${s.current}` }),
  });
}

function cameraGroup(s, i) {
  const name = nameField(s, i);
  const time = el('span', { className: 'quote-camera-time' });
  const box = el('div', { className: 'quote-camera', role: 'group' },
    [name.box, timeField(s, i, 'cameraHours'), timeField(s, i, 'cameraEventPercent'), time]);
  return { ...name, time, box };
}

export function renderCameras(s) {
  const { ui } = s;
  const { cameras } = s.quote.recorders[s.current];
  const filled = s.ui.refills.length;
  while (ui.cameraFields.length < cameras.length) {
    const made = cameraGroup(s, ui.cameraFields.length);
    ui.cameraFields.push(made);
    ui.cameraNames.append(made.box);
  }
  // The fields made now are filled as a redraw fills the others.
  for (const refill of s.ui.refills.slice(filled)) refill();
  ui.cameraFields.forEach(({ input, label, time, box }, i) => {
    box.hidden = i >= cameras.length;
    if (box.hidden) return;
    box.ariaLabel = cameras[i].formName;
    label.textContent = `${cameras[i].formName} name`;
    input.placeholder = cameras[i].formName;
    time.textContent = cameras[i].recordingTimeText ?? '';
  });
}
