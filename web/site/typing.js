// Typing: what is typed into the bar's fields is kept at once for this tab,
// and taken into the project once the typing pauses or the field is left.
// What the project does not hold (not yet taken, or refused) is the field's
// draft (typing_rules.js), kept with the project and for this tab: a
// redraw, a pick of another recorder and a reload show each field as it was
// typed, a refused one with its reason beside it; the project keeps the last
// value it took.
import { el } from './dom.js';
import { keep } from './keeping.js';
import { cloneProject, commit, idOf, pick, setKey } from './project.js';
import { refuse, settle } from './status.js';
import { checked, draftKey, keptDrafts, redrawnText, TYPING_PAUSE } from './typing_rules.js';

// What this tab was typing (sessionStorage): a reload of the tab is back in
// the field, with what was typed.
export const TAB_TYPING = 'mevrolt-tab-typing';

let messages = 0;

// A field's drafts are the project's, or the picked recorder's.
const scopeOf = (s, key) => (key.startsWith('recorder.') ? idOf(s, s.project.recorders[s.current]) : 'project');

// The drafts as kept: those of the recorders still in the project.
export function draftsToKeep(s) {
  if (!s.project) return {};
  return keptDrafts(s.drafts, new Set(['project', ...s.project.recorders.map((r) => idOf(s, r))]));
}

function noteTyping(s) {
  try {
    sessionStorage.setItem(TAB_TYPING, JSON.stringify({ id: s.entry?.id, typing: s.typing, drafts: draftsToKeep(s) }));
  } catch {
    // the store has it a moment later
  }
}

// A refused field says so where it is: its styling, aria-invalid, and the
// reason and the value in use beside it, tied to it by aria-describedby.
function showRefusal(input, draft) {
  const refused = draft?.reason !== undefined;
  if (refused) input.setAttribute('aria-invalid', 'true'); else input.removeAttribute('aria-invalid');
  input.fieldMessage.hidden = !refused;
  input.fieldMessage.textContent = refused ? [draft.reason, draft.inUse].filter(Boolean).join('. ') : '';
}

// A field the user types into: each keystroke is kept at once for this tab
// and with the project after a pause, when `take(text, left)` takes the text
// if it reads, answering undefined, or { reason, inUse } where it is
// refused; leaving the field (`left`) takes it or says why not.
export function typedField(s, key, input, get, take) {
  input.fieldMessage = el('span', { id: `field-message-${messages += 1}`, className: 'field-message', hidden: true });
  input.setAttribute('aria-describedby', input.fieldMessage.id);
  const run = (left) => {
    s.pending.delete(key);
    clearTimeout(timer);
    const at = draftKey(key, scopeOf(s, key));
    const text = input.value;
    const refusal = take(text, left) ?? {};
    const draft = checked(s.drafts[at], text, { ...refusal, left });
    if (draft === undefined) delete s.drafts[at]; else s.drafts[at] = draft;
    showRefusal(input, draft);
    noteTyping(s);
    keep(s);
  };
  let timer = 0;
  input.addEventListener('input', () => {
    const at = draftKey(key, scopeOf(s, key));
    s.drafts[at] = { ...s.drafts[at], text: input.value };
    s.typing = { field: key, recorder: s.current, text: input.value };
    noteTyping(s);
    clearTimeout(timer);
    timer = setTimeout(() => run(false), TYPING_PAUSE);
    s.pending.set(key, () => run(false));
  });
  input.addEventListener('change', () => run(true));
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
    const draft = s.drafts[draftKey(key, scopeOf(s, key))];
    const text = redrawnText({ focused: input === document.activeElement, draft, value: get(s.project) });
    if (text === null) return;
    input.value = text;
    showRefusal(input, draft);
  });
  return input;
}

// Takes what waits for a pause now: before the project or the recorder shown changes.
export function flushTyping(s) {
  for (const run of [...s.pending.values()]) run();
}

// Back to where this tab or the project was left: the drafts, and the
// field that was being typed in, with its text.
export function resumeTyping(s, typed, drafts) {
  s.drafts = { ...drafts };
  for (const refill of s.ui.refills) refill();
  const input = typed && s.fields.get(typed.field);
  if (!input) return;
  if (typed.field.startsWith('recorder.') && typed.recorder !== s.current &&
      typed.recorder < s.project.recorders.length) pick(s, typed.recorder);
  input.focus();
  input.value = typed.text;
  input.setSelectionRange?.(typed.text.length, typed.text.length);
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

// A text field of the project or the picked recorder; empty removes the key.
// The module refuses a document with a text it does not take (a control
// character, say): the field keeps it, with the module's line.
export function textInput(s, key, what, get, set, props = {}) {
  const input = el('input', { type: 'text', autocomplete: 'off', ...props });
  return typedField(s, key, input, get, (text) => {
    if ((get(s.project) ?? '') === text) return undefined;
    const next = cloneProject(s);
    set(next, text);
    if (commit(s, next, { label: what(), typing: `${key}@${s.current}` })) return undefined;
    return { reason: s.refusal ?? '' };
  });
}

// A number of the document, typed as text and read by the module; a
// refusal keeps what was typed, with the module's reason beside the field
// and its line in the status once the field is left. `name` is the quote's
// own field (quote/typed_numbers.h), which the module labels, reads and says
// what an empty field stands for; an amount (a price, the VAT rate) is read
// as one and kept as the document's text. `take(value, left)`, where given,
// puts the value read into the project in place of set(next)[key], and
// answers as typedField's take does; `label` names a field of a list apart
// from the module's label (which then heads the list).
export function numberInput(s, fieldKey, name, get, set, { take, label: shown } = {}) {
  const which = s.about.numbers.findIndex((f) => f.field === name);
  const { key, label, empty, amount } = s.about.numbers[which];
  const input = el('input', { type: 'text', autocomplete: 'off', inputMode: 'decimal', className: 'quote-number',
    ...(empty ? { placeholder: empty } : {}) });
  typedField(s, fieldKey, input, get, (text, left) => {
    const { mevrolt } = s.host;
    const answer = amount ? mevrolt.amount(which, text, get(s.project) ?? '')
      : mevrolt.number(which, text, get(s.project) ?? NaN);
    if (answer.error !== undefined) {
      if (left) refuse(s, answer.error);
      return { reason: answer.reason ?? answer.error, inUse: answer.inUse };
    }
    if (get(s.project) === answer.value) {
      if (left) settle(s);
      return undefined;
    }
    if (take) return take(answer.value, left);
    const next = cloneProject(s);
    setKey(set(next), key, answer.value);
    if (commit(s, next, { label: label.replace(/ \(.*\)$/, ''), typing: `${fieldKey}@${s.current}` })) return undefined;
    return { reason: s.refusal ?? '' };
  });
  return fieldOf(shown ?? label, input);
}

// A field with its label (a text, or the element that holds it), and the
// line that says why it is refused. A list is labelled from beside it: inside
// its label, its chosen item would be read out in its name.
let lists = 0;
export function fieldOf(label, input) {
  const caption = typeof label === 'string' ? el('span', { textContent: label }) : label;
  if (input.tagName === 'SELECT') input.id ||= `field-list-${lists += 1}`;
  const labelled = input.tagName === 'SELECT'
    ? [el('label', { htmlFor: input.id }, [caption]), input]
    : [el('label', {}, [caption, input])];
  return el('div', { className: 'quote-field' }, [...labelled, ...(input.fieldMessage ? [input.fieldMessage] : [])]);
}
