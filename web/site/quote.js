// The project bar: a site's recorders, the project's fields and target, and
// the quote. The project is a quote document (the one mevrolt-calc --quote
// reads); the form's module reads it, computes the quote and writes its
// words, and this script only keeps the document, lays out what the module
// hands back and passes the user's edits on. The recorder picked is the one
// the form below shows; every change to the form goes into its settings.
//
// The project is kept in the browser's storage and in the address, as a link
// of format 3 (share_link.js); links of format 2 (a project) and format 1
// (one form's settings, a project of one recorder) still open.
import { OLD_PROJECT_LINK, PROJECT_LINK, projectFragment, projectJson } from './share_link.js';

const FORMAT = 'mevrolt-quote/2';
const STORE = 'mevrolt-project';
const STORE_CURRENT = 'mevrolt-project-recorder';
// A hundred recorders with every setting given, with room to spare.
const MAX_LINK = 1 << 21;

// The project's text fields, in the order of the bar and the printed header.
const FIELDS = [
  { key: 'customer', label: 'Customer' },
  { key: 'site', label: 'Site' },
  { key: 'preparedBy', label: 'Prepared by' },
  { key: 'date', label: 'Date' },
  { key: 'quoteNumber', label: 'Quote number' },
];
let host = null;  // what page.js hands over: the module and its helpers
let project = null;
let current = 0;
let quote = null;  // the module's last quote of the project
const ui = {};

// Every text from people or the module is set as text, never as markup.
function el(tag, props = {}, children = []) {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
}

const call = (name, argument) => host.text(name, argument);
// The last quote's document as the module writes it: the same project, the
// same text, for the address, the storage and the file.
const written = (indented) => host.read(host.mevrolt._mv_quote_document(indented));
const newRecorder = (name, settings = {}) => ({ name, settings });
const newProject = () => ({ format: FORMAT, recorders: [newRecorder('Recorder 1')] });

// The module's reading of a document: the document or { error }.
function read(json) {
  const answer = JSON.parse(call('mv_quote_read', json));
  return answer.error === undefined ? { project: answer } : { error: answer.error };
}

// The address follows the project once its link is packed, which takes a
// moment: the newest project's link wins, and <html data-link-pending> says
// that the address is not yet the project's.
let linking = 0;
let linked = Promise.resolve();
function keep(json) {
  try {
    localStorage.setItem(STORE, json);
    localStorage.setItem(STORE_CURRENT, String(current));
  } catch {
    host.status('The browser did not let the page keep the project; save it to a file.');
  }
  const mine = ++linking;
  document.documentElement.dataset.linkPending = '';
  // The form's printout names only the recorder it shows: a project's link
  // would run to pages.
  const alone = JSON.stringify({ format: FORMAT, recorders: [project.recorders[current]] });
  linked = Promise.all([projectFragment(json), projectFragment(alone)]).then(([fragment, recorder]) => {
    if (mine !== linking) return;
    history.replaceState(null, '', `#${fragment}`);
    recorderAddress = `${location.origin}${location.pathname}#${recorder}`;
    delete document.documentElement.dataset.linkPending;
  });
}
let recorderAddress = '';

// Resolves once the address holds the project as it stands.
export function linkSettled() {
  return linked;
}

// A link to the picked recorder alone, as a project of one.
export function recorderLink() {
  return recorderAddress;
}

// A refusal of the project bar's stays in the status line until the next
// edit is taken, which clears it: the line always says how things stand.
let refusal = null;
function refuse(line) {
  refusal = line;
  host.status(line);
}
function settle() {
  if (refusal !== null && document.querySelector('#status')?.textContent === refusal) host.status('');
  refusal = null;
}

// The module's quote of a document, or null after saying why it refuses it.
function quoteOf(candidate) {
  const start = performance.now();
  const answer = JSON.parse(call('mv_quote', JSON.stringify(candidate)));
  performance.measure('mevrolt-quote', { start });  // for the page's benchmark
  if (answer.error === undefined) return answer;
  refuse(answer.error);
  return null;
}

// Computes the quote of `candidate`; a document the module refuses is not
// taken, changes nothing, and its line goes to the status line.
function commit(candidate = project) {
  const answer = quoteOf(candidate);
  if (answer === null) return false;
  settle();
  project = candidate;
  quote = answer;
  keep(written(false));
  render();
  return true;
}

// Shows recorder `index` in the form, as the module opens a share link.
function pick(index) {
  current = Math.max(0, Math.min(index, project.recorders.length - 1));
  host.restart();
  const problem = host.text('mv_open', JSON.stringify(project.recorders[current].settings));
  commit();
  if (problem) host.status(problem);
}

// Takes `next` as the project, showing its recorder `index`; a document the
// module refuses changes nothing (the recorder shown, the form) and answers false.
function adopt(next, index = 0) {
  if (quoteOf(next) === null) return false;
  project = next;
  pick(index);
  return true;
}

// --- what page.js calls ------------------------------------------------------

// After every change to the form: its settings are the picked recorder's.
export function formChanged() {
  if (!project) return;
  const settings = JSON.parse(host.text('mv_document'));
  // CALCULATE and the like change no choice: the quote stands as it is, and
  // the address goes back to the project's link.
  if (JSON.stringify(settings) === JSON.stringify(project.recorders[current].settings)) {
    keep(written(false));
    return;
  }
  const next = structuredClone(project);
  next.recorders[current].settings = settings;
  commit(next);
}

async function openAddress() {
  const fragment = location.hash.slice(1);
  if (fragment.startsWith(PROJECT_LINK) || fragment.startsWith(OLD_PROJECT_LINK)) {
    const json = await projectJson(fragment, MAX_LINK);
    performance.mark('mevrolt-link-inflated');  // for the page's benchmark
    const opened = json === null ? { error: 'it is no project link' } : read(json);
    performance.mark('mevrolt-link-read');
    if (opened.error === undefined) return adopt(opened.project);
    adopt(newProject());
    return host.status(`The project link could not be opened (${opened.error}); the page shows a new project.`);
  }
  if (fragment) {
    // One form's settings, as page.js has always opened them.
    host.open();
    project = newProject();
    current = 0;
    return formChanged();
  }
  const stored = localStorage.getItem(STORE);
  if (stored === null) {
    // A first visit: the form as the window starts, nothing calculated yet.
    host.restart();
    project = newProject();
    current = 0;
    return commit();
  }
  const opened = read(stored);
  adopt(opened.project ?? newProject(), Number(localStorage.getItem(STORE_CURRENT)) || 0);
  if (opened.error !== undefined) host.status(`The kept project could not be opened (${opened.error}).`);
}

export async function startQuote(handed) {
  host = handed;
  build();
  window.addEventListener('hashchange', openAddress);
  await openAddress();
  window.addEventListener('afterprint', () => delete document.documentElement.dataset.print);
}

// --- the bar -----------------------------------------------------------------

function button(text, action) {
  const b = el('button', { type: 'button', textContent: text });
  b.addEventListener('click', action);
  return b;
}

function field(label, input) {
  return el('label', { className: 'quote-field' }, [el('span', { textContent: label }), input]);
}

// A text field of the project or the picked recorder; empty removes the key.
function textInput(get, set, props = {}) {
  const input = el('input', { type: 'text', autocomplete: 'off', ...props });
  input.addEventListener('change', () => {
    const next = structuredClone(project);
    set(next, input.value);
    commit(next);  // refused, it keeps what was typed beside the line that says why
  });
  ui.refills.push(() => { input.value = get(project) ?? ''; });
  return input;
}

function setKey(object, key, value) {
  if (value === undefined || value === '') delete object[key]; else object[key] = value;
}

// The quote's own number fields, in the module's order (quote/typed_numbers.h):
// the module labels them and reads what is typed.
const NUMBER_FIELDS = { projectTarget: 0, recorderTarget: 1, hoursPerDay: 2, eventPercent: 3, bays: 4 };

// A number of the document, typed as text and read by the module; a
// refusal keeps what was typed, with the module's line in the status.
function numberInput(which, get, set, props = {}) {
  const { key, label } = ui.numberFields[which];
  const input = el('input', { type: 'text', autocomplete: 'off', inputMode: 'decimal', className: 'quote-number',
    ...props });
  input.addEventListener('change', () => {
    const answer = JSON.parse(host.read(host.withText(input.value,
      (text) => host.mevrolt._mv_quote_number(which, text))));
    if (answer.error !== undefined) {
      refuse(answer.error);
      return;
    }
    const next = structuredClone(project);
    setKey(set(next), key, answer.value);
    commit(next);  // refused, it keeps what was typed beside the line that says why
  });
  ui.refills.push(() => { input.value = get(project) ?? ''; });
  return field(label, input);
}

// The project's name for a file or a printout: customer, site and date as
// given ("Harbour Storage – North quay – 2026-12-15"), without the
// characters file systems refuse.
function projectTitle() {
  const parts = ['customer', 'site', 'date'].map((key) => project[key]?.trim()).filter(Boolean);
  const title = parts.join(' – ').replace(/[\\/:*?"<>|\u0000-\u001f\u007f]+/g, ' ').trim();
  return title || 'mevrolt-quote';
}

function move(step) {
  const to = current + step;
  if (to < 0 || to >= project.recorders.length) return;
  const next = structuredClone(project);
  [next.recorders[current], next.recorders[to]] = [next.recorders[to], next.recorders[current]];
  current = to;
  commit(next);
}

function build() {
  ui.refills = [];
  ui.numberFields = JSON.parse(host.text('mv_quote_fields'));
  const fields = FIELDS.map(({ key, label }) =>
    field(label, textInput((p) => p[key], (p, v) => setKey(p, key, v), { maxLength: 200 })));
  fields.push(numberInput(NUMBER_FIELDS.projectTarget, (p) => p.targetDays, (p) => p));
  const notes = el('textarea', { rows: 2, maxLength: 10000 });
  notes.addEventListener('change', () => {
    const next = structuredClone(project);
    setKey(next, 'notes', notes.value);
    if (!commit(next)) notes.value = project.notes ?? '';
  });
  ui.refills.push(() => { notes.value = project.notes ?? ''; });
  fields.push(field('Notes', notes));

  ui.rows = el('tbody');
  const headings = ui.headings = ['Recorder', 'Model', 'Cameras recording', 'Data/Day(GB)',
    'Days on the chosen disk', 'Target', 'Recommended disks'];
  const table = el('table', { className: 'recorders' }, [
    el('thead', {}, [el('tr', {}, headings.map((h) => el('th', { scope: 'col', textContent: h })))]),
    ui.rows,
  ]);

  const picked = (p) => p.recorders[current];
  ui.picked = el('fieldset', { className: 'quote-recorder' }, [
    ui.pickedLegend = el('legend'),
    field('Name', textInput((p) => picked(p).name, (p, v) => { picked(p).name = v; }, { maxLength: 200 })),
    numberInput(NUMBER_FIELDS.recorderTarget, (p) => picked(p).targetDays, picked),
    numberInput(NUMBER_FIELDS.hoursPerDay, (p) => picked(p).hoursPerDay, picked, { placeholder: '24' }),
    numberInput(NUMBER_FIELDS.eventPercent, (p) => picked(p).eventPercent, picked, { placeholder: '100' }),
    numberInput(NUMBER_FIELDS.bays, (p) => picked(p).bays, picked, { placeholder: '1' }),
    ui.cameraNames = el('div', { className: 'quote-camera-names' }),
  ]);

  ui.remove = button('Remove', () => {
    const next = structuredClone(project);
    next.recorders.splice(current, 1);
    adopt(next, current);
  });
  ui.add = button('Add recorder', () => {
    const next = structuredClone(project);
    next.recorders.push(newRecorder(`Recorder ${next.recorders.length + 1}`));
    adopt(next, next.recorders.length - 1);
  });
  ui.duplicate = button('Duplicate', () => {
    const next = structuredClone(project);
    const copy = structuredClone(next.recorders[current]);
    copy.name = `${copy.name} (copy)`;
    next.recorders.splice(current + 1, 0, copy);
    adopt(next, current + 1);
  });
  ui.up = button('Move up', () => move(-1));
  ui.down = button('Move down', () => move(1));

  const file = el('input', { type: 'file', accept: '.json,application/json', hidden: true });
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen) return;
    const text = await chosen.text();
    let opened = read(text);
    if (opened.error?.startsWith('format: missing')) {
      // No quote: a settings document, as mevrolt-calc --json reads it, opens
      // as a project of one recorder named after the file.
      const name = chosen.name.replace(/\.json$/i, '').slice(0, 200);
      opened = read(`{"format":"${FORMAT}","recorders":[{"name":${JSON.stringify(name)},"settings":${text}}]}`);
    }
    if (opened.error !== undefined) return host.status(`The file could not be opened: ${opened.error}`);
    if (adopt(opened.project)) host.status(`Opened ${chosen.name}.`);
  });
  const download = (text, name, type) => {
    const link = el('a', { href: URL.createObjectURL(new Blob([text], { type })), download: name });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  };
  const save = button('Save', () => {
    download(written(true), `${projectTitle()}.json`, 'application/json');
  });
  // The spreadsheets mevrolt-calc --quote writes, byte for byte.
  const csv = button('Download CSV', () => download(host.read(host.mevrolt._mv_quote_csv(false)),
    `${projectTitle()}.csv`, 'text/csv'));
  const camerasCsv = button('Download cameras CSV', () => download(host.read(host.mevrolt._mv_quote_csv(true)),
    `${projectTitle()} – cameras.csv`, 'text/csv'));
  const copyQuote = button('Copy quote', async () => {
    try {
      await navigator.clipboard.writeText(host.text('mv_quote_text'));
      host.status('Quote copied.');
    } catch {
      host.status('The browser did not allow copying; select and copy by hand.');
    }
  });
  const printQuote = button('Print quote', () => {
    renderPrint();
    document.documentElement.dataset.print = 'quote';
    // The title names the PDF a browser saves.
    const title = document.title;
    document.title = projectTitle();
    window.print();
    document.title = title;
  });

  ui.totals = el('p', { className: 'quote-totals' });
  ui.print = el('article', { id: 'quote-print' });
  const bar = el('section', { id: 'project', ariaLabel: 'Project' }, [
    el('div', { className: 'quote-actions' }, [
      el('h2', { textContent: 'Project' }), ui.add, ui.duplicate, ui.remove, ui.up, ui.down,
      el('span', { className: 'quote-gap' }), copyQuote, printQuote, csv, camerasCsv, save,
      button('Open', () => file.click()), file,
    ]),
    el('div', { className: 'quote-fields' }, fields),
    el('div', { className: 'quote-scroller' }, [table]),
    ui.picked,
    ui.totals,
  ]);
  document.querySelector('#project').replaceWith(bar);
  document.body.append(ui.print);
}

function cell(text, props = {}) {
  return el('td', { textContent: text ?? '', ...props });
}

// The form's message of a recorder it refuses, in its own language, and what
// it means.
function refusalOf(r) {
  return [el('span', { textContent: r.message, lang: r.messageLang ?? 'en' }), ` (${r.messageMeaning})`];
}

function render() {
  const rows = quote.recorders.map((r, i) => {
    const radio = el('input', { type: 'radio', name: 'recorder', checked: i === current });
    radio.addEventListener('change', () => pick(i));
    const row = el('tr', { className: i === current ? 'picked' : '' }, [
      el('th', { scope: 'row' }, [el('label', {}, [radio, el('span', { textContent: r.name })])]),
      cell(r.model),
    ]);
    if (r.calculated) {
      row.append(cell(String(r.camerasRecording)), cell(r.result.texts.totalDayText),
        cell(r.nothingRecords ? 'nothing records' : r.chosenDisk.daysText), cell(r.targetDaysText ? r.verdictText : ''),
        cell(r.recommendedText ?? ''));
    } else {
      const why = el('td', { colSpan: 5, className: 'refused' }, ['Not calculated: ', ...refusalOf(r)]);
      row.append(why);
    }
    // At phone width each row is a card, each figure under its heading.
    for (const td of row.querySelectorAll('td:not(.refused)')) td.dataset.label = ui.headings[td.cellIndex];
    return row;
  });
  ui.rows.replaceChildren(...rows);
  ui.pickedLegend.textContent = `Recorder ${current + 1}: ${quote.recorders[current].name}`;
  for (const refill of ui.refills) refill();
  renderCameraNames();
  ui.remove.disabled = project.recorders.length === 1;
  ui.add.disabled = project.recorders.length >= 100;
  ui.duplicate.disabled = ui.add.disabled;
  ui.up.disabled = current === 0;
  ui.down.disabled = current === project.recorders.length - 1;
  const t = quote.totals;
  ui.totals.textContent = `${t.recorders} recorders (${t.calculated} calculated), ${t.camerasRecording} cameras ` +
    `recording, ${t.megabytesPerHourText} MB/hour, ${t.gigabytesPerDayText} GB/day` +
    (t.withTarget ? `; target met on the chosen disk by ${t.targetMet}, not by ${t.targetNotMet}` : '');
}

// The picked recorder's camera names, one field for each camera shown;
// empty is "CAM 01" as the form calls it.
function renderCameraNames() {
  const r = quote.recorders[current];
  const names = project.recorders[current].cameraNames ?? [];
  const inputs = r.cameras.map((camera, i) => {
    const input = el('input', { type: 'text', autocomplete: 'off', maxLength: 60, value: names[i] ?? '',
      placeholder: camera.formName });
    input.addEventListener('change', () => {
      const next = structuredClone(project);
      const given = Array.from({ length: r.cameras.length }, (_, k) => next.recorders[current].cameraNames?.[k] ?? '');
      given[i] = input.value;
      while (given.length > 0 && given[given.length - 1] === '') given.pop();
      setKey(next.recorders[current], 'cameraNames', given.length > 0 ? given : undefined);
      commit(next);
    });
    return field(`${camera.formName} name`, input);
  });
  ui.cameraNames.replaceChildren(...inputs);
}

// --- the printed quote -------------------------------------------------------

function lines(pairs) {
  return el('dl', {}, pairs.flatMap(([label, text]) => [el('dt', { textContent: label }), el('dd', { textContent: text })]));
}

function tableOf(headings, rows, className) {
  return el('table', { className }, [
    el('thead', {}, [el('tr', {}, headings.map((h) => el('th', { scope: 'col', textContent: h })))]),
    el('tbody', {}, rows.map((cells) => el('tr', {}, cells.map((c) => el('td', { textContent: c }))))),
  ]);
}

// The sizes a recorder's table shows: its chosen disk's, its recommended
// disk's and their neighbours, in the order sold.
function nearSizes(r) {
  const sizes = r.disksAsSold.map((d) => d.soldTB);
  const near = new Set();
  for (const tb of [r.chosenDisk?.soldTB, r.recommendedDisks?.soldTB]) {
    const at = sizes.indexOf(tb);
    if (at >= 0) for (const k of [at - 1, at, at + 1]) if (k >= 0 && k < sizes.length) near.add(k);
  }
  if (near.size === 0) [0, 1, 2].forEach((k) => near.add(k));
  return [...near].sort((a, b) => a - b).map((k) => r.disksAsSold[k]);
}

function recorderSection(r, i) {
  const section = el('section', { className: 'quote-section' }, [
    el('h2', { textContent: `Recorder ${i + 1} of ${quote.recorders.length}: ${r.name}` }),
    el('p', { textContent: `Model: ${r.model}` }),
  ]);
  if (!r.calculated) {
    section.append(el('p', { className: 'refused' }, ['Not calculated; the form says: ', ...refusalOf(r)]));
    return section;
  }
  const headings = [...quote.cameraHeadings.slice(0, 1), 'Name', ...quote.cameraHeadings.slice(1), 'Mbit/s'];
  section.append(tableOf(headings, r.cameras.map((c) =>
    [c.formName, c.name === c.formName ? '' : c.name, c.record, ...c.columns, c.hourText, c.dayText,
      c.megabitsPerSecondText]), 'quote-cameras'));
  // The nearby sizes in days; every size's hours and days are in the text
  // and the project's table.
  const partDay = r.recordingHoursPerDay < 24;
  const [sold, capacity, , days, atRecordingTime] = quote.soldHeadings;
  const disks = tableOf([sold, capacity, days, ...(partDay ? [atRecordingTime] : [])],
    nearSizes(r).map((d) => [`${d.soldTB} TB`, d.capacityGBText, d.fullRecordDaysText, ...(partDay ? [d.daysText] : [])]),
    'quote-disks');
  section.append(el('div', { className: 'quote-figures' }, [lines(r.summaryLines), lines(r.lines),
    el('div', {}, [disks, lines(r.recommendationLines)])]));
  return section;
}

// Days on each size sold, for every recorder at once (at its recording time).
function projectTable() {
  const sizes = quote.recorders.find((r) => r.calculated && !r.nothingRecords)?.disksAsSold.map((d) => d.soldTB) ?? [];
  const rows = quote.recorders.map((r, i) => [`${i + 1}. ${r.name}`, ...sizes.map((_, k) =>
    (r.calculated && !r.nothingRecords ? r.disksAsSold[k].daysText.split(' ')[0] : '-'))]);
  return el('section', { className: 'quote-section quote-overview' }, [
    el('h2', { textContent: 'Days on each disk as sold, at each recorder\'s recording time' }),
    tableOf(['Recorder', ...sizes.map((tb) => `${tb} TB`)], rows, 'quote-days'),
  ]);
}

// What every printed page carries at its top and foot: the project, the
// date, the quote number and "page x of y". The page's margin boxes take
// their words from a style sheet made here (no markup, so nothing typed in
// the project can reach the page as more than text).
function pageMarks(date) {
  const text = (words) => `"${words.replace(/[\\"]/g, '\\$&').replace(/[\u0000-\u001f\u007f]/g, ' ')}"`;
  const top = [quote.customer, quote.site, date, quote.quoteNumber && `Quote ${quote.quoteNumber}`]
    .filter(Boolean).join(' · ');
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(`@page quote {
    @top-left { content: ${text(top)}; font: 8pt sans-serif; color: #444; }
    @bottom-right { content: "page " counter(page) " of " counter(pages); font: 8pt sans-serif; color: #444; } }`);
  document.adoptedStyleSheets = [sheet];
}

function renderPrint() {
  const today = host.read(host.mevrolt._mv_date(Date.now()));
  const header = quote.headerLines.slice();
  if (!quote.date) header.push(['Date', today]);
  const t = quote.totals;
  const parts = [];
  if (t.partsListText) {
    parts.push(el('h2', { textContent: 'Parts list' }), el('p', { textContent: t.partsListText }));
    if (t.priceLines.length > 0) {
      parts.push(el('ul', {}, t.priceLines.map((line) => el('li', { textContent: line }))),
        lines([['Disks\' price', t.price.text]]));
    }
  }
  const first = el('section', { className: 'quote-first' }, [
    el('h1', { textContent: 'Quote' }), lines(header),
    el('h2', { textContent: 'Project totals' }), lines(t.lines),
    ...(t.recommendedLines.length > 0 ? [el('h2', { textContent: 'Recommended disks' }),
      el('ul', {}, t.recommendedLines.map((line) => el('li', { textContent: line })))] : []),
    ...parts,
    el('h2', { textContent: 'Assumptions' }),
    el('p', { className: 'quote-assumptions', textContent: quote.assumptions }),
    el('p', { className: 'quote-assumptions', textContent: quote.unitsText }),
    ...(quote.notes ? [el('h2', { textContent: 'Notes' }), el('p', { className: 'quote-notes', textContent: quote.notes })] : []),
    el('p', { textContent: `Calculated with Mevrolt ${quote.version}` }),
    el('div', { className: 'quote-sign' }, ['Customer', 'Installer'].map((who) =>
      el('p', {}, [el('span', { textContent: `${who}:` }), el('span', { textContent: 'Date:' })]))),
  ]);
  pageMarks(quote.date || today);
  ui.print.replaceChildren(first, ...quote.recorders.map(recorderSection), projectTable());
}
