// The form's module as the page's scripts call it: every call of the
// module goes through here, which moves texts in and out of its memory (as
// UTF-8 with their length, in memory the module allocates, never on its
// stack), frees every answer, and hands back parsed values. A quote is a
// handle the caller opens, passes to every call about it and frees; the
// module keeps nothing else between calls but the form on the page.
//
// A fault of the module's own (web/fault.h), or an error thrown through it
// (a trap), is said through `onFault(line)` and the call answers as if it
// had done nothing (false, '', or an error with the code 'fault'); the next
// call first has every element of the form written out again, as a call may
// have stopped between a control and its element.
import createMevrolt from './mevrolt.js';

export async function loadModule({ controls, instantiateWasm, onFault }) {
  const m = await createMevrolt({ controls, instantiateWasm });
  let unsynced = false;

  // Calls the module's `name`; `fallback` is the answer after a fault.
  const call = (name, fallback, ...args) => {
    try {
      if (unsynced) unsynced = !m._mv_show_all();
    } catch {
      // still unsynced; the call goes ahead all the same
    }
    let answer;
    try {
      answer = m[`_${name}`](...args);
    } catch (error) {
      onFault(`Mevrolt met an internal error: ${error?.message ?? error}; the page stays usable.`);
      unsynced = true;
      return fallback;
    }
    const fault = take(m._mv_fault());
    if (fault) {
      onFault(fault);
      unsynced = true;
    }
    return answer;
  };
  // An answer's text, whose memory is then the module's again ('' for none).
  const take = (pointer) => {
    if (!pointer) return '';
    try {
      return m.UTF8ToString(pointer);
    } finally {
      m._free(pointer);
    }
  };
  // A text in the module's memory for the length of `use(pointer, length)`.
  const withText = (text, use) => {
    const length = m.lengthBytesUTF8(text);
    const pointer = m._malloc(length + 1);
    try {
      m.stringToUTF8(text, pointer, length + 1);
      return use(pointer, length);
    } finally {
      m._free(pointer);
    }
  };
  const textOf = (name, ...args) => take(call(name, 0, ...args));
  const faulted = (line) => ({ error: line, code: 'fault' });
  // A JSON answer, parsed; `fallback` where the call answered nothing.
  const jsonOf = (fallback, name, ...args) => {
    const text = textOf(name, ...args);
    return text ? JSON.parse(text) : fallback;
  };

  // What the quote's fields, readers and links keep to, from the module:
  // { format, limits, tooLarge, numbers, texts, storage (its sizes sold and
  // levels), prices }.
  const fields = jsonOf({}, 'mv_quote_fields');

  // A quote: `of` is the document object its quote is of and `last` that
  // quote, both null while it has none. A refused document leaves the
  // handle's quote as it was.
  function openQuote() {
    const handle = call('mv_quote_open', 0);
    if (!handle) throw new Error('the module has no memory for a quote');
    const quote = {
      of: null,
      last: null,
      // A document's text read: { project, quote, notice } (its quote now
      // the handle's) or { error, code }.
      read(json) {
        const answer = withText(json, (p, n) => jsonOf(null, 'mv_quote_read', handle, p, n)) ??
          faulted('the document was not read');
        if (answer.error === undefined) [quote.of, quote.last] = [answer.project, answer.quote];
        return answer;
      },
      // A document's quote (its quote now the handle's), or { error, code }.
      compute(document) {
        const answer = withText(JSON.stringify(document), (p, n) => jsonOf(null, 'mv_quote', handle, p, n)) ??
          faulted('the quote was not computed');
        if (answer.error === undefined) [quote.of, quote.last] = [document, answer];
        return answer;
      },
      // The document as kept and shared (compact) or saved (indented).
      document: (indented = false) => textOf('mv_quote_document', handle, indented),
      csv: (cameras) => textOf('mv_quote_csv', handle, cameras),
      text: () => textOf('mv_quote_text', handle),
      fit: (index) => jsonOf({}, 'mv_fit', handle, index),
      // The parts list as the quote words it: { parts, lines, totals: [[label, text]] }.
      parts: () => jsonOf({}, 'mv_quote_parts', handle),
      // The printed quote's sections, `today` where the project names no date.
      print: (today) => withText(today, (p, n) => jsonOf({ marks: '', sections: [] }, 'mv_quote_print', handle, p, n)),
      free() {
        call('mv_quote_free', undefined, handle);
        [quote.of, quote.last] = [null, null];
      },
    };
    return quote;
  }

  return {
    fields,
    openQuote,
    // A file's bytes as the text the readers take: { text }, { error, code }.
    fileText(bytes) {
      const pointer = m._malloc(Math.max(bytes.length, 1));
      try {
        m.writeArrayToMemory(bytes, pointer);
        return jsonOf(null, 'mv_file_text', pointer, bytes.length) ?? faulted('the file was not read');
      } finally {
        m._free(pointer);
      }
    },
    // A number typed into the quote's field `field` (its place in
    // fields.numbers), `inUse` the value the project holds (NaN for none):
    // { value }, {} for none, or { error, code, reason, inUse }, the reason
    // and the value in use worded for beside the field.
    number: (field, text, inUse) => withText(text, (p, n) => jsonOf(null, 'mv_quote_number', field, p, n, inUse)) ??
      faulted('the number was not read'),
    // The same for a field that takes an amount (fields.numbers[field].amount):
    // { value } as the document writes it ("129.90"), `inUse` the document's
    // text ('' for none).
    amount: (field, text, inUse) => withText(text, (p, n) => withText(inUse, (q, k) =>
      jsonOf(null, 'mv_quote_amount', field, p, n, q, k))) ?? faulted('the amount was not read'),
    // Whether a recorder of `bays` bays takes `storage` (a document's):
    // {} or { error, reason }.
    storage: ({ disks, soldTB, raid, hotSpares }, bays) => withText(raid ?? '', (p, n) =>
      jsonOf(null, 'mv_quote_storage', disks, soldTB, p, n, hotSpares ?? -1, bays ?? -1)) ??
      faulted('the storage was not checked'),

    // The form on the page.
    start: (pageShowsFreshForm) => call('mv_start', undefined, pageShowsFreshForm),
    choose: (list, position) => Boolean(call('mv_choose', 0, list, position)),
    click: (control) => Boolean(call('mv_click', 0, control)),
    type: (edit, text) => Boolean(withText(text, (p, n) => call('mv_type', 0, edit, p, n))),
    fill: (list) => call('mv_fill', undefined, list),
    calculate: () => Boolean(call('mv_calculate', 0)),
    report: () => textOf('mv_report'),
    // The form's settings document, parsed; null after a fault.
    settings: () => jsonOf(null, 'mv_document'),
    // Opens a settings document in the form: '' or the line that says why not.
    open: (json, freshForm) => withText(json, (p, n) => textOf('mv_open', p, n, freshForm)),
    // A moment on the user's clock: its date, or with `withTime` its time of day too.
    date: (milliseconds, withTime = false) =>
      textOf('mv_date', milliseconds, -new Date(milliseconds).getTimezoneOffset(), withTime),
    about: () => textOf('mv_about'),
  };
}
