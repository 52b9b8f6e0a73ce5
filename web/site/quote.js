// The project bar: a site's recorders, the project's fields and target, and
// the quote. The project is a quote document (the one mevrolt-calc --quote
// reads); the form's module reads it, computes the quote and writes its
// words, and the bar's scripts only keep the document, lay out what the
// module hands back and pass the user's edits on. The recorder picked is the
// one the form below shows; every change to the form goes into its settings.
//
// The browser keeps every project (projects.js), each apart: a link or a file
// opens as a project of its own beside the others, or as the one already kept
// with the very same document. The address holds the open project as a link
// of format 3 (share_link.js); links of format 2 (a project) and format 1
// (one form's settings, a project of one recorder) still open. Tabs with the
// same project open tell each other each change; each tab undoes its own.
//
// Its parts: state.js (the one state object, passed to each part),
// project.js (the document and its quote), history.js (undo and redo),
// keeping.js (the address and the store), opening.js, tabs.js (the other
// tabs), merge.js, typing.js, bar.js (the bar and its redraw), actions.js,
// files.js, kept_list.js, fit.js (Fit the target), printout.js.
import { buildBar } from './bar.js';
import { mark } from './bench_marks.js';
import { keep, keepNow } from './keeping.js';
import { beginEarly, openAddress, takeOldProject } from './opening.js';
import { cloneProject, commit, same } from './project.js';
import { newState } from './state.js';
import { listenToTabs } from './tabs.js';
import { flushTyping } from './typing.js';

// Made as this script loads: what the first opening waits for begins now.
const s = newState(beginEarly());

// Resolves once the address holds the project as it stands.
export function linkSettled() {
  return s.keeping.linked;
}

// A link to the picked recorder alone, as a project of one.
export function recorderLink() {
  return s.keeping.recorderAddress;
}

// After every change to the form: its settings are the picked recorder's.
export function formChanged() {
  if (!s.project) return;
  const settings = s.host.mevrolt.settings();
  if (settings === null) return;  // a fault, which the status line says
  // CALCULATE and the like change no choice: the quote stands as it is.
  if (same(settings, s.project.recorders[s.current].settings)) {
    keep(s);
    return;
  }
  const next = cloneProject(s);
  next.recorders[s.current].settings = settings;
  commit(s, next, { label: `settings of '${next.recorders[s.current].name}'` });
}

export async function startQuote(host) {
  s.host = host;
  s.about = host.mevrolt.fields;
  s.quoting = host.mevrolt.openQuote();
  buildBar(s);
  mark('mevrolt-bar-built');
  s.store = await s.early.projects;
  mark('mevrolt-store-opened');
  if (!s.store) host.status('This browser keeps no projects for the page; save the project to a file.');
  await takeOldProject(s);
  window.addEventListener('hashchange', () => {
    flushTyping(s);
    openAddress(s);
  });
  listenToTabs(s);
  // Leaving or hiding the page keeps what is pending at once.
  const now = () => {
    flushTyping(s);
    keepNow(s);
  };
  window.addEventListener('pagehide', now);
  document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && now());
  await openAddress(s);
  // Later openings read the store as it is then.
  s.early.entries = null;
  s.early.json = null;
  window.addEventListener('afterprint', () => delete document.documentElement.dataset.print);
}
