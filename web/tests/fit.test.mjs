// Fit the target on the page: the panel beside the project bar lists what
// mevrolt-calc --quote advises for the recorder being edited; Apply puts an
// option into the project, the figures become those it lists, and Undo
// brings back the figures there were.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import axe from 'axe-core';
import { calc, linkTo, openPage, projectIn, totals } from './harness.mjs';

const run = (args, input) => {
  const r = spawnSync(calc, args, { input: JSON.stringify(input), encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return JSON.parse(r.stdout);
};
const calcQuote = (document) => run(['--quote', '-', '--format', 'json'], document);
const calcJson = (settings) => run(['--json'], settings);

// Eight cameras set apart on a 2 TB preset, 20 hours a day: a disk, the time
// and picture options on every camera and on the costliest ones.
const site = {
  format: 'mevrolt-quote/2',
  targetDays: 21,
  recorders: [
    { name: 'Gate', settings: { channelMode: 1, cameras: [{ resolution: 2 }, {}, {}, {}, {}, { frameRate: 3 }], hddPreset: 1 },
      hoursPerDay: 20 },
    { name: 'Yard', settings: { channelMode: 0 }, targetDays: 7 },
  ],
};

const panel = (page) => page.locator('.quote-fit');
const panelOptions = (page) => panel(page).locator('li').evaluateAll((items) =>
  items.map((li) => [li.querySelector('.quote-fit-change').textContent, li.querySelector('.quote-fit-figures').textContent]));
const daysOnChosenDisk = (page, row) => page.locator('#project tbody tr').nth(row).locator('td').nth(3).textContent();
const undo = (page) => page.locator('#project .quote-actions').getByRole('button', { name: 'Undo', exact: true }).click();

test('Apply an option: the bar and the form show the figures it lists; Undo restores them', async () => {
  const page = await openPage(linkTo(site));
  const quote = calcQuote(site);
  const fit = quote.recorders[0].fit;
  assert.ok(fit.options.length >= 5);

  // The panel lists mevrolt-calc's options for the recorder being edited, in its words.
  assert.match(await panel(page).locator('.quote-fit-summary').textContent(), /^To meet the target of 21 days/);
  const listed = await panelOptions(page);
  assert.deepEqual(listed.map(([change]) => change), fit.options.map((o) => o.change));
  listed.forEach(([, figures], i) => assert.ok(figures.startsWith(fit.options[i].daysText), figures));
  const before = await totals(page);
  const daysBefore = await daysOnChosenDisk(page, 0);
  assert.equal(daysBefore, quote.recorders[0].chosenDisk.daysText);

  for (const kind of ['picture', 'time', 'disk']) {
    const option = fit.options.find((o) => o.kind === kind && !o.change.endsWith('every camera'));
    await panel(page).getByRole('button', { name: `Apply ${option.change}`, exact: true }).click();
    // The bar judges the recorder at the option's days, the form shows the
    // figures mevrolt-calc --json gives for the option's settings.
    assert.equal(await daysOnChosenDisk(page, 0), option.daysText, option.change);
    const project = await projectIn(page);
    assert.deepEqual(project.recorders[0].settings, option.settings);
    assert.equal(project.recorders[0].hoursPerDay ?? 24, option.hoursPerDay);
    assert.equal(project.recorders[0].name, 'Gate');
    const result = calcJson(option.settings);
    assert.deepEqual(await totals(page), [result.texts.totalHourText, result.texts.totalDayText, result.texts.hddSizeText,
      result.texts.fullRecordHoursText, result.texts.fullRecordDaysText]);
    assert.match(await panel(page).locator('.quote-fit-summary').textContent(),
      new RegExp(`is met already: ${option.daysText}`));
    assert.equal(await panel(page).locator('li').count(), 0);

    await undo(page);
    assert.equal(await daysOnChosenDisk(page, 0), daysBefore);
    assert.deepEqual(await totals(page), before);
    assert.deepEqual((await projectIn(page)).recorders[0], site.recorders[0]);
    assert.deepEqual(await panelOptions(page), listed);
  }

  // The panel follows the recorder picked: the other one meets its own target.
  await page.getByRole('radio', { name: 'Yard', exact: true }).check();
  assert.equal(await panel(page).locator('.quote-fit-summary').textContent(),
    `The target of 7 days is met already: ${quote.recorders[1].chosenDisk.daysText} on the chosen disk.`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the printed quote gives the first options of each recorder that misses its target', async () => {
  const page = await openPage(linkTo(site));
  const fit = calcQuote(site).recorders[0].fit;
  await page.getByRole('button', { name: 'Print quote' }).click();
  const printed = page.locator('#quote-print .quote-section').first().locator('.quote-fit-print');
  assert.match(await printed.locator('p').first().textContent(), /^To meet the target of 21 days/);
  const rows = await printed.locator('tbody tr').evaluateAll((trs) => trs.map((tr) =>
    [...tr.children].map((td) => td.textContent)));
  // The rows mevrolt-calc's text prints under the recorder's recommendation.
  const r = spawnSync(calc, ['--quote', '-'], { input: JSON.stringify(site), encoding: 'utf8' });
  const printedByCalc = r.stdout.split('\n').filter((line) => /^ {2}\d+ +[\d,.]+ Day /.test(line)).slice(0, 3)
    .map((line) => line.trim().split(/ {2,}/).slice(1));
  assert.deepEqual(rows.map(([days, saved, change]) => [days, saved, change]), printedByCalc);
  assert.deepEqual(rows.map((row) => row[2]), fit.options.slice(0, 3).map((o) => o.change));
  assert.equal(await printed.locator('p').last().textContent(), `... and ${fit.options.length - 3} more`);
  // A recorder that meets its target prints none.
  assert.equal(await page.locator('#quote-print .quote-section').nth(1).locator('.quote-fit-print').count(), 0);
  await page.context().close();
});

for (const scheme of ['light', 'dark']) {
  test(`${scheme} scheme at 360 px: the panel scrolls nothing sideways, its targets are 24 px, axe-core finds nothing`,
    async () => {
      const page = await openPage(linkTo(site), { width: 360, height: 740, context: { colorScheme: scheme } });
      assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= document.scrollingElement.clientWidth));
      const misfits = await panel(page).locator('button').evaluateAll((buttons) => buttons
        .map((b) => b.getBoundingClientRect())
        .filter((r) => r.left < 0 || r.right > 360 || r.width < 24 || r.height < 24).length);
      assert.equal(misfits, 0);
      assert.ok(await panel(page).locator('button').count() >= 5);
      // Evaluated rather than added as a script element, which the page's policy refuses.
      await page.evaluate(axe.source);
      const found = await page.evaluate(async () => (await window.axe.run({ include: ['.quote-fit'] }, {
        runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'],
      })).violations.map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(found, []);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
}
