// Undo and redo. Each step is the project as it was, the recorder then
// picked, and what the step did. Typing into one field is one step until
// the field is left.
export class History {
  constructor(limit = 200) {
    this.limit = limit;
    this.past = [];
    this.future = [];
    this.group = null;
  }

  // `step` before a change; a change typed into the group of the last one
  // (`typing`, the field and recorder) is part of that step.
  remember(step, typing) {
    this.future.length = 0;
    if (typing !== undefined && typing === this.group && this.past.length > 0) return;
    this.group = typing;
    this.past.push(step);
    if (this.past.length > this.limit) this.past.shift();
  }

  // A field left: the next change is a step of its own.
  endGroup() {
    this.group = null;
  }

  forget() {
    this.past.length = 0;
    this.future.length = 0;
    this.group = null;
  }

  get canUndo() {
    return this.past.length > 0;
  }

  get canRedo() {
    return this.future.length > 0;
  }

  // One step back (undo) or forward (redo) from `now` ({ project, current }):
  // `apply(step)` shows the step and answers whether it could; the step
  // shown, or undefined where there was none or it could not be shown (then
  // nothing moved).
  undo(now, apply) {
    return this.travel(this.past, this.future, now, apply);
  }

  redo(now, apply) {
    return this.travel(this.future, this.past, now, apply);
  }

  travel(from, to, now, apply) {
    const step = from.pop();
    if (!step) return undefined;
    this.group = null;
    to.push({ ...now, label: step.label });
    if (!apply(step)) {
      to.pop();
      from.push(step);
      return undefined;
    }
    return step;
  }
}
