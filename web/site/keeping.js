// Keeping the project: the address, the browser's store and the other tabs
// follow the project a moment after each change, off the path of what the
// user sees; <html data-link-pending> says that the address and the store
// are not yet the project's.
import { projectFragment } from './share_link.js';
import { isQuotaError } from './projects.js';
import { idsOf, titleOf, written } from './project.js';
import { sendChange } from './tabs.js';
import { draftsToKeep } from './typing.js';

export const LAST_USED = 'mevrolt-last-project';
// This tab's project and the link it wrote last (sessionStorage): a reload of
// the tab is the same project, where it was left.
export const TAB = 'mevrolt-tab';

const later = (work) => (self.requestIdleCallback ? requestIdleCallback(work, { timeout: 150 }) : setTimeout(work, 30));

// A change of this tab's, numbered after every change it has seen, so that
// every tab settles on the same newest one.
export function bump(s) {
  s.entry.rev += 1;
}

export function keep(s) {
  const k = s.keeping;
  // A run already under way keeps an older project: it must neither write
  // its address nor say the address is settled.
  k.linking += 1;
  document.documentElement.dataset.linkPending = '';
  if (k.scheduled) return;
  k.scheduled = true;
  k.linked = new Promise((resolve) => later(() => resolve(keepNow(s))));
}

// Keeps what waits to be kept now; resolves once it is.
export function keepNow(s) {
  const k = s.keeping;
  if (!k.scheduled) return k.run;
  k.scheduled = false;
  k.run = keepProject(s);
  return k.run;
}

async function keepProject(s) {
  // Between a project let go and the next one landing there is nothing to
  // keep: the landing keeps it, and the address stays pending until then.
  if (!s.project) return;
  const mine = s.keeping.linking;
  const json = written(s, false);
  const { entry } = s;
  if (entry.document !== json) entry.changed = Date.now();
  const recorderIds = idsOf(s, s.project);
  Object.assign(entry, { document: json, recorderIds, current: s.current, title: titleOf(s.project), typing: s.typing,
    drafts: draftsToKeep(s) });
  try {
    localStorage.setItem(LAST_USED, entry.id);
  } catch {
    // the store still has it; the bare address opens the newest project
  }
  sendChange(s, json, recorderIds);
  // This tab's own copy, written at once: a reload that comes before the
  // store has it (a keystroke, then F5) opens this.
  noteTab(s, { document: json, recorderIds, rev: entry.rev, current: s.current });
  // The form's printout names only the recorder it shows: a project's link
  // would run to pages.
  const alone = JSON.stringify({ format: s.about.format, recorders: [s.project.recorders[s.current]] });
  const [fragment, recorder] = await Promise.all([projectFragment(json), projectFragment(alone), saveEntry(s)]);
  if (mine !== s.keeping.linking) return;
  history.replaceState(null, '', `#${fragment}`);
  s.keeping.recorderAddress = `${location.origin}${location.pathname}#${recorder}`;
  s.keeping.fragment = fragment;
  noteTab(s, {});
  delete document.documentElement.dataset.linkPending;
}

// What this tab keeps for its reload (sessionStorage): the project's entry,
// the link the address holds, and the document as it stands.
function noteTab(s, latest) {
  try {
    // The link the address holds now: before this tab has written one of
    // its own (a reload that comes first), the one it was opened with.
    const fragment = location.hash.slice(1);
    const own = JSON.parse(sessionStorage.getItem(TAB) ?? 'null');
    const kept = own?.id === s.entry.id ? own : {};
    // A reload takes the address as it was when the reload began: a link
    // written after that, as the page goes, does not reach it. The one
    // before names this tab's copy too.
    const before = kept.fragment !== undefined && kept.fragment !== fragment ? [kept.fragment] : [];
    sessionStorage.setItem(TAB, JSON.stringify({ ...kept, ...latest, id: s.entry.id, fragment,
      before: before.length > 0 ? before : (kept.before ?? []) }));
  } catch {
    // a reload then opens the link as it stands
  }
}

async function saveEntry(s) {
  if (!s.store) return;
  try {
    await s.store.save({ ...s.entry });
    if (s.keeping.storeRefused) s.host.status('The browser keeps the project again.');
    s.keeping.storeRefused = false;
  } catch (error) {
    s.keeping.storeRefused = true;
    s.host.status(isQuotaError(error)
      ? 'The browser\'s storage is full: the latest changes are not kept in it (what it kept before is as it was); ' +
        'save the project to a file, or delete projects you no longer need.'
      : `The browser did not keep the project (${error?.message ?? error}); save it to a file.`);
  }
}
