// The page's Content-Security-Policy: links, files and names come from other
// people, so the page fetches and runs its own files only. Markup in a
// project loads nothing from elsewhere, even where it would reach the page as
// markup, and the page's own use (open, calculate, print, save, copy, the
// service worker, a reload offline) breaks no rule of the policy.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { calculate, dismissDialog, env, linkTo, loadAt, openPage, projectIn, ready, settledUrl, status, totals } from './harness.mjs';

const OUTSIDE = 'http://example.invalid';
const HOSTILE = [
  `<img src="${OUTSIDE}/x.png" onerror="window.injected=1">`,
  `<script src="${OUTSIDE}/x.js"></script>`,
  `<link rel="stylesheet" href="${OUTSIDE}/x.css"><iframe src="${OUTSIDE}/x.html"></iframe>`,
  '<img src=x onerror="window.injected=1"><svg onload="window.injected=1"></svg>',
];

// Before any script of the page: every violation the page reports goes to
// the console, where the test collects it with the browser's own messages.
function reportViolations() {
  document.addEventListener('securitypolicyviolation', (event) =>
    console.error(`policy violation: ${event.effectiveDirective} ${event.blockedURI}`));
}

const watchedPage = (fragment, context = {}) => openPage(fragment, { context, init: reportViolations });

test('markup in a project loads and runs nothing from elsewhere, even when it reaches the page as markup', async () => {
  const project = { format: 'mevrolt-quote/2', customer: HOSTILE[0], site: HOSTILE[1], notes: HOSTILE.join('\n'),
    targetDays: 30, recorders: HOSTILE.map((name) => ({ name, settings: {} })) };
  const page = await watchedPage(linkTo(project));
  const origin = new URL(env.url).origin;
  await page.evaluate(() => { window.print = () => {}; });
  await page.getByRole('button', { name: 'Print quote' }).click();
  await calculate(page);
  await page.getByRole('radio', { name: HOSTILE[2], exact: true }).check();
  assert.deepEqual((await projectIn(page)).recorders.map((r) => r.name), HOSTILE);
  const ownOrigin = (request) => request.url().startsWith(`${origin}/`) || request.url().startsWith('blob:');
  assert.deepEqual(page.requests.filter((r) => !ownOrigin(r)).map((r) => r.url()), [], 'the page asks for nothing outside');

  // The policy itself: the same texts put into the page as markup (which the
  // page never does), and a script element with an outside address.
  const violations = await page.evaluate(async (texts) => {
    const seen = [];
    document.addEventListener('securitypolicyviolation', (e) => seen.push(`${e.effectiveDirective} ${e.blockedURI}`));
    for (const text of texts) document.body.insertAdjacentHTML('beforeend', text);
    document.head.append(Object.assign(document.createElement('script'), { src: 'http://example.invalid/y.js' }));
    await new Promise((done) => setTimeout(done, 500));
    return seen.sort();
  }, HOSTILE);
  for (const expected of ['img-src http://example.invalid/x.png', 'script-src-elem http://example.invalid/y.js',
    'style-src-elem http://example.invalid/x.css', 'frame-src http://example.invalid', 'script-src-attr inline']) {
    assert.ok(violations.includes(expected), `${expected} in ${JSON.stringify(violations)}`);
  }
  // ... and as the page reports them to the console, where the next test looks.
  assert.ok(page.console.some((m) => m === 'policy violation: img-src http://example.invalid/x.png'), page.console.join('\n'));
  assert.equal(await page.evaluate(() => window.injected), undefined);
  // The browser notes the requests the policy stops before they leave it.
  const outside = page.requests.filter((r) => !ownOrigin(r)).map((r) => `${r.url()} ${r.failure()?.errorText}`).sort();
  assert.deepEqual(outside, ['x.css', 'x.png', 'y.js'].map((file) => `${OUTSIDE}/${file} csp`));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the page keeps its policy in all its own work: open, calculate, copy, print, save, the worker, offline', async () => {
  const page = await watchedPage('', { acceptDownloads: true, permissions: ['clipboard-read', 'clipboard-write'] });
  await page.evaluate(() => { window.print = () => {}; });
  // A first visit stores the page's files: the worker under the policy.
  await page.evaluate(() => navigator.serviceWorker.ready);

  await page.getByRole('radio', { name: '8CH' }).check();
  await calculate(page);
  await page.getByRole('button', { name: 'Copy recorder report' }).click();
  await page.locator('#status', { hasText: 'Report copied.' }).waitFor();
  await page.getByRole('button', { name: 'Copy link' }).click();
  await page.locator('#status', { hasText: 'Link copied.' }).waitFor();
  await page.getByRole('button', { name: 'Add recorder' }).click();
  await page.getByRole('button', { name: 'Copy quote' }).click();
  await page.locator('#status', { hasText: 'Quote copied.' }).waitFor();
  await page.getByRole('button', { name: 'About' }).click();
  await dismissDialog(page);  // a form of method "dialog" under form-action 'none'

  // Print, and the printed quote as the browser lays it out for paper.
  await page.getByRole('button', { name: 'Print recorder', exact: true }).click();
  await page.getByRole('button', { name: 'Print quote' }).click();
  await page.emulateMedia({ media: 'print' });
  await page.pdf({ format: 'A4' });
  await page.emulateMedia({ media: 'screen' });

  // Save (a download from a blob: address), then Open that file.
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Save' }).click()]);
  const file = join(mkdtempSync(join(tmpdir(), 'mevrolt-policy-')), 'saved.json');
  await download.saveAs(file);
  const project = await projectIn(page);
  writeFileSync(file, JSON.stringify({ ...project, customer: 'Opened again' }));
  await page.locator('#project input[type="file"]').setInputFiles(file);
  await page.locator('#status', { hasText: 'Opened saved.json.' }).waitFor();

  // Offline: the worker's files, a reload and a link.
  const link = await settledUrl(page);
  await page.context().setOffline(true);
  await page.reload();
  await ready(page);
  assert.equal(await page.locator('#project').getByLabel('Customer', { exact: true }).inputValue(), 'Opened again');
  await loadAt(page, `#v1.${Buffer.from('{"hddSizeMode":1,"customSizeGb":"2048"}').toString('base64url')}`);
  assert.equal((await totals(page))[2], '2048 GB');
  assert.equal(await status(page), '');
  assert.ok(link.includes('#v3.'));

  // Offline, the browser may say that its own check for a newer worker found
  // no network; that is the offline state the test asked for, not the page's.
  assert.deepEqual(page.console.filter((line) => !line.includes('net::ERR_INTERNET_DISCONNECTED')), []);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
