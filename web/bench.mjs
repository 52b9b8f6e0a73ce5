// The page's benchmark (not a test: nothing fails when a figure moves).
// Prints for each site folder the gzip size of the form's module
// (mevrolt.wasm + mevrolt.js), of all the code the page loads (the
// WebAssembly and every script, the service worker and any script in
// index.html included) and of the whole folder. Then, in fresh contexts
// (nothing cached, as for a first visit), LOADS loads of each of these,
// taken in turns so that all see the same machine:
// - for every site: a link of format 1 (the first computed report), a
//   single-recorder project link and a 100-recorder project link (until
//   the figures show);
// - static copies of the first site's finished page, from the
//   single-recorder and from the 100-recorder link (the same markup with no
//   script: what a browser needs to show those figures at all), until the
//   end of the first frame (the page's figures are timed to the end of the
//   frame that shows them) and until the first contentful paint.
// For each site and each project link, the main thread's CPU time from a
// Chromium trace, from the module's creation (the mark 'mevrolt-module') to
// the end of the frame that shows the link's figures, with what it went to
// (script; style, layout and paint; the rest).
// For the first site it breaks the single-recorder link's load down
// (navigation timing, the files, the module, the form, the link's steps).
// And, for the first folder: the time from a CALCULATE click to its texts
// over 200 clicks, a change of the form in a 100-recorder project until its
// figures show, and the time the module takes to compute and hand over a
// 100-recorder quote: opened from a link, then 20 changes of a project
// field (every recorder taken from the previous quote) and 20 of the target
// (every recorder computed again); and Fit the target for one 16-camera
// recorder of four kinds (mv_fit), 20 times each. docs/performance.md has the
// figures.
// The page marks its steps only where its address's query holds "bench"
// (site/bench_marks.js): every address here does.
// Usage: node web/bench.mjs [site folder ...]   (default build/web/site)
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { deflateRawSync, gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { CHROMIUM, CHROMIUM_FLAGS } from './tests/flags.mjs';

const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web/site'];
const LOADS = Number(process.env.MEVROLT_BENCH_LOADS ?? 15);
const CLICKS = 200;
const QUOTES = 20;
const CHANGES = 20;
const FITS = 20;

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (value) => (Number.isFinite(value) ? `${value.toFixed(value < 1 ? 3 : 1)} ms` : '-');
const spread = (values) => `median ${ms(median(values))} (min ${ms(Math.min(...values))}, max ${ms(Math.max(...values))})`;

for (const site of sites) {
  const gzipped = (text) => gzipSync(text, { level: 9 }).length;
  const file = (name) => readFileSync(join(site, name));
  const files = readdirSync(site);
  const module = gzipped(file('mevrolt.wasm')) + gzipped(file('mevrolt.js'));
  const inline = [...file('index.html').toString().matchAll(/<script>([^]*?)<\/script>/g)].map((m) => m[1]).join('');
  const code = files.filter((f) => /\.(js|wasm)$/.test(f)).reduce((sum, f) => sum + gzipped(file(f)), 0) +
    (inline ? gzipped(inline) : 0);
  const whole = files.reduce((sum, f) => sum + gzipped(file(f)), 0);
  console.log(`${site}: module gzip ${kb(module)}; all code gzip ${kb(code)}; whole folder gzip ${kb(whole)}`);
}

// A project link as the page writes it: the quote document, deflate-raw, base64url.
const linkTo = (document) => `#v3.${deflateRawSync(Buffer.from(JSON.stringify(document))).toString('base64url')}`;
const single = linkTo({ format: 'mevrolt-quote/2', recorders: [{ name: 'Recorder 1', settings: { model: 1, channelMode: 1 } }] });
// A site of 100 recorders, four kinds in turn, no two alike (a quote
// computes alike recorders once): each its own custom disk.
const kinds = [{}, { model: 1, channelMode: 1 }, { model: 2, channelMode: 0 },
  { channelMode: 1, cameras: [{ resolution: 1 }, { enabled: 0 }] }];
const hundred = { format: 'mevrolt-quote/2', targetDays: 30,
  recorders: Array.from({ length: 100 }, (_, i) => ({ name: `Recorder ${i + 1}`,
    settings: { ...kinds[i % 4], hddSizeMode: 1, customSizeGb: 1000 + i } })) };
const hundredLink = linkTo(hundred);

// Until the page has started and shows what its address holds.
const ready = (tab) => tab.waitForSelector('html[data-ready]', { state: 'attached' });

// In every page: when the page says it is ready (its figures written), and
// the end of the frame after it (a task queued from the next animation
// frame runs once that frame is painted).
const watchReady = () => {
  const times = (self.benchTimes = {});
  // The end of the first frame after the markup is in: for the static copy,
  // the frame that shows its figures, measured as the page's own are.
  addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { times.framed = performance.now(); };
    channel.port2.postMessage(0);
  }));
  new MutationObserver((_, observer) => {
    if (!document.documentElement?.hasAttribute('data-ready')) return;
    observer.disconnect();
    times.ready = performance.now();
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { times.shown = performance.now(); };
      channel.port2.postMessage(0);
    });
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
};

// Where a load's time went, from the page's own entries (ms from navigation).
const loadTimes = () => {
  const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
  const file = (suffix) => performance.getEntriesByType('resource').find((e) => e.name.endsWith(suffix));
  const nav = performance.getEntriesByType('navigation')[0];
  const quote = performance.getEntriesByName('mevrolt-quote')[0];
  return {
    'HTML first byte': nav.responseStart,
    'HTML last byte': nav.responseEnd,
    'markup parsed (domInteractive)': nav.domInteractive,
    'first contentful paint': at('first-contentful-paint'),
    'page.js arrived': file('/page.js')?.responseEnd ?? NaN,
    'mevrolt.js arrived': file('/mevrolt.js')?.responseEnd ?? NaN,
    'mevrolt.wasm arrived': file('/mevrolt.wasm')?.responseEnd ?? NaN,
    'DOMContentLoaded end': nav.domContentLoadedEventEnd,
    'module created': at('mevrolt-module'),
    'form started': at('mevrolt-form'),
    'project bar built': at('mevrolt-bar-built'),
    'kept projects opened': at('mevrolt-store-opened'),
    'link awaited': at('mevrolt-link-awaited'),
    'link inflated': at('mevrolt-link-inflated'),
    'link read (mv_quote_read)': at('mevrolt-link-read'),
    'quote computed (mv_quote) from': quote?.startTime ?? NaN,
    'quote computed (mv_quote) to': quote ? quote.startTime + quote.duration : NaN,
    'module read': performance.getEntriesByName('mevrolt-read')[0]?.duration ?? NaN,
    'format 1 link computed': at('mevrolt-link-report'),
    'ready (figures written)': self.benchTimes.ready,
    'figures shown (frame after)': self.benchTimes.shown,
    'first frame after the markup': self.benchTimes.framed,
  };
};

// What a trace records: the main thread's tasks and what runs in them.
const TRACE_CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8.execute'];
const SCRIPT = new Set(['EvaluateScript', 'FunctionCall', 'RunMicrotasks', 'v8.compile', 'v8.compileModule',
  'v8.evaluateModule', 'TimerFire', 'EventDispatch', 'FireAnimationFrame', 'v8.run', 'V8.GCScavenger', 'MajorGC',
  'MinorGC', 'V8.GC_MC_BACKGROUND_MARKING', 'ParseHTML']);
const RENDERING = new Set(['UpdateLayoutTree', 'RecalculateStyles', 'Layout', 'PrePaint', 'Paint', 'Layerize',
  'UpdateLayer', 'UpdateLayerTree', 'CompositeLayers', 'Commit', 'HitTest', 'IntersectionObserverController::computeIntersections']);

// The main thread's CPU time (thread time, tdur) between the module's
// creation and the figures shown (times in ms from the page's navigation),
// and how much of it went to script and to rendering: the time of each
// outermost event of either kind. A task that runs across either end counts
// with the share of its CPU time that its wall time inside the window has
// (the module is created inside a task, which goes on to open the link).
function mainThreadCpu(trace, moduleAt, shownAt) {
  const events = trace.traceEvents ?? trace;
  const markEvent = events.find((e) => e.name === 'mevrolt-module' && e.cat?.includes('blink.user_timing'));
  if (!markEvent || !Number.isFinite(moduleAt) || !Number.isFinite(shownAt)) return { cpu: NaN };
  const { pid, tid } = markEvent;
  const origin = markEvent.ts - moduleAt * 1000;  // the trace's clock at the navigation
  const from = markEvent.ts;
  const to = origin + shownAt * 1000;
  const own = events.filter((e) => e.pid === pid && e.tid === tid && e.ph === 'X' && Number.isFinite(e.tdur))
    .sort((a, b) => a.ts - b.ts);
  const tasks = own.filter((e) => e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask');
  let cpu = 0;
  let script = 0;
  let rendering = 0;
  // The share of an event's CPU time inside the window.
  const inside = (e) => {
    const wall = Math.min(e.ts + e.dur, to) - Math.max(e.ts, from);
    return wall <= 0 ? 0 : e.tdur * (e.dur > 0 ? Math.min(1, wall / e.dur) : 1);
  };
  for (const task of tasks) {
    const end = task.ts + task.dur;
    if (end < from || task.ts > to) continue;
    cpu += inside(task);
    let coveredTo = task.ts;  // the outermost events only: nested ones are inside them
    for (const e of own) {
      if (e.ts < task.ts || e.ts >= end || e === task || e.ts < coveredTo) continue;
      if (SCRIPT.has(e.name)) script += inside(e);
      else if (RENDERING.has(e.name)) rendering += inside(e);
      else continue;
      coveredTo = e.ts + e.dur;
    }
  }
  return { cpu: cpu / 1000, 'cpu script': script / 1000, 'cpu style, layout and paint': rendering / 1000,
    'cpu other': (cpu - script - rendering) / 1000 };
}

// A copy of the finished page as plain markup: every control's state in its
// attributes, no script.
const finishedMarkup = () => {
  for (const option of document.querySelectorAll('option')) option.toggleAttribute('selected', option.selected);
  for (const input of document.querySelectorAll('input')) {
    if (input.type === 'radio' || input.type === 'checkbox') input.toggleAttribute('checked', input.checked);
    else input.setAttribute('value', input.value);
  }
  const copy = document.documentElement.cloneNode(true);
  for (const e of copy.querySelectorAll('script, link[rel="modulepreload"], link[rel="manifest"]')) e.remove();
  return `<!doctype html>\n${copy.outerHTML}`;
};

const servers = await Promise.all(sites.map((site) => serve(site)));
const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
const staticFolder = mkdtempSync(join(tmpdir(), 'mevrolt-static-'));
let staticServer = null;
try {
  // The static copies, from a load of each link.
  cpSync(sites[0], staticFolder, { recursive: true });
  for (const [name, link] of [['static.html', single], ['static-100.html', hundredLink]]) {
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.goto(`${servers[0].url}?bench${link}`);
    await ready(tab);
    writeFileSync(join(staticFolder, name), await tab.evaluate(finishedMarkup));
    await context.close();
  }
  staticServer = await serve(staticFolder);

  // One load in a fresh context: the page's timings once `done` holds;
  // with `traced`, the main thread's CPU time from the module's creation to
  // the figures shown (cpuTime), from a trace of the load.
  const load = async (address, done, traced = false) => {
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.addInitScript(watchReady);
    if (traced) await browser.startTracing(tab, { categories: TRACE_CATEGORIES });
    await tab.goto(address);
    await tab.waitForFunction(done);
    const times = await tab.evaluate(loadTimes);
    if (traced) {
      const trace = JSON.parse((await browser.stopTracing()).toString());
      const module = await tab.evaluate(() => performance.getEntriesByName('mevrolt-module')[0]?.startTime);
      Object.assign(times, mainThreadCpu(trace, module, times['figures shown (frame after)']));
    }
    await context.close();
    return times;
  };
  const shown = () => self.benchTimes.shown !== undefined;
  const painted = () => document.readyState === 'complete' &&
    performance.getEntriesByName('first-contentful-paint').length > 0 && self.benchTimes.framed !== undefined;
  const runs = sites.map(() => ({ v1: [], single: [], hundred: [] }));
  const statics = [];
  const statics100 = [];
  for (let i = 0; i < LOADS; i++) {
    for (const [s, { url }] of servers.entries()) {
      runs[s].v1.push(await load(`${url}?bench#v1.e30`, () => performance.getEntriesByName('mevrolt-link-report').length > 0));
      runs[s].single.push(await load(`${url}?bench${single}`, shown, true));
      runs[s].hundred.push(await load(`${url}?bench${hundredLink}`, shown, true));
    }
    statics.push(await load(`${staticServer.url}static.html`, painted));
    statics100.push(await load(`${staticServer.url}static-100.html`, painted));
  }
  const column = (records, key) => records.map((r) => r[key]);
  for (const [s, site] of sites.entries()) {
    const { v1, single: one, hundred: many } = runs[s];
    console.log(`${site}, ${LOADS} loads each:`);
    console.log(`  link of format 1 (#v1.e30), navigation to first report: ` +
      `${spread(column(v1, 'format 1 link computed'))}; first contentful paint ${ms(median(column(v1, 'first contentful paint')))}`);
    console.log(`  single-recorder project link, navigation to figures shown: ${spread(column(one, 'figures shown (frame after)'))}; ` +
      `first contentful paint ${ms(median(column(one, 'first contentful paint')))}`);
    console.log(`  100-recorder project link, navigation to figures shown: ${spread(column(many, 'figures shown (frame after)'))}`);
  }
  console.log(`static copy of the finished page (no script), navigation to the end of its first frame (as "figures shown" above): ` +
    spread(column(statics, 'first frame after the markup')));
  console.log(`static copy of the finished page (no script), first contentful paint: ${spread(column(statics, 'first contentful paint'))}; ` +
    `load event done at ${ms(median(statics.map((r) => r['DOMContentLoaded end'])))} (DOMContentLoaded)`);
  console.log(`static copy of the finished 100-recorder page (no script), navigation to the end of its first frame: ` +
    `${spread(column(statics100, 'first frame after the markup'))}; first contentful paint ` +
    `${ms(median(column(statics100, 'first contentful paint')))}`);
  // The main thread's CPU time after the module's creation, from the traces.
  for (const [s, site] of sites.entries()) {
    for (const [label, records] of [['single-recorder link', runs[s].single], ['100-recorder link', runs[s].hundred]]) {
      const of = (key) => ms(median(column(records, key)));
      console.log(`${site}, ${label}: main-thread CPU from the module's creation to the figures shown: ` +
        `${spread(column(records, 'cpu'))}; of it script ${of('cpu script')}, style, layout and paint ` +
        `${of('cpu style, layout and paint')}, the rest ${of('cpu other')}; module work (mv_quote_read) ` +
        `${of('module read')}`);
    }
  }
  // Each site's medians against the static copies' of the same run.
  const staticFrame = median(column(statics, 'first frame after the markup'));
  const staticFrame100 = median(column(statics100, 'first frame after the markup'));
  for (const [s, site] of sites.entries()) {
    const times = (key) => median(column(runs[s][key], 'figures shown (frame after)'));
    console.log(`${site}: single-recorder link at ${(times('single') / staticFrame).toFixed(2)} × its static copy's frame; ` +
      `100-recorder link at ${(times('hundred') / staticFrame100).toFixed(2)} × its static copy's frame`);
  }
  for (const [label, records] of [['single-recorder link', runs[0].single], ['100-recorder link', runs[0].hundred]]) {
    console.log(`${sites[0]}, ${label}: where the time goes (medians, ms from navigation):`);
    // (The frame after DOMContentLoaded is the static copy's figure; in the page it is none.)
    const keys = Object.keys(records[0]).filter((key) => key !== 'first frame after the markup' &&
      !key.startsWith('cpu') && key !== 'module read' &&
      Number.isFinite(median(column(records, key))))
      .sort((a, b) => median(column(records, a)) - median(column(records, b)));
    for (const key of keys) console.log(`  ${key.padEnd(34)} ${ms(median(column(records, key)))}`);
  }

  const ids = (await import(pathToFileURL(join(sites[0], '..', 'control_ids.js')).href)).default;
  const url = servers[0].url;
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(`${url}?bench`);
  await ready(tab);
  const clicks = await tab.evaluate(([count, ids]) => {
    const button = document.querySelector(`[data-id="${ids.kCalculate}"]`);
    const camera = document.querySelector(`[data-id="${ids.CameraCheck[0]}"]`);  // CAM 01 on and off in turn
    const total = document.querySelector(`[data-id="${ids.kTotalHourText}"]`);
    const times = [];
    for (let i = 0; i < count; i++) {
      camera.click();
      const before = total.textContent;
      const start = performance.now();
      button.click();
      times.push(performance.now() - start);
      if (total.textContent === before) throw new Error('the click changed no figure');
    }
    return times;
  }, [CLICKS, ids]);
  console.log(`CALCULATE click to texts: median ${ms(median(clicks))} of ${CLICKS} clicks ` +
    `(max ${ms(Math.max(...clicks))}; goal 5 ms)`);
  await context.close();

  const quoteContext = await browser.newContext();
  const quoteTab = await quoteContext.newPage();
  await quoteTab.goto(`${url}?bench${hundredLink}`);
  await ready(quoteTab);
  console.log(`100-recorder project: ${await quoteTab.locator('#project tbody td.refused').count()} recorders refused`);

  // A change of the form (the picked recorder's frame rate on every camera)
  // until the bar shows its figures: the handler's work, and the end of the
  // frame that paints it.
  const changes = await quoteTab.evaluate(async ([count, list]) => {
    const select = document.querySelector(`[data-id="${list}"]`);
    select.focus();  // a list is whole once it has the focus
    // The bar's rows are written anew on each change.
    const figure = () => document.querySelector('#project tbody tr td:nth-child(4)').textContent;
    const frame = () => new Promise((done) => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = done;
      channel.port2.postMessage(0);
    }));
    const handled = [];
    const painted = [];
    for (let i = 0; i < count; i++) {
      await frame();
      const before = figure();
      const start = performance.now();
      select.selectedIndex = (select.selectedIndex + 1) % 2;
      select.dispatchEvent(new Event('change', { bubbles: true }));
      handled.push(performance.now() - start);
      await frame();
      painted.push(performance.now() - start);
      if (figure() === before) throw new Error('the change showed no new figure');
    }
    return { handled, painted };
  }, [CHANGES, ids.AllList[3]]);
  // Of the handler: the picked recorder's advice, computed anew after each change.
  const fitsInChanges = (await quoteTab.evaluate(() => performance.getEntriesByName('mevrolt-fit').map((e) => e.duration)))
    .slice(-CHANGES);
  console.log(`100-recorder project, a change of the form until the bar shows its figures: ` +
    `handler ${spread(changes.handled)}; to the end of the painted frame ${spread(changes.painted)} (${CHANGES} changes); ` +
    `of the handler, Fit the target for the picked recorder (mv_fit) median ${ms(median(fitsInChanges))}`);

  const siteField = quoteTab.locator('#project').getByLabel('Site', { exact: true });
  for (let i = 0; i < QUOTES; i++) {
    await siteField.fill(`Site ${i}`);
    await siteField.dispatchEvent('change');
  }
  // A new target changes every recorder's: all 100 are computed again.
  const targetField = quoteTab.locator('#project').getByLabel('Target (days)', { exact: true });
  for (let i = 0; i < QUOTES; i++) {
    await targetField.fill(String(31 + i));
    await targetField.dispatchEvent('change');
  }
  // The link's reading (its document read, every recorder computed, the
  // quote handed over); then the form's changes, the site changes, where
  // every recorder's figures are found in the module's previous quote, then
  // the targets, where all are computed again.
  const opened = await quoteTab.evaluate(() => performance.getEntriesByName('mevrolt-read')[0]?.duration);
  const quotes = await quoteTab.evaluate(() => performance.getEntriesByName('mevrolt-quote').map((e) => e.duration));
  const fields = quotes.slice(-2 * QUOTES, -QUOTES);
  const targets = quotes.slice(-QUOTES);
  console.log(`100-recorder quote in the module (JSON in and out; goal 10 ms): opened (mv_quote_read) ${ms(opened)}; ` +
    `after a project field changes median ${ms(median(fields))} of ${fields.length}; ` +
    `after the target changes (every recorder computed) median ${ms(median(targets))} of ${targets.length}`);
  await quoteContext.close();

  // Fit the target for one recorder of 16 cameras (mv_fit: the search, every
  // option applied to a form, the JSON out), after each of FITS changes of
  // the project's target, which leave the recorder's advice to compute anew:
  // the kinds of BM_FitTarget16 in bench/quote_bench.cpp.
  const fitKinds = [
    ['fresh form, 30 days (3 options)', {}, 30],
    ['cameras set apart, 21 days at 20 hours, 2 bays (6 options)', { allFrameRate: 1, cameras: [{ resolution: 2, frameRate: 0 },
      { frameRate: 0 }, { resolution: 1, quality: 3 }, {}, { enabled: 0 }, { frameRate: 3 }], hddPreset: 1 }, 21,
    { hoursPerDay: 20, bays: 2 }],
    ['Ilsen D1, 400 days (two changes together: every pair tried)', { model: 1, allResolution: 2 }, 400],
    ['Ilsen D1, 3650 days (nothing meets)', { model: 1, allResolution: 2 }, 3650],
  ];
  for (const [label, settings, target, more = {}] of fitKinds) {
    const fitContext = await browser.newContext();
    const fitTab = await fitContext.newPage();
    await fitTab.goto(`${url}?bench` + linkTo({ format: 'mevrolt-quote/2', targetDays: target,
      recorders: [{ name: 'Recorder 1', settings, ...more }] }));
    await ready(fitTab);
    const field = fitTab.locator('#project').getByLabel('Target (days)', { exact: true });
    for (let i = 0; i < FITS; i++) {
      await field.fill(String(target - ((i + 1) % 2)));
      await field.dispatchEvent('change');
    }
    const fits = (await fitTab.evaluate(() => performance.getEntriesByName('mevrolt-fit').map((e) => e.duration)))
      .slice(-FITS);
    console.log(`Fit the target, one 16-camera recorder (mv_fit; goal 5 ms), ${label}: ${spread(fits)} of ${fits.length}`);
    await fitContext.close();
  }
} finally {
  await browser.close();
  for (const { server } of [...servers, ...(staticServer ? [staticServer] : [])]) {
    server.closeAllConnections();
    server.close();
  }
  rmSync(staticFolder, { recursive: true, force: true });
}
