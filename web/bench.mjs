// The page's benchmark (not a test: nothing fails when a figure moves).
// Prints the gzip size of the form's module (mevrolt.wasm + mevrolt.js) and
// of the whole page, the time from navigation to the first computed report
// (a share link opens computed) over 20 loads, and the time from a CALCULATE
// click to its texts in the page over 200 clicks, and the time the module
// takes to compute and hand over a 100-recorder quote (the project bar's
// call, JSON in and out) over 20 changes. docs/performance.md has
// the figures. Usage: node web/bench.mjs [site folder]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { CHROMIUM, CHROMIUM_FLAGS } from './tests/flags.mjs';

const site = process.argv[2] ?? 'build/web/site';
const LOADS = 20;
const CLICKS = 200;
const QUOTES = 20;

const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (value) => `${value.toFixed(value < 1 ? 3 : 1)} ms`;

const module = ['mevrolt.wasm', 'mevrolt.js'].map(gzipped);
const page = readdirSync(site).reduce((sum, file) => sum + gzipped(file), 0);
console.log(`module gzip: ${kb(module[0])} wasm + ${kb(module[1])} js = ${kb(module[0] + module[1])} (goal 60 KB)`);
console.log(`whole page gzip (every file of ${site}): ${kb(page)}`);

const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
try {
  // Each load in a fresh context: nothing cached, as for a first visit.
  const loads = [];
  for (let i = 0; i < LOADS; i++) {
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.goto(`${url}#v1.e30`);
    await tab.waitForFunction(() => performance.getEntriesByName('mevrolt-link-report').length > 0);
    loads.push(await tab.evaluate(() => performance.getEntriesByName('mevrolt-link-report')[0].startTime));
    await context.close();
  }
  console.log(`navigation to first report: median ${ms(median(loads))} of ${LOADS} loads ` +
    `(min ${ms(Math.min(...loads))}, max ${ms(Math.max(...loads))}; goal 300 ms)`);

  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(url);
  await tab.waitForSelector('html[data-ready]', { state: 'attached' });
  const clicks = await tab.evaluate((count) => {
    const button = document.querySelector('[data-id="1112"]');
    const camera = document.querySelector('[data-id="1007"]');  // CAM 01 on and off in turn
    const total = document.querySelector('[data-id="1145"]');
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
  }, CLICKS);
  console.log(`CALCULATE click to texts: median ${ms(median(clicks))} of ${CLICKS} clicks ` +
    `(max ${ms(Math.max(...clicks))}; goal 5 ms)`);
  await context.close();

  // A site of 100 recorders, four kinds in turn; each change of a project
  // field computes the whole quote again.
  const kinds = [{}, { model: 1, channelMode: 1 }, { model: 2, channelMode: 0 },
    { channelMode: 1, cameras: [{ resolution: 1 }, { enabled: 0 }] }];
  const project = { format: 'mevrolt-quote/1', targetDays: 30,
    recorders: Array.from({ length: 100 }, (_, i) => ({ name: `Recorder ${i + 1}`, settings: kinds[i % 4] })) };
  const quoteContext = await browser.newContext();
  const quoteTab = await quoteContext.newPage();
  await quoteTab.goto(`${url}#v2.${Buffer.from(JSON.stringify(project)).toString('base64url')}`);
  await quoteTab.waitForSelector('html[data-ready]', { state: 'attached' });
  const site = quoteTab.locator('#project').getByLabel('Site', { exact: true });
  for (let i = 0; i < QUOTES; i++) {
    await site.fill(`Site ${i}`);
    await site.dispatchEvent('change');
  }
  // The first entry is the project opened from the link, all 100 recorders
  // computed; after it each change finds every recorder's figures in the
  // module's previous quote.
  const quotes = await quoteTab.evaluate(() => performance.getEntriesByName('mevrolt-quote').map((e) => e.duration));
  const changes = quotes.slice(-QUOTES);
  console.log(`100-recorder quote in the module (mv_quote, JSON in and out): opened ${ms(quotes[0])} (goal 10 ms); ` +
    `after a project field changes median ${ms(median(changes))} of ${changes.length}`);
  await quoteContext.close();
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
}
