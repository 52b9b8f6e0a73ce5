// Finishes the page's folder at build time, with the form's own module run
// under node: node web/site.mjs <mevrolt-prerender.mjs> <web/site> <site>
// - index.html: the template with the control numbers filled in, the camera
//   rows added and every control in the state a fresh form starts in, so
//   that the first paint shows the finished form, and the hash of its own
//   script in its Content-Security-Policy;
// - control_ids.js beside the site's folder: the control numbers for the
//   tests and the benchmark (the page's script reads them from the elements);
// - sw.js: the service worker, its cache named after the site's contents.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';

const [modulePath, templates, site] = process.argv.slice(2);

// The state of every control after the fresh form's start, as the page's
// view writes it to its elements.
const state = new Map();
const at = (id) => {
  if (!state.has(id)) state.set(id, { options: [], selected: -1, hidden: false, disabled: false, checked: false, text: null });
  return state.get(id);
};
const controls = {
  reset: (id) => { at(id).options = []; },
  add: (id, text) => { at(id).options.push(text); },
  // The markup holds every item of every list: it is the page before any
  // script runs.
  one: () => { throw new Error('the fresh form wrote a list in part'); },
  wantsAll: () => true,
  select: (id, position) => { at(id).selected = position; },
  show: (id, show) => { at(id).hidden = !show; },
  enable: (id, enable) => { at(id).disabled = !enable; },
  check: (id, check) => { at(id).checked = check === 1; },
  text: (id, text) => { at(id).text = text; },
  message: (text) => { throw new Error(`the fresh form spoke: ${text}`); },
  focusAndSelect: () => {},
};
const create = createRequire(import.meta.url)(resolve(modulePath));
const mevrolt = await create({ controls });
mevrolt._mv_start(0);
const ids = JSON.parse(mevrolt.UTF8ToString(mevrolt._mv_ids()));

const escape = (text) => text.replace(/[&<>"]/g, (c) => `&${{ '&': 'amp', '<': 'lt', '>': 'gt', '"': 'quot' }[c]};`);

// "kModelList" or "LegendText.2" (the header's names) to a number.
function number(name) {
  const [key, index] = name.split('.');
  const value = index === undefined ? ids[key] : ids[key]?.[Number(index)];
  if (!Number.isInteger(value)) throw new Error(`no control number for ${name}`);
  return value;
}

// The camera table: per column the ALL-row list, then cameras 1 to 16.
const COLUMNS = [
  { name: 'resolution', heading: 'Resolution' },
  { name: 'quality', heading: 'Quality' },
  { name: 'motion', heading: 'Motion' },
  { name: 'FPS', heading: 'FPS' },
  { name: 'audio', heading: 'Audio' },
];
const listCell = (id, label, heading) =>
  `<td data-heading="${heading}"><select data-id="${id}" aria-label="${label}" autocomplete="off"></select></td>`;

function rows() {
  const out = [`<tr class="all"><th scope="row">ALL</th>${
    COLUMNS.map((c, column) => listCell(ids.AllList[column], `ALL ${c.name}`, c.heading)).join('')}<td></td><td></td></tr>`];
  ids.CameraCheck.forEach((check, cam) => {
    const name = `CAM ${String(cam + 1).padStart(2, '0')}`;
    out.push(`<tr${at(check).hidden ? ' hidden' : ''}><th scope="row"><label><input type="checkbox" data-id="${check}" data-row>${name}</label></th>${
      COLUMNS.map((c, column) => listCell(ids.CameraList[column][cam], `${name} ${c.name}`, c.heading)).join('')
    }<td class="figure" data-heading="Data/Hour(MB)"><span data-id="${ids.HourText[cam]}"></span></td>` +
      `<td class="figure" data-heading="Data/Day(GB)"><span data-id="${ids.DayText[cam]}"></span></td></tr>`);
  });
  return out.join('\n');
}

// Puts a control's state into its element's markup.
function withState(tag, open, id) {
  if (!state.has(id)) return open;
  const s = state.get(id);
  let attributes = '';
  if (s.hidden) attributes += ' hidden';
  if (s.disabled && /^(select|input|button)$/.test(tag)) attributes += ' disabled';
  if (s.checked) attributes += ' checked';
  if (tag === 'input' && s.text !== null) attributes += ` value="${escape(s.text)}"`;
  let content = '';
  if (tag === 'select') {
    content = s.options.map((o, i) => `<option${i === s.selected ? ' selected' : ''}>${escape(o)}</option>`).join('');
  } else if (tag !== 'input' && s.text !== null) {
    content = escape(s.text);
  }
  return open.replace(/>$/, `${attributes}>`) + content;
}

let html = readFileSync(join(templates, 'index.html'), 'utf8')
  .replace(/data-control="([^"]+)"/g, (_, name) => `data-id="${number(name)}"`)
  .replace(/(<tbody id="rows">)<!--[^>]*-->/, (_, open) => `${open}\n${rows()}\n`)
  .replace(/<(select|input|span|button|fieldset)\b[^>]*\bdata-id="(\d+)"[^>]*>/g,
    (open, tag, id) => withState(tag, open, Number(id)));
if (html.includes('data-control')) throw new Error('a control name was left in index.html');
// The policy allows the scripts written into index.html by their hashes, and
// no other inline script, handler or style.
const inline = [...html.matchAll(/<script>([^]*?)<\/script>/g)]
  .map(([, text]) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`);
if (!html.includes('@INLINE-SCRIPTS@')) throw new Error('index.html has no Content-Security-Policy to complete');
html = html.replace('@INLINE-SCRIPTS@', inline.join(' '));
writeFileSync(join(site, 'index.html'), html);

writeFileSync(join(site, '..', 'control_ids.js'),
  `// Written at build time from form/control_ids.h (web/site.mjs): the\n// control numbers, for the page's tests.\nexport default ${JSON.stringify(ids)};\n`);

// Every file the page needs, and a cache name that changes with any of them:
// a new build is a new service worker, which takes over on the next visit.
const files = readdirSync(site).filter((f) => f !== 'sw.js' && !f.startsWith('.')).sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(site, f)));
const worker = readFileSync(join(templates, 'sw.js'), 'utf8')
  .replace("'@VERSION@'", JSON.stringify(hash.digest('hex').slice(0, 16)))
  .replace("['@FILES@']", JSON.stringify(['./', ...files]));
writeFileSync(join(site, 'sw.js'), worker);
