// The project bar: the actions, the kept projects, the project's fields, the
// table of recorders, the picked recorder's editor with Fit the target, and
// the totals; render() redraws what changed after each change, never under
// the user's hand.
import { buildActions } from './actions.js';
import { renderCameras } from './cameras.js';
import { el, refusalOf } from './dom.js';
import { fileButtons } from './files.js';
import { buildFit, renderFit } from './fit.js';
import { buildKeptList } from './kept_list.js';
import { buildPrices, renderPrices } from './prices.js';
import { cloneProject, commit, pick, projectQuote, setKey } from './project.js';
import { announceProject } from './status.js';
import { storageFields } from './storage_fields.js';
import { fieldOf, numberInput, textInput, typedField } from './typing.js';

function pickFromList(s, index) {
  if (index === s.current) return;
  pick(s, index);
  announceProject(`${s.project.recorders[s.current].name} picked, ${s.current + 1} of ${s.project.recorders.length}.`);
}

// The project's own fields: customer, site and the like, the target, notes.
function projectFields(s, described) {
  const [notesField] = described.texts.filter(({ key }) => key === 'notes');
  const fields = described.texts.filter(({ key }) => key !== 'notes').map(({ key, label, maxChars }) => fieldOf(label,
    textInput(s, key, () => label, (p) => p[key], (p, v) => setKey(p, key, v),
      key === 'date' ? { type: 'date' } : { maxLength: maxChars })));
  fields.find((f) => f.querySelector('input[type="date"]'))?.append(dateAsGiven(s));
  fields.push(numberInput(s, 'targetDays', 'projectTarget', (p) => p.targetDays, (p) => p));
  const notes = el('textarea', { rows: 2, maxLength: notesField.maxChars });
  typedField(s, 'notes', notes, (p) => p.notes, (text) => {
    if ((s.project.notes ?? '') === text) return undefined;
    const next = cloneProject(s);
    setKey(next, 'notes', text);
    return commit(s, next, { label: 'Notes', typing: 'notes' }) ? undefined : { reason: s.refusal ?? '' };
  });
  fields.push(fieldOf(notesField.label, notes));
  return fields;
}

// The date picker writes 2026-12-15; a document's date of another form
// ("15 Dec 2026") is kept as it is, and said under the picker, until a date
// is picked.
function dateAsGiven(s) {
  const note = el('span', { className: 'field-note', hidden: true });
  s.ui.refills.push(() => {
    const date = s.project.date ?? '';
    note.hidden = date === '' || /^\d{4}-\d{2}-\d{2}$/.test(date);
    note.textContent = note.hidden ? '' : `As given: ${date}`;
  });
  return note;
}

// The table of recorders, one radio group: the arrow keys move the pick (the
// browser's own), Home and End go to the first and the last, Enter edits
// the recorder's name.
function recorderTable(s) {
  const { ui } = s;
  ui.rows = el('tbody');
  ui.rowElements = [];
  const headings = ui.headings = ['Recorder', 'Model', 'Cameras recording', 'Data/Day(GB)',
    'Days on the chosen disk', 'Target', 'Recommended disks'];
  ui.rows.addEventListener('keydown', (event) => {
    if (event.target.name !== 'recorder') return;
    const to = { Home: 0, End: s.project.recorders.length - 1 }[event.key];
    if (to !== undefined) {
      event.preventDefault();
      pickFromList(s, to);
      ui.rowElements[s.current].radio.focus();
    } else if (event.key === 'Enter') {
      event.preventDefault();
      s.fields.get('recorder.name').focus();
    }
  });
  return el('table', { className: 'recorders' }, [
    el('thead', {}, [el('tr', {}, headings.map((h) => el('th', { scope: 'col', textContent: h })))]),
    ui.rows,
  ]);
}

// The picked recorder's editor.
function recorderEditor(s) {
  const { ui } = s;
  const picked = (p) => p.recorders[s.current];
  const pickedName = () => `name of '${s.project.recorders[s.current].name}'`;
  return el('fieldset', { className: 'quote-recorder' }, [
    ui.pickedLegend = el('legend'),
    fieldOf('Name', textInput(s, 'recorder.name', pickedName, (p) => picked(p).name, (p, v) => { picked(p).name = v; },
      { maxLength: s.about.limits.nameChars })),
    numberInput(s, 'recorder.targetDays', 'recorderTarget', (p) => picked(p).targetDays, picked),
    numberInput(s, 'recorder.hoursPerDay', 'hoursPerDay', (p) => picked(p).hoursPerDay, picked),
    numberInput(s, 'recorder.eventPercent', 'eventPercent', (p) => picked(p).eventPercent, picked),
    numberInput(s, 'recorder.bays', 'bays', (p) => picked(p).bays, picked),
    storageFields(s),
    ui.cameraNames = el('div', { className: 'quote-camera-names' }),
  ]);
}

export function buildBar(s) {
  const { ui } = s;
  ui.refills = [];
  // The fields' labels and limits are the module's, the quote's own.
  const fields = projectFields(s, s.about);
  const table = recorderTable(s);
  const editor = recorderEditor(s);
  ui.cameraFields = [];
  const prices = buildPrices(s);
  const actions = buildActions(s);
  ui.totals = el('p', { className: 'quote-totals' });
  ui.print = el('article', { id: 'quote-print' });
  const bar = el('section', { id: 'project', ariaLabel: 'Project' }, [
    el('div', { className: 'quote-actions' }, [
      el('h2', { textContent: 'Project' }), ...actions, el('span', { className: 'quote-gap' }), ...fileButtons(s),
    ]),
    buildKeptList(s),
    el('div', { className: 'quote-fields' }, fields),
    prices,
    el('div', { className: 'quote-scroller' }, [table]),
    // The recorder being edited, and what to change to meet its target.
    el('div', { className: 'quote-editing' }, [editor, buildFit(s)]),
    ui.totals,
    ui.parts,
  ]);
  document.querySelector('#project').replaceWith(bar);
  document.body.append(ui.print);
}

function cell(text, props = {}) {
  return el('td', { textContent: text ?? '', ...props });
}

// A recorder's figures in the bar.
function rowCells(s, r) {
  const cells = [cell(r.model)];
  if (r.calculated) {
    cells.push(cell(String(r.camerasRecording)), cell(r.result.texts.totalDayText),
      cell(r.nothingRecords ? 'nothing records' : r.chosenDisk.daysText), cell(r.targetDaysText ? r.verdictText : ''),
      cell(r.recommendedText ?? ''));
  } else {
    cells.push(el('td', { colSpan: 5, className: 'refused' }, ['Not calculated: ', ...refusalOf(r)]));
  }
  // At phone width each row is a card, each figure under its heading.
  cells.forEach((td, i) => { if (!td.classList.contains('refused')) td.dataset.label = s.ui.headings[i + 1]; });
  return cells;
}

// The row of recorder `i`, made once and kept: a redraw changes what
// changed, so that the focus stays where it is.
function rowAt(s, i) {
  const { ui } = s;
  if (ui.rowElements[i]) return ui.rowElements[i];
  const radio = el('input', { type: 'radio', name: 'recorder' });
  radio.addEventListener('change', () => radio.checked && pickFromList(s, i));
  const name = el('span');
  const row = { radio, name, tr: el('tr', {}, [el('th', { scope: 'row' }, [el('label', {}, [radio, name])])]), shown: '' };
  ui.rowElements[i] = row;
  return row;
}

export function render(s) {
  const { ui, quote, project, current } = s;
  // A focused button the redraw disables hands the focus to its neighbour.
  const focused = document.activeElement;
  const n = quote.recorders.length;
  for (let i = 0; i < n; i++) {
    const r = quote.recorders[i];
    const row = rowAt(s, i);
    const cells = rowCells(s, r);
    const shown = JSON.stringify([r.name, cells.map((c) => [c.textContent, c.colSpan])]);
    if (row.shown !== shown) {
      row.name.textContent = r.name;
      row.tr.replaceChildren(row.tr.firstChild, ...cells);
      row.shown = shown;
    }
    row.radio.checked = i === current;
    row.tr.className = i === current ? 'picked' : '';
    if (row.tr.parentNode !== ui.rows) ui.rows.append(row.tr);
  }
  for (const gone of ui.rowElements.splice(n)) gone.tr.remove();
  // A name of its own follows the place; "Recorder 1" is said once.
  const place = `Recorder ${current + 1}`;
  const { name } = quote.recorders[current];
  ui.pickedLegend.textContent = name === place ? place : `${place}: ${name}`;
  for (const refill of ui.refills) refill();
  renderCameras(s);
  renderPrices(s, projectQuote(s).parts());
  renderFit(s);
  ui.remove.disabled = project.recorders.length === 1;
  ui.add.disabled = project.recorders.length >= s.about.limits.recorders;
  ui.duplicate.disabled = ui.add.disabled;
  ui.up.disabled = current === 0;
  ui.down.disabled = current === project.recorders.length - 1;
  ui.undo.disabled = !s.history.canUndo;
  ui.redo.disabled = !s.history.canRedo;
  if (focused?.disabled && ui.actionButtons.includes(focused)) {
    const at = ui.actionButtons.indexOf(focused);
    const order = [...ui.actionButtons.slice(at + 1), ...ui.actionButtons.slice(0, at).reverse()];
    (order.find((b) => !b.disabled) ?? ui.rowElements[current].radio).focus();
  }
  const t = quote.totals;
  ui.totals.textContent = `${t.recorders} ${t.recorders === 1 ? 'recorder' : 'recorders'} (${t.calculated} calculated), ` +
    `${t.camerasRecording} cameras ` +
    `recording, ${t.megabytesPerHourText} MB/hour, ${t.gigabytesPerDayText} GB/day` +
    (t.withTarget ? `; target met on the chosen disk by ${t.targetMet}, not by ${t.targetNotMet}` : '');
}
