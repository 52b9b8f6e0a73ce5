// The storage as fitted, the cameras' own recording time and the prices,
// typed into the project bar: the bar shows mevrolt-calc --quote's figures
// for the document the address holds, a refused value stays with its
// reason, and a reload keeps all of it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { calc, linkTo, openPage, projectIn, ready, status } from './harness.mjs';

const quoteDoc = (recorder, fields = {}) => ({ format: 'mevrolt-quote/3', targetDays: 30, ...fields,
  recorders: [{ name: 'Gate house', settings: { channelMode: 0 }, ...recorder }] });

function calcQuote(document) {
  const r = spawnSync(calc, ['--quote', '-', '--format', 'json'], { input: JSON.stringify(document), encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return JSON.parse(r.stdout);
}

const field = (page, label) => page.locator('#project').getByLabel(label, { exact: true });
const inGroup = (page, group, label) => page.locator('#project').getByRole('group', { name: group, exact: true })
  .getByLabel(label, { exact: true });
const row = (page) => page.locator('#project tbody tr').first().evaluate((tr) => [...tr.children].map((c) => c.textContent));
// The figures the bar's row shows for recorder 0 of mevrolt-calc's quote.
const expectedRow = ({ recorders: [r] }) => [r.name, r.model, String(r.camerasRecording), r.result.texts.totalDayText,
  r.chosenDisk.daysText, r.verdictText, r.recommendedText ?? ''];

async function typeInto(input, text) {
  await input.fill(text);
  await input.press('Tab');
}

// The reason shown beside a field, which aria-describedby names.
async function reasonOf(page, input) {
  assert.equal(await input.getAttribute('aria-invalid'), 'true');
  return page.locator(`#${await input.getAttribute('aria-describedby')}`).textContent();
}

test('storage typed as fitted: the days, the verdict and the recommendation follow it; a refusal keeps what was typed', async () => {
  const page = await openPage(linkTo(quoteDoc({ bays: 8 })));
  const before = await row(page);
  // No storage of its own: the disks fields wait for a size.
  assert.equal(await field(page, 'Disks fitted (spares apart)').isDisabled(), true);

  await field(page, 'Disks sold as').selectOption({ label: '4 TB' });
  await typeInto(field(page, 'Disks fitted (spares apart)'), '4');
  await field(page, 'RAID level').selectOption('5');
  await typeInto(field(page, 'Hot spares'), '1');
  const project = await projectIn(page);
  assert.deepEqual(project.recorders[0].storage, { disks: 4, soldTB: 4, raid: '5', hotSpares: 1 });
  const quote = calcQuote(project);
  assert.deepEqual(await row(page), expectedRow(quote));
  assert.notDeepEqual(await row(page), before);
  assert.equal(await page.locator('.quote-storage-summary').textContent(), quote.recorders[0].storage.text);
  assert.equal(quote.recorders[0].storage.text, 'RAID 5, 4 × 4 TB + 1 spare: 12 TB usable, 1 disk may fail');

  // Refused, by the module's reading of the number and by the level's rule:
  // the field keeps what was typed, with the reason beside it; the project
  // keeps its storage.
  const disks = field(page, 'Disks fitted (spares apart)');
  await typeInto(disks, '25');
  assert.equal(await disks.inputValue(), '25');
  assert.equal(await reasonOf(page, disks), '"25" is out of range; type a whole number of disks from 1 to 24. In use: 4.');
  await typeInto(disks, '4');
  assert.equal(await disks.getAttribute('aria-invalid'), null);
  const raid = field(page, 'RAID level');
  await raid.selectOption('1');
  assert.equal(await raid.inputValue(), '1');
  assert.equal(await reasonOf(page, raid), 'must be exactly 2 disks for RAID 1, not 4');
  assert.equal(await status(page), 'Storage as fitted: must be exactly 2 disks for RAID 1, not 4');
  // Bays that cannot hold the disks and the spare.
  await typeInto(field(page, 'Disk bays'), '4');
  assert.match(await reasonOf(page, field(page, 'Disk bays')), /4 disks and 1 hot spare take 5 bays; the recorder has 4/);
  assert.deepEqual((await projectIn(page)).recorders[0], project.recorders[0]);

  // Undo takes the storage back a step at a time; back to none, the form's disk.
  await page.locator('#project .quote-actions').getByRole('button', { name: 'Undo', exact: true }).click();
  assert.equal((await projectIn(page)).recorders[0].storage.hotSpares, undefined);
  await field(page, 'Disks sold as').selectOption('');
  assert.equal((await projectIn(page)).recorders[0].storage, undefined);
  assert.deepEqual(await row(page), before);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a camera\'s own hours and event share change the recorder\'s days; empty is the recorder\'s time', async () => {
  const page = await openPage(linkTo(quoteDoc({ hoursPerDay: 12 })));
  const hours = inGroup(page, 'CAM 02', 'Own hours a day');
  assert.equal(await hours.getAttribute('placeholder'), 'recorder\'s');
  await typeInto(hours, '24');
  await typeInto(inGroup(page, 'CAM 03', 'Own event recording (%)'), '25');
  const project = await projectIn(page);
  assert.deepEqual(project.recorders[0].cameraHoursPerDay, [null, 24]);
  assert.deepEqual(project.recorders[0].cameraEventPercent, [null, null, 25]);
  const quote = calcQuote(project);
  assert.deepEqual(await row(page), expectedRow(quote));
  const alone = calcQuote(quoteDoc({ hoursPerDay: 12 }));
  assert.notEqual(quote.recorders[0].chosenDisk.daysText, alone.recorders[0].chosenDisk.daysText);
  const times = page.locator('.quote-camera-time');
  assert.deepEqual((await times.allTextContents()).slice(0, 3),
    quote.recorders[0].cameras.slice(0, 3).map((c) => c.recordingTimeText));

  // Emptied, the camera takes its recorder's time again.
  await typeInto(hours, '');
  await typeInto(inGroup(page, 'CAM 03', 'Own event recording (%)'), ' ');
  const back = (await projectIn(page)).recorders[0];
  assert.equal(back.cameraHoursPerDay, undefined);
  assert.equal(back.cameraEventPercent, undefined);
  assert.deepEqual(await row(page), expectedRow(alone));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('prices typed: the parts list gives net, VAT and gross as mevrolt-calc words them, and a reload keeps everything', async () => {
  // 60 days: the disks recommended are the mirrored pair of 4 TB fitted.
  const page = await openPage(linkTo(quoteDoc({ bays: 4, storage: { disks: 2, soldTB: 4, raid: '1' } }, { targetDays: 60 })));
  const priceOf4 = inGroup(page, 'Price of a disk sold as', '4 TB');
  assert.equal(await priceOf4.isDisabled(), true, 'no currency yet');
  await typeInto(field(page, 'Currency'), 'EUR');
  await typeInto(field(page, 'VAT (%)'), '20');
  const parts = page.locator('#project .quote-parts');
  // A disk with no price: the totals say so rather than give the sum of the others.
  let quote = calcQuote(await projectIn(page));
  assert.match(quote.totals.netText, /price/);
  assert.equal(await parts.locator('dd').first().textContent(), quote.totals.netText);

  await typeInto(priceOf4, '129.9');
  await field(page, 'Kind of line').selectOption('Cabling');
  await page.getByRole('button', { name: 'Add line' }).click();
  const cabling = (label) => inGroup(page, 'Cabling', label);
  await typeInto(cabling('Quantity'), '3');
  await typeInto(cabling('Unit price'), '35.5');
  await field(page, 'Kind of line').selectOption('Labour');
  await page.getByRole('button', { name: 'Add line' }).click();
  await typeInto(inGroup(page, 'Labour', 'Unit price'), '480');
  const project = await projectIn(page);
  assert.deepEqual(project.prices, { currency: 'EUR', perSoldTB: { 4: '129.90' }, vatPercent: '20', lines: [
    { description: 'Cabling', quantity: 3, unitPrice: '35.50' }, { description: 'Labour', quantity: 1, unitPrice: '480.00' }] });
  quote = calcQuote(project);
  // 2 × 129.90 + 3 × 35.50 + 480.00 = 846.30; 20 % of it 169.26.
  assert.deepEqual([quote.totals.net, quote.totals.vat, quote.totals.gross], ['846.30', '169.26', '1015.56']);
  assert.deepEqual(await parts.locator('dd').allTextContents(),
    [quote.totals.netText, quote.totals.vatText, quote.totals.grossText]);
  assert.deepEqual(await parts.locator('dt').allTextContents(), ['Net', 'VAT 20%', 'Gross']);

  // Refused amounts keep what was typed, with the module's reason.
  const vat = field(page, 'VAT (%)');
  await typeInto(vat, '7.125');
  assert.equal(await reasonOf(page, vat),
    '"7.125" has more than two decimals; type a percentage from 0 to 100 with at most two decimals, such as 20 or 7.25. ' +
    'In use: 20.');
  await typeInto(cabling('Quantity'), '0');
  assert.match(await reasonOf(page, cabling('Quantity')), /^"0" is out of range; type a whole quantity from 1 to 9999/);
  await typeInto(inGroup(page, 'CAM 01', 'Own hours a day'), '6');
  await field(page, 'Disks sold as').selectOption({ label: '8 TB' });
  const kept = await projectIn(page);
  assert.deepEqual(kept.prices, project.prices);

  await page.reload();
  await ready(page);
  assert.deepEqual(await projectIn(page), kept);
  assert.equal(await field(page, 'Disks sold as').inputValue(), '8');
  assert.equal(await field(page, 'RAID level').inputValue(), '1');
  assert.equal(await inGroup(page, 'CAM 01', 'Own hours a day').inputValue(), '6');
  assert.equal(await priceOf4.inputValue(), '129.90');
  assert.equal(await inGroup(page, 'Labour', 'Unit price').inputValue(), '480.00');
  assert.equal(await vat.inputValue(), '7.125');
  assert.match(await reasonOf(page, vat), /In use: 20\.$/);
  assert.equal(await cabling('Quantity').inputValue(), '0');
  assert.deepEqual(await parts.locator('dd').allTextContents(), (() => {
    const t = calcQuote(kept).totals;
    return [t.netText, t.vatText, t.grossText];
  })());

  // A line removed takes its own refused draft with it; the next line's fields are the next line's.
  await page.getByRole('group', { name: 'Cabling' }).getByRole('button', { name: 'Remove line' }).click();
  assert.deepEqual((await projectIn(page)).prices.lines, [{ description: 'Labour', quantity: 1, unitPrice: '480.00' }]);
  assert.equal(await inGroup(page, 'Labour', 'Quantity').inputValue(), '1');
  assert.equal(await inGroup(page, 'Labour', 'Quantity').getAttribute('aria-invalid'), null);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
