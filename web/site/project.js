// The project: a quote document (the one mevrolt-calc --quote reads) that
// the module reads, computes and writes. Every change goes through commit:
// a document the module refuses is not taken and changes nothing.
import { measured } from './bench_marks.js';
import { render } from './bar.js';
import { bump, keep } from './keeping.js';
import { announceProject, dropUndoLine, refuse, settle } from './status.js';
import { flushTyping } from './typing.js';

export const newRecorder = (name, settings = {}) => ({ name, settings });
export const newProject = (s) => ({ format: s.about.format, recorders: [newRecorder('Recorder 1')] });
export const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Each recorder's id, for the merge of two tabs' changes (merge.js): kept
// beside the document, never in it. A recorder object keeps its id in every
// document this tab holds (the history's too); a copy made by cloneProject
// keeps the ids, a recorder made anew gets one of its own.
export function idOf(s, recorder) {
  let id = s.recorderIds.get(recorder);
  if (id === undefined) {
    id = `${s.tabId.slice(0, 8)}.${(s.lastId += 1).toString(36)}`;
    s.recorderIds.set(recorder, id);
  }
  return id;
}
export const idsOf = (s, p) => p.recorders.map((r) => idOf(s, r));

// Gives `p`'s recorders the ids `ids` (kept or sent beside its document);
// false, giving none, where they do not fit it.
export function giveIds(s, p, ids) {
  if (!Array.isArray(ids) || ids.length !== p.recorders.length || new Set(ids).size !== ids.length ||
      !ids.every((id) => typeof id === 'string')) return false;
  p.recorders.forEach((r, i) => s.recorderIds.set(r, ids[i]));
  return true;
}

// A copy of the project to change, its recorders with their ids.
export function cloneProject(s, p = s.project) {
  const next = structuredClone(p);
  giveIds(s, next, idsOf(s, p));
  return next;
}

// customer and site, as a project's entry is named unless the user names it.
export const titleOf = (p) => [p.customer, p.site].map((t) => t?.trim()).filter(Boolean).join(' – ');
export const nameOf = (e) => e.name || e.title || 'Untitled';

// Empty or undefined removes the key: a document holds what was given.
export function setKey(object, key, value) {
  if (value === undefined || value === '') delete object[key]; else object[key] = value;
}

// The project's name for a file or a printout: customer, site and date as
// given ("Harbour Storage – North quay – 2026-12-15"), without the
// characters file systems refuse.
export function projectTitle(s) {
  const parts = ['customer', 'site', 'date'].map((key) => s.project[key]?.trim()).filter(Boolean);
  const title = parts.join(' – ').replace(/[\\/:*?"<>|\u0000-\u001f\u007f]+/g, ' ').trim();
  return title || 'mevrolt-quote';
}

// The module's reading of a document's text, in a quote of its own (the
// project's stays as it is): { project, notice } or { error, code }. The
// reading computes the document's quote, which the project takes over if it
// takes the document.
export function read(s, json) {
  s.reading?.free();
  s.reading = s.host.mevrolt.openQuote();
  const answer = measured('mevrolt-read', () => s.reading.read(json));
  if (answer.error !== undefined) {
    s.reading.free();
    s.reading = null;
    return { error: answer.error, code: answer.code };
  }
  // The page shows and edits the form's recorders; a recorder of network
  // cameras has no form to show, and mevrolt-calc --quote quotes it.
  if (answer.project.recorders.some((r) => r.kind === 'network')) {
    s.reading.free();
    s.reading = null;
    return { error: 'it holds a recorder of network cameras, which this page does not show yet; ' +
      'mevrolt-calc --quote quotes it', code: 'network' };
  }
  return { project: answer.project, notice: answer.notice };
}

// The module's quote of a document, now the project's quote's, or null
// after saying why it refuses it (the project's quote stays as it was).
export function quoteOf(s, candidate) {
  if (s.quoting.of === candidate) return s.quoting.last;
  if (s.reading?.of === candidate) {
    // The document read last: its quote is computed already.
    s.quoting.free();
    s.quoting = s.reading;
    s.reading = null;
    return s.quoting.last;
  }
  const answer = measured('mevrolt-quote', () => s.quoting.compute(candidate));
  if (answer.error === undefined) return answer;
  refuse(s, answer.error);
  return null;
}

// The module's quote of the project, for what it writes of it.
export function projectQuote(s) {
  if (s.quoting.of !== s.project) quoteOf(s, s.project);
  return s.quoting;
}

// A document as the module writes it: the same project, the same text, for
// the address, the storage, the file and the comparison of projects.
export function writtenOf(s, doc, indented = false) {
  if (s.quoting.of !== doc) quoteOf(s, doc);
  return s.quoting.document(indented);
}
export const written = (s, indented) => writtenOf(s, s.project, indented);

// Computes the quote of `candidate` and takes it; a document the module
// refuses is not taken, changes nothing, and its line goes to the status line.
// how: { label (what undo says), current (the recorder then picked),
// typing (the field typed into), remote (another tab's change) }.
export function commit(s, candidate = s.project, how = {}) {
  const answer = quoteOf(s, candidate);
  if (answer === null) return false;
  settle(s);
  if (candidate !== s.project && !how.remote) {
    s.history.remember({ project: s.project, current: s.current, label: how.label ?? 'change' }, how.typing);
    bump(s);
    dropUndoLine(s);
  }
  s.project = candidate;
  s.quote = answer;
  if (how.current !== undefined) s.current = how.current;
  keep(s);
  render(s);
  return true;
}

// Shows recorder `index` in the form, as the module opens a share link.
export function pick(s, index) {
  flushTyping(s);
  s.current = Math.max(0, Math.min(index, s.project.recorders.length - 1));
  s.host.restart();
  const problem = s.host.mevrolt.open(JSON.stringify(s.project.recorders[s.current].settings), false);
  commit(s);
  if (problem) s.host.status(problem);
}

// Takes `next` as the project, showing its recorder `index` in the form; a
// document the module refuses changes nothing and answers false.
export function adopt(s, next, index, label) {
  flushTyping(s);
  if (quoteOf(s, next) === null) return false;
  s.history.remember({ project: s.project, current: s.current, label }, undefined);
  bump(s);
  dropUndoLine(s);
  s.project = next;
  pick(s, index);
  return true;
}

// Opens `next` (its quote computed) in the bar and the form, with a history
// of its own unless `keepHistory`; `formShown`: the form already shows
// recorder 0.
export function show(s, next, index, { keepHistory = false, formShown = false } = {}) {
  if (quoteOf(s, next) === null) return false;
  if (!keepHistory) s.history.forget();
  const shown = s.project;
  s.project = next;
  const at = Math.max(0, Math.min(index, next.recorders.length - 1));
  if ((formShown && at === 0) ||
      (shown && at === s.current && same(next.recorders[at].settings, shown.recorders[s.current]?.settings))) {
    commit(s, next, { current: at, remote: true });
  } else {
    pick(s, at);
  }
  return true;
}

function travel(s, direction, words) {
  flushTyping(s);
  const now = { project: s.project, current: s.current };
  const step = s.history[direction](now, (to) => show(s, to.project, to.current, { keepHistory: true }));
  if (!step) return;
  bump(s);
  dropUndoLine(s);
  announceProject(`${words}: ${step.label}.`);
}
export const undo = (s) => travel(s, 'undo', 'Undone');
export const redo = (s) => travel(s, 'redo', 'Redone');
