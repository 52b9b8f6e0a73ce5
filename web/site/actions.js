// The bar's buttons that change the list of recorders (add, duplicate,
// remove, move) and Undo and Redo, with their keys.
import { button } from './dom.js';
import { adopt, cloneProject, commit, newRecorder, redo, undo } from './project.js';
import { announceProject, sayWithUndo } from './status.js';
import { flushTyping } from './typing.js';

function move(s, step) {
  const to = s.current + step;
  if (to < 0 || to >= s.project.recorders.length) return;
  flushTyping(s);
  const next = cloneProject(s);
  [next.recorders[s.current], next.recorders[to]] = [next.recorders[to], next.recorders[s.current]];
  const name = next.recorders[to].name;
  if (commit(s, next, { current: to, label: `move of '${name}'` })) {
    announceProject(`Moved '${name}' to place ${to + 1} of ${next.recorders.length}.`);
  }
}

// Makes ui.undo, ui.redo, ui.add, ui.duplicate, ui.remove, ui.up, ui.down,
// the action buttons in the bar's order.
export function buildActions(s) {
  const { ui } = s;
  ui.remove = button('Remove', () => {
    flushTyping(s);
    const next = cloneProject(s);
    const [gone] = next.recorders.splice(s.current, 1);
    if (adopt(s, next, s.current, `removal of '${gone.name}'`)) {
      sayWithUndo(s, `Removed '${gone.name}'.`, () => {
        undo(s);
        ui.rowElements[s.current]?.radio.focus();
      });
      announceProject(`Removed '${gone.name}'; ${next.recorders[s.current].name} picked.`);
    }
  });
  ui.add = button('Add recorder', () => {
    const next = cloneProject(s);
    const name = `Recorder ${next.recorders.length + 1}`;
    next.recorders.push(newRecorder(name));
    if (adopt(s, next, next.recorders.length - 1, `addition of '${name}'`)) announceProject(`Added '${name}', picked.`);
  });
  ui.duplicate = button('Duplicate', () => {
    flushTyping(s);
    const next = cloneProject(s);
    const copy = structuredClone(next.recorders[s.current]);
    copy.name = `${copy.name} (copy)`;
    next.recorders.splice(s.current + 1, 0, copy);
    if (adopt(s, next, s.current + 1, `copy '${copy.name}'`)) announceProject(`Added '${copy.name}', picked.`);
  });
  ui.up = button('Move up', () => move(s, -1));
  ui.down = button('Move down', () => move(s, 1));
  ui.undo = button('Undo', () => undo(s), { ariaKeyShortcuts: 'Control+Z' });
  ui.redo = button('Redo', () => redo(s), { ariaKeyShortcuts: 'Control+Shift+Z' });
  ui.actionButtons = [ui.undo, ui.redo, ui.add, ui.duplicate, ui.remove, ui.up, ui.down];

  // Ctrl+Z and Ctrl+Shift+Z (Cmd on a Mac) outside the text fields, where
  // they stay the field's own.
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.toLowerCase() !== 'z') return;
    const target = event.target;
    if (target.isContentEditable || target.tagName === 'TEXTAREA' ||
        (target.tagName === 'INPUT' && /^(text|search|url|email|tel|password|number)$/.test(target.type))) return;
    if (document.querySelector('#dialog')?.open) return;
    event.preventDefault();
    if (event.shiftKey) redo(s); else undo(s);
  });
  return ui.actionButtons;
}
