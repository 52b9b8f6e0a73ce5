// The printed quote: the module gives its sections, every word and figure
// in them (the text's, from quote/quote_lines); this lays them out: the
// first page with the project's totals, parts and assumptions, a section
// for each recorder, and the days on each size sold for all of them.
import { el } from './dom.js';
import { projectQuote } from './project.js';

// Each role's look (quote.css), by what the module says a part is.
const SECTION_CLASS = { first: 'quote-first', recorder: 'quote-section', overview: 'quote-section quote-overview' };
const GROUP_CLASS = { figures: 'quote-figures', disks: 'quote-near', fit: 'quote-fit-print' };
const TABLE_CLASS = { cameras: 'quote-cameras', disks: 'quote-disks', days: 'quote-days', fit: 'quote-fit-table' };
const PARAGRAPH_CLASS = { assumptions: 'quote-assumptions', notes: 'quote-notes', refused: 'refused' };
const LIST_CLASS = { numbered: 'quote-numbered' };

const spans = (paragraph) => paragraph.map(({ text, lang }) => (lang ? el('span', { textContent: text, lang }) : text));

function partOf(part) {
  switch (part.kind) {
    case 'title': return [el('h1', { textContent: part.caption })];
    case 'heading': return [el('h2', { textContent: part.caption })];
    case 'lines':
      return [el('dl', {}, part.lines.flatMap(([label, text]) =>
        [el('dt', { textContent: label }), el('dd', { textContent: text })]))];
    case 'list':
      return [el('ul', { className: LIST_CLASS[part.role] ?? '' }, part.items.map((item) => el('li', { textContent: item })))];
    case 'paragraphs':
      return part.paragraphs.map((paragraph) => el('p', { className: PARAGRAPH_CLASS[part.role] ?? '' }, spans(paragraph)));
    case 'table':
      return [el('table', { className: TABLE_CLASS[part.role] ?? '' }, [
        el('thead', {}, [el('tr', {}, part.headings.map((h) => el('th', { scope: 'col', textContent: h })))]),
        el('tbody', {}, part.rows.map((cells) => el('tr', {}, cells.map((c) => el('td', { textContent: c }))))),
      ])];
    case 'group': return [el('div', { className: GROUP_CLASS[part.role] ?? '' }, part.parts.flatMap(partOf))];
    case 'sign':
      return [el('div', { className: 'quote-sign' }, part.items.map((who) =>
        el('p', {}, [el('span', { textContent: who }), el('span', { textContent: part.caption })])))];
    default: return [];
  }
}

// What every printed page carries at its top (the module's words) and foot
// ("page x of y"). The page's margin boxes take their words from a style
// sheet made here (no markup, so nothing typed in the project can reach the
// page as more than text).
function pageMarks(marks) {
  const text = (words) => `"${words.replace(/[\\"]/g, '\\$&').replace(/[\u0000-\u001f\u007f]/g, ' ')}"`;
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(`@page quote {
    @top-left { content: ${text(marks)}; font: 8pt sans-serif; color: #444; }
    @bottom-right { content: "page " counter(page) " of " counter(pages); font: 8pt sans-serif; color: #444; } }`);
  document.adoptedStyleSheets = [sheet];
}

export function renderPrint(s) {
  const printed = projectQuote(s).print(s.host.mevrolt.date(Date.now()));
  pageMarks(printed.marks);
  s.ui.print.replaceChildren(...printed.sections.map((section) => el('section',
    { className: SECTION_CLASS[section.role] ?? '' },
    [...(section.heading ? [el('h2', { textContent: section.heading })] : []), ...section.parts.flatMap(partOf)])));
}
