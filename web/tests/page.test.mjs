// The page driven as a user drives it, in Chromium. Where the command-line
// calculator answers the same question, its answer is the expected one: the
// page must never differ from it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  calc, calculate, choose, control, dismissDialog, ids, linkTo, openPage, projectVersion, repo, shown, status, totals, projectOfUrl,
  settledUrl,
} from './harness.mjs';

const WORKED_EXAMPLE = ['9,872.58', '231.39', '1 TB', '106.21 Hour', '4.43 Day'];
const CUSTOM_SIZE = ids.kCustomSize;

const combo = (page, name) => page.getByRole('combobox', { name, exact: true });
const selectedText = (page, name) => combo(page, name).evaluate((e) => e.selectedOptions[0]?.text ?? '');
const visibleRows = (page) => page.locator('#rows tr:not([hidden])').count();

function runCalc(args, input) {
  const r = spawnSync(calc, args, { input, encoding: 'utf8' });
  return { status: r.status, out: r.stdout, err: r.stderr };
}

// The result mevrolt-calc --json gives for a settings document.
function calcJson(document) {
  const r = runCalc(['--json'], JSON.stringify(document));
  assert.ok(r.status === 0 || r.status === 3, r.err);
  return JSON.parse(r.out);
}

// What the window answers for a typed size: the message it shows and the
// totals after it. A size the form refuses in custom mode is bad input to
// mevrolt-calc, which names the form's message on its one line.
function windowAnswer(document) {
  const r = runCalc(['--json'], JSON.stringify(document));
  if (r.status === 2) {
    const prefix = `mevrolt-calc: customSizeGb "${document.customSizeGb}": `;
    const suffix = ' (a size in GB greater than 0, such as 750)\n';
    assert.ok(r.err.startsWith(prefix) && r.err.endsWith(suffix), r.err);
    const line = r.err.slice(prefix.length, -suffix.length);
    return { message: line.replace('. ', '.\n '), totals: ['', '', '', '', ''] };
  }
  const result = calcJson(document);
  return { message: result.message, totals: cliTotals(result) };
}

const cliTotals = (result) => ['totalHourText', 'totalDayText', 'hddSizeText', 'fullRecordHoursText',
  'fullRecordDaysText'].map((key) => result.texts[key]);

const toBase64url = (text) => Buffer.from(text, 'utf8').toString('base64url');
// The address holds the project; its one recorder's settings are the form's.
const decodeLink = (url) => projectOfUrl(url).recorders[0].settings;

test('starts with the form defaults and computes the worked example', async () => {
  const page = await openPage();
  assert.deepEqual(await combo(page, 'Model').evaluate((e) => [...e.options].map((o) => o.text)),
    ['SD(CIF/480): Corvane', 'SD(D1/480): Ilsen', 'HD(1080/60): Travik4', 'HD(1080/240): Travik16']);
  assert.equal(await selectedText(page, 'Model'), 'SD(CIF/480): Corvane');
  assert.ok(await page.getByRole('radio', { name: '16CH' }).isChecked());
  assert.equal(await page.getByRole('group', { name: 'Video' }).count(), 0, 'NTSC/PAL stay hidden');
  assert.equal(await visibleRows(page), 17);
  assert.equal(await selectedText(page, 'HDD size preset'), '1 TB');
  assert.ok(await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).isDisabled());
  assert.equal(await control(page, CUSTOM_SIZE).inputValue(), '1024');
  assert.deepEqual(await totals(page), ['', '', '', '', '']);
  assert.equal(await shown(page, ids.LegendText[0]), '352 x 240');

  await calculate(page);
  assert.deepEqual(await totals(page), WORKED_EXAMPLE);
  assert.equal(await shown(page, ids.HourText[15]), '617.04');
  assert.equal(await shown(page, ids.DayText[15]), '14.46');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// Faults of the module's own, reached through the page's real handlers with
// markup that is not the build's: the status line says so, and the page goes
// on to compute as before.
test('a fault inside the module is said in the status line, and the page stays usable', async () => {
  const page = await openPage();
  const model = combo(page, 'Model');
  const calcTotals = (args) => {
    const r = runCalc(['--format', 'json', ...args]);
    assert.equal(r.status, 0, r.err);
    const t = JSON.parse(r.out).texts;
    return [t.totalHourText, t.totalDayText, t.hddSizeText, t.fullRecordHoursText, t.fullRecordDaysText];
  };
  // A list whose number no control has: the form's view throws.
  await model.evaluate((e) => { e.dataset.id = '99999'; });
  await model.focus();
  await model.selectOption({ index: 1 });
  assert.equal(await status(page),
    'Mevrolt met an internal error: no control has the number 99999; the page stays usable.');
  await model.evaluate((e, id) => { e.dataset.id = String(id); }, ids.kModelList);
  await model.focus();
  await model.selectOption({ index: 2 });
  await calculate(page);
  assert.equal(await status(page), '');
  assert.deepEqual(await totals(page), calcTotals(['--model', '2']));

  // An element that throws when the module writes it: the error goes through the module's call.
  const total = control(page, ids.kTotalDayText);
  await total.evaluate((e) => {
    Object.defineProperty(e, 'textContent', { configurable: true, set() { throw new Error('the element broke'); } });
  });
  const fps = combo(page, 'CAM 01 FPS');
  await fps.focus();
  await fps.selectOption({ index: 3 });
  await calculate(page);
  assert.match(await status(page), /^Mevrolt met an internal error: .+; the page stays usable\.$/);
  await total.evaluate((e) => { delete e.textContent; });
  await calculate(page);
  assert.equal(await status(page), '');
  assert.deepEqual(await totals(page),
    calcTotals(['--model', '2', '--camera', `1:fps=${await fps.evaluate((e) => e.selectedOptions[0].text)}`]));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a request beyond the model is refused: the message, and nothing shown', async () => {
  const page = await openPage();
  await choose(page, 'CAM 03 resolution', 'Half D1');
  await calculate(page);
  assert.equal(await dismissDialog(page),
    'It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.');
  assert.deepEqual(await totals(page), ['', '', '', '', '']);
  assert.equal(await shown(page, ids.HourText[2]), '');
  await page.context().close();
});

test('a model brings its resolutions, rows and channel counts', async () => {
  const cases = [
    { model: 'SD(D1/480): Ilsen', rows: 16, resolution: 'D1', enabled: ['4CH', '8CH', '16CH'] },
    { model: 'HD(1080/60): Travik4', rows: 4, resolution: '1080P', enabled: ['4CH'] },
    { model: 'HD(1080/240): Travik16', rows: 16, resolution: '1080P', enabled: ['8CH', '16CH'] },
    { model: 'SD(CIF/480): Corvane', rows: 16, resolution: 'CIF', enabled: ['4CH', '8CH', '16CH'] },
  ];
  const page = await openPage();
  await choose(page, 'CAM 02 quality', 'Low');
  for (const c of cases) {
    await choose(page, 'Model', c.model);
    assert.equal(await visibleRows(page), c.rows + 1, c.model);
    assert.equal(await selectedText(page, 'CAM 01 resolution'), c.resolution, c.model);
    assert.equal(await selectedText(page, 'CAM 02 quality'), 'Highest', `${c.model} resets the rows`);
    for (const radio of ['4CH', '8CH', '16CH']) {
      assert.equal(await page.getByRole('radio', { name: radio }).isEnabled(), c.enabled.includes(radio),
        `${c.model} ${radio}`);
    }
  }
  await choose(page, 'Model', 'HD(1080/60): Travik4');
  await combo(page, 'CAM 01 resolution').focus();
  assert.deepEqual(await combo(page, 'CAM 01 resolution').evaluate((e) => [...e.options].map((o) => o.text)),
    ['720P', '1080P', '1080I']);
  await page.context().close();
});

// A link's opening writes what shows: a list whose items the link changes
// holds its chosen item alone (the fresh form's markup, the page before any
// script, holds every item). A list is whole as it gets the focus (the
// keyboard, a screen reader) or a pointer, before any key or choice reaches it.
test('a list holds its chosen item until it is used, and every item is there for the keyboard and the pointer', async () => {
  const page = await openPage(linkTo({ format: 'mevrolt-quote/2', recorders: [{ name: 'Gate', settings: { model: 2 } }] }));
  const resolutions = runCalc(['--model', '2', '--list', 'resolutions']).out.trim().split('\n')
    .map((line) => line.replace(/^\d+ +/, ''));
  assert.deepEqual(resolutions, ['720P', '1080P', '1080I']);
  const texts = (list) => list.evaluate((e) => [...e.options].map((o) => o.text));
  const chosen = (list) => list.evaluate((e) => e.selectedOptions[0]?.text);
  const written = await page.locator('#rows select[aria-label$=" resolution"]:not([hidden])')
    .evaluateAll((lists) => lists.map((e) => [...e.options].map((o) => o.text)));
  assert.deepEqual(written, [['1080P'], ['1080P'], ['1080P'], ['1080P'], ['1080P']], 'ALL and four cameras');

  // The keyboard: the focus, then Home and the arrow keys through every
  // item, each taken by the form.
  const first = combo(page, 'CAM 01 resolution');
  await first.focus();
  await page.keyboard.press('Home');
  const seen = [await chosen(first)];
  for (let i = 1; i < resolutions.length; i++) {
    await page.keyboard.press('ArrowDown');
    seen.push(await chosen(first));
  }
  assert.deepEqual(seen, resolutions);
  assert.deepEqual(await texts(first), resolutions, 'the list stays whole while it has the focus');

  // The pointer: a pointerdown, then a choice.
  const second = combo(page, 'CAM 02 resolution');
  await second.dispatchEvent('pointerdown');
  assert.deepEqual(await texts(second), resolutions);
  await second.selectOption('720P');
  assert.equal(await chosen(second), '720P');
  const cameras = projectOfUrl(await settledUrl(page)).recorders[0].settings.cameras;
  assert.deepEqual([cameras[0].resolution, cameras[1].resolution], [2, 0]);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the ALL row sets every camera', async () => {
  const page = await openPage();
  await choose(page, 'ALL resolution', 'D1');
  await choose(page, 'ALL audio', 'OFF');
  const column = (suffix) => page.locator(`#rows select[aria-label^="CAM"][aria-label$="${suffix}"]`)
    .evaluateAll((lists) => lists.map((e) => e.selectedOptions[0].text));
  assert.deepEqual(await column(' resolution'), Array(16).fill('D1'));
  assert.deepEqual(await column(' audio'), Array(16).fill('OFF'));
  await page.context().close();
});

test('4, 8 and 16 channels show as many camera rows', async () => {
  const page = await openPage();
  for (const [radio, rows] of [['4CH', 4], ['8CH', 8], ['16CH', 16], ['4CH', 4]]) {
    await page.getByRole('radio', { name: radio }).check();
    assert.equal(await visibleRows(page), rows + 1, radio);
    assert.equal(await page.getByRole('checkbox', { name: `CAM ${String(rows).padStart(2, '0')}` }).isVisible(), true);
  }
  assert.equal(await page.getByRole('checkbox', { name: 'CAM 05' }).isVisible(), false);
  await page.context().close();
});

test('works from the keyboard alone', async () => {
  const page = await openPage();
  await page.getByRole('radio', { name: '16CH' }).focus();
  await page.keyboard.press('ArrowLeft');  // to 8CH, as in a radio group
  assert.ok(await page.getByRole('radio', { name: '8CH' }).isChecked());
  await page.getByRole('checkbox', { name: 'CAM 01' }).focus();
  await page.keyboard.press('Space');
  await combo(page, 'CAM 02 quality').focus();
  await page.keyboard.press('ArrowDown');  // Highest to High
  await page.getByRole('button', { name: 'CALCULATE' }).focus();
  await page.keyboard.press('Enter');
  const expected = calcJson({ channelMode: 1, cameras: [{ enabled: 0 }, { quality: 1 }] });
  assert.deepEqual(await totals(page), cliTotals(expected));
  assert.equal(await shown(page, ids.HourText[0]), expected.texts.hourTexts[0]);
  assert.equal(await shown(page, ids.HourText[1]), expected.texts.hourTexts[1]);
  await page.context().close();
});

test('a typed disk size gets exactly the window\'s answers', async () => {
  // The field takes 64 characters: the long size is read as its first 64,
  // 1e-62 (all of it would be 2e-62). Documents and mevrolt-calc take sizes
  // up to 10^9 GB, so that mevrolt-calc can answer for each size here.
  const inputs = ['750', 'abc', '', '0', '-5', '1e400', '1e-300', `0.${'0'.repeat(61)}1${'9'.repeat(246)}`, '칠백오십',
    ' 12.5GB'];
  let page;
  for (const input of inputs) {
    // As in the window, each case on a fresh form: no earlier figure lingers.
    await page?.context().close();
    page = await openPage();
    await page.getByRole('radio', { name: 'Custom HDD size' }).check();
    const field = page.getByRole('textbox', { name: 'Custom HDD size in GB' });
    await field.fill(input);
    await calculate(page);
    // The field takes 64 characters, as many as any size needs.
    const expected = windowAnswer({ hddSizeMode: 1, customSizeGb: input.slice(0, 64) });
    const message = expected.message === null ? null : await dismissDialog(page);
    assert.equal(message, expected.message, JSON.stringify(input));
    assert.deepEqual(await totals(page), expected.totals, JSON.stringify(input));
    if (message === '숫자를 입력하십시오.') {
      assert.equal(await page.locator('#dialog-text').getAttribute('lang'), 'ko', 'read with a Korean voice');
      assert.ok(await field.evaluate((e) => document.activeElement === e && e.selectionEnd - e.selectionStart === e.value.length),
        'the request leaves the field focused and selected');
    }
  }
  // The calculation writes the number it read back into the field.
  assert.equal(await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).inputValue(), '12.5');
  await page.context().close();
});

test('Enter in the size field never reloads the page', async () => {
  const page = await openPage();
  await page.getByRole('radio', { name: 'Custom HDD size' }).check();
  await page.evaluate(() => { window.stillHere = true; });
  await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).fill('500');
  await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).press('Enter');
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.stillHere), true);
  await page.context().close();
});

test('About names the program, its version and its line', async () => {
  const page = await openPage();
  await page.getByRole('button', { name: 'About' }).click();
  assert.equal(await dismissDialog(page), `Mevrolt, ${projectVersion}\nDVR storage calculator`);
  assert.equal(await page.getByRole('dialog').count(), 0);
  await page.context().close();
});

test('a share link reopens the same choices, and mevrolt-calc reads its document alike', async () => {
  const page = await openPage();
  await choose(page, 'Model', 'SD(D1/480): Ilsen');
  await page.getByRole('radio', { name: '8CH' }).check();
  await page.getByRole('checkbox', { name: 'CAM 02' }).uncheck();
  await choose(page, 'CAM 03 FPS', '15');
  await page.getByRole('radio', { name: 'Custom HDD size' }).check();
  await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).fill('750');
  await calculate(page);
  const figures = await totals(page);
  const link = await settledUrl(page);
  const document = decodeLink(link);
  // Only what differs from what the steps before leave: Ilsen's own D1 on
  // every camera goes without saying, and a size typed is the custom one.
  assert.deepEqual(document,
    { model: 1, channelMode: 1, cameras: [{}, { enabled: 0 }, { frameRate: 1 }], customSizeGb: '750' });

  const reopened = await openPage(new URL(link).hash);
  assert.equal(await status(reopened), '');
  assert.equal(await selectedText(reopened, 'Model'), 'SD(D1/480): Ilsen');
  assert.ok(await reopened.getByRole('radio', { name: '8CH' }).isChecked());
  assert.equal(await reopened.getByRole('checkbox', { name: 'CAM 02' }).isChecked(), false);
  assert.equal(await selectedText(reopened, 'CAM 03 FPS'), '15');
  assert.equal(await reopened.getByRole('textbox', { name: 'Custom HDD size in GB' }).inputValue(), '750');
  assert.deepEqual(await totals(reopened), figures, 'a link opens computed');
  assert.equal(await settledUrl(reopened), link);
  assert.deepEqual(cliTotals(calcJson(document)), figures);
  await page.context().close();
  await reopened.context().close();
});

test('a hostile or broken link opens the defaults or its valid part, says so, and injects nothing', async () => {
  const unreadable = 'The link could not be read; the page shows the defaults.';
  const notOffered = (line) => `The link names a choice the form does not offer (${line}); the page shows the defaults.`;
  const script = '<img src=x onerror="window.injected=1"><script>window.injected=1</script>';
  const cases = [
    { fragment: '#v1.!!!!', status: unreadable },
    { fragment: `#v1.${toBase64url('{"model": 1, "chann')}`, status: unreadable },
    { fragment: `#v1.${toBase64url('{"model": 1}').slice(0, -3)}`, status: unreadable },
    { fragment: `#v7.${toBase64url('{}')}`, status: 'The link comes from a newer Mevrolt; the page shows the defaults.' },
    { fragment: `#${encodeURIComponent(script)}`, status: unreadable },
    { fragment: `#v1.${'QUJD'.repeat(2600)}`, status: unreadable },
    { fragment: `#v1.${toBase64url('{"model": "1"}')}`, status: unreadable },
    { fragment: `#v1.${toBase64url('[1, 2, 3]')}`, status: unreadable },
    { fragment: `#v1.${toBase64url(`{"${script}": 1}`)}`, status: unreadable },
    { fragment: `#v1.${toBase64url('{"model": 9}')}`,
      status: notOffered('model 9: allowed: 0 to 3 ("SD(CIF/480): Corvane", "SD(D1/480): Ilsen", "HD(1080/60): Travik4", "HD(1080/240): Travik16")') },
    { fragment: `#v1.${toBase64url('{"channelMode": -4}')}`, status: notOffered('channelMode -4: Corvane offers 4CH, 8CH or 16CH') },
    { fragment: `#v1.${toBase64url('{"model": 3, "channelMode": 0}')}`, status: notOffered('channelMode 0: Travik16 offers 8CH or 16CH') },
    { fragment: `#v1.${toBase64url('{"videoStandard": 1}')}`, status: notOffered('videoStandard 1: the form offers nothing; it records NTSC (0)') },
    { fragment: `#v1.${toBase64url('{"cameras": [{"resolution": 3}]}')}`,
      status: notOffered('cameras[0].resolution 3: allowed: 0 to 2 ("CIF", "Half D1", "D1")') },
  ];
  for (const c of cases) {
    const page = await openPage(c.fragment);
    assert.equal(await status(page), c.status, c.fragment.slice(0, 60));
    await calculate(page);
    assert.deepEqual(await totals(page), WORKED_EXAMPLE, c.fragment.slice(0, 60));
    assert.equal(await page.evaluate(() => window.injected), undefined);
    assert.equal(await page.locator('main img, main script').count(), 0);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }

  // Markup as the custom size is a valid document: typed as text, refused as
  // the window refuses it.
  const page = await openPage(`#v1.${toBase64url(JSON.stringify({ hddSizeMode: 1, customSizeGb: script }))}`);
  assert.equal(await dismissDialog(page), '숫자를 입력하십시오.');
  assert.equal(await status(page), '');
  assert.equal(await control(page, CUSTOM_SIZE).inputValue(), script);
  assert.equal(await page.evaluate(() => window.injected), undefined);
  assert.equal(await page.locator('main img, main script').count(), 0);
  await page.context().close();
});

test('copy report puts mevrolt-calc\'s very report on the clipboard', async () => {
  const page = await openPage('', { context: { permissions: ['clipboard-read', 'clipboard-write'] } });
  await page.getByRole('radio', { name: '8CH' }).check();
  await page.getByRole('checkbox', { name: 'CAM 02' }).uncheck();
  await choose(page, 'ALL FPS', '15');
  await calculate(page);
  await page.getByRole('button', { name: 'Copy recorder report' }).click();
  await page.locator('#status', { hasText: 'Report copied.' }).waitFor();
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const cli = runCalc(['--channels', '8', '--camera', '2:off', '--fps', '15']);
  assert.equal(cli.status, 0, cli.err);
  assert.equal(copied, cli.out);
  await page.context().close();
});

// Two long words: together wider than a phone's card, each narrower.
const LONG_NAME = 'Refrigeratedgoods Loadingdockentrance';

// The words of each element's text drawn on more than one line: broken
// inside themselves.
const brokenWords = (locator) => locator.evaluateAll((elements) => elements.flatMap((e) => {
  const node = e.firstChild;
  const broken = [];
  let at = 0;
  for (const word of node.textContent.split(' ')) {
    const range = document.createRange();
    range.setStart(node, at);
    range.setEnd(node, at + word.length);
    if (new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size > 1) broken.push(word);
    at += word.length + 1;
  }
  return broken;
}));
const lineCount = (locator) => locator.evaluate((e) => {
  const range = document.createRange();
  range.selectNodeContents(e);
  return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
});

test('at 360 px wide nothing scrolls sideways, every target is 24 px or more, recorders are cards, names wrap between words', async () => {
  const recorders = [{ name: LONG_NAME, settings: {} }, { name: 'Dock', settings: { model: 1, channelMode: 1 } },
    { name: 'Refused', settings: { cameras: [{}, {}, { resolution: 1 }] } }];
  const link = linkTo({ format: 'mevrolt-quote/2', targetDays: 30, recorders });
  // On a desktop too: the table's name column is never squeezed to a letter.
  const desktop = await openPage(link);
  assert.deepEqual(await brokenWords(desktop.locator('#project tbody th span, #project legend')), []);
  await desktop.context().close();

  const page = await openPage(link, { width: 360, height: 740 });
  await calculate(page);
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= document.scrollingElement.clientWidth),
    'no sideways scrolling');
  const misfits = await page.locator('main :is(button, input, select, textarea, tr)').evaluateAll((elements) => elements
    .filter((e) => e.getClientRects().length > 0)
    .map((e) => ({ e, r: e.getBoundingClientRect() }))
    .filter(({ e, r }) => r.left < 0 || r.right > 360 || (e.tagName !== 'TR' && (r.width < 24 || r.height < 24)))
    .map(({ e, r }) => `${e.getAttribute('aria-label') ?? e.labels?.[0]?.textContent ?? e.textContent.slice(0, 30)}: ` +
      `${r.width.toFixed(1)} x ${r.height.toFixed(1)} at ${r.left.toFixed(1)}`));
  assert.deepEqual(misfits, []);

  // Each recorder a card: the table's head gives way to a label over each figure.
  assert.equal(await page.locator('#project thead').isVisible(), false);
  const labels = await page.locator('#project tbody tr').evaluateAll((rows) => rows.map((row) =>
    [...row.querySelectorAll('td')].map((td) => getComputedStyle(td, '::before').content)));
  const headings = ['Model', 'Cameras recording', 'Data/Day(GB)', 'Days on the chosen disk', 'Target', 'Recommended disks']
    .map((h) => `"${h}"`);
  assert.deepEqual(labels, [headings, headings, [headings[0], 'none']]);
  const name = page.locator('#project tbody th span').first();
  assert.equal(await name.textContent(), LONG_NAME);
  assert.equal(await lineCount(name), 2, 'the long name takes two lines');
  assert.deepEqual(await brokenWords(page.locator('#project tbody th span, #project legend')), []);

  const folder = join(repo, 'build', 'web', 'screenshots');
  mkdirSync(folder, { recursive: true });
  await page.screenshot({ path: join(folder, 'phone-360.png'), fullPage: true });
  await page.context().close();
});
