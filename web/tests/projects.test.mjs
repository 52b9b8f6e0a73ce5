// The page never loses a project: every project is kept apart, a link opens
// beside them, tabs on one project stay one project, every step undoes, a
// reload returns to what was being typed, and the focus stays where the
// user is.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { env, linkTo, openPage, projectIn, ready, status } from './harness.mjs';

const quoteDoc = (names, fields = {}) => ({ format: 'mevrolt-quote/2', ...fields,
  recorders: names.map((name) => ({ name, settings: {} })) });
const names = async (page) => (await projectIn(page)).recorders.map((r) => r.name);
const projectField = (page, label) => page.locator('#project').getByLabel(label, { exact: true });
const bar = (page, name) => page.locator('#project .quote-actions').getByRole('button', { name, exact: true });
const focused = (page) => page.evaluate(() => document.activeElement.getAttribute('aria-label') ??
  document.activeElement.closest('label')?.textContent ?? document.activeElement.textContent);
// The kept projects as the list shows them: their names.
async function keptNames(page) {
  const details = page.locator('#project details.quote-projects');
  if (!(await details.evaluate((d) => d.open))) await details.locator('summary').click();
  await page.waitForFunction(() => document.querySelectorAll('.quote-projects-list li').length > 0);
  return details.locator('.quote-projects-list input').evaluateAll((inputs) => inputs.map((i) => i.value).sort());
}
// A tab of `page`'s browser at an address of the page.
async function tabAt(page, fragment = '') {
  const tab = await page.context().newPage();
  tab.errors = [];
  tab.on('pageerror', (error) => tab.errors.push(error.message));
  await tab.goto(`${env.url}${fragment}`);
  await ready(tab);
  return tab;
}

test('the kept projects say when each was changed, on the user\'s clock to the minute', async () => {
  // Nepal is 5 h 45 min ahead of UTC: a minute's offset shows.
  const timeZone = 'Asia/Kathmandu';
  const now = () => new Intl.DateTimeFormat('sv-SE', { timeZone, dateStyle: 'short', timeStyle: 'short' })
    .format(new Date());
  const before = now();
  const page = await openPage(linkTo(quoteDoc(['Gate house'], { customer: 'First' })), { context: { timezoneId: timeZone } });
  const after = now();
  await page.goto(`${env.url}${linkTo(quoteDoc(['Dock'], { customer: 'Second' }))}`);
  await ready(page);
  await keptNames(page);
  const shown = await page.locator('.quote-projects-list li').evaluateAll((items) => items
    .find((li) => li.querySelector('input').value === 'First').querySelector('.quote-project-date').textContent);
  assert.ok([`changed ${before}`, `changed ${after}`].includes(shown), shown);
  await page.context().close();
});

test('a link or a file opens beside the kept projects; the same document opens the one kept', async () => {
  // 1.12 kept one project in localStorage, in the format of its day.
  const old = { format: 'mevrolt-quote/1', customer: 'Old Harbour', recorders: [{ name: 'Gate house', settings: {} }] };
  const page = await openPage('', { init: `if (!localStorage.getItem('mevrolt-project-taken'))
    localStorage.setItem('mevrolt-project', ${JSON.stringify(JSON.stringify(old))});` });
  assert.deepEqual(await names(page), ['Gate house'], 'the bare address opens the project 1.12 kept');
  assert.equal((await projectIn(page)).format, 'mevrolt-quote/3');

  const linked = quoteDoc(['North', 'South'], { customer: 'Quay Ltd', site: 'Pier 4' });
  await page.goto(`${env.url}${linkTo(linked)}`);
  await ready(page);
  assert.deepEqual(await names(page), ['North', 'South']);
  await page.goto(`${env.url}${linkTo(linked)}`);  // the same link again: no second copy
  await ready(page);
  await page.reload();
  await ready(page);
  assert.deepEqual(await keptNames(page), ['Old Harbour', 'Quay Ltd – Pier 4'], 'each project once');

  // Back to the old one: as it was left, and it was not taken twice.
  await page.getByRole('button', { name: 'Open Old Harbour' }).click();
  await page.waitForFunction(() => document.querySelector('#project .quote-recorder > legend').textContent.endsWith('Gate house'));
  assert.deepEqual(await names(page), ['Gate house']);
  const second = await tabAt(page);
  assert.deepEqual(await keptNames(second), ['Old Harbour', 'Quay Ltd – Pier 4']);

  // Deleted, then back with the status line's Undo.
  await second.getByRole('button', { name: 'Delete Quay Ltd – Pier 4' }).click();
  await second.locator('#status', { hasText: "Deleted 'Quay Ltd – Pier 4'." }).waitFor();
  assert.deepEqual(await keptNames(second), ['Old Harbour']);
  await second.locator('#status').getByRole('button', { name: 'Undo' }).click();
  await second.waitForFunction(() => document.querySelectorAll('.quote-projects-list li').length === 2);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('two tabs on one project: a change in one shows in the other, and nothing typed is lost', async () => {
  const a = await openPage(linkTo(quoteDoc(['Gate house', 'Yard'])));
  await projectIn(a);
  const b = await tabAt(a);  // the project used last
  assert.deepEqual(await names(b), ['Gate house', 'Yard']);

  // B types a customer and stays in the field; A adds a recorder meanwhile.
  await projectField(b, 'Customer').pressSequentially('Harb');
  await bar(a, 'Add recorder').click();
  await b.waitForFunction(() => document.querySelectorAll('#project tbody tr').length === 3);
  assert.equal(await projectField(b, 'Customer').inputValue(), 'Harb', 'what B typed stays');
  await projectField(b, 'Customer').pressSequentially('our');
  await a.waitForFunction(() => document.querySelector('#project .quote-fields input').value === 'Harbour');
  for (const tab of [a, b]) {
    const project = await projectIn(tab);
    assert.equal(project.customer, 'Harbour');
    assert.deepEqual(project.recorders.map((r) => r.name), ['Gate house', 'Yard', 'Recorder 3']);
  }
  await a.context().close();
});

test('undo and redo of a removal, a rename and a move; the keys outside text fields', async () => {
  const page = await openPage(linkTo(quoteDoc(['Gate house', 'Yard', 'Office'])));
  const before = ['Gate house', 'Yard', 'Office'];
  const cases = [
    { what: 'remove', act: async () => bar(page, 'Remove').click(), after: ['Yard', 'Office'] },
    { what: 'rename', act: async () => {
      await projectField(page, 'Name').fill('Gatehouse');
      await projectField(page, 'Name').press('Tab');
    }, after: ['Gatehouse', 'Yard', 'Office'] },
    { what: 'move', act: async () => bar(page, 'Move down').click(), after: ['Yard', 'Gate house', 'Office'] },
  ];
  for (const c of cases) {
    await page.getByRole('radio', { name: before[0], exact: true }).check();
    await c.act();
    assert.deepEqual(await names(page), c.after, c.what);
    await bar(page, 'Undo').click();
    assert.deepEqual(await names(page), before, `${c.what} undone`);
    await bar(page, 'Redo').click();
    assert.deepEqual(await names(page), c.after, `${c.what} redone`);
    await page.getByRole('radio', { name: c.after[0], exact: true }).focus();
    await page.keyboard.press('Control+z');
    assert.deepEqual(await names(page), before, `${c.what} undone by Ctrl+Z`);
  }
  // Remove says so, with an Undo of its own.
  await page.getByRole('radio', { name: 'Gate house', exact: true }).check();
  await bar(page, 'Remove').click();
  assert.equal(await status(page), "Removed 'Gate house'. Undo");
  assert.match(await page.locator('#project-announce').textContent(), /^Removed 'Gate house'/);
  await page.locator('#status').getByRole('button', { name: 'Undo' }).click();
  assert.deepEqual(await names(page), before);
  assert.equal(await status(page), '');
  // Ctrl+Shift+Z redoes; in a text field Ctrl+Z is the field's own.
  await page.getByRole('radio', { name: 'Gate house', exact: true }).focus();
  await page.keyboard.press('Control+Shift+Z');
  assert.deepEqual(await names(page), ['Yard', 'Office']);
  await projectField(page, 'Site').fill('Pier');
  await projectField(page, 'Site').press('Control+z');
  assert.deepEqual(await names(page), ['Yard', 'Office'], 'the field undid its own typing, not the removal');
  // A change of the form undoes too.
  const channel = () => page.locator('input[name="channel"]:checked').evaluate((e) => e.parentElement.textContent);
  const channelBefore = await channel();
  await page.getByRole('radio', { name: '8CH' }).check();
  assert.equal((await projectIn(page)).recorders[0].settings.channelMode, 1);
  await bar(page, 'Undo').click();
  assert.equal((await projectIn(page)).recorders[0].settings.channelMode, undefined);
  assert.equal(await channel(), channelBefore, 'the form shows the recorder undone');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a reload mid-typing returns to the recorder and the field, with what was typed', async () => {
  const page = await openPage(linkTo(quoteDoc(['Gate house', 'Yard'])));
  const cases = [
    // half-typed: kept as typed, not taken
    { recorder: 'Yard', label: 'Recording hours a day', text: '1e', taken: undefined },
    { recorder: 'Gate house', label: 'Name', text: 'Gate hou', taken: 'Gate hou' },
  ];
  for (const c of cases) {
    await page.getByRole('radio', { name: c.recorder, exact: true }).check();
    await projectField(page, c.label).click();
    await projectField(page, c.label).fill('');
    await projectField(page, c.label).pressSequentially(c.text);
    await page.reload();
    await ready(page);
    const field = projectField(page, c.label);
    assert.equal(await field.inputValue(), c.text, c.label);
    assert.equal(await field.evaluate((e) => e === document.activeElement), true, `${c.label} has the focus`);
    await page.waitForFunction((name) => document.querySelector('#project .quote-recorder > legend').textContent.endsWith(`: ${name}`),
      c.taken ?? c.recorder);
    const project = await projectIn(page);
    const picked = project.recorders.find((r) => r.name === (c.taken ?? c.recorder));
    assert.equal(c.label === 'Name' ? picked.name : picked.hoursPerDay, c.taken);
    await field.press('Escape');
    await page.locator('#project h2').click();
  }
  await page.context().close();
});

test('the focus stays where the user is: the recorder list and buttons that turn off', async () => {
  const page = await openPage(linkTo(quoteDoc(['A', 'B', 'C', 'D'])));
  await page.getByRole('radio', { name: 'A', exact: true }).focus();
  for (const [key, picked] of [['ArrowDown', 'B'], ['ArrowDown', 'C'], ['End', 'D'], ['ArrowUp', 'C'], ['Home', 'A']]) {
    await page.keyboard.press(key);
    assert.equal(await focused(page), picked, `after ${key}`);
    assert.ok(await page.getByRole('radio', { name: picked, exact: true }).isChecked(), `${key} picks ${picked}`);
    assert.match(await page.locator('#project-announce').textContent(), new RegExp(`^${picked} picked`));
  }
  await page.keyboard.press('Enter');
  assert.equal(await projectField(page, 'Name').evaluate((e) => e === document.activeElement), true, 'Enter edits');

  // Move down to the end: the disabled button hands the focus on.
  await page.getByRole('radio', { name: 'C', exact: true }).check();
  await bar(page, 'Move down').focus();
  await page.keyboard.press('Enter');
  assert.equal(await bar(page, 'Move down').isDisabled(), true);
  assert.equal(await focused(page), 'Move up', 'the nearest enabled button');
  assert.deepEqual(await names(page), ['A', 'B', 'D', 'C']);
  // Down to one recorder: Remove hands it on too.
  for (let i = 0; i < 3; i++) await bar(page, 'Remove').click();
  assert.equal(await bar(page, 'Remove').isDisabled(), true);
  assert.equal(await focused(page), 'Duplicate');
  await page.context().close();
});

test('an edit made while the address is being written is in the address once it settles', async () => {
  // Writing an address waits longer than usual and takes longer: the second
  // edit comes while the first one's address is on its way, and that
  // address must not be taken as the project's.
  const page = await openPage(linkTo(quoteDoc(['A'])), { init: `{
    const Real = CompressionStream;
    self.CompressionStream = function (format) {
      const real = new Real(format);
      return { writable: real.writable, readable: real.readable.pipeThrough(new TransformStream({
        flush: () => new Promise((resolve) => setTimeout(resolve, 600)) })) };
    };
    self.requestIdleCallback = (work) => setTimeout(work, 400);
  }` });
  const name = projectField(page, 'Name');
  await name.fill('First');
  await name.press('Tab');
  await page.waitForTimeout(700);  // the first address is being compressed
  await name.fill('Second');
  await name.press('Tab');
  assert.deepEqual(await names(page), ['Second']);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('two tabs that change the project at once both keep their change', async () => {
  // Each tab sends its change a while after making it, so that the two
  // changes cross: each is made before the other's arrives.
  const slowSend = 'self.requestIdleCallback = (work) => setTimeout(work, 600);';
  const a = await openPage(linkTo(quoteDoc(['Gate house', 'Yard'])), { init: slowSend });
  await projectIn(a);
  const b = await tabAt(a);
  assert.deepEqual(await names(b), ['Gate house', 'Yard']);

  await projectField(b, 'Customer').fill('Harbour');
  await projectField(b, 'Customer').press('Tab');
  await bar(a, 'Add recorder').click();
  for (const tab of [a, b]) {
    await tab.waitForFunction(() => document.querySelectorAll('#project tbody tr').length === 3 &&
      document.querySelector('#project .quote-fields input').value === 'Harbour');
  }
  for (const tab of [a, b]) {
    const project = await projectIn(tab);
    assert.equal(project.customer, 'Harbour');
    assert.deepEqual(project.recorders.map((r) => r.name), ['Gate house', 'Yard', 'Recorder 3']);
    assert.deepEqual(tab.errors, []);
  }
  await a.context().close();
});
