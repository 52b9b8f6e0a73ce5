// The projects the browser keeps: one IndexedDB entry per project, so that
// no project ever takes another's place, and a channel that tells the other
// tabs of this page what changed. An entry:
//   { id, name (the user's, or ''), title (customer and site, as the quote
//     had them), document (the quote document as the module writes it),
//     recorderIds (its recorders' ids, for the merge of tabs' changes),
//     current (the recorder picked last), typing (a field being typed in:
//     { field, recorder, text }, or null), drafts (what was typed that the
//     document does not hold, typing_rules.js), changed (ms since 1970),
//     rev (each change one more than the newest the tab had seen) }
// The database is opened by index.html's first script, as the page starts
// loading: one object store, `objects`, keyed by id.
const PROJECTS = self.mevroltStore?.objects;

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error ?? new DOMException('aborted', 'AbortError'));
    transaction.onerror = () => reject(transaction.error);
  });
}

const newestFirst = (entries) => entries.sort((a, b) => b.changed - a.changed);

// Every entry as the page loaded (index.html reads them as the store opens),
// the one changed last first; undefined where that reading failed.
export async function entriesAtLoad() {
  try {
    return newestFirst(await self.mevroltStore.entries);
  } catch {
    return undefined;
  }
}

// The store, or null where the browser keeps nothing (a private window of
// some browsers, storage turned off).
export async function openProjects() {
  try {
    return new ProjectStore(await self.mevroltStore.opened);
  } catch {
    return null;
  }
}

class ProjectStore {
  constructor(db) {
    this.db = db;
  }

  async run(mode, work) {
    const transaction = this.db.transaction(PROJECTS, mode);
    const answer = work(transaction.objectStore(PROJECTS));
    await finished(transaction);
    return answer instanceof IDBRequest ? answer.result : answer;
  }

  // Every entry, the one changed last first.
  async all() {
    return newestFirst(await this.run('readonly', (s) => s.getAll()));
  }

  get(id) {
    return this.run('readonly', (s) => s.get(id));
  }

  // Keeps `entry` unless the store holds a newer change of the same project
  // (one another tab made): then the store's stays. A full store rejects
  // with a QuotaExceededError and keeps what it held.
  save(entry) {
    return this.run('readwrite', (s) => {
      s.get(entry.id).onsuccess = (event) => {
        const kept = event.target.result;
        if (!kept || kept.rev <= entry.rev) s.put(entry);
      };
    });
  }

  // Changes some keys of an entry as it is kept (a new name, say).
  update(id, changes) {
    return this.run('readwrite', (s) => {
      s.get(id).onsuccess = (event) => {
        const kept = event.target.result;
        if (kept) s.put({ ...kept, ...changes });
      };
    });
  }

  put(entry) {
    return this.run('readwrite', (s) => s.put(entry));
  }

  delete(id) {
    return this.run('readwrite', (s) => s.delete(id));
  }
}

export const newId = () => crypto.randomUUID?.() ??
  Array.from(crypto.getRandomValues(new Uint8Array(16)), (b) => b.toString(16).padStart(2, '0')).join('');

export const isQuotaError = (error) => error?.name === 'QuotaExceededError';
