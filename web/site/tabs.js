// The other tabs with the same project open: each change is told to them,
// and theirs are taken in here. Each tab undoes its own.
import { alike, mergeSides, mergedChange } from './merge.js';
import { giveIds, idsOf, read, show } from './project.js';
import { refreshList } from './kept_list.js';

// This tab's change as kept: to the other tabs, with the document it was
// made on, once for each number. The recorders' ids go beside each document.
export function sendChange(s, json, ids) {
  if (s.entry.rev <= s.sentRev) return;
  s.sentRev = s.entry.rev;
  s.channel?.postMessage({ type: 'project', id: s.entry.id, rev: s.entry.rev, tab: s.tabId, document: json, ids,
    base: s.agreed, baseIds: s.agreedIds });
  s.agreed = json;
  s.agreedIds = ids;
}

// The list of kept projects changed (a name, a copy, a deletion).
export const tellTabs = (s) => s.channel?.postMessage({ type: 'list' });

export function listenToTabs(s) {
  s.channel?.addEventListener('message', (event) => fromOtherTab(s, event));
}

// Another tab's change of the project open here. Each side's changes since
// the base the other tab names are kept (merge.js): what only one tab changed
// is taken from it, and where both changed the same value the newer change
// (the higher number, then the higher tab) wins, the same in every tab.
// What is being typed here stays in its field.
function fromOtherTab(s, { data }) {
  const { entry } = s;
  if (data?.type !== 'project' || !entry || data.id !== entry.id) return refreshList(s);
  const opened = read(s, data.document);
  if (opened.error !== undefined || !s.project) return;
  const theirs = opened.project;
  // The base is a document the module wrote, as the project's own are:
  // parsed as it stands, with no quote computed for it.
  let base = null;
  try {
    if (typeof data.base === 'string') base = JSON.parse(data.base);
  } catch {
    // no base to merge from: as if none were named
  }
  const theirsNewer = data.rev > entry.rev || (data.rev === entry.rev && data.tab > s.tabId);
  if (base === null && !theirsNewer) return;  // no base named: the newer document wins whole
  let next = theirs;
  let ids = data.ids;
  if (base !== null && giveIds(s, theirs, data.ids) && giveIds(s, base, data.baseIds)) {
    const merged = mergeSides({ doc: base, ids: data.baseIds }, { doc: s.project, ids: idsOf(s, s.project) },
      { doc: theirs, ids: data.ids }, theirsNewer);
    next = merged.doc;
    ids = merged.ids;
  } else if (base !== null) {
    next = mergedChange(base, s.project, theirs, theirsNewer);
  }
  if (!giveIds(s, next, ids)) idsOf(s, next);
  const rev = Math.max(entry.rev, data.rev);
  s.sentRev = Math.max(s.sentRev, data.rev);
  if (alike(next, s.project)) {
    // Nothing here changes; the other tab takes this tab's document in turn.
    entry.rev = rev;
    return;
  }
  entry.rev = alike(next, theirs) ? rev : rev + 1;  // a merge of both is a change to send
  entry.document = data.document;
  s.agreed = data.document;
  s.agreedIds = giveIds(s, theirs, data.ids) ? data.ids : idsOf(s, theirs);
  // A merge the module refuses (each side read, but not both together): the newer side's.
  if (!show(s, next, s.current, { keepHistory: true }) && next !== theirs && theirsNewer) {
    show(s, theirs, s.current, { keepHistory: true });
  }
}
