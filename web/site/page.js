// The page's side of the form: the form's module writes to the elements by
// control number, and each user action is passed on to the module. It
// computes and formats nothing itself. The markup of the fresh form (camera
// rows and lists included), with each element's control number, is written
// into index.html at build time; the script takes the numbers from there.
import { loadModule } from './module.js';
import { decodeFragment } from './share_link.js';
import { mark } from './bench_marks.js';
import { formChanged, linkSettled, recorderLink, startQuote } from './quote.js';

const $ = (selector) => document.querySelector(selector);
const form = $('#form');
const calculateButton = $('.calculate');
const sizeField = $('.disk input[type="text"]');
const firstTotal = $('.report dd > [data-id]');

// --- the dialog: one at a time, one OK button --------------------------------

const waiting = [];
let focusAfterDialog = null;
// Text of the form in Korean (the number request) is read with a Korean voice.
const HANGUL = /[\u1100-\u11ff\u3130-\u318f\uac00-\ud7af]/;

function showNextDialog() {
  const dialog = $('#dialog');
  if (dialog.open || waiting.length === 0) return;
  const text = waiting.shift();
  $('#dialog-text').textContent = text;
  $('#dialog-text').lang = HANGUL.test(text) ? 'ko' : '';
  dialog.showModal();
}

function say(text) {
  waiting.push(text);
  showNextDialog();
}

$('#dialog').addEventListener('close', () => {
  if (waiting.length > 0) return showNextDialog();
  if (focusAfterDialog) {
    focusAfterDialog.focus();
    focusAfterDialog.select?.();
    focusAfterDialog = null;
  }
});

// --- what the form's module calls -------------------------------------------

function controlTable() {
  const elements = new Map();
  for (const e of document.querySelectorAll('[data-id]')) elements.set(Number(e.dataset.id), e);
  const at = (id) => elements.get(id);
  return {
    reset: (id) => at(id).replaceChildren(),
    add: (id, text) => at(id).append(new Option(text)),
    // A list that shows its chosen item alone (none for null) until it is
    // used; one the user is at gets every item.
    one: (id, text) => at(id).replaceChildren(...(text === null ? [] : [new Option(text, '', true, true)])),
    wantsAll: (id) => document.activeElement === at(id),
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

// The figures on show, out of date since a change (dimmed, with a line
// saying so) until CALCULATE runs again.
function markStale(stale) {
  form.classList.toggle('stale', stale);
  $('#stale').hidden = !stale;
}

// The one polite announcement of a calculation: the total report's lines.
function announce() {
  const lines = [...document.querySelectorAll('.report dt')]
    .map((dt) => `${dt.textContent} ${dt.nextElementSibling.textContent}`);
  // A new node each time, so that the same result is announced again.
  $('#announce').replaceChildren(Object.assign(document.createElement('span'), { textContent: lines.join('; ') }));
}

// index.html starts compiling the WebAssembly before any script loads.
function instantiateWasm(imports, done) {
  (self.mevroltWasm ?? Promise.reject())
    .catch(() => fetch('mevrolt.wasm').then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b)))
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)));
  return {};
}

async function start() {
  const mevrolt = await loadModule({ controls: controlTable(), instantiateWasm, onFault: status });
  mark('mevrolt-module');

  // The project bar keeps the settings as its picked recorder's, and the
  // address as its project's link.
  const keepLink = () => formChanged();

  // The page shows the fresh form as built unless a change came first.
  let fresh = !self.mevroltChanged;
  let started = false;
  // A fresh start of the form: nothing written where the page already shows it.
  const restart = () => {
    mevrolt.start(fresh);
    if (!started) mark('mevrolt-form');
    started = true;
    fresh = false;
    markStale(false);
  };
  const open = () => {
    restart();
    const fragment = location.hash.slice(1);
    if (fragment) {
      const link = decodeFragment(fragment);
      // A link of format 1: a key left out meant a fresh form's value.
      const problem = link.error ?? mevrolt.open(link.json, true);
      status(problem);
      if (problem) keepLink();
      else mark('mevrolt-link-report');
    }
  };
  // The project bar opens the address (a project link, a v1 link through
  // open(), or the kept project) and follows its changes.
  await startQuote({ mevrolt, status, open, restart });

  // CALCULATE, as the button does it; answers whether the form showed
  // figures (it refuses with its own message otherwise).
  const calculate = () => {
    status('');
    const computed = mevrolt.calculate();
    markStale(false);
    if (computed) announce();
    keepLink();
    return computed;
  };
  const changed = (taken) => {
    if (taken && firstTotal.textContent !== '') markStale(true);
    keepLink();
  };

  form.addEventListener('change', (event) => {
    const id = Number(event.target.dataset.id);
    if (!id || event.target === sizeField) return;
    if (event.target.tagName === 'SELECT') changed(mevrolt.choose(id, event.target.selectedIndex));
    else changed(mevrolt.click(id));
  });
  form.addEventListener('input', (event) => {
    if (event.target !== sizeField) return;
    changed(mevrolt.type(Number(sizeField.dataset.id), sizeField.value));
  });
  // A list shows its chosen item alone until it is used: it gets every item
  // as it gets the focus (the keyboard, a screen reader) or a pointer, before
  // any key or choice reaches it.
  const fill = (event) => {
    if (event.target.tagName === 'SELECT' && event.target.dataset.id) mevrolt.fill(Number(event.target.dataset.id));
  };
  form.addEventListener('focusin', fill);
  form.addEventListener('pointerdown', fill);
  // Enter in the size field is not a submission: the page stays.
  form.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.tagName === 'INPUT' && event.target.type === 'text') {
      event.preventDefault();
    }
  });
  // Ctrl+Enter (Cmd+Enter on a Mac) anywhere: CALCULATE.
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey) && !$('#dialog').open) {
      event.preventDefault();
      calculate();
    }
  });
  calculateButton.addEventListener('click', calculate);

  // What leaves the page (a report, a link, a printout) holds figures of the
  // settings beside them: each calculates first.
  $('#copy-report').addEventListener('click', () => {
    if (calculate()) copy(mevrolt.report(), 'Report copied.');
  });
  $('#copy-link').addEventListener('click', async () => {
    if (!calculate()) return;
    await linkSettled();
    copy(location.href, 'Link copied.');
  });
  let printing = false;
  $('#print').addEventListener('click', () => {
    if (!calculate()) return;
    printing = true;
    window.print();
    printing = false;
  });
  // The browser's own print command as well; the footer names the day and
  // the link of the settings printed.
  window.addEventListener('beforeprint', () => {
    if (!printing) calculate();
    $('#print-date').textContent = mevrolt.date(Date.now());
    // The recorder's own link once it is packed (a moment after a change), the address until then.
    $('#print-link').textContent = recorderLink() || location.href;
  });
  $('#about').addEventListener('click', () => say(mevrolt.about()));

  form.removeAttribute('aria-busy');
  mark('mevrolt-ready');
  document.documentElement.dataset.ready = '';
  // Installable and offline: the service worker keeps the page's files. Only
  // now, so that storing them never delays the first figures.
  navigator.serviceWorker?.register('sw.js').catch(() => {});
}

start().catch((error) => {
  status(`The calculator could not start: ${error.message}`);
});
