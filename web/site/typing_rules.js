// The rules of the bar's typed fields, apart from the page so that they can
// be tried without one. A field's draft is what was typed into it that the
// project does not hold: text not yet taken (the typing has not paused), or
// text the module refused. Drafts are kept by field and by recorder id, so
// that a redraw, a pick, a move or a reload finds each where it was typed.

// What is typed is taken once the typing pauses this long (ms).
export const TYPING_PAUSE = 300;

// The key of a field's draft: "customer@project", "recorder.name@<id>".
export const draftKey = (field, scope) => `${field}@${scope}`;

// What a redraw writes into a field: nothing (null) while the user is in it
// with a draft, else the draft, else the project's value.
export function redrawnText({ focused, draft, value }) {
  if (draft !== undefined) return focused ? null : draft.text;
  return value ?? '';
}

// A field's draft after its text is checked: `reason` is the module's
// refusal, or undefined where the text is taken (or the same as the
// project's). A refusal shows at once when the field is left or already
// shows one; while the user types, a new one waits for the field to be left.
export function checked(draft, text, { reason, inUse, left }) {
  if (reason === undefined) return undefined;
  const showing = left || draft?.reason !== undefined;
  return showing ? { text, reason, inUse } : { text };
}

// Drafts of the recorders no longer in the project are let go.
export function keptDrafts(drafts, scopes) {
  return Object.fromEntries(Object.entries(drafts).filter(([key]) => scopes.has(key.slice(key.lastIndexOf('@') + 1))));
}
