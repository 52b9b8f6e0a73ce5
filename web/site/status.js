// The status line and the announcements of the project bar.
import { el } from './dom.js';

// A refusal of the project bar's stays in the status line until the next
// edit is taken, which clears it: the line always says how things stand.
export function refuse(s, line) {
  s.refusal = line;
  s.host.status(line);
}

export function settle(s) {
  if (s.refusal !== null && document.querySelector('#status')?.textContent === s.refusal) s.host.status('');
  s.refusal = null;
}

// A line with an Undo button after it ("Removed 'Gate house'. [Undo]"); the
// button goes with the next change.
export function sayWithUndo(s, line, action) {
  const undoButton = el('button', { type: 'button', textContent: 'Undo', className: 'status-undo' });
  undoButton.addEventListener('click', () => {
    s.host.status('');
    action();
  });
  document.querySelector('#status').replaceChildren(`${line} `, undoButton);
  s.undoLine = line;
}

export function dropUndoLine(s) {
  if (s.undoLine !== null && document.querySelector('#status .status-undo')) s.host.status('');
  s.undoLine = null;
}

// One polite announcement of what the bar did (add, remove, pick, undo).
export function announceProject(text) {
  document.querySelector('#project-announce')?.replaceChildren(el('span', { textContent: text }));
}
