// What comes into the project and leaves it: Open (a quote document, or one
// form's settings), Save, the spreadsheets, Copy quote and Print quote.
import { button, el } from './dom.js';
import { keepNow } from './keeping.js';
import { land } from './opening.js';
import { cloneProject, commit, projectQuote, projectTitle, read, written } from './project.js';
import { renderPrint } from './printout.js';
import { flushTyping } from './typing.js';

const download = (text, name, type) => {
  const link = el('a', { href: URL.createObjectURL(new Blob([text], { type })), download: name });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
};

// The buttons, in the bar's order.
export function fileButtons(s) {
  const { host } = s;
  const file = el('input', { type: 'file', accept: '.json,application/json', hidden: true });
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen) return;
    // No more than one byte past what a document holds is read: the module
    // refuses the file there, as mevrolt-calc does.
    const limit = s.about.limits.documentBytes;
    const decoded = host.mevrolt.fileText(new Uint8Array(await chosen.slice(0, limit + 1).arrayBuffer()));
    if (decoded.code === 'fault') return;  // the status line says it
    if (decoded.error !== undefined) return host.status(`The file could not be opened: ${decoded.error}`);
    const { text } = decoded;
    let opened = read(s, text);
    if (opened.code === 'no-format') {
      // No quote: a settings document, as mevrolt-calc --json reads it, opens
      // as a project of one recorder named after the file.
      const name = [...chosen.name.replace(/\.json$/i, '')].slice(0, s.about.limits.nameChars).join('');
      opened = read(s, `{"format":${JSON.stringify(s.about.format)},"recorders":[{"name":${JSON.stringify(name)},` +
        `"settings":${text}}]}`);
    }
    if (opened.error !== undefined) return host.status(`The file could not be opened: ${opened.error}`);
    flushTyping(s);
    await keepNow(s);
    if (await land(s, opened.project)) host.status(`Opened ${chosen.name}.${opened.notice ? ` ${opened.notice}.` : ''}`);
  });
  const save = button('Save', () => {
    download(written(s, true), `${projectTitle(s)}.json`, 'application/json');
  });
  // The spreadsheets mevrolt-calc --quote writes, byte for byte.
  const csv = button('Download CSV', () => download(projectQuote(s).csv(false), `${projectTitle(s)}.csv`, 'text/csv'));
  const camerasCsv = button('Download cameras CSV', () => download(projectQuote(s).csv(true),
    `${projectTitle(s)} – cameras.csv`, 'text/csv'));
  const copyQuote = button('Copy quote', async () => {
    try {
      await navigator.clipboard.writeText(projectQuote(s).text());
      host.status('Quote copied.');
    } catch {
      host.status('The browser did not allow copying; select and copy by hand.');
    }
  });
  const printQuote = button('Print quote', () => {
    flushTyping(s);
    // A project without a date takes the one the printout gives, as a step of
    // its own: the paper, both spreadsheets and the saved file then agree.
    if (!s.project.date) {
      const today = host.mevrolt.date(Date.now());
      const next = cloneProject(s);
      next.date = today;
      commit(s, next, { label: `date ${today} for the printout` });
    }
    renderPrint(s);
    document.documentElement.dataset.print = 'quote';
    // The title names the PDF a browser saves.
    const title = document.title;
    document.title = projectTitle(s);
    window.print();
    document.title = title;
  });
  return [copyQuote, printQuote, csv, camerasCsv, save, button('Open', () => file.click()), file];
}
