// The page's benchmark (not a test: nothing fails when a figure moves).
// Prints for each site folder the gzip size of the form's module
// (mevrolt.wasm + mevrolt.js), of all the code the page loads (the
// WebAssembly and every script, the service worker and the script in
// index.html included) and of the whole folder; the time from navigation to
// the first computed report (a share link opens computed) over 20 loads,
// taken in turns when several folders are given, so that all see the same
// machine, with the first contentful paint of each load; and, for the first
// folder, the time from a CALCULATE click to its texts in the page over 200
// clicks and the time the module takes to compute and hand over a
// 100-recorder quote: opened from a link, then 20 changes of a project
// field (every recorder taken from the previous quote) and 20 of the target
// (every recorder computed again). docs/performance.md has the figures.
// Usage: node web/bench.mjs [site folder ...]   (default build/web/site)
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { CHROMIUM, CHROMIUM_FLAGS } from './tests/flags.mjs';

const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web/site'];
const LOADS = 20;
const CLICKS = 200;
const QUOTES = 20;

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (value) => `${value.toFixed(value < 1 ? 3 : 1)} ms`;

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

const servers = await Promise.all(sites.map((site) => serve(site)));
const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
try {
  // Each load in a fresh context: nothing cached, as for a first visit.
  const loads = sites.map(() => []);
  const paints = sites.map(() => []);
  for (let i = 0; i < LOADS; i++) {
    for (const [s, { url }] of servers.entries()) {
      const context = await browser.newContext();
      const tab = await context.newPage();
      await tab.goto(`${url}#v1.e30`);
      await tab.waitForFunction(() => performance.getEntriesByName('mevrolt-link-report').length > 0);
      loads[s].push(await tab.evaluate(() => performance.getEntriesByName('mevrolt-link-report')[0].startTime));
      paints[s].push(await tab.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
      await context.close();
    }
  }
  for (const [s, site] of sites.entries()) {
    console.log(`${site}: navigation to first report: median ${ms(median(loads[s]))} of ${LOADS} loads ` +
      `(min ${ms(Math.min(...loads[s]))}, max ${ms(Math.max(...loads[s]))}; goal 300 ms); ` +
      `first contentful paint: median ${ms(median(paints[s]))}`);
  }

  const ids = (await import(pathToFileURL(join(sites[0], '..', 'control_ids.js')).href)).default;
  const url = servers[0].url;
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(url);
  await tab.waitForSelector('html[data-ready]', { state: 'attached' });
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

  // A site of 100 recorders, four kinds in turn; each change of a project
  // field computes the whole quote again.
  const kinds = [{}, { model: 1, channelMode: 1 }, { model: 2, channelMode: 0 },
    { channelMode: 1, cameras: [{ resolution: 1 }, { enabled: 0 }] }];
  const project = { format: 'mevrolt-quote/1', targetDays: 30,
    recorders: Array.from({ length: 100 }, (_, i) => ({ name: `Recorder ${i + 1}`,
      // No two alike (a quote computes alike recorders once): each its own custom disk.
      settings: { ...kinds[i % 4], hddSizeMode: 1, customSizeGb: 1000 + i } })) };
  const quoteContext = await browser.newContext();
  const quoteTab = await quoteContext.newPage();
  await quoteTab.goto(`${url}#v2.${Buffer.from(JSON.stringify(project)).toString('base64url')}`);
  await quoteTab.waitForSelector('html[data-ready]', { state: 'attached' });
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
  // The first entry is the project opened from the link (its recorders
  // computed when the link was read); then the site changes, where every
  // recorder's figures are found in the module's previous quote, then the
  // targets, where all are computed again.
  const quotes = await quoteTab.evaluate(() => performance.getEntriesByName('mevrolt-quote').map((e) => e.duration));
  const fields = quotes.slice(-2 * QUOTES, -QUOTES);
  const targets = quotes.slice(-QUOTES);
  console.log(`100-recorder quote in the module (mv_quote, JSON in and out; goal 10 ms): opened ${ms(quotes[0])}; ` +
    `after a project field changes median ${ms(median(fields))} of ${fields.length}; ` +
    `after the target changes (every recorder computed) median ${ms(median(targets))} of ${targets.length}`);
  await quoteContext.close();
} finally {
  await browser.close();
  for (const { server } of servers) {
    server.closeAllConnections();
    server.close();
  }
}
