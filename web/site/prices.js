// The project's prices: the currency, the price of a disk of each size sold,
// the VAT rate and the lines besides the disks (recorders, cameras,
// cabling, labour); and the parts list with net, VAT and gross as the
// module words them. A project holds prices once it has a currency; the
// other fields wait for one.
import { button, el } from './dom.js';
import { cloneProject, commit, same, setKey } from './project.js';
import { fieldOf, flushTyping, numberInput, typedField } from './typing.js';

const LINE_FIELD = /^prices\.line\.(\d+)\.(.+)@project$/;

// Takes the prices `change(prices)` makes of the project's (a copy, or
// undefined where it has none; undefined back removes them).
function takePrices(s, fieldKey, label, change) {
  const next = cloneProject(s);
  const prices = change(next.prices && structuredClone(next.prices));
  if (same(prices, s.project.prices)) return undefined;
  setKey(next, 'prices', prices);
  return commit(s, next, { label, typing: fieldKey }) ? undefined : { reason: s.refusal ?? '' };
}

// Nothing but a currency: no prices at all once the currency goes too.
const holdsNothing = (prices) => Object.keys(prices.perSoldTB ?? {}).length === 0 &&
  prices.vatPercent === undefined && !(prices.lines?.length > 0);

function currencyField(s, about) {
  const input = el('input', { type: 'text', autocomplete: 'off', maxLength: about.currencyChars,
    className: 'quote-currency' });
  typedField(s, 'prices.currency', input, (p) => p.prices?.currency, (text) =>
    takePrices(s, 'prices.currency', about.currencyLabel, (prices) => {
      if (text === '' && (!prices || holdsNothing(prices))) return undefined;
      const next = { currency: text, perSoldTB: {}, ...prices };
      setKey(next, 'currency', text);
      return next;
    }));
  return fieldOf(about.currencyLabel, input);
}

// A number field of the prices, `put(prices, value)` changing a copy;
// `label` names it where the module's label heads a list of them, `what`
// in Undo's words.
function priceNumber(s, fieldKey, name, get, put, { label, what } = {}) {
  const named = what ?? label ?? s.about.numbers.find((f) => f.field === name).label;
  return numberInput(s, fieldKey, name, (p) => (p.prices ? get(p.prices) : undefined), null, {
    label,
    take: (value) => takePrices(s, fieldKey, named, (prices) => {
      if (!prices) return undefined;
      put(prices, value);
      return prices;
    }),
  });
}

// Line `i`'s fields, made once and kept as the camera names are.
function lineFields(s, about, i) {
  const line = (p) => p.prices?.lines?.[i];
  const changeLine = (prices, key, value) => {
    if (prices.lines?.[i]) prices.lines[i][key] = value;
  };
  const description = el('input', { type: 'text', autocomplete: 'off', maxLength: about.descriptionChars });
  const descriptionKey = `prices.line.${i}.description`;
  typedField(s, descriptionKey, description, (p) => line(p)?.description, (text) =>
    takePrices(s, descriptionKey, about.descriptionLabel, (prices) => {
      changeLine(prices, 'description', text);
      return prices;
    }));
  const quantity = priceNumber(s, `prices.line.${i}.quantity`, 'lineQuantity', (prices) => prices.lines?.[i]?.quantity,
    (prices, value) => changeLine(prices, 'quantity', value ?? about.freshLine.quantity));
  const unitPrice = priceNumber(s, `prices.line.${i}.unitPrice`, 'price', (prices) => prices.lines?.[i]?.unitPrice,
    (prices, value) => changeLine(prices, 'unitPrice', value ?? about.freshLine.unitPrice), { label: about.unitPriceLabel });
  const remove = button('Remove line', () => removeLine(s, i));
  const box = el('div', { className: 'quote-price-line', role: 'group' },
    [fieldOf(about.descriptionLabel, description), quantity, unitPrice, remove]);
  return { box, remove };
}

// The drafts of the lines after a removed one move up with their lines.
function moveLineDrafts(s, removed) {
  const drafts = {};
  for (const [key, draft] of Object.entries(s.drafts)) {
    const match = LINE_FIELD.exec(key);
    if (!match) drafts[key] = draft;
    else if (Number(match[1]) > removed) drafts[`prices.line.${Number(match[1]) - 1}.${match[2]}@project`] = draft;
    else if (Number(match[1]) < removed) drafts[key] = draft;
  }
  s.drafts = drafts;
}

function removeLine(s, i) {
  flushTyping(s);
  const next = cloneProject(s);
  next.prices.lines.splice(i, 1);
  if (next.prices.lines.length === 0) delete next.prices.lines;
  const description = s.project.prices.lines[i].description;
  const drafts = s.drafts;
  moveLineDrafts(s, i);
  if (!commit(s, next, { label: `line '${description}'` })) s.drafts = drafts;
}

function addLine(s, about, kind) {
  flushTyping(s);
  const next = cloneProject(s);
  next.prices.lines = [...(next.prices.lines ?? []), { description: kind, ...about.freshLine }];
  commit(s, next, { label: `line '${kind}'` });
}

export function buildPrices(s) {
  const { ui } = s;
  const about = s.about.prices;
  const sizes = el('div', { className: 'quote-price-sizes', role: 'group', ariaLabel: about.perSoldTBLabel },
    s.about.storage.sizes.map(({ soldTB, text }) => priceNumber(s, `prices.perSoldTB.${soldTB}`, 'price',
      (prices) => prices.perSoldTB?.[soldTB], (prices, value) => setKey(prices.perSoldTB, String(soldTB), value),
      { label: text, what: `${about.perSoldTBLabel} ${text}` })));
  const vat = priceNumber(s, 'prices.vatPercent', 'vatPercent', (prices) => prices.vatPercent,
    (prices, value) => setKey(prices, 'vatPercent', value));
  const kind = el('select', {}, about.kinds.map((k) => el('option', { value: k, textContent: k })));
  const add = button('Add line', () => addLine(s, about, kind.value));
  ui.priceLines = el('div', { className: 'quote-price-lines' });
  ui.priceLineFields = [];
  // No live region: the figures are said once, by the project's announcement.
  ui.parts = el('div', { className: 'quote-parts' });
  const waiting = [...sizes.querySelectorAll('input'), vat.querySelector('input'), kind, add];
  ui.refills.push(() => {
    const none = s.project.prices === undefined;
    for (const field of waiting) field.disabled = none;
    add.disabled = none || (s.project.prices.lines?.length ?? 0) >= about.maxLines;
  });
  return el('fieldset', { className: 'quote-prices' }, [
    el('legend', { textContent: about.label }),
    el('div', { className: 'quote-price-fields' }, [currencyField(s, about), vat]),
    el('p', { className: 'quote-price-heading', textContent: about.perSoldTBLabel }), sizes,
    el('p', { className: 'quote-price-heading', textContent: about.linesLabel }), ui.priceLines,
    el('div', { className: 'quote-price-add' }, [fieldOf(about.kindLabel, kind), add]),
    ui.parts,
  ]);
}

// The lines as the project holds them, and the parts list the module words.
export function renderPrices(s, parts) {
  const { ui } = s;
  const about = s.about.prices;
  const lines = s.project.prices?.lines ?? [];
  const filled = ui.refills.length;
  while (ui.priceLineFields.length < lines.length) {
    const made = lineFields(s, about, ui.priceLineFields.length);
    ui.priceLineFields.push(made);
    ui.priceLines.append(made.box);
  }
  for (const refill of ui.refills.slice(filled)) refill();
  ui.priceLineFields.forEach(({ box }, i) => {
    box.hidden = i >= lines.length;
    if (!box.hidden) box.ariaLabel = lines[i].description;
  });
  const shown = JSON.stringify(parts);
  if (ui.parts.dataset.shown === shown) return;
  ui.parts.dataset.shown = shown;
  ui.parts.replaceChildren(
    ...(parts.parts ? [el('p', { textContent: parts.parts })] : []),
    ...(parts.lines?.length ? [el('ul', {}, parts.lines.map((line) => el('li', { textContent: line })))] : []),
    ...(parts.totals?.length ? [el('dl', {}, parts.totals.flatMap(([label, text]) =>
      [el('dt', { textContent: label }), el('dd', { textContent: text })]))] : []));
}
