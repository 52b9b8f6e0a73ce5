// The project bar and the printed quote, driven as an installer drives them.
// The quote the page shows is the one mevrolt-calc --quote makes of the same
// document, which the address holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { calc, choose, linkTo, openPage, projectIn, ready, repo, settledUrl, status } from './harness.mjs';

const toBase64url = (text) => Buffer.from(text, 'utf8').toString('base64url');
const quoteDoc = (recorders, fields = {}) => ({ format: 'mevrolt-quote/2', ...fields, recorders });

function calcQuote(document, format = 'json') {
  const r = spawnSync(calc, ['--quote', '-', '--format', format], { input: JSON.stringify(document), encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return format === 'json' ? JSON.parse(r.stdout) : r.stdout;
}

// The bar's rows as their cells' texts.
const barRows = (page) => page.locator('#project tbody tr').evaluateAll((rows) =>
  rows.map((row) => [...row.children].map((c) => c.textContent)));
const pick = (page, name) => page.getByRole('radio', { name, exact: true }).check();
const projectField = (page, label) => page.locator('#project').getByLabel(label, { exact: true });

// What the bar must show for mevrolt-calc's quote of the same document.
const expectedRows = (quote) => quote.recorders.map((r) => (r.calculated
  ? [r.name, r.model, String(r.camerasRecording), r.result.texts.totalDayText,
    r.nothingRecords ? 'nothing records' : r.chosenDisk.daysText, r.targetDaysText ? r.verdictText : '',
    r.recommendedText ?? '']
  : [r.name, r.model, `Not calculated: ${r.message} (${r.messageMeaning})`]));

test('recorders are added, edited, duplicated, reordered and removed; the bar is mevrolt-calc\'s quote', async () => {
  const page = await openPage();
  assert.equal((await barRows(page)).length, 1);
  await projectField(page, 'Target (days)').fill('14');
  await projectField(page, 'Target (days)').press('Tab');

  await page.getByRole('button', { name: 'Add recorder' }).click();
  await choose(page, 'Model', 'SD(D1/480): Ilsen');
  await page.getByRole('radio', { name: '8CH' }).check();
  await projectField(page, 'Name').fill('Warehouse');
  await projectField(page, 'Name').press('Tab');
  await projectField(page, 'Recording hours a day').fill('12');
  await projectField(page, 'Recording hours a day').press('Tab');

  await page.getByRole('button', { name: 'Duplicate' }).click();
  await choose(page, 'ALL FPS', '15');
  await page.getByRole('button', { name: 'Move up' }).click();

  let project = (await projectIn(page));
  assert.deepEqual(project.recorders.map((r) => r.name), ['Recorder 1', 'Warehouse (copy)', 'Warehouse']);
  assert.equal(project.targetDays, 14);
  assert.equal(project.recorders[2].hoursPerDay, 12);
  assert.deepEqual(await barRows(page), expectedRows(calcQuote(project)));

  // Picking a recorder shows its settings in the form.
  await pick(page, 'Recorder 1');
  assert.equal(await page.getByRole('combobox', { name: 'Model' }).evaluate((e) => e.selectedOptions[0].text),
    'SD(CIF/480): Corvane');
  await pick(page, 'Warehouse');
  assert.ok(await page.getByRole('radio', { name: '8CH' }).isChecked());
  await page.getByRole('button', { name: 'Remove' }).click();
  project = (await projectIn(page));
  assert.deepEqual(project.recorders.map((r) => r.name), ['Recorder 1', 'Warehouse (copy)']);
  assert.deepEqual(await barRows(page), expectedRows(calcQuote(project)));

  // A refused recorder is in the quote with the form's message.
  await pick(page, 'Recorder 1');
  await choose(page, 'CAM 03 resolution', 'Half D1');
  const refused = calcQuote((await projectIn(page)));
  assert.equal(refused.recorders[0].calculated, false);
  assert.deepEqual(await barRows(page), expectedRows(refused));

  // A target the module refuses is not taken: the line says why, by the field's label.
  await projectField(page, 'Target (days)').fill('-3');
  await projectField(page, 'Target (days)').press('Tab');
  assert.match(await status(page), /^Target \(days\): "-3" is out of range; type a whole number of days from 1 to 3650/);
  assert.equal((await projectIn(page)).targetDays, 14);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a reload, a new tab, a saved file and a link all give the same project back', async () => {
  const page = await openPage('', { context: { acceptDownloads: true, permissions: ['clipboard-read', 'clipboard-write'] } });
  await projectField(page, 'Customer').fill('Harbour Storage Ltd');
  await projectField(page, 'Customer').press('Tab');
  await page.getByRole('button', { name: 'Add recorder' }).click();
  await page.getByRole('radio', { name: '4CH' }).check();
  const project = (await projectIn(page));

  // The same browser, no link: the kept project, on the recorder last picked.
  const tab = await page.context().newPage();
  await tab.goto(new URL(page.url()).origin + '/');
  await ready(tab);
  assert.deepEqual((await projectIn(tab)), project);
  assert.ok(await tab.getByRole('radio', { name: '4CH' }).isChecked());
  await tab.reload();
  await ready(tab);
  assert.deepEqual((await projectIn(tab)), project);

  // Copy quote is mevrolt-calc --quote's text, byte for byte.
  await page.getByRole('button', { name: 'Copy quote' }).click();
  await page.locator('#status', { hasText: 'Quote copied.' }).waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), calcQuote(project, 'text'));

  // Saved, then opened in a browser that has never seen it.
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.getByRole('button', { name: 'Save' }).click()]);
  assert.equal(download.suggestedFilename(), 'Harbour Storage Ltd.json', 'named after the project');
  const file = join(mkdtempSync(join(tmpdir(), 'mevrolt-quote-')), 'site.json');
  await download.saveAs(file);
  assert.deepEqual(JSON.parse(readFileSync(file, 'utf8')), project);
  assert.equal(calcQuote(JSON.parse(readFileSync(file, 'utf8')), 'text'), calcQuote(project, 'text'));
  const fresh = await openPage();
  await fresh.locator('#project input[type="file"]').setInputFiles(file);
  await fresh.locator('#status', { hasText: 'Opened site.json.' }).waitFor();
  assert.deepEqual((await projectIn(fresh)), project);
  assert.equal(await projectField(fresh, 'Customer').inputValue(), 'Harbour Storage Ltd');

  // A file that is no quote is refused with the module's line; the project stays.
  writeFileSync(file, JSON.stringify(quoteDoc([{ settings: { model: 3, channelMode: 0 } }])));
  await fresh.locator('#project input[type="file"]').setInputFiles(file);
  // The file is read asynchronously: wait for its answer, not the last one.
  await fresh.locator('#status', { hasText: 'The file could not be opened' }).waitFor();
  assert.equal(await status(fresh),
    'The file could not be opened: recorders[0].settings.channelMode 0: Travik16 offers 8CH or 16CH');
  assert.deepEqual((await projectIn(fresh)), project);

  // The link alone, in another browser.
  const linked = await openPage(new URL(await settledUrl(page)).hash);
  assert.deepEqual((await projectIn(linked)), project);
  assert.deepEqual(await barRows(linked), await barRows(page));
  for (const p of [page, fresh, linked]) await p.context().close();
});

test('links of every format give the figures of the window they were made in', async () => {
  // Format 1: one form's settings, a key left out a fresh form's value.
  const page = await openPage(`#v1.${toBase64url('{"model":1,"channelMode":1}')}`);
  assert.equal(await status(page), '');
  const project = await projectIn(page);
  assert.deepEqual(project.recorders, [{ name: 'Recorder 1', settings: { model: 1, channelMode: 1, allResolution: 0 } }]);
  assert.equal((await barRows(page))[0][3], '115.69');
  assert.equal(await page.locator('[data-id="1145"]').textContent(), '4,936.29');
  assert.deepEqual(await barRows(page), expectedRows(calcQuote(project)));

  // Format 2: a project of "mevrolt-quote/1", read as that version wrote it.
  const old = { format: 'mevrolt-quote/1', recorders: [
    { name: 'A', settings: { allQuality: 2 } },
    { name: 'B', settings: { model: 3, channelMode: 2, allFrameRate: 3 } },
    { name: 'C', settings: { model: 2, channelMode: 0, allAudio: 1, allMotion: 2 } }] };
  const v2 = await openPage(`#v2.${toBase64url(JSON.stringify(old))}`);
  const oldQuote = calcQuote(old);
  assert.deepEqual(oldQuote.recorders.map((r) => r.result.texts.totalHourText), ['9,872.58', '85,320.70', '21,330.18']);
  assert.deepEqual(await barRows(v2), expectedRows(oldQuote));
  assert.equal((await projectIn(v2)).format, 'mevrolt-quote/3');

  // Format 3: today's meaning, the flags' figures.
  const today = quoteDoc([{ name: 'D', settings: { model: 1, channelMode: 1, allResolution: 2, allFrameRate: 1 } }]);
  const v3 = await openPage(linkTo(today));
  const flags = spawnSync(calc, ['--model', '1', '--channels', '8', '--resolution', 'D1', '--fps', '15', '--format', 'json'],
    { encoding: 'utf8' });
  assert.equal(await v3.locator('[data-id="1145"]').textContent(), JSON.parse(flags.stdout).texts.totalHourText);

  const broken = await openPage(`#v2.${toBase64url('{"format":"mevrolt-quote/1","recorders":[{"settings":{"model":9}}]}')}`);
  assert.match(await status(broken), /^The project link could not be opened \(recorders\[0\]\.settings\.model 9: allowed/);
  assert.equal((await barRows(broken)).length, 1);
  // A link cut short by a mail client is no project.
  const cut = await openPage(linkTo(today).slice(0, 30));
  assert.match(await status(cut), /^The project link could not be opened/);
  for (const p of [page, v2, v3, broken, cut]) await p.context().close();
});

test('numbers typed into the quote\'s fields are read by the module, not the browser', async () => {
  const page = await openPage();
  const target = projectField(page, 'Target (days)');
  const hours = projectField(page, 'Recording hours a day');
  const cases = [
    [target, '0x10', 'Target (days): "0x10" is not a number; type a whole number of days from 1 to 3650, such as 30'],
    [target, '30 days', 'Target (days): "30 days" is not a number; type a whole number of days from 1 to 3650, such as 30'],
    [target, '1,5', 'Target (days): "1,5" is not a number; type a whole number of days from 1 to 3650, such as 30'],
    [target, 'abc', 'Target (days): "abc" is not a number; type a whole number of days from 1 to 3650, such as 30'],
    [target, '1e400', 'Target (days): "1e400" is too large; type a whole number of days from 1 to 3650, such as 30'],
    [hours, '25', 'Recording hours a day: "25" is out of range; type a number of hours from 1 to 24'],
  ];
  for (const [input, typed, line] of cases) {
    await input.fill(typed);
    await input.press('Tab');
    assert.equal(await status(page), line);
    assert.equal(await input.inputValue(), typed, 'what was typed stays');
    assert.equal((await projectIn(page)).targetDays, undefined);
  }
  await target.fill(' 30 ');
  await target.press('Tab');
  assert.equal((await projectIn(page)).targetDays, 30);
  await page.context().close();
});

test('a refused action changes nothing, and the status line says how things stand', async () => {
  const page = await openPage('', { context: { acceptDownloads: true } });
  const name = projectField(page, 'Name');
  await name.fill('n'.repeat(196));
  await name.press('Tab');
  const before = await projectIn(page);
  // The copy's name would be 203 characters: refused, and nothing moves.
  await page.getByRole('button', { name: 'Duplicate' }).click();
  assert.equal(await status(page), 'recorders[1].name: at most 200 characters, not 203');
  assert.deepEqual(await projectIn(page), before);
  assert.equal((await barRows(page)).length, 1);
  await page.getByRole('radio', { name: '8CH' }).check();
  await name.fill('Fence');
  await name.press('Tab');
  await page.locator('#project tbody th', { hasText: 'Fence' }).waitFor();  // the name is taken
  const after = await projectIn(page);
  assert.deepEqual(after.recorders.map((r) => [r.name, r.settings]), [['Fence', { channelMode: 1 }]]);
  assert.equal(await status(page), '', 'the refusal is gone once an edit is taken');

  // A settings document opens as a project of one recorder named after its file.
  const file = join(mkdtempSync(join(tmpdir(), 'mevrolt-settings-')), 'Gate.json');
  writeFileSync(file, '{"model": 1, "channelMode": 1}');
  await page.locator('#project input[type="file"]').setInputFiles(file);
  await page.locator('#status', { hasText: 'Opened Gate.json.' }).waitFor();
  assert.deepEqual((await projectIn(page)).recorders, [{ name: 'Gate', settings: { model: 1, channelMode: 1 } }]);

  // Saved by Notepad as "Unicode" (UTF-16 with its byte order mark), the same
  // document opens the same; without the mark it is refused with what to do.
  const unicode = join(dirname(file), 'Door.json');
  writeFileSync(unicode, Buffer.concat([Buffer.from([0xFF, 0xFE]),
    Buffer.from('{"model": 1, "channelMode": 1}', 'utf16le')]));
  await page.locator('#project input[type="file"]').setInputFiles(unicode);
  await page.locator('#status', { hasText: 'Opened Door.json.' }).waitFor();
  assert.deepEqual((await projectIn(page)).recorders, [{ name: 'Door', settings: { model: 1, channelMode: 1 } }]);
  writeFileSync(unicode, Buffer.from('{"model": 2}', 'utf16le'));
  await page.locator('#project input[type="file"]').setInputFiles(unicode);
  await page.locator('#status', { hasText: 'The file could not be opened' }).waitFor();
  assert.equal(await status(page), 'The file could not be opened: the quote document is not UTF-8 text (byte 2 is zero, ' +
    'as in UTF-16 without a byte order mark): save the file as UTF-8');
  assert.equal((await projectIn(page)).recorders[0].name, 'Door', 'the project stays');
  await page.context().close();
});

test('a link of twenty recorders is short enough to send, and opens as it was', async () => {
  const site = JSON.parse(readFileSync(join(repo, 'web', 'tests', 'fixtures', 'site-5.json'), 'utf8'));
  const twenty = { ...site,
    recorders: [1, 2, 3, 4].flatMap((k) => site.recorders.map((r) => ({ ...r, name: `${r.name} ${k}` }))) };
  const page = await openPage(linkTo(twenty));
  const link = await settledUrl(page);
  assert.ok(new URL(link).hash.length <= 2000, `${new URL(link).hash.length} characters`);
  assert.deepEqual(await projectIn(page), { ...twenty, format: 'mevrolt-quote/3' });
  const again = await openPage(new URL(link).hash);
  assert.deepEqual(await barRows(again), await barRows(page));
  await page.context().close();
  await again.context().close();
});

test('camera names go through save, open and link; the spreadsheets are mevrolt-calc\'s bytes', async () => {
  const page = await openPage('', { context: { acceptDownloads: true } });
  await page.getByRole('radio', { name: '4CH' }).check();
  const front = projectField(page, 'CAM 01 name');
  await front.fill('Front door');
  await front.press('Tab');
  const yard = projectField(page, 'CAM 03 name');
  await yard.fill('Yard');
  await yard.press('Tab');
  const project = await projectIn(page);
  assert.deepEqual(project.recorders[0].cameraNames, ['Front door', '', 'Yard']);

  const dir = mkdtempSync(join(tmpdir(), 'mevrolt-csv-'));
  const saved = async (name) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name, exact: true }).click()]);
    const file = join(dir, download.suggestedFilename());
    await download.saveAs(file);
    return readFileSync(file);
  };
  for (const [name, format] of [['Download CSV', 'csv'], ['Download cameras CSV', 'csv-cameras']]) {
    const cli = spawnSync(calc, ['--quote', '-', '--format', format], { input: JSON.stringify(project) });
    assert.equal(cli.status, 0);
    assert.ok((await saved(name)).equals(cli.stdout), `${name}: the CLI's bytes`);
  }
  assert.match((await saved('Download cameras CSV')).toString('utf8'), /,Front door,/);

  const file = join(dir, 'site.json');
  writeFileSync(file, await saved('Save'));
  const opened = await openPage();
  await opened.locator('#project input[type="file"]').setInputFiles(file);
  await opened.locator('#status', { hasText: 'Opened site.json.' }).waitFor();
  assert.deepEqual((await projectIn(opened)).recorders, project.recorders);
  assert.equal(await projectField(opened, 'CAM 01 name').inputValue(), 'Front door');
  const linked = await openPage(new URL(await settledUrl(page)).hash);
  assert.equal(await projectField(linked, 'CAM 03 name').inputValue(), 'Yard');
  for (const p of [page, opened, linked]) await p.context().close();
});

test('names and notes from people stay text in the bar, in print and in the file', async () => {
  const hostile = '<img src=x onerror="window.injected=1"><script>window.injected=1</script>';
  const document = quoteDoc([{ name: hostile, settings: {} }, { name: '=cmd|" /C calc"!A0', settings: {} }],
    { customer: hostile, notes: `${hostile}\nsecond line`, targetDays: 30 });
  const page = await openPage(linkTo(document));
  await page.evaluate(() => { window.print = () => {}; });
  await page.getByRole('button', { name: 'Print quote' }).click();
  assert.equal((await barRows(page))[0][0], hostile);
  assert.equal(await projectField(page, 'Customer').inputValue(), hostile);
  assert.match(await page.locator('#quote-print').textContent(), /<img src=x onerror="window.injected=1">/);
  assert.equal(await page.locator('body img, body script:not([src])').count(), 0);  // the head's own script starts the module
  assert.equal(await page.evaluate(() => window.injected), undefined);
  const { date, ...printed } = await projectIn(page);
  assert.match(date, /^\d{4}-\d{2}-\d{2}$/, 'the date printed');
  assert.deepEqual(printed, { ...document, format: 'mevrolt-quote/3', recorders: document.recorders });
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a project without a date takes the one it is printed with: the paper, the spreadsheet and the file agree', async () => {
  // A time zone 14 hours ahead of UTC: for most of the day its date is not UTC's.
  const timeZone = 'Pacific/Kiritimati';
  const today = () => new Intl.DateTimeFormat('en-CA', { timeZone }).format(new Date());
  const document = quoteDoc([{ name: 'Gate', settings: {} }], { customer: 'Harbour', quoteNumber: 'Q-9' });
  const page = await openPage(linkTo(document), { context: { timezoneId: timeZone, acceptDownloads: true } });
  await page.evaluate(() => { window.print = () => {}; });
  const before = today();
  await page.getByRole('button', { name: 'Print quote' }).click();
  const { date } = await projectIn(page);
  assert.ok([before, today()].includes(date), date);
  assert.equal(await projectField(page, 'Date').inputValue(), date);
  assert.match(await page.locator('#quote-print .quote-first').textContent(), new RegExp(`Date${date}`));

  const dir = mkdtempSync(join(tmpdir(), 'mevrolt-dated-'));
  const saved = async (name) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name, exact: true }).click()]);
    const file = join(dir, download.suggestedFilename());
    await download.saveAs(file);
    return readFileSync(file, 'utf8');
  };
  assert.equal(JSON.parse(await saved('Save')).date, date);
  // The cameras' spreadsheet is the one with the project's fields.
  const [heading, first] = (await saved('Download cameras CSV')).split('\r\n').map((line) => line.split(','));
  assert.equal(first[heading.indexOf('date')], date);
  assert.equal(first[heading.indexOf('quote_number')], 'Q-9');

  // A second print leaves the date given as it is; Undo takes the printed one back.
  await page.getByRole('button', { name: 'Print quote' }).click();
  assert.equal((await projectIn(page)).date, date);
  await page.locator('#project .quote-actions').getByRole('button', { name: 'Undo', exact: true }).click();
  assert.equal((await projectIn(page)).date, undefined);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// The pages of the printed quote, as pdfinfo counts them, and its words.
const pdfPages = (pdf) => Number(/Pages:\s+(\d+)/.exec(spawnSync('pdfinfo', [pdf], { encoding: 'utf8' }).stdout)[1]);
const pdfText = (pdf) => spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).stdout;

test('print gives a quote ready to sign: every page marked, a first page of totals, recorders whole', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'mevrolt-print-'));
  const site = JSON.parse(readFileSync(join(repo, 'web', 'tests', 'fixtures', 'site-5.json'), 'utf8'));
  const twenty = [1, 2, 3, 4].flatMap((k) => site.recorders.map((r) => ({ ...r, name: `${r.name} ${k}` })));
  const counts = {};
  // Twenty recorders of sixteen cameras each, with RAID, spares, camera times and prices.
  const large = JSON.parse(readFileSync(join(repo, 'web', 'tests', 'fixtures', 'site-20x16.json'), 'utf8'));
  for (const [name, recorders, most] of [['1', site.recorders.slice(0, 1), 2], ['5', site.recorders, 3],
    ['20', twenty, 8], ['20 of 16 cameras', large.recorders, 10]]) {
    const n = recorders.length;
    const base = recorders === large.recorders ? { ...large, site: site.site } : site;
    const document = { ...base, quoteNumber: 'Q-117', notes: 'Cabling by the customer.', recorders };
    const page = await openPage(linkTo(document), { context: { colorScheme: n === 5 ? 'dark' : 'light' } });
    await page.evaluate(() => { window.print = () => {}; });
    await page.getByRole('button', { name: 'Print quote' }).click();
    const pdf = join(dir, `quote-${name}.pdf`);
    await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
    counts[name] = pdfPages(pdf);
    // The file's own page objects say the same as pdfinfo.
    assert.equal(readFileSync(pdf, 'latin1').match(/\/Type\s*\/Page(?!s)/g).length, counts[name]);
    assert.ok(counts[name] <= most, `${name} recorders on ${counts[name]} pages, at most ${most}`);
    const text = pdfText(pdf);
    const quote = calcQuote(document);
    for (let p = 1; p <= counts[name]; p++) assert.ok(text.includes(`page ${p} of ${counts[name]}`), `page ${p}`);
    const marks = text.match(/Harbour Storage Ltd · North quay · 2026-12-15 · Quote Q-117/g) ?? [];
    assert.equal(marks.length, counts[name], 'the project on every page');
    assert.doesNotMatch(text, /\.\.\. and \d+ more/, 'every option on paper');
    for (const words of ['Project totals', 'Parts list', quote.totals.partsListText, 'Assumptions', 'Notes',
      'Cabling by the customer.', `Recorder ${n} of ${n}: ${recorders[n - 1].name}`, 'Installer:',
      'Days on each disk as sold']) {
      assert.ok(text.includes(words), `${n} recorders: ${words}`);
    }
    assert.ok(!text.includes('CALCULATE'), 'the form is not printed with the quote');
    await page.context().close();
  }
  assert.ok(counts['1'] < counts['5'] && counts['5'] < counts['20'], JSON.stringify(counts));
  assert.match(pdfText(join(dir, 'quote-20 of 16 cameras.pdf')), /RAID 6, 6 × 8 TB \+ 1 spare: 32 TB usable, 2 disks may fail/);
});

