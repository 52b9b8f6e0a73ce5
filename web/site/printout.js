// The printed quote: the first page with the project's totals, parts and
// assumptions, a section for each recorder, and the days on each size sold
// for all of them; the module gives every word and figure.
import { el, refusalOf } from './dom.js';
import { quoteOf } from './project.js';

function lines(pairs) {
  return el('dl', {}, pairs.flatMap(([label, text]) => [el('dt', { textContent: label }), el('dd', { textContent: text })]));
}

function tableOf(headings, rows, className) {
  return el('table', { className }, [
    el('thead', {}, [el('tr', {}, headings.map((h) => el('th', { scope: 'col', textContent: h })))]),
    el('tbody', {}, rows.map((cells) => el('tr', {}, cells.map((c) => el('td', { textContent: c }))))),
  ]);
}

// The sizes a recorder's table shows: its chosen disk's, its recommended
// disk's and their neighbours, in the order sold.
function nearSizes(r) {
  const sizes = r.disksAsSold.map((d) => d.soldTB);
  const near = new Set();
  for (const tb of [r.chosenDisk?.soldTB, r.recommendedDisks?.soldTB]) {
    const at = sizes.indexOf(tb);
    if (at >= 0) for (const k of [at - 1, at, at + 1]) if (k >= 0 && k < sizes.length) near.add(k);
  }
  if (near.size === 0) [0, 1, 2].forEach((k) => near.add(k));
  return [...near].sort((a, b) => a - b).map((k) => r.disksAsSold[k]);
}

// What to change to meet the target: the first options of a recorder that
// misses it, as the quote's text gives them.
function fitSection(fit) {
  return el('div', { className: 'quote-fit-print' }, [
    el('p', { textContent: fit.summary }),
    ...(fit.rows.length > 0 ? [tableOf(fit.headings, fit.rows, 'quote-fit-table')] : []),
    ...(fit.more ? [el('p', { textContent: fit.more })] : []),
  ]);
}

function recorderSection(quote, r, i, fit) {
  const section = el('section', { className: 'quote-section' }, [
    el('h2', { textContent: `Recorder ${i + 1} of ${quote.recorders.length}: ${r.name}` }),
    el('p', { textContent: `Model: ${r.model}` }),
  ]);
  if (!r.calculated) {
    section.append(el('p', { className: 'refused' }, ['Not calculated; the form says: ', ...refusalOf(r)]));
    return section;
  }
  const headings = [...quote.cameraHeadings.slice(0, 1), 'Name', ...quote.cameraHeadings.slice(1), 'Mbit/s'];
  section.append(tableOf(headings, r.cameras.map((c) =>
    [c.formName, c.name === c.formName ? '' : c.name, c.record, ...c.columns, c.hourText, c.dayText,
      c.megabitsPerSecondText]), 'quote-cameras'));
  // The nearby sizes in days; every size's hours and days are in the text
  // and the project's table.
  const partDay = r.recordingHoursPerDay < 24;
  const [sold, capacity, , days, atRecordingTime] = quote.soldHeadings;
  const disks = tableOf([sold, capacity, days, ...(partDay ? [atRecordingTime] : [])],
    nearSizes(r).map((d) => [`${d.soldTB} TB`, d.capacityGBText, d.fullRecordDaysText, ...(partDay ? [d.daysText] : [])]),
    'quote-disks');
  section.append(el('div', { className: 'quote-figures' }, [lines(r.summaryLines), lines(r.lines),
    el('div', {}, [disks, lines(r.recommendationLines)])]));
  if (fit) section.append(fitSection(fit));
  return section;
}

// Days on each size sold, for every recorder at once (at its recording time).
function projectTable(quote) {
  const sizes = quote.recorders.find((r) => r.calculated && !r.nothingRecords)?.disksAsSold.map((d) => d.soldTB) ?? [];
  const rows = quote.recorders.map((r, i) => [`${i + 1}. ${r.name}`, ...sizes.map((_, k) =>
    (r.calculated && !r.nothingRecords ? r.disksAsSold[k].daysText.split(' ')[0] : '-'))]);
  return el('section', { className: 'quote-section quote-overview' }, [
    el('h2', { textContent: 'Days on each disk as sold, at each recorder\'s recording time' }),
    tableOf(['Recorder', ...sizes.map((tb) => `${tb} TB`)], rows, 'quote-days'),
  ]);
}

// What every printed page carries at its top and foot: the project, the
// date, the quote number and "page x of y". The page's margin boxes take
// their words from a style sheet made here (no markup, so nothing typed in
// the project can reach the page as more than text).
function pageMarks(quote, date) {
  const text = (words) => `"${words.replace(/[\\"]/g, '\\$&').replace(/[\u0000-\u001f\u007f]/g, ' ')}"`;
  const top = [quote.customer, quote.site, date, quote.quoteNumber && `Quote ${quote.quoteNumber}`]
    .filter(Boolean).join(' · ');
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(`@page quote {
    @top-left { content: ${text(top)}; font: 8pt sans-serif; color: #444; }
    @bottom-right { content: "page " counter(page) " of " counter(pages); font: 8pt sans-serif; color: #444; } }`);
  document.adoptedStyleSheets = [sheet];
}

export function renderPrint(s) {
  const { host, quote } = s;
  const today = host.read(host.mevrolt._mv_date(Date.now()));
  const header = quote.headerLines.slice();
  if (!quote.date) header.push(['Date', today]);
  const t = quote.totals;
  const parts = [];
  if (t.partsListText) {
    parts.push(el('h2', { textContent: 'Parts list' }), el('p', { textContent: t.partsListText }));
    if (t.priceLines.length > 0) {
      parts.push(el('ul', {}, t.priceLines.map((line) => el('li', { textContent: line }))),
        lines([['Disks\' price', t.price.text]]));
    }
  }
  const first = el('section', { className: 'quote-first' }, [
    el('h1', { textContent: 'Quote' }), lines(header),
    el('h2', { textContent: 'Project totals' }), lines(t.lines),
    ...(t.recommendedLines.length > 0 ? [el('h2', { textContent: 'Recommended disks' }),
      el('ul', {}, t.recommendedLines.map((line) => el('li', { textContent: line })))] : []),
    ...parts,
    el('h2', { textContent: 'Assumptions' }),
    el('p', { className: 'quote-assumptions', textContent: quote.assumptions }),
    el('p', { className: 'quote-assumptions', textContent: quote.unitsText }),
    ...(quote.notes ? [el('h2', { textContent: 'Notes' }), el('p', { className: 'quote-notes', textContent: quote.notes })] : []),
    el('p', { textContent: `Calculated with Mevrolt ${quote.version}` }),
    el('div', { className: 'quote-sign' }, ['Customer', 'Installer'].map((who) =>
      el('p', {}, [el('span', { textContent: `${who}:` }), el('span', { textContent: 'Date:' })]))),
  ]);
  pageMarks(quote, quote.date || today);
  if (s.held !== s.project) quoteOf(s, s.project);  // the module's quote is the project's
  const fits = JSON.parse(host.read(host.mevrolt._mv_quote_fits()));
  s.ui.print.replaceChildren(first, ...quote.recorders.map((r, i) => recorderSection(quote, r, i, fits[i])),
    projectTable(quote));
}
