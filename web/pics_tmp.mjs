import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { CHROMIUM, CHROMIUM_FLAGS } from './tests/flags.mjs';
const { server, url } = await serve('../build/web/site');
const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
const names = ['Gate house', 'Warehouse A', 'Loading bay', 'Office', 'Car park', 'Workshop'];
const doc = (n) => ({ format: 'mevrolt-quote/1', customer: 'Harbour Storage Ltd', site: 'North quay', preparedBy: 'J. Doe, Quayside Security',
  date: '2026-12-15', notes: 'Disks to be fitted at installation.\nPrices on the separate offer.', targetDays: 30,
  recorders: Array.from({ length: n }, (_, i) => ({ name: n > 6 ? `Recorder room ${i + 1}` : names[i],
    settings: [{}, { model: 1, channelMode: 1 }, { model: 2, channelMode: 0, allFrameRate: 1 }, { channelMode: 1, allFrameRate: 2 }][i % 4],
    ...(i === 1 ? { targetDays: 14, hoursPerDay: 12 } : {}) })) });
for (const n of [1, 5, 20]) {
  const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
  await page.goto(`${url}#v2.${Buffer.from(JSON.stringify(doc(n))).toString('base64url')}`);
  await page.waitForSelector('html[data-ready]', { state: 'attached' });
  if (n === 5) await page.locator('#project').screenshot({ path: '/tmp/wprof/bar5.png' });
  await page.evaluate(() => { window.print = () => {}; });
  await page.getByRole('button', { name: 'Print quote' }).click();
  await page.pdf({ path: `/tmp/wprof/quote-${n}.pdf`, format: 'A4' });
  await page.close();
}
await browser.close(); server.closeAllConnections(); server.close();
