// The projects the browser keeps, listed in the bar: each named, opened,
// copied or deleted (with Undo), and a new project begun.
import { button, el } from './dom.js';
import { isQuotaError, newId } from './projects.js';
import { keepNow } from './keeping.js';
import { landNew, openEntry } from './opening.js';
import { nameOf, titleOf } from './project.js';
import { announceProject, sayWithUndo } from './status.js';
import { tellTabs } from './tabs.js';
import { flushTyping } from './typing.js';

const dateOf = (s, ms) => s.host.mevrolt.date(ms, true);

// The list's part of the bar: closed until opened.
export function buildKeptList(s) {
  const { ui } = s;
  ui.projectList = el('ul', { className: 'quote-projects-list' });
  ui.projectsBody = el('div');
  ui.projects = el('details', { className: 'quote-projects' }, [
    el('summary', { textContent: 'Projects kept in this browser' }),
    ui.projectsBody,
  ]);
  ui.newProject = button('New project', async () => {
    flushTyping(s);
    await keepNow(s);
    await landNew(s);
    announceProject('New project.');
  });
  ui.projects.addEventListener('toggle', () => refreshList(s));
  return ui.projects;
}

// The list is made while it is open only: closed, it holds nothing to reach.
export async function refreshList(s) {
  const { ui, store } = s;
  if (!store || !ui.projects?.open) {
    ui.projectsBody?.replaceChildren();
    return;
  }
  const entries = await store.all();
  ui.projectsBody.replaceChildren(ui.newProject, ui.projectList);
  ui.projectList.replaceChildren(...entries.map((e) => {
    const here = e.id === s.entry?.id;
    const name = el('input', { type: 'text', autocomplete: 'off', maxLength: s.about.limits.nameChars, value: nameOf(here ? s.entry : e),
      ariaLabel: `Name of the project changed ${dateOf(s, e.changed)}` });
    name.addEventListener('change', async () => {
      const title = here ? titleOf(s.project) : e.title;
      const chosen = name.value.trim() === title ? '' : name.value.trim();
      if (here) s.entry.name = chosen;
      await store.update(e.id, { name: chosen });
      tellTabs(s);
      announceProject(`Named '${chosen || title || 'Untitled'}'.`);
    });
    return el('li', { className: here ? 'open' : '' }, [
      name,
      el('span', { className: 'quote-project-date', textContent: here ? 'open here' : `changed ${dateOf(s, e.changed)}` }),
      here ? '' : button('Open', () => openKept(s, e.id), { ariaLabel: `Open ${nameOf(e)}` }),
      button('Duplicate', () => duplicateKept(s, e.id), { ariaLabel: `Duplicate ${nameOf(e)}` }),
      button('Delete', () => deleteKept(s, e.id), { ariaLabel: `Delete ${nameOf(e)}` }),
    ]);
  }));
}

async function openKept(s, id) {
  flushTyping(s);
  await keepNow(s);
  const kept = await s.store.get(id);
  if (kept && openEntry(s, kept)) announceProject(`Opened '${nameOf(kept)}'.`);
}

async function duplicateKept(s, id) {
  await keepNow(s);
  const kept = await s.store.get(id);
  if (!kept) return;
  const copy = { ...kept, id: newId(), name: [...`${nameOf(kept)} (copy)`].slice(0, s.about.limits.nameChars).join(''), changed: Date.now(), rev: 1,
    typing: null, drafts: {} };
  try {
    await s.store.put(copy);
  } catch (error) {
    return s.host.status(isQuotaError(error) ? 'The browser\'s storage is full: the copy is not made.' : String(error));
  }
  tellTabs(s);
  refreshList(s);
  announceProject(`Made '${copy.name}'.`);
}

async function deleteKept(s, id) {
  await keepNow(s);
  const kept = await s.store.get(id);
  if (!kept) return;
  await s.store.delete(id);
  tellTabs(s);
  if (id === s.entry.id) {
    const rest = await s.store.all();
    if (!(rest[0] && openEntry(s, rest[0]))) await landNew(s);
  }
  refreshList(s);
  sayWithUndo(s, `Deleted '${nameOf(kept)}'.`, async () => {
    await s.store.put(kept);
    tellTabs(s);
    refreshList(s);
    announceProject(`'${nameOf(kept)}' is back.`);
  });
}
