// The page's side of the form: it builds the camera rows, lets the form's
// module write to the elements by control number, and passes each user
// action on to the module. It computes and formats nothing itself.
import createMevrolt from './mevrolt.js';
import { decodeFragment, encodeFragment } from './share_link.js';
import { formChanged, startQuote } from './quote.js';

// Control numbers of the camera table: per column the ALL-row list, then the
// lists of cameras 1 to 16 (form/control_ids.h).
const COLUMNS = [
  { name: 'resolution', heading: 'Resolution', all: 1027 },
  { name: 'quality', heading: 'Quality', all: 1044 },
  { name: 'motion', heading: 'Motion', all: 1061 },
  { name: 'FPS', heading: 'FPS', all: 1078 },
  { name: 'audio', heading: 'Audio', all: 1095 },
];
const CAMERA_CHECK = 1007;
const HOUR_TEXT = 1113;
const DAY_TEXT = 1129;
const CALCULATE = 1112;
const CUSTOM_SIZE = 1026;

const $ = (selector) => document.querySelector(selector);

function element(tag, { dataset = {}, ...props } = {}, children = []) {
  const e = Object.assign(document.createElement(tag), props);
  Object.assign(e.dataset, dataset);
  e.append(...children);
  return e;
}

function listCell(id, label, heading) {
  return element('td', { dataset: { heading } }, [
    element('select', { dataset: { id }, ariaLabel: label }),
  ]);
}

function buildRows() {
  const rows = [];
  const allRow = element('tr', { className: 'all' }, [element('th', { scope: 'row', textContent: 'ALL' })]);
  for (const c of COLUMNS) allRow.append(listCell(c.all, `ALL ${c.name}`, c.heading));
  allRow.append(element('td'), element('td'));
  rows.push(allRow);
  for (let cam = 0; cam < 16; cam++) {
    const name = `CAM ${String(cam + 1).padStart(2, '0')}`;
    const check = element('input', { type: 'checkbox', dataset: { id: CAMERA_CHECK + cam, row: '' } });
    const row = element('tr', {}, [element('th', { scope: 'row' }, [element('label', {}, [check, name])])]);
    for (const c of COLUMNS) row.append(listCell(c.all + 1 + cam, `${name} ${c.name}`, c.heading));
    row.append(
      element('td', { className: 'figure', dataset: { heading: 'Data/Hour(MB)' } },
        [element('output', { dataset: { id: HOUR_TEXT + cam }, ariaLabel: `${name} Data/Hour(MB)` })]),
      element('td', { className: 'figure', dataset: { heading: 'Data/Day(GB)' } },
        [element('output', { dataset: { id: DAY_TEXT + cam }, ariaLabel: `${name} Data/Day(GB)` })]),
    );
    rows.push(row);
  }
  $('#rows').append(...rows);
}

// --- the dialog: one at a time, one OK button --------------------------------

const waiting = [];
let focusAfterDialog = null;

function showNextDialog() {
  const dialog = $('#dialog');
  if (dialog.open || waiting.length === 0) return;
  $('#dialog-text').textContent = waiting.shift();
  dialog.showModal();
}

function say(text) {
  waiting.push(text);
  showNextDialog();
}

function wireDialog() {
  $('#dialog').addEventListener('close', () => {
    if (waiting.length > 0) return showNextDialog();
    if (focusAfterDialog) {
      focusAfterDialog.focus();
      focusAfterDialog.select?.();
      focusAfterDialog = null;
    }
  });
}

// --- what the form's module calls -------------------------------------------

function controlTable() {
  const byId = new Map();
  for (const e of document.querySelectorAll('[data-id]')) byId.set(Number(e.dataset.id), e);
  const at = (id) => byId.get(id);
  return {
    reset: (id) => at(id).replaceChildren(),
    add: (id, text) => at(id).append(new Option(text)),
    select: (id, position) => { at(id).selectedIndex = position; },
    show: (id, show) => {
      const e = at(id);
      e.hidden = !show;
      if ('row' in e.dataset) e.closest('tr').hidden = !show;
    },
    enable: (id, enable) => { at(id).disabled = !enable; },
    check: (id, state) => { at(id).checked = state === 1; },
    text: (id, text) => {
      const e = at(id);
      if (e.tagName === 'INPUT') e.value = text; else e.textContent = text;
    },
    message: say,
    focusAndSelect: (id) => {
      const e = at(id);
      if ($('#dialog').open || waiting.length > 0) {
        focusAfterDialog = e;
      } else {
        e.focus();
        e.select?.();
      }
    },
  };
}

// --- the page ---------------------------------------------------------------

function status(text) {
  $('#status').textContent = text;
}

async function copy(text, done) {
  try {
    await navigator.clipboard.writeText(text);
    status(done);
  } catch {
    status('The browser did not allow copying; select and copy by hand.');
  }
}

async function start() {
  // The module loads while the rows are built; it touches no element
  // before mv_start, and by then the table of elements is filled in.
  const controls = {};
  const loading = createMevrolt({ controls });
  buildRows();
  wireDialog();
  Object.assign(controls, controlTable());
  const mevrolt = await loading;
  // A user action on a control (numbers in), or a text out of the module.
  const act = (name, ...numbers) => mevrolt.ccall(name, 'boolean', numbers.map(() => 'number'), numbers);
  const text = (name, ...strings) => mevrolt.ccall(name, 'string', strings.map(() => 'string'), strings);

  // The address always holds the choices shown, so that it can be
  // bookmarked or sent as it is.
  const keepLink = () => {
    const fragment = encodeFragment(text('mv_document'));
    history.replaceState(null, '', fragment ? `#${fragment}` : location.pathname + location.search);
    formChanged();  // the project bar keeps the settings as its picked recorder's, and the address as its own
  };

  const open = () => {
    mevrolt.ccall('mv_start', null, [], []);
    const fragment = location.hash.slice(1);
    if (fragment) {
      const link = decodeFragment(fragment);
      const problem = link.error ?? text('mv_open', link.json);
      status(problem);
      if (problem) keepLink();
      else performance.mark('mevrolt-link-report');  // for the load benchmark
    }
  };
  // The project bar opens the address (a project link, a v1 link through
  // open(), or the kept project) and follows its changes.
  startQuote({ mevrolt, text, status, open });

  const form = $('#form');
  form.addEventListener('change', (event) => {
    const id = Number(event.target.dataset.id);
    if (!id || id === CUSTOM_SIZE) return;
    if (event.target.tagName === 'SELECT') act('mv_choose', id, event.target.selectedIndex);
    else act('mv_click', id);
    keepLink();
  });
  form.addEventListener('input', (event) => {
    if (Number(event.target.dataset.id) !== CUSTOM_SIZE) return;
    mevrolt.ccall('mv_type', 'boolean', ['number', 'string'], [CUSTOM_SIZE, event.target.value]);
    keepLink();
  });
  // Enter in the size field is not a submission: the page stays.
  form.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.tagName === 'INPUT' && event.target.type === 'text') {
      event.preventDefault();
    }
  });
  $(`[data-id="${CALCULATE}"]`).addEventListener('click', () => {
    status('');
    act('mv_click', CALCULATE);
    keepLink();
  });

  $('#copy-report').addEventListener('click', () => copy(text('mv_report'), 'Report copied.'));
  $('#copy-link').addEventListener('click', () => copy(location.href, 'Link copied.'));
  $('#print').addEventListener('click', () => window.print());
  $('#about').addEventListener('click', () => say(text('mv_about')));

  form.removeAttribute('aria-busy');
  document.documentElement.dataset.ready = '';
}

start().catch((error) => {
  status(`The calculator could not start: ${error.message}`);
});
