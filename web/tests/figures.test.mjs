// Figures beside the settings they came from: out of date is marked at once,
// what leaves the page calculates first, a screen reader hears one summary
// per calculation, and no input can break the page. The first paint is the
// fresh form, built into the markup by the same module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { calc, calculate, choose, dismissDialog, env, openPage, projectIn, projectOfUrl, ready, settledUrl, totals } from './harness.mjs';

const WORKED_EXAMPLE = ['9,872.58', '231.39', '1 TB', '106.21 Hour', '4.43 Day'];
const staleNote = (page) => page.getByText('These figures are out of date: CALCULATE updates them.');
const combo = (page, name) => page.getByRole('combobox', { name, exact: true });

// What every control's element holds, for comparing two pages.
const elementStates = (page) => page.locator('[data-id]').evaluateAll((elements) => elements.map((e) => ({
  id: e.dataset.id,
  hidden: e.hidden || Boolean(e.closest('tr')?.hidden),
  disabled: e.disabled ?? null,
  checked: e.checked ?? null,
  value: e.tagName === 'INPUT' ? e.value : null,
  options: e.tagName === 'SELECT' ? [...e.options].map((o) => o.text) : null,
  selected: e.tagName === 'SELECT' ? e.selectedIndex : null,
  text: e.tagName === 'SPAN' ? e.textContent : null,
})));

test('the first paint is the fresh form as the module starts it', async () => {
  // Without scripts: the markup as served.
  const context = await env.browser.newContext({ javaScriptEnabled: false });
  const still = await context.newPage();
  await still.goto(env.url);
  assert.equal(await still.locator('#rows tr:not([hidden])').count(), 17);
  const built = await elementStates(still);
  await context.close();

  const page = await openPage();
  assert.deepEqual(built, await elementStates(page));
  await page.context().close();
});

test('a change made before the module has started is not left showing a state the form does not hold', async () => {
  const context = await env.browser.newContext();
  const page = await context.newPage();
  let release;
  const held = new Promise((done) => { release = done; });
  await page.route('**/mevrolt.js', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(env.url, { waitUntil: 'commit' });
  await choose(page, 'ALL FPS', '1');  // the markup is there; its script is not
  release();
  await ready(page);
  // The form started fresh, so the list shows its fresh choice again.
  assert.equal(await combo(page, 'ALL FPS').evaluate((e) => e.selectedOptions[0].text), '30');
  await calculate(page);
  assert.deepEqual(await totals(page), WORKED_EXAMPLE);
  await context.close();
});

test('every kind of change marks the figures out of date until CALCULATE', async () => {
  const changes = [
    ['a camera list', (page) => choose(page, 'ALL FPS', '1')],
    ['a camera check', (page) => page.getByRole('checkbox', { name: 'CAM 02' }).uncheck()],
    ['the channel count', (page) => page.getByRole('radio', { name: '8CH' }).check()],

    ['the disk list', (page) => choose(page, 'HDD size preset', '2 TB')],
    ['the custom size', async (page) => {
      await page.getByRole('radio', { name: 'Custom HDD size' }).check();
      await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).fill('750');
    }],
  ];
  const page = await openPage();
  for (const [what, change] of changes) {
    await calculate(page);
    assert.equal(await staleNote(page).isVisible(), false, what);
    const figures = await totals(page);
    await change(page);
    assert.equal(await staleNote(page).isVisible(), true, what);
    assert.equal(await page.locator('main.stale').count(), 1, what);
    assert.deepEqual(await totals(page), figures, `${what}: figures come from CALCULATE only`);
  }
  // A model brings its own rows, and the form itself clears the figures:
  // there is nothing left to mark.
  await calculate(page);
  await choose(page, 'Model', 'SD(D1/480): Ilsen');
  assert.deepEqual(await totals(page), ['', '', '', '', '']);
  assert.equal(await staleNote(page).isVisible(), false);
  await page.context().close();
});

test('copy report, copy link and print calculate first, and stop where the form refuses', async () => {
  const page = await openPage('', { context: { permissions: ['clipboard-read', 'clipboard-write'] } });
  await page.evaluate(() => { window.print = () => { window.printedTotal = document.querySelector('.report dd').textContent; }; });
  await calculate(page);
  await choose(page, 'ALL FPS', '1');

  await page.getByRole('button', { name: 'Copy recorder report' }).click();
  await page.locator('#status', { hasText: 'Report copied.' }).waitFor();
  const cli = spawnSync(calc, ['--fps', '1'], { encoding: 'utf8' });
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), cli.stdout);
  assert.equal(await staleNote(page).isVisible(), false);

  await choose(page, 'ALL FPS', '30');
  await page.getByRole('button', { name: 'Print recorder', exact: true }).click();
  assert.equal(await page.evaluate(() => window.printedTotal), WORKED_EXAMPLE[0]);

  await choose(page, 'ALL FPS', '15');
  await page.getByRole('button', { name: 'Copy link' }).click();
  await page.locator('#status', { hasText: 'Link copied.' }).waitFor();
  const reopened = await openPage(new URL(await page.evaluate(() => navigator.clipboard.readText())).hash);
  assert.deepEqual(await totals(reopened), await totals(page), 'the link opens the figures on the screen');
  await reopened.context().close();

  // Beyond the model: the form's own message, and nothing copied or printed.
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await choose(page, 'ALL FPS', '30');
  await choose(page, 'CAM 03 resolution', 'Half D1');
  await page.getByRole('button', { name: 'Copy recorder report' }).click();
  assert.match(await dismissDialog(page), /^It exceeded the maximum recording performance/);
  await page.evaluate(() => { window.printedTotal = 'never'; });
  await page.getByRole('button', { name: 'Print recorder', exact: true }).click();
  await dismissDialog(page);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'before');
  assert.equal(await page.evaluate(() => window.printedTotal), 'never');
  await page.context().close();
});

test('one polite announcement per CALCULATE, the same result too; figures are no live regions', async () => {
  const page = await openPage();
  await page.evaluate(() => {
    window.heard = [];
    new MutationObserver(() => window.heard.push(document.querySelector('#announce').textContent))
      .observe(document.querySelector('#announce'), { childList: true, subtree: true, characterData: true });
  });
  await calculate(page);
  await page.getByRole('button', { name: 'CALCULATE' }).press('Control+Enter');
  await page.waitForFunction(() => window.heard.length >= 2);
  const summary = 'Total Data/Hour(MB) : 9,872.58; Total Data/Day(GB) : 231.39; HDD Size : 1 TB; ' +
    'HDD Full record time(Hour) : 106.21 Hour; HDD Full record time(Day) : 4.43 Day';
  assert.deepEqual(await page.evaluate(() => window.heard), [summary, summary]);

  const live = await page.locator('[aria-live], [role="status"], [role="alert"], output').evaluateAll(
    (elements) => elements.map((e) => e.id));
  assert.deepEqual(live.sort(), ['announce', 'project-announce', 'status']);
  assert.equal(await page.locator('#announce').getAttribute('aria-live'), 'polite');
  await page.context().close();
});

test('Ctrl+Enter is CALCULATE, and the button says so', async () => {
  const page = await openPage();
  const button = page.getByRole('button', { name: 'CALCULATE' });
  assert.equal(await button.getAttribute('aria-keyshortcuts'), 'Control+Enter');
  assert.equal(await button.evaluate((e) => document.getElementById(e.getAttribute('aria-describedby')).textContent),
    'Ctrl+Enter');
  await combo(page, 'CAM 05 quality').focus();
  await page.keyboard.press('Control+Enter');
  assert.deepEqual(await totals(page), WORKED_EXAMPLE);
  await page.context().close();
});

test('a 2-million-character paste or input leaves a working page', async () => {
  const huge = '7'.repeat(2_000_000);
  const page = await openPage('', { context: { permissions: ['clipboard-read', 'clipboard-write'] } });
  await page.getByRole('radio', { name: 'Custom HDD size' }).check();
  const field = page.getByRole('textbox', { name: 'Custom HDD size in GB' });
  await page.evaluate((text) => navigator.clipboard.writeText(text), huge);
  await field.selectText();
  await page.keyboard.press('Control+V');
  assert.equal(await field.inputValue(), huge.slice(0, 64));
  // A script (or an extension) can put any length there: the module refuses
  // it and the field goes back to what the form holds.
  await field.evaluate((e, text) => {
    e.value = text;
    e.dispatchEvent(new Event('input', { bubbles: true }));
  }, huge);
  assert.equal(await field.inputValue(), huge.slice(0, 64));
  assert.ok(page.url().length < 400, 'the address holds the bounded text');

  await field.fill('750');
  await calculate(page);
  const cli = JSON.parse(spawnSync(calc, ['--json'], { input: '{"hddSizeMode":1,"customSizeGb":"750"}', encoding: 'utf8' }).stdout);
  assert.deepEqual(await totals(page), ['totalHourText', 'totalDayText', 'hddSizeText', 'fullRecordHoursText',
    'fullRecordDaysText'].map((key) => cli.texts[key]));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the printed footer names the date and the link, both from the module and the address', async () => {
  // A time zone 14 hours ahead of UTC: for most of the day its date is not UTC's.
  const timeZone = 'Pacific/Kiritimati';
  const page = await openPage('', { context: { timezoneId: timeZone } });
  await settledUrl(page);
  const today = () => new Intl.DateTimeFormat('en-CA', { timeZone }).format(new Date());
  const before = today();
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  assert.ok([before, today()].includes(await page.locator('#print-date').textContent()));
  // The recorder printed alone, as a project of one: short enough for one page.
  const printed = projectOfUrl(await page.locator('#print-link').textContent());
  assert.deepEqual(printed.recorders, (await projectIn(page)).recorders);
  assert.deepEqual(await totals(page), WORKED_EXAMPLE, 'the browser\'s own print calculates first');
  await page.context().close();
});
