// The project bar's state: everything its parts read and change, in one
// object made as the page loads and passed to each part.
import { History } from './history.js';
import { newId } from './projects.js';

export function newState(early) {
  return {
    host: null,  // what page.js hands over: the module and its helpers
    about: null,  // the quote's format, limits and fields, as the module gives them (mv_quote_fields)
    project: null,  // the quote document open
    current: 0,  // the recorder picked, the one the form shows
    quote: null,  // the module's last quote of the project
    // The module's quotes (module.js): the project's, whose quote is of the
    // project or of the candidate being taken, and the document read last,
    // until it is taken as the project or another is read.
    quoting: null,
    reading: null,
    ui: {},  // the bar's elements
    history: new History(200),
    // The status line: a refusal of the bar's standing there, the line with
    // an Undo button after it.
    refusal: null,
    undoLine: null,

    store: null,  // the browser's projects, null where it keeps none
    entry: null,  // the open project's entry (projects.js)
    // What the first opening waits for, begun as the page loads (opening.js).
    early,
    // The address, the store and the other tabs follow the project a moment
    // after each change (keeping.js).
    keeping: { linking: 0, linked: Promise.resolve(), scheduled: false, run: Promise.resolve(),
      storeRefused: false, recorderAddress: '', fragment: location.hash.slice(1) },
    // The other tabs (tabs.js): this tab, the newest change sent, and the
    // document this tab and the others last had alike, with its recorders' ids.
    tabId: newId(),
    channel: self.BroadcastChannel ? new BroadcastChannel('mevrolt-projects') : null,
    sentRev: 0,
    agreed: null,
    agreedIds: null,
    // The recorders' ids (project.js idOf), and the last given here.
    recorderIds: new WeakMap(),
    lastId: 0,

    // Typing (typing.js): the fields by key ("customer", "recorder.name"),
    // what is being typed ({ field, recorder, text }, kept with the
    // project), the drafts (typing_rules.js) and the takings waiting for a
    // pause.
    fields: new Map(),
    typing: null,
    drafts: {},
    pending: new Map(),
  };
}
