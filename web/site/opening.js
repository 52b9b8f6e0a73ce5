// Opening a project: the address's (a project link, a link of one form's
// settings, this tab's own link after a reload), the one used last, or a
// kept one. A link or a file opens as a project of its own beside the
// others, or as the one already kept with the very same document.
import { OLD_PROJECT_LINK, PROJECT_LINK, projectJson } from './share_link.js';
import { entriesAtLoad, newId, openProjects } from './projects.js';
import { mark } from './bench_marks.js';
import { refreshList } from './kept_list.js';
import { LAST_USED, TAB } from './keeping.js';
import { giveIds, idsOf, newProject, quoteOf, read, show, titleOf, writtenOf } from './project.js';
import { resumeTyping, TAB_TYPING } from './typing.js';

// Where 1.12 kept its one project; it is taken into the list once.
const OLD_STORE = 'mevrolt-project';
const OLD_STORE_CURRENT = 'mevrolt-project-recorder';
const OLD_STORE_TAKEN = 'mevrolt-project-taken';

// What the first figures wait for besides the module, begun as the page
// loads so that it is ready when the module is: the browser's projects,
// every kept entry (a link may be one of them), and the address's project
// inflated. They serve the page's first opening only.
export function beginEarly() {
  const fragment = location.hash.slice(1);
  return {
    fragment,
    projects: openProjects(),
    entries: entriesAtLoad(),
    json: fragment.startsWith(PROJECT_LINK) || fragment.startsWith(OLD_PROJECT_LINK)
      ? projectJson(fragment) : null,
  };
}

// Every kept entry: the ones read as the page loaded, the first time.
function keptEntries(s) {
  const entries = s.early.entries;
  s.early.entries = null;
  return entries?.then((all) => all ?? s.store.all()) ?? s.store.all();
}

const freshEntry = (s, json, index = 0) => ({ id: newId(), name: '', title: titleOf(s.project ?? {}), document: json,
  current: index, typing: null, drafts: {}, changed: Date.now(), rev: 1 });

// `next` (read by the module) as a project of the list: the kept one with the
// very same document ('kept'), else a new one beside the others ('new');
// false where the module refuses it.
// `entries`: the kept ones, where the caller has read them.
export async function land(s, next, index = 0, how = {}, entries = null) {
  if (quoteOf(s, next) === null) return false;
  const json = writtenOf(s, next);
  const kept = s.store ? (entries ?? await keptEntries(s)).find((e) => e.document === json) : undefined;
  if (kept) return openEntry(s, kept, next, how) && 'kept';
  s.entry = freshEntry(s, json, index);
  s.drafts = {};
  s.sentRev = 0;
  s.agreed = json;
  s.agreedIds = idsOf(s, next);
  show(s, next, index, how);
  s.entry.title = titleOf(s.project);
  refreshList(s);
  return 'new';
}

// A new project in place of the one open (let go before: nothing to keep
// until it lands).
export function landNew(s) {
  s.host.restart();
  s.project = null;
  return land(s, newProject(s), 0, { formShown: true });
}

// Opens a kept project where it was left: the recorder, and a field being
// typed in with what was typed.
export function openEntry(s, kept, parsed = null, how = {}) {
  let next = parsed;
  if (next === null) {
    const opened = read(s, kept.document);
    if (opened.error !== undefined) {
      s.host.status(`The kept project could not be opened (${opened.error}).`);
      return false;
    }
    next = opened.project;
  }
  // The recorders as the other tabs know them, where the entry keeps their ids.
  if (!giveIds(s, next, kept.recorderIds)) idsOf(s, next);
  s.entry = { ...kept };
  s.drafts = {};
  s.sentRev = s.entry.rev;
  s.agreed = kept.document;
  s.agreedIds = idsOf(s, next);
  show(s, next, kept.current ?? 0, how);
  let typed = kept.typing;
  let drafts = kept.drafts ?? {};
  try {
    const mine = JSON.parse(sessionStorage.getItem(TAB_TYPING) ?? 'null');
    if (mine?.id === kept.id) {
      typed = mine.typing;
      drafts = mine.drafts ?? drafts;
    }
  } catch {
    // what the store kept
  }
  resumeTyping(s, typed, drafts);
  refreshList(s);
  return true;
}

// Why a project link holds no document (projectJson in share_link.js), in
// the words of the status line.
function linkProblem(s, problem) {
  if (problem === 'too large') return `it inflates to ${s.about.tooLarge}`;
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

export async function openAddress(s) {
  const fragment = location.hash.slice(1);
  // This tab's own link (a reload): its project, as kept since.
  const own = tabOwn();
  if (fragment && (own?.fragment === fragment || own?.before?.includes(fragment)) && s.store) {
    const kept = await s.store.get(own.id);
    // The tab's own copy where the store had not yet taken its last change.
    const latest = kept && typeof own.document === 'string' && own.rev > kept.rev
      ? { ...kept, document: own.document, recorderIds: own.recorderIds, rev: own.rev, current: own.current } : kept;
    if (latest && openEntry(s, latest)) return;
  }
  if (fragment.startsWith(PROJECT_LINK) || fragment.startsWith(OLD_PROJECT_LINK)) {
    mark('mevrolt-link-awaited');
    const { early } = s;
    const link = await (fragment === early.fragment && early.json ? early.json : projectJson(fragment));
    early.json = null;
    mark('mevrolt-link-inflated');
    const opened = link.error !== undefined ? { error: linkProblem(s, link.error) } : read(s, link.json);
    mark('mevrolt-link-read');
    if (opened.error === undefined) {
      const entries = s.store ? await keptEntries(s) : [];
      const landed = await land(s, opened.project, 0, {}, entries);
      const beside = entries.length;
      // Nothing kept is replaced: the line says where the others are.
      const where = landed === 'new' && beside > 0
        ? `The link opened as a project of its own; the ${beside === 1 ? 'project' : `${beside} projects`} kept ` +
          'before stay under "Projects kept in this browser".'
        : '';
      s.host.status([opened.notice && `${opened.notice}.`, where].filter(Boolean).join(' '));
      return;
    }
    await land(s, newProject(s));
    return s.host.status(`The project link could not be opened (${opened.error}); the page shows a new project.`);
  }
  if (fragment) {
    // One form's settings, as page.js has always opened them.
    s.project = null;  // the form's changes are no recorder's until it lands
    s.host.open();
    const next = newProject(s);
    next.recorders[0].settings = s.host.mevrolt.settings() ?? {};
    return land(s, next, 0, { formShown: true });
  }
  // A bare address: the project used last.
  const last = localStorage.getItem(LAST_USED);
  const kept = s.store ? ((last && await s.store.get(last)) || (await s.store.all())[0]) : undefined;
  if (kept && openEntry(s, kept)) return;
  // A first visit: the form as the window starts, nothing calculated yet.
  return landNew(s);
}

// The project 1.12 kept, taken into the list once (and left where it was).
export async function takeOldProject(s) {
  const stored = localStorage.getItem(OLD_STORE);
  if (stored === null || localStorage.getItem(OLD_STORE_TAKEN) !== null || !s.store) return;
  const opened = read(s, stored);
  if (opened.error !== undefined) {
    s.host.status(`The kept project could not be opened (${opened.error}).`);
  } else {
    // Written from the reading's own quote: the project open stays as it is.
    const json = s.reading.document();
    if (!(await s.store.all()).some((e) => e.document === json)) {
      const taken = { ...freshEntry(s, json, Number(localStorage.getItem(OLD_STORE_CURRENT)) || 0),
        title: titleOf(opened.project) };
      try {
        await s.store.put(taken);
        s.early.entries = null;  // read before this one was kept
      } catch {
        return;  // tried again at the next visit
      }
      if (localStorage.getItem(LAST_USED) === null) localStorage.setItem(LAST_USED, taken.id);
    }
  }
  localStorage.setItem(OLD_STORE_TAKEN, String(Date.now()));
}
