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

// The recorder as Apply should leave it: exactly what the option names
// changed, nothing else (a disk option never writes the form's HDD Size, a
// time option never turns its preset into a custom size).
function appliedRecorder(recorder, option) {
  const applied = structuredClone(recorder);
  if (option.kind === 'picture' || option.kind === 'pair') applied.settings = option.recorderSettings;
  if (option.kind === 'time' || option.kind === 'pair') {
    for (const [key, value, none] of [['hoursPerDay', option.hoursPerDay, 24], ['eventPercent', option.eventPercent, 100]]) {
      if (value === none) delete applied[key]; else applied[key] = value;
    }
  }
  if (option.kind === 'disk') {
    const { count, soldTB, raid, hotSpares } = option.disks;
    applied.storage = { disks: count, soldTB, ...(raid !== 'none' && { raid }), ...(hotSpares !== 0 && { hotSpares }) };
  }
  return applied;
}

// The same recorder fitted with disks at RAID 6 and a spare, in 6 bays: its
// disk option keeps the level and the spare.
const raidSite = {
  format: 'mevrolt-quote/3',
  targetDays: 60,
  recorders: [{ ...site.recorders[0], bays: 6, storage: { disks: 4, soldTB: 2, raid: '6', hotSpares: 1 } }],
};

test('Apply an option: it changes only what it names, the bar shows the days it lists; Undo restores them', async () => {
  for (const [document, kinds] of [[site, ['picture', 'time', 'disk']], [raidSite, ['disk', 'time']]]) {
    const page = await openPage(linkTo(document));
    const quote = calcQuote(document);
    const fit = quote.recorders[0].fit;

    // The panel lists mevrolt-calc's options for the recorder being edited, in its words.
    assert.match(await panel(page).locator('.quote-fit-summary').textContent(), /^To meet the target of \d+ days/);
    const listed = await panelOptions(page);
    assert.deepEqual(listed.map(([change]) => change), fit.options.map((o) => o.change));
    listed.forEach(([, figures], i) => assert.ok(figures.startsWith(fit.options[i].daysText), figures));
    const before = await totals(page);
    const daysBefore = await daysOnChosenDisk(page, 0);
    assert.equal(daysBefore, quote.recorders[0].chosenDisk.daysText);

    for (const kind of kinds) {
      const option = fit.options.find((o) => o.kind === kind && !o.change.endsWith('every camera'));
      await panel(page).getByRole('button', { name: `Apply ${option.change}`, exact: true }).click();
      assert.equal(await daysOnChosenDisk(page, 0), option.daysText, option.change);
      assert.deepEqual((await projectIn(page)).recorders[0], appliedRecorder(document.recorders[0], option), option.change);
      // The form shows the recorder's settings as they now are: a disk or a
      // time leaves its figures, the HDD Size among them, as they were.
      const result = calcJson(kind === 'picture' ? option.recorderSettings : document.recorders[0].settings);
      assert.deepEqual(await totals(page), [result.texts.totalHourText, result.texts.totalDayText, result.texts.hddSizeText,
        result.texts.fullRecordHoursText, result.texts.fullRecordDaysText], option.change);
      if (kind !== 'picture') assert.deepEqual(await totals(page), before, option.change);
      assert.match(await panel(page).locator('.quote-fit-summary').textContent(),
        new RegExp(`is met already: ${option.daysText}`));
      assert.equal(await panel(page).locator('li').count(), 0);

      await undo(page);
      assert.equal(await daysOnChosenDisk(page, 0), daysBefore);
      assert.deepEqual(await totals(page), before);
      assert.deepEqual((await projectIn(page)).recorders[0], document.recorders[0]);
      assert.deepEqual(await panelOptions(page), listed);
    }
    assert.deepEqual(page.errors, []);
    if (document === site) {
      // The panel follows the recorder picked: the other one meets its own target.
      await page.getByRole('radio', { name: 'Yard', exact: true }).check();
      assert.equal(await panel(page).locator('.quote-fit-summary').textContent(),
        `The target of 7 days is met already: ${quote.recorders[1].chosenDisk.daysText} on the chosen disk.`);
    }
    await page.context().close();
  }
});

test('the printed quote gives every option of each recorder that misses its target', async () => {
  const page = await openPage(linkTo(site));
  const fit = calcQuote(site).recorders[0].fit;
  assert.ok(fit.options.length > 3, 'more options than the text lists');
  await page.getByRole('button', { name: 'Print quote' }).click();
  const printed = page.locator('#quote-print .quote-section').first().locator('.quote-fit-print');
  assert.match(await printed.locator('p').first().textContent(), /^To meet the target of 21 days/);
  const rows = await printed.locator('tbody tr').evaluateAll((trs) => trs.map((tr) =>
    [...tr.children].map((td) => td.textContent)));
  // The rows mevrolt-calc's text prints under the recorder's recommendation, and every one after them.
  const r = spawnSync(calc, ['--quote', '-'], { input: JSON.stringify(site), encoding: 'utf8' });
  const printedByCalc = r.stdout.split('\n').filter((line) => /^ {2}\d+ +[\d,.]+ Day /.test(line)).slice(0, 3)
    .map((line) => line.trim().split(/ {2,}/).slice(1));
  assert.deepEqual(rows.slice(0, 3), printedByCalc);
  assert.deepEqual(rows.map(([days, , change]) => [days, change]), fit.options.map((o) => [o.daysText, o.change]));
  assert.equal(await printed.locator('p').count(), 1, 'no "... and N more" on paper');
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
