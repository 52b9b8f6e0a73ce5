// Fit the target: what to change so that the picked recorder meets its
// target, as the module says it (mevrolt-calc --fit-days's options, words and
// figures): each option with its days and the MB/hour it saves, and Apply,
// which puts the option's recorder into the project as one step that Undo
// takes back.
import { measured } from './bench_marks.js';
import { button, el } from './dom.js';
import { adopt, cloneProject, idOf, projectQuote } from './project.js';
import { announceProject } from './status.js';
import { flushTyping } from './typing.js';

export function buildFit(s) {
  const { ui } = s;
  ui.fitSummary = el('p', { className: 'quote-fit-summary', tabIndex: -1 });
  ui.fitOptions = el('ol', { className: 'quote-fit-options' });
  return el('section', { className: 'quote-fit', ariaLabel: 'Fit the target' }, [
    el('h3', { textContent: 'Fit the target' }), ui.fitSummary, ui.fitOptions,
  ]);
}

export function renderFit(s) {
  const { ui } = s;
  const quote = projectQuote(s);
  const fit = measured('mevrolt-fit', () => quote.fit(s.current));
  // Made again only when it says something else: a redraw keeps the focus.
  const shown = JSON.stringify([s.current, fit]);
  if (ui.fitOptions.dataset.shown === shown) return;
  ui.fitOptions.dataset.shown = shown;
  ui.fitSummary.textContent = fit.summary ?? '';
  ui.fitOptions.replaceChildren(...(fit.options ?? []).map((option) => el('li', {}, [
    el('span', { className: 'quote-fit-change', textContent: option.change }),
    el('span', { className: 'quote-fit-figures', textContent: option.figuresText }),
    button('Apply', () => applyFit(s, option), { ariaLabel: `Apply ${option.change}` }),
  ])));
}

function applyFit(s, option) {
  flushTyping(s);
  const next = cloneProject(s);
  const name = next.recorders[s.current].name;
  // The same recorder, changed: for the other tabs too.
  next.recorders[s.current] = structuredClone(option.recorder);
  s.recorderIds.set(next.recorders[s.current], idOf(s, s.project.recorders[s.current]));
  if (adopt(s, next, s.current, `'${option.change}' for '${name}'`)) {
    announceProject(`Applied '${option.change}' to '${name}'.`);
    s.ui.fitSummary.focus();
  }
}
