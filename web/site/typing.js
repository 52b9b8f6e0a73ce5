// Typing: what is typed into the bar's fields is kept at once for this tab,
// and taken into the project once the typing pauses or the field is left.
import { el, field } from './dom.js';
import { keep } from './keeping.js';
import { commit, pick, setKey } from './project.js';
import { refuse, settle } from './status.js';

// What this tab was typing (sessionStorage): a reload of the tab is back in
// the field, with what was typed.
export const TAB_TYPING = 'mevrolt-tab-typing';
// What is typed is taken once the typing pauses this long (ms).
const TYPING_PAUSE = 300;

function noteTyping(s) {
  try {
    sessionStorage.setItem(TAB_TYPING, JSON.stringify({ id: s.entry?.id, typing: s.typing }));
  } catch {
    // the store has it a moment later
  }
}

// A field the user types into: each keystroke is kept at once for this tab
// and with the project after a pause, when `take(text, left)` takes the text
// if it reads; leaving the field (`left`) takes it or says why not.
export function typedField(s, key, input, get, take) {
  const run = (left) => {
    s.pending.delete(key);
    clearTimeout(timer);
    take(input.value, left);
    keep(s);
  };
  let timer = 0;
  input.addEventListener('input', () => {
    s.untaken.add(key);
    s.typing = { field: key, recorder: s.current, text: input.value };
    noteTyping(s);
    clearTimeout(timer);
    timer = setTimeout(() => run(false), TYPING_PAUSE);
    s.pending.set(key, () => run(false));
  });
  input.addEventListener('change', () => {
    s.untaken.delete(key);
    run(true);
  });
  input.addEventListener('blur', () => {
    if (s.typing?.field === key) {
      s.typing = null;
      noteTyping(s);
      keep(s);
    }
    s.history.endGroup();
  });
  s.fields.set(key, input);
  // A redraw leaves a field being typed in as it is.
  s.ui.refills.push(() => {
    if (s.untaken.has(key) && input === document.activeElement) return;
    s.untaken.delete(key);
    input.value = get(s.project) ?? '';
  });
  return input;
}

// Takes what waits for a pause now: before the project or the recorder shown changes.
export function flushTyping(s) {
  for (const run of [...s.pending.values()]) run();
}

// Back to a field that was being typed in, with its text.
export function resumeTyping(s, typed) {
  const input = s.fields.get(typed.field);
  if (!input) return;
  if (typed.field.startsWith('recorder.') && typed.recorder !== s.current &&
      typed.recorder < s.project.recorders.length) pick(s, typed.recorder);
  input.focus();
  input.value = typed.text;
  input.setSelectionRange?.(typed.text.length, typed.text.length);
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

// A text field of the project or the picked recorder; empty removes the key.
export function textInput(s, key, what, get, set, props = {}) {
  const input = el('input', { type: 'text', autocomplete: 'off', ...props });
  return typedField(s, key, input, get, (text) => {
    if ((get(s.project) ?? '') === text) return;
    const next = structuredClone(s.project);
    set(next, text);
    commit(s, next, { label: what(), typing: `${key}@${s.current}` });  // refused, it keeps what was typed beside the line
  });
}

// A number of the document, typed as text and read by the module; a
// refusal keeps what was typed, with the module's line in the status once
// the field is left. `name` is the quote's own field (quote/typed_numbers.h),
// which the module labels, reads and says what an empty field stands for.
export function numberInput(s, fieldKey, name, get, set) {
  const which = s.about.numbers.findIndex((f) => f.field === name);
  const { key, label, empty } = s.about.numbers[which];
  const input = el('input', { type: 'text', autocomplete: 'off', inputMode: 'decimal', className: 'quote-number',
    ...(empty ? { placeholder: empty } : {}) });
  typedField(s, fieldKey, input, get, (text, left) => {
    const answer = s.host.mevrolt.number(which, text);
    if (answer.error !== undefined) {
      if (left) refuse(s, answer.error);
      return;
    }
    if (get(s.project) === answer.value) {
      if (left) settle(s);
      return;
    }
    const next = structuredClone(s.project);
    setKey(set(next), key, answer.value);
    commit(s, next, { label: label.replace(/ \(.*\)$/, ''), typing: `${fieldKey}@${s.current}` });
  });
  return field(label, input);
}
