// The project bar: a site's recorders, the project's fields and target, and
// the quote. The project is a quote document (the one mevrolt-calc --quote
// reads); the form's module reads it, computes the quote and writes its
// words, and this script only keeps the document, lays out what the module
// hands back and passes the user's edits on. The recorder picked is the one
// the form below shows; every change to the form goes into its settings.
//
// The browser keeps every project (projects.js), each apart: a link or a file
// opens as a project of its own beside the others, or as the one already kept
// with the very same document. The address holds the open project as a link
// of format 3 (share_link.js); links of format 2 (a project) and format 1
// (one form's settings, a project of one recorder) still open. Tabs with the
// same project open tell each other each change; each tab undoes its own.
import { OLD_PROJECT_LINK, PROJECT_LINK, projectFragment, projectJson } from './share_link.js';
import { entriesAtLoad, isQuotaError, newId, openProjects } from './projects.js';

const FORMAT = 'mevrolt-quote/2';
// Where 1.12 kept its one project; it is taken into the list once.
const OLD_STORE = 'mevrolt-project';
const OLD_STORE_CURRENT = 'mevrolt-project-recorder';
const OLD_STORE_TAKEN = 'mevrolt-project-taken';
const LAST_USED = 'mevrolt-last-project';
// This tab's project and the link it wrote last (sessionStorage), and what it
// was typing: a reload of the tab is the same project, where it was left.
const TAB = 'mevrolt-tab';
const TAB_TYPING = 'mevrolt-tab-typing';
// A hundred recorders with every setting given, with room to spare.
const MAX_LINK = 1 << 21;
const HISTORY = 200;
// What is typed is taken once the typing pauses this long (ms).
const TYPING_PAUSE = 300;

let host = null;  // what page.js hands over: the module and its helpers
let project = null;
let current = 0;
let quote = null;  // the module's last quote of the project
const ui = {};

let store = null;  // the browser's projects, null where it keeps none
let entry = null;  // the open project's entry (projects.js)
const tabId = newId();
const channel = self.BroadcastChannel ? new BroadcastChannel('mevrolt-projects') : null;
let sentRev = 0;
// The document this tab and the others last had alike: the one it opened,
// sent or took. Another tab's change is made on top of the one it names as
// its base.
let agreed = null;

// What the first figures wait for besides the module, begun as this script
// loads so that it is ready when the module is: the browser's projects,
// every kept entry (a link may be one of them), and the address's project
// inflated. They serve the page's first opening only.
const early = (() => {
  const fragment = location.hash.slice(1);
  const projects = openProjects();
  return {
    fragment,
    projects,
    entries: entriesAtLoad(),
    json: fragment.startsWith(PROJECT_LINK) || fragment.startsWith(OLD_PROJECT_LINK)
      ? projectJson(fragment, MAX_LINK) : null,
  };
})();

// Every text from people or the module is set as text, never as markup.
function el(tag, props = {}, children = []) {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
}

const call = (name, argument) => host.text(name, argument);
const newRecorder = (name, settings = {}) => ({ name, settings });
const newProject = () => ({ format: FORMAT, recorders: [newRecorder('Recorder 1')] });
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
// The same content whatever the order of the keys (another tab's document is
// read by the module, this tab's edited in place).
const sorted = (_, v) => (v && typeof v === 'object' && !Array.isArray(v)
  ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, v[k]])) : v);
const alike = (a, b) => JSON.stringify(a, sorted) === JSON.stringify(b, sorted);

// The module keeps the quote it computed last, and writes documents from it:
// `held` is the document that quote is of, `heldAnswer` the quote.
let held = null;
let heldAnswer = null;

// The module's reading of a document: the document or { error }.
function read(json) {
  const start = performance.now();
  const answer = JSON.parse(call('mv_quote_read', json));
  performance.measure('mevrolt-read', { start });  // for the page's benchmark
  if (answer.error !== undefined) {
    held = null;  // the module has no quote to write documents from
    return { error: answer.error };
  }
  // The reading computes the document's quote: the module holds it now.
  held = answer.project;
  heldAnswer = answer.quote;
  return { project: answer.project, notice: answer.notice };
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
  if (candidate === held) return heldAnswer;
  const start = performance.now();
  const answer = JSON.parse(call('mv_quote', JSON.stringify(candidate)));
  performance.measure('mevrolt-quote', { start });  // for the page's benchmark
  if (answer.error === undefined) {
    held = candidate;
    heldAnswer = answer;
    return answer;
  }
  held = null;
  refuse(answer.error);
  return null;
}

// A document as the module writes it: the same project, the same text, for
// the address, the storage, the file and the comparison of projects.
function writtenOf(document, indented = false) {
  if (document !== held) quoteOf(document);
  return host.read(host.mevrolt._mv_quote_document(indented));
}
const written = (indented) => writtenOf(project, indented);

// customer and site, as a project's entry is named unless the user names it.
const titleOf = (p) => [p.customer, p.site].map((t) => t?.trim()).filter(Boolean).join(' – ');
const nameOf = (e) => e.name || e.title || 'Untitled';

// --- the status line and the announcements -----------------------------------

// A line with an Undo button after it ("Removed 'Gate house'. [Undo]"); the
// button goes with the next change.
let undoLine = null;
function sayWithUndo(line, action) {
  const undoButton = el('button', { type: 'button', textContent: 'Undo', className: 'status-undo' });
  undoButton.addEventListener('click', () => {
    host.status('');
    action();
  });
  document.querySelector('#status').replaceChildren(`${line} `, undoButton);
  undoLine = line;
}
function dropUndoLine() {
  if (undoLine !== null && document.querySelector('#status .status-undo')) host.status('');
  undoLine = null;
}

// One polite announcement of what the bar did (add, remove, pick, undo).
function announce(text) {
  document.querySelector('#project-announce')?.replaceChildren(el('span', { textContent: text }));
}

// --- undo and redo --------------------------------------------------------------

// Each step is the project as it was, the recorder then picked, and what
// the step did. Typing into one field is one step until the field is left.
const past = [];
const future = [];
let group = null;

function remember(step, typing) {
  future.length = 0;
  if (typing !== undefined && typing === group && past.length > 0) return;
  group = typing;
  past.push(step);
  if (past.length > HISTORY) past.shift();
}

function forget() {
  past.length = 0;
  future.length = 0;
  group = null;
}

// Back to `step`, handing the state left to `other` (future or past).
function travel(from, to, words) {
  flushTyping();
  const step = from.pop();
  if (!step) return;
  group = null;
  to.push({ project, current, label: step.label });
  if (!show(step.project, step.current, { keepHistory: true })) {
    to.pop();
    from.push(step);
    return;
  }
  bump();
  dropUndoLine();
  announce(`${words}: ${step.label}.`);
}
const undo = () => travel(past, future, 'Undone');
const redo = () => travel(future, past, 'Redone');

// --- keeping the project ------------------------------------------------------

// A change of this tab's, numbered after every change it has seen, so that
// every tab settles on the same newest one.
function bump() {
  entry.rev += 1;
}

// The address, the browser's store and the other tabs follow the project a
// moment after each change, off the path of what the user sees;
// <html data-link-pending> says that the address and the store are not yet
// the project's.
let linking = 0;
let linked = Promise.resolve();
let keepScheduled = false;
let keepRun = Promise.resolve();
let storeRefused = false;
const later = (work) => (self.requestIdleCallback ? requestIdleCallback(work, { timeout: 150 }) : setTimeout(work, 30));

function keep() {
  // A run already under way keeps an older project: it must neither write
  // its address nor say the address is settled.
  linking += 1;
  document.documentElement.dataset.linkPending = '';
  if (keepScheduled) return;
  keepScheduled = true;
  linked = new Promise((resolve) => later(() => resolve(keepNow())));
}

// Keeps what waits to be kept now; resolves once it is.
function keepNow() {
  if (!keepScheduled) return keepRun;
  keepScheduled = false;
  keepRun = keepProject();
  return keepRun;
}

async function keepProject() {
  // Between a project let go and the next one landing there is nothing to
  // keep: the landing keeps it, and the address stays pending until then.
  if (!project) return;
  const mine = linking;
  const json = written(false);
  if (entry.document !== json) entry.changed = Date.now();
  Object.assign(entry, { document: json, current, title: titleOf(project), typing });
  try {
    localStorage.setItem(LAST_USED, entry.id);
  } catch {
    // the store still has it; the bare address opens the newest project
  }
  if (entry.rev > sentRev) {
    sentRev = entry.rev;
    channel?.postMessage({ type: 'project', id: entry.id, rev: entry.rev, tab: tabId, document: json, base: agreed });
    agreed = json;
  }
  // The form's printout names only the recorder it shows: a project's link
  // would run to pages.
  const alone = JSON.stringify({ format: FORMAT, recorders: [project.recorders[current]] });
  const [fragment, recorder] = await Promise.all([projectFragment(json), projectFragment(alone), saveEntry()]);
  if (mine !== linking) return;
  history.replaceState(null, '', `#${fragment}`);
  recorderAddress = `${location.origin}${location.pathname}#${recorder}`;
  try {
    sessionStorage.setItem(TAB, JSON.stringify({ id: entry.id, fragment }));
  } catch {
    // a reload then opens the link as it stands
  }
  delete document.documentElement.dataset.linkPending;
}

async function saveEntry() {
  if (!store) return;
  try {
    await store.save({ ...entry });
    if (storeRefused) host.status('The browser keeps the project again.');
    storeRefused = false;
  } catch (error) {
    storeRefused = true;
    host.status(isQuotaError(error)
      ? 'The browser\'s storage is full: the latest changes are not kept in it (what it kept before is as it was); ' +
        'save the project to a file, or delete projects you no longer need.'
      : `The browser did not keep the project (${error?.message ?? error}); save it to a file.`);
  }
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

// --- what the project does ------------------------------------------------------

// Computes the quote of `candidate` and takes it; a document the module
// refuses is not taken, changes nothing, and its line goes to the status line.
// how: { label (what undo says), current (the recorder then picked),
// typing (the field typed into), remote (another tab's change) }.
function commit(candidate = project, how = {}) {
  const answer = quoteOf(candidate);
  if (answer === null) return false;
  settle();
  if (candidate !== project && !how.remote) {
    remember({ project, current, label: how.label ?? 'change' }, how.typing);
    bump();
    dropUndoLine();
  }
  project = candidate;
  quote = answer;
  if (how.current !== undefined) current = how.current;
  keep();
  render();
  return true;
}

// Shows recorder `index` in the form, as the module opens a share link.
function pick(index) {
  flushTyping();
  current = Math.max(0, Math.min(index, project.recorders.length - 1));
  host.restart();
  const problem = host.text('mv_open', JSON.stringify(project.recorders[current].settings));
  commit();
  if (problem) host.status(problem);
}

// Takes `next` as the project, showing its recorder `index` in the form; a
// document the module refuses changes nothing and answers false.
function adopt(next, index, label) {
  flushTyping();
  if (quoteOf(next) === null) return false;
  remember({ project, current, label }, undefined);
  bump();
  dropUndoLine();
  project = next;
  pick(index);
  return true;
}

// Opens `next` (its quote computed) in the bar and the form, with a history
// of its own unless `keepHistory`; `formShown`: the form already shows
// recorder 0.
function show(next, index, { keepHistory = false, formShown = false } = {}) {
  if (quoteOf(next) === null) return false;
  if (!keepHistory) forget();
  const shown = project;
  project = next;
  const at = Math.max(0, Math.min(index, next.recorders.length - 1));
  if ((formShown && at === 0) ||
      (shown && at === current && same(next.recorders[at].settings, shown.recorders[current]?.settings))) {
    commit(next, { current: at, remote: true });
  } else {
    pick(at);
  }
  return true;
}

// Every kept entry: the ones read as the page loaded, the first time.
function keptEntries() {
  const entries = early.entries;
  early.entries = null;
  return entries?.then((all) => all ?? store.all()) ?? store.all();
}

const freshEntry = (json, index = 0) => ({ id: newId(), name: '', title: titleOf(project ?? {}), document: json,
  current: index, typing: null, changed: Date.now(), rev: 1 });

// `next` (read by the module) as a project of the list: the kept one with the
// very same document, else a new one beside the others.
async function land(next, index = 0, how = {}) {
  if (quoteOf(next) === null) return false;
  const json = writtenOf(next);
  const kept = store ? (await keptEntries()).find((e) => e.document === json) : undefined;
  if (kept) return openEntry(kept, next, how);
  entry = freshEntry(json, index);
  sentRev = 0;
  agreed = json;
  show(next, index, how);
  entry.title = titleOf(project);
  refreshList();
  return true;
}

// Opens a kept project where it was left: the recorder, and a field being
// typed in with what was typed.
function openEntry(kept, parsed = null, how = {}) {
  let next = parsed;
  if (next === null) {
    const opened = read(kept.document);
    if (opened.error !== undefined) {
      host.status(`The kept project could not be opened (${opened.error}).`);
      return false;
    }
    next = opened.project;
  }
  entry = { ...kept };
  sentRev = entry.rev;
  agreed = kept.document;
  show(next, kept.current ?? 0, how);
  let typed = kept.typing;
  try {
    const mine = JSON.parse(sessionStorage.getItem(TAB_TYPING) ?? 'null');
    if (mine?.id === kept.id) typed = mine.typing;
  } catch {
    // what the store kept
  }
  if (typed) resumeTyping(typed);
  refreshList();
  return true;
}

// --- what page.js calls ------------------------------------------------------

// After every change to the form: its settings are the picked recorder's.
export function formChanged() {
  if (!project) return;
  const settings = JSON.parse(host.text('mv_document'));
  // CALCULATE and the like change no choice: the quote stands as it is.
  if (same(settings, project.recorders[current].settings)) {
    keep();
    return;
  }
  const next = structuredClone(project);
  next.recorders[current].settings = settings;
  commit(next, { label: `settings of '${next.recorders[current].name}'` });
}

// Why a project link holds no document (projectJson in share_link.js), in
// the words of the status line.
function linkProblem(problem) {
  if (problem === 'too large') return `it inflates to ${call('mv_too_large')}`;
  if (problem === 'cut short') return 'it is cut short: copy the whole link';
  return 'it is damaged';
}

function tabOwn() {
  try {
    return JSON.parse(sessionStorage.getItem(TAB) ?? 'null');
  } catch {
    return null;
  }
}

async function openAddress() {
  const fragment = location.hash.slice(1);
  // This tab's own link (a reload): its project, as kept since.
  const own = tabOwn();
  if (fragment && own?.fragment === fragment && store) {
    const kept = await store.get(own.id);
    if (kept && openEntry(kept)) return;
  }
  if (fragment.startsWith(PROJECT_LINK) || fragment.startsWith(OLD_PROJECT_LINK)) {
    performance.mark('mevrolt-link-awaited');
    const link = await (fragment === early.fragment && early.json ? early.json : projectJson(fragment, MAX_LINK));
    early.json = null;
    performance.mark('mevrolt-link-inflated');  // for the page's benchmark
    const opened = link.error !== undefined ? { error: linkProblem(link.error) } : read(link.json);
    performance.mark('mevrolt-link-read');
    if (opened.error === undefined) {
      await land(opened.project);
      if (opened.notice) host.status(`${opened.notice}.`);
      return;
    }
    await land(newProject());
    return host.status(`The project link could not be opened (${opened.error}); the page shows a new project.`);
  }
  if (fragment) {
    // One form's settings, as page.js has always opened them.
    project = null;  // the form's changes are no recorder's until it lands
    host.open();
    const next = newProject();
    next.recorders[0].settings = JSON.parse(host.text('mv_document'));
    return land(next, 0, { formShown: true });
  }
  // A bare address: the project used last.
  const last = localStorage.getItem(LAST_USED);
  const kept = store ? ((last && await store.get(last)) || (await store.all())[0]) : undefined;
  if (kept && openEntry(kept)) return;
  // A first visit: the form as the window starts, nothing calculated yet.
  host.restart();
  project = null;
  return land(newProject(), 0, { formShown: true });
}

// The project 1.12 kept, taken into the list once (and left where it was).
async function takeOldProject() {
  const stored = localStorage.getItem(OLD_STORE);
  if (stored === null || localStorage.getItem(OLD_STORE_TAKEN) !== null || !store) return;
  const opened = read(stored);
  if (opened.error !== undefined) {
    host.status(`The kept project could not be opened (${opened.error}).`);
  } else if (quoteOf(opened.project) !== null) {
    const json = writtenOf(opened.project);
    if (!(await store.all()).some((e) => e.document === json)) {
      const taken = { ...freshEntry(json, Number(localStorage.getItem(OLD_STORE_CURRENT)) || 0),
        title: titleOf(opened.project) };
      try {
        await store.put(taken);
        early.entries = null;  // read before this one was kept
      } catch {
        return;  // tried again at the next visit
      }
      if (localStorage.getItem(LAST_USED) === null) localStorage.setItem(LAST_USED, taken.id);
    }
  }
  localStorage.setItem(OLD_STORE_TAKEN, String(Date.now()));
}

// Another tab's change of the project open here. Each side's changes since
// the base the other tab names are kept: what only one tab changed is taken
// from it, and where both changed the same value the newer change (the higher
// number, then the higher tab) wins, the same in every tab. What is being
// typed here stays in its field.
function fromOtherTab({ data }) {
  if (data?.type !== 'project' || !entry || data.id !== entry.id) return refreshList();
  const opened = read(data.document);
  if (opened.error !== undefined || !project) return;
  const theirs = opened.project;
  // The base is a document the module wrote, as the project's own are:
  // parsed as it stands, with no quote computed for it.
  let base = null;
  try {
    if (typeof data.base === 'string') base = JSON.parse(data.base);
  } catch {
    // no base to merge from: as if none were named
  }
  const theirsNewer = data.rev > entry.rev || (data.rev === entry.rev && data.tab > tabId);
  if (base === null && !theirsNewer) return;  // no base named: the newer document wins whole
  const next = base === null ? theirs : mergedChange(base, project, theirs, theirsNewer);
  const rev = Math.max(entry.rev, data.rev);
  sentRev = Math.max(sentRev, data.rev);
  if (alike(next, project)) {
    // Nothing here changes; the other tab takes this tab's document in turn.
    entry.rev = rev;
    return;
  }
  entry.rev = alike(next, theirs) ? rev : rev + 1;  // a merge of both is a change to send
  entry.document = data.document;
  agreed = data.document;
  show(next, current, { keepHistory: true });
}

// `base` changed into `ours` here and into `theirs` elsewhere: both changes,
// value by value; where both changed one value, the newer one's.
function mergedChange(base, ours, theirs, theirsNewer) {
  if (alike(ours, theirs) || alike(ours, base)) return theirs;
  if (alike(theirs, base)) return ours;
  const newer = theirsNewer ? theirs : ours;
  const values = [base, ours, theirs];
  if (!values.every((v) => v !== null && typeof v === 'object') || new Set(values.map(Array.isArray)).size > 1) {
    return newer;
  }
  if (Array.isArray(ours)) {
    if (new Set(values.map((v) => v.length)).size > 1) return newer;
    return ours.map((value, i) => mergedChange(base[i], value, theirs[i], theirsNewer));
  }
  const result = {};
  for (const key of new Set([...Object.keys(ours), ...Object.keys(theirs)])) {
    const value = mergedChange(base[key], ours[key], theirs[key], theirsNewer);
    if (value !== undefined) result[key] = value;
  }
  return result;
}

export async function startQuote(handed) {
  host = handed;
  build();
  performance.mark('mevrolt-bar-built');  // for the page's benchmark
  store = await early.projects;
  performance.mark('mevrolt-store-opened');
  if (!store) host.status('This browser keeps no projects for the page; save the project to a file.');
  await takeOldProject();
  window.addEventListener('hashchange', () => {
    flushTyping();
    openAddress();
  });
  channel?.addEventListener('message', fromOtherTab);
  // Leaving or hiding the page keeps what is pending at once.
  const now = () => {
    flushTyping();
    keepNow();
  };
  window.addEventListener('pagehide', now);
  document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && now());
  await openAddress();
  // Later openings read the store as it is then.
  early.entries = null;
  early.json = null;
  window.addEventListener('afterprint', () => delete document.documentElement.dataset.print);
}

// --- the bar -----------------------------------------------------------------

function button(text, action, props = {}) {
  const b = el('button', { type: 'button', textContent: text, ...props });
  b.addEventListener('click', action);
  return b;
}

function field(label, input) {
  return el('label', { className: 'quote-field' }, [el('span', { textContent: label }), input]);
}

function setKey(object, key, value) {
  if (value === undefined || value === '') delete object[key]; else object[key] = value;
}

// --- typing -------------------------------------------------------------------

// The fields by key ("customer", "recorder.name"), what is being typed
// ({ field, recorder, text }, kept with the project), the fields whose text
// is not yet taken, and the takings waiting for a pause.
const fields = new Map();
let typing = null;
const untaken = new Set();
const waiting = new Map();

function noteTyping() {
  try {
    sessionStorage.setItem(TAB_TYPING, JSON.stringify({ id: entry?.id, typing }));
  } catch {
    // the store has it a moment later
  }
}

// A field the user types into: each keystroke is kept at once for this tab
// and with the project after a pause, when `take(text, left)` takes the text
// if it reads; leaving the field (`left`) takes it or says why not.
function typedField(key, input, get, take) {
  const run = (left) => {
    waiting.delete(key);
    clearTimeout(timer);
    take(input.value, left);
    keep();
  };
  let timer = 0;
  input.addEventListener('input', () => {
    untaken.add(key);
    typing = { field: key, recorder: current, text: input.value };
    noteTyping();
    clearTimeout(timer);
    timer = setTimeout(() => run(false), TYPING_PAUSE);
    waiting.set(key, () => run(false));
  });
  input.addEventListener('change', () => {
    untaken.delete(key);
    run(true);
  });
  input.addEventListener('blur', () => {
    if (typing?.field === key) {
      typing = null;
      noteTyping();
      keep();
    }
    group = null;
  });
  fields.set(key, input);
  // A redraw leaves a field being typed in as it is.
  ui.refills.push(() => {
    if (untaken.has(key) && input === document.activeElement) return;
    untaken.delete(key);
    input.value = get(project) ?? '';
  });
  return input;
}

// Takes what waits for a pause now: before the project or the recorder shown changes.
function flushTyping() {
  for (const run of [...waiting.values()]) run();
}

// Back to a field that was being typed in, with its text.
function resumeTyping(typed) {
  const input = fields.get(typed.field);
  if (!input) return;
  if (typed.field.startsWith('recorder.') && typed.recorder !== current &&
      typed.recorder < project.recorders.length) pick(typed.recorder);
  input.focus();
  input.value = typed.text;
  input.setSelectionRange?.(typed.text.length, typed.text.length);
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

// A text field of the project or the picked recorder; empty removes the key.
function textInput(key, what, get, set, props = {}) {
  const input = el('input', { type: 'text', autocomplete: 'off', ...props });
  return typedField(key, input, get, (text) => {
    if ((get(project) ?? '') === text) return;
    const next = structuredClone(project);
    set(next, text);
    commit(next, { label: what(), typing: `${key}@${current}` });  // refused, it keeps what was typed beside the line
  });
}

// The quote's own number fields, in the module's order (quote/typed_numbers.h):
// the module labels them and reads what is typed.
const NUMBER_FIELDS = { projectTarget: 0, recorderTarget: 1, hoursPerDay: 2, eventPercent: 3, bays: 4 };

// A number of the document, typed as text and read by the module; a
// refusal keeps what was typed, with the module's line in the status once
// the field is left.
function numberInput(fieldKey, which, get, set, props = {}) {
  const { key, label } = ui.numberFields[which];
  const input = el('input', { type: 'text', autocomplete: 'off', inputMode: 'decimal', className: 'quote-number',
    ...props });
  typedField(fieldKey, input, get, (text, left) => {
    const answer = JSON.parse(host.read(host.withText(text, (t) => host.mevrolt._mv_quote_number(which, t))));
    if (answer.error !== undefined) {
      if (left) refuse(answer.error);
      return;
    }
    if (get(project) === answer.value) {
      if (left) settle();
      return;
    }
    const next = structuredClone(project);
    setKey(set(next), key, answer.value);
    commit(next, { label: label.replace(/ \(.*\)$/, ''), typing: `${fieldKey}@${current}` });
  });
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
  flushTyping();
  const next = structuredClone(project);
  [next.recorders[current], next.recorders[to]] = [next.recorders[to], next.recorders[current]];
  const name = next.recorders[to].name;
  if (commit(next, { current: to, label: `move of '${name}'` })) {
    announce(`Moved '${name}' to place ${to + 1} of ${next.recorders.length}.`);
  }
}

// --- the projects the browser keeps ---------------------------------------------

const dateOf = (ms) => host.read(host.mevrolt._mv_date(ms));
const tellTabs = () => channel?.postMessage({ type: 'list' });

// The list is made while it is open only: closed, it holds nothing to reach.
async function refreshList() {
  if (!store || !ui.projects?.open) {
    ui.projectsBody?.replaceChildren();
    return;
  }
  const entries = await store.all();
  ui.projectsBody.replaceChildren(ui.newProject, ui.projectList);
  ui.projectList.replaceChildren(...entries.map((e) => {
    const here = e.id === entry?.id;
    const name = el('input', { type: 'text', autocomplete: 'off', maxLength: 200, value: nameOf(here ? entry : e),
      ariaLabel: `Name of the project changed ${dateOf(e.changed)}` });
    name.addEventListener('change', async () => {
      const title = here ? titleOf(project) : e.title;
      const chosen = name.value.trim() === title ? '' : name.value.trim();
      if (here) entry.name = chosen;
      await store.update(e.id, { name: chosen });
      tellTabs();
      announce(`Named '${chosen || title || 'Untitled'}'.`);
    });
    return el('li', { className: here ? 'open' : '' }, [
      name,
      el('span', { className: 'quote-project-date', textContent: here ? 'open here' : `changed ${dateOf(e.changed)}` }),
      here ? '' : button('Open', () => openKept(e.id), { ariaLabel: `Open ${nameOf(e)}` }),
      button('Duplicate', () => duplicateKept(e.id), { ariaLabel: `Duplicate ${nameOf(e)}` }),
      button('Delete', () => deleteKept(e.id), { ariaLabel: `Delete ${nameOf(e)}` }),
    ]);
  }));
}

async function openKept(id) {
  flushTyping();
  await keepNow();
  const kept = await store.get(id);
  if (kept && openEntry(kept)) announce(`Opened '${nameOf(kept)}'.`);
}

async function duplicateKept(id) {
  await keepNow();
  const kept = await store.get(id);
  if (!kept) return;
  const copy = { ...kept, id: newId(), name: `${nameOf(kept)} (copy)`.slice(0, 200), changed: Date.now(), rev: 1,
    typing: null };
  try {
    await store.put(copy);
  } catch (error) {
    return host.status(isQuotaError(error) ? 'The browser\'s storage is full: the copy is not made.' : String(error));
  }
  tellTabs();
  refreshList();
  announce(`Made '${copy.name}'.`);
}

async function deleteKept(id) {
  await keepNow();
  const kept = await store.get(id);
  if (!kept) return;
  await store.delete(id);
  tellTabs();
  if (id === entry.id) {
    const rest = await store.all();
    if (!(rest[0] && openEntry(rest[0]))) {
      host.restart();
      project = null;
      await land(newProject(), 0, { formShown: true });
    }
  }
  refreshList();
  sayWithUndo(`Deleted '${nameOf(kept)}'.`, async () => {
    await store.put(kept);
    tellTabs();
    refreshList();
    announce(`'${nameOf(kept)}' is back.`);
  });
}

function build() {
  ui.refills = [];
  // The fields' labels and limits are the module's, the quote's own.
  const described = JSON.parse(host.text('mv_quote_fields'));
  ui.numberFields = described.numbers;
  ui.fieldLimits = described;
  const [notesField] = described.texts.filter(({ key }) => key === 'notes');
  const projectFields = described.texts.filter(({ key }) => key !== 'notes').map(({ key, label, maxChars }) => field(label,
    textInput(key, () => label, (p) => p[key], (p, v) => setKey(p, key, v), { maxLength: maxChars })));
  projectFields.push(numberInput('targetDays', NUMBER_FIELDS.projectTarget, (p) => p.targetDays, (p) => p));
  const notes = el('textarea', { rows: 2, maxLength: notesField.maxChars });
  typedField('notes', notes, (p) => p.notes, (text, left) => {
    if ((project.notes ?? '') === text) return;
    const next = structuredClone(project);
    setKey(next, 'notes', text);
    if (!commit(next, { label: 'Notes', typing: 'notes' }) && left) notes.value = project.notes ?? '';
  });
  projectFields.push(field(notesField.label, notes));

  ui.rows = el('tbody');
  ui.rowElements = [];
  const headings = ui.headings = ['Recorder', 'Model', 'Cameras recording', 'Data/Day(GB)',
    'Days on the chosen disk', 'Target', 'Recommended disks'];
  const table = el('table', { className: 'recorders' }, [
    el('thead', {}, [el('tr', {}, headings.map((h) => el('th', { scope: 'col', textContent: h })))]),
    ui.rows,
  ]);
  // The recorders are one radio group: the arrow keys move the pick (the
  // browser's own), Home and End go to the first and the last, Enter edits
  // the recorder's name.
  ui.rows.addEventListener('keydown', (event) => {
    if (event.target.name !== 'recorder') return;
    const to = { Home: 0, End: project.recorders.length - 1 }[event.key];
    if (to !== undefined) {
      event.preventDefault();
      pickFromList(to);
      ui.rowElements[current].radio.focus();
    } else if (event.key === 'Enter') {
      event.preventDefault();
      fields.get('recorder.name').focus();
    }
  });

  const picked = (p) => p.recorders[current];
  const pickedName = () => `name of '${project.recorders[current].name}'`;
  ui.picked = el('fieldset', { className: 'quote-recorder' }, [
    ui.pickedLegend = el('legend'),
    field('Name', textInput('recorder.name', pickedName, (p) => picked(p).name, (p, v) => { picked(p).name = v; },
      { maxLength: ui.fieldLimits.maxNameChars })),
    numberInput('recorder.targetDays', NUMBER_FIELDS.recorderTarget, (p) => picked(p).targetDays, picked),
    numberInput('recorder.hoursPerDay', NUMBER_FIELDS.hoursPerDay, (p) => picked(p).hoursPerDay, picked,
      { placeholder: '24' }),
    numberInput('recorder.eventPercent', NUMBER_FIELDS.eventPercent, (p) => picked(p).eventPercent, picked,
      { placeholder: '100' }),
    numberInput('recorder.bays', NUMBER_FIELDS.bays, (p) => picked(p).bays, picked, { placeholder: '1' }),
    ui.cameraNames = el('div', { className: 'quote-camera-names' }),
  ]);

  ui.remove = button('Remove', () => {
    flushTyping();
    const next = structuredClone(project);
    const [gone] = next.recorders.splice(current, 1);
    if (adopt(next, current, `removal of '${gone.name}'`)) {
      sayWithUndo(`Removed '${gone.name}'.`, () => {
        undo();
        ui.rowElements[current]?.radio.focus();
      });
      announce(`Removed '${gone.name}'; ${next.recorders[current].name} picked.`);
    }
  });
  ui.add = button('Add recorder', () => {
    const next = structuredClone(project);
    const name = `Recorder ${next.recorders.length + 1}`;
    next.recorders.push(newRecorder(name));
    if (adopt(next, next.recorders.length - 1, `addition of '${name}'`)) announce(`Added '${name}', picked.`);
  });
  ui.duplicate = button('Duplicate', () => {
    flushTyping();
    const next = structuredClone(project);
    const copy = structuredClone(next.recorders[current]);
    copy.name = `${copy.name} (copy)`;
    next.recorders.splice(current + 1, 0, copy);
    if (adopt(next, current + 1, `copy '${copy.name}'`)) announce(`Added '${copy.name}', picked.`);
  });
  ui.up = button('Move up', () => move(-1));
  ui.down = button('Move down', () => move(1));
  ui.undo = button('Undo', undo, { ariaKeyShortcuts: 'Control+Z' });
  ui.redo = button('Redo', redo, { ariaKeyShortcuts: 'Control+Shift+Z' });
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
    if (event.shiftKey) redo(); else undo();
  });

  const file = el('input', { type: 'file', accept: '.json,application/json', hidden: true });
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen) return;
    // No more than one byte past what a document holds is read: the module
    // refuses the file there, as mevrolt-calc does.
    const limit = host.mevrolt._mv_document_limit();
    const decoded = host.fileText(new Uint8Array(await chosen.slice(0, limit + 1).arrayBuffer()));
    if (!decoded) return;
    if (decoded.error !== undefined) return host.status(`The file could not be opened: ${decoded.error}`);
    const { text } = decoded;
    let opened = read(text);
    if (opened.error?.startsWith('format: missing')) {
      // No quote: a settings document, as mevrolt-calc --json reads it, opens
      // as a project of one recorder named after the file.
      const name = chosen.name.replace(/\.json$/i, '').slice(0, 200);
      opened = read(`{"format":"${FORMAT}","recorders":[{"name":${JSON.stringify(name)},"settings":${text}}]}`);
    }
    if (opened.error !== undefined) return host.status(`The file could not be opened: ${opened.error}`);
    flushTyping();
    await keepNow();
    if (await land(opened.project)) host.status(`Opened ${chosen.name}.${opened.notice ? ` ${opened.notice}.` : ''}`);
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
      writtenOf(project);  // the module's quote is the project's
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

  ui.projectList = el('ul', { className: 'quote-projects-list' });
  ui.projectsBody = el('div');
  ui.projects = el('details', { className: 'quote-projects' }, [
    el('summary', { textContent: 'Projects kept in this browser' }),
    ui.projectsBody,
  ]);
  ui.newProject = button('New project', async () => {
      flushTyping();
      await keepNow();
      host.restart();
      project = null;
      await land(newProject(), 0, { formShown: true });
      announce('New project.');
    });
  ui.projects.addEventListener('toggle', refreshList);

  ui.totals = el('p', { className: 'quote-totals' });
  ui.print = el('article', { id: 'quote-print' });
  const bar = el('section', { id: 'project', ariaLabel: 'Project' }, [
    el('div', { className: 'quote-actions' }, [
      el('h2', { textContent: 'Project' }), ui.undo, ui.redo, ui.add, ui.duplicate, ui.remove, ui.up, ui.down,
      el('span', { className: 'quote-gap' }), copyQuote, printQuote, csv, camerasCsv, save,
      button('Open', () => file.click()), file,
    ]),
    ui.projects,
    el('div', { className: 'quote-fields' }, projectFields),
    el('div', { className: 'quote-scroller' }, [table]),
    // The recorder being edited, and what to change to meet its target.
    el('div', { className: 'quote-editing' }, [ui.picked, buildFit()]),
    ui.totals,
  ]);
  document.querySelector('#project').replaceWith(bar);
  document.body.append(ui.print);
}

function pickFromList(index) {
  if (index === current) return;
  pick(index);
  announce(`${project.recorders[current].name} picked, ${current + 1} of ${project.recorders.length}.`);
}

function cell(text, props = {}) {
  return el('td', { textContent: text ?? '', ...props });
}

// The form's message of a recorder it refuses, in its own language, and what
// it means.
function refusalOf(r) {
  return [el('span', { textContent: r.message, lang: r.messageLang ?? 'en' }), ` (${r.messageMeaning})`];
}

// A recorder's figures in the bar.
function rowCells(r) {
  const cells = [cell(r.model)];
  if (r.calculated) {
    cells.push(cell(String(r.camerasRecording)), cell(r.result.texts.totalDayText),
      cell(r.nothingRecords ? 'nothing records' : r.chosenDisk.daysText), cell(r.targetDaysText ? r.verdictText : ''),
      cell(r.recommendedText ?? ''));
  } else {
    cells.push(el('td', { colSpan: 5, className: 'refused' }, ['Not calculated: ', ...refusalOf(r)]));
  }
  // At phone width each row is a card, each figure under its heading.
  cells.forEach((td, i) => { if (!td.classList.contains('refused')) td.dataset.label = ui.headings[i + 1]; });
  return cells;
}

// The row of recorder `i`, made once and kept: a redraw changes what
// changed, so that the focus stays where it is.
function rowAt(i) {
  if (ui.rowElements[i]) return ui.rowElements[i];
  const radio = el('input', { type: 'radio', name: 'recorder' });
  radio.addEventListener('change', () => radio.checked && pickFromList(i));
  const name = el('span');
  const row = { radio, name, tr: el('tr', {}, [el('th', { scope: 'row' }, [el('label', {}, [radio, name])])]), shown: '' };
  ui.rowElements[i] = row;
  return row;
}

function render() {
  // A focused button the redraw disables hands the focus to its neighbour.
  const focused = document.activeElement;
  const n = quote.recorders.length;
  for (let i = 0; i < n; i++) {
    const r = quote.recorders[i];
    const row = rowAt(i);
    const cells = rowCells(r);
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
  ui.pickedLegend.textContent = `Recorder ${current + 1}: ${quote.recorders[current].name}`;
  for (const refill of ui.refills) refill();
  renderCameraNames();
  renderFit();
  ui.remove.disabled = project.recorders.length === 1;
  ui.add.disabled = project.recorders.length >= 100;
  ui.duplicate.disabled = ui.add.disabled;
  ui.up.disabled = current === 0;
  ui.down.disabled = current === project.recorders.length - 1;
  ui.undo.disabled = past.length === 0;
  ui.redo.disabled = future.length === 0;
  if (focused?.disabled && ui.actionButtons.includes(focused)) {
    const at = ui.actionButtons.indexOf(focused);
    const order = [...ui.actionButtons.slice(at + 1), ...ui.actionButtons.slice(0, at).reverse()];
    (order.find((b) => !b.disabled) ?? ui.rowElements[current].radio).focus();
  }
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
  // Made again only when what they show changed, and never under the typing hand.
  const shown = JSON.stringify([current, r.cameras.map((c) => c.formName), names]);
  if (ui.cameraNames.dataset.shown === shown || ui.cameraNames.contains(document.activeElement)) return;
  ui.cameraNames.dataset.shown = shown;
  const inputs = r.cameras.map((camera, i) => {
    const input = el('input', { type: 'text', autocomplete: 'off', maxLength: ui.fieldLimits.maxCameraNameChars,
      value: names[i] ?? '',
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

// --- Fit the target --------------------------------------------------------------

// What to change so that the picked recorder meets its target, as the module
// says it (mevrolt-calc --fit-days's options, words and figures): each option
// with its days and the MB/hour it saves, and Apply, which puts the option's
// recorder into the project as one step that Undo takes back.
function buildFit() {
  ui.fitSummary = el('p', { className: 'quote-fit-summary', tabIndex: -1 });
  ui.fitOptions = el('ol', { className: 'quote-fit-options' });
  return el('section', { className: 'quote-fit', ariaLabel: 'Fit the target' }, [
    el('h3', { textContent: 'Fit the target' }), ui.fitSummary, ui.fitOptions,
  ]);
}

function renderFit() {
  if (held !== project) quoteOf(project);  // the module's quote is the project's
  const start = performance.now();
  const fit = JSON.parse(host.read(host.mevrolt._mv_fit(current)));
  performance.measure('mevrolt-fit', { start });  // for the page's benchmark
  // Made again only when it says something else: a redraw keeps the focus.
  const shown = JSON.stringify([current, fit]);
  if (ui.fitOptions.dataset.shown === shown) return;
  ui.fitOptions.dataset.shown = shown;
  ui.fitSummary.textContent = fit.summary ?? '';
  ui.fitOptions.replaceChildren(...(fit.options ?? []).map((option) => el('li', {}, [
    el('span', { className: 'quote-fit-change', textContent: option.change }),
    el('span', { className: 'quote-fit-figures', textContent: option.figuresText }),
    button('Apply', () => applyFit(option), { ariaLabel: `Apply ${option.change}` }),
  ])));
}

function applyFit(option) {
  flushTyping();
  const next = structuredClone(project);
  const name = next.recorders[current].name;
  next.recorders[current] = option.recorder;
  if (adopt(next, current, `'${option.change}' for '${name}'`)) {
    announce(`Applied '${option.change}' to '${name}'.`);
    ui.fitSummary.focus();
  }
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

// What to change to meet the target: the first options of a recorder that
// misses it, as the quote's text gives them.
function fitSection(fit) {
  return el('div', { className: 'quote-fit-print' }, [
    el('p', { textContent: fit.summary }),
    ...(fit.rows.length > 0 ? [tableOf(fit.headings, fit.rows, 'quote-fit-table')] : []),
    ...(fit.more ? [el('p', { textContent: fit.more })] : []),
  ]);
}

function recorderSection(r, i, fit) {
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
  if (fit) section.append(fitSection(fit));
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
  if (held !== project) quoteOf(project);  // the module's quote is the project's
  const fits = JSON.parse(host.read(host.mevrolt._mv_quote_fits()));
  ui.print.replaceChildren(first, ...quote.recorders.map((r, i) => recorderSection(r, i, fits[i])), projectTable());
}
