// Nothing typed is lost: camera names typed with Tab or with clicks, two
// tabs editing one project at once, a refused field that says so where it
// is, and a reload in the middle of typing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { env, ids, linkTo, openPage, projectIn, ready } from './harness.mjs';

const quoteDoc = (names, fields = {}) => ({ format: 'mevrolt-quote/2', ...fields,
  recorders: names.map((name) => ({ name, settings: { channelMode: 0 } })) });
const projectField = (page, label) => page.locator('#project').getByLabel(label, { exact: true });
const bar = (page, name) => page.locator('#project .quote-actions').getByRole('button', { name, exact: true });
const cameraNames = async (page) => (await projectIn(page)).recorders[0].cameraNames ?? [];
const NAMES = ['Gate', 'Car park', 'Barrier', 'Dock'];

async function tabAt(page) {
  const tab = await page.context().newPage();
  tab.errors = [];
  tab.on('pageerror', (error) => tab.errors.push(error.message));
  await tab.goto(env.url);
  await ready(tab);
  return tab;
}

test('four camera names typed with Tab, or with a click on each field after a pause, are all kept', async () => {
  for (const how of ['Tab', 'click']) {
    const page = await openPage(linkTo(quoteDoc(['Gate house'])));
    await projectField(page, 'CAM 01 name').click();
    for (const [i, name] of NAMES.entries()) {
      const field = projectField(page, `CAM 0${i + 1} name`);
      if (how === 'click') await field.click();
      await page.keyboard.type(name);
      if (how === 'Tab') {
        // Past the camera's own hours and share, to the next camera's name:
        // the focus is where Tab sends it, not on the page's body.
        for (let k = 0; k < 3; k++) await page.keyboard.press('Tab');
        if (i < 3) assert.equal(await projectField(page, `CAM 0${i + 2} name`).evaluate((e) => e === document.activeElement), true);
      } else {
        await page.waitForTimeout(1000);
      }
    }
    if (how === 'click') await page.locator('#project h2').click();
    await page.waitForFunction((names) => document.documentElement.dataset.linkPending === undefined &&
      [...document.querySelectorAll('.quote-camera-names .quote-camera-name')].map((e) => e.value).join() === names.join(), NAMES);
    assert.deepEqual(await cameraNames(page), NAMES, how);
    for (const [i, name] of NAMES.entries()) assert.equal(await projectField(page, `CAM 0${i + 1} name`).inputValue(), name);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }
});

test('a refused field says so beside it; the project keeps the last good value, a reload the typed one', async () => {
  const page = await openPage(linkTo(quoteDoc(['Gate house'])));
  const cases = [
    { label: 'Disk bays', good: '24', bad: '25', key: 'bays', reason: '"25" is out of range; type a whole number of disks from 1 to 24' },
    { label: 'Event recording (% of the hours)', good: '50', bad: '33.3', key: 'eventPercent',
      reason: '"33.3" is not a whole number; type a whole percentage from 1 to 100' },
  ];
  for (const c of cases) {
    const field = projectField(page, c.label);
    await field.fill(c.good);
    await field.press('Tab');
    await field.fill(c.bad);
    await field.press('Tab');
    const message = `${c.reason}. In use: ${c.good}.`;
    assert.equal(await field.getAttribute('aria-invalid'), 'true', c.label);
    assert.equal(await field.inputValue(), c.bad);
    const describedBy = await field.getAttribute('aria-describedby');
    assert.equal(await page.locator(`#${describedBy}`).textContent(), message);
    assert.equal(await page.locator(`#${describedBy}`).isVisible(), true);
    assert.notEqual(await field.evaluate((e) => getComputedStyle(e).borderTopColor),
      await projectField(page, 'Name').evaluate((e) => getComputedStyle(e).borderTopColor), 'styled apart');
    assert.equal((await projectIn(page)).recorders[0][c.key], Number(c.good));
  }
  await page.reload();
  await ready(page);
  for (const c of cases) {
    const field = projectField(page, c.label);
    assert.equal(await field.inputValue(), c.bad, `${c.label} after the reload`);
    assert.equal(await field.getAttribute('aria-invalid'), 'true');
    assert.match(await page.locator(`#${await field.getAttribute('aria-describedby')}`).textContent(), /In use/);
    assert.equal((await projectIn(page)).recorders[0][c.key], Number(c.good));
  }
  // Mended, the field takes it and says nothing more.
  const bays = projectField(page, 'Disk bays');
  await bays.fill('4');
  await bays.press('Tab');
  assert.equal(await bays.getAttribute('aria-invalid'), null);
  assert.equal(await page.locator(`#${await bays.getAttribute('aria-describedby')}`).isVisible(), false);
  assert.equal((await projectIn(page)).recorders[0].bays, 4);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a reload mid-typing brings back a camera name and the custom size as typed', async () => {
  const page = await openPage(linkTo(quoteDoc(['Gate house'])));
  await projectField(page, 'CAM 01 name').click();
  await page.keyboard.type('Lobby');
  await page.reload();
  await ready(page);
  assert.equal(await projectField(page, 'CAM 01 name').inputValue(), 'Lobby');
  await page.locator('#project h2').click();
  await page.waitForFunction(() => !document.documentElement.hasAttribute('data-link-pending'));
  assert.deepEqual(await cameraNames(page), ['Lobby']);

  await page.locator(`[data-id="${ids.kCustomRadio}"]`).check();
  const size = page.locator(`[data-id="${ids.kCustomSize}"]`);
  await size.click();
  await size.fill('');
  await page.keyboard.type('80');
  await page.reload();
  await ready(page);
  assert.equal(await size.inputValue(), '80');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('two tabs: an edit in one and recorders added in the other are all kept, in both', async () => {
  const a = await openPage(linkTo(quoteDoc(['Gate house', ...Array.from({ length: 5 }, (_, i) => `Recorder ${i + 2}`)])));
  await projectIn(a);
  const b = await tabAt(a);
  // A types at the end of the picked recorder's name while B adds one; then A leaves the field.
  const name = projectField(a, 'Name');
  await name.click();
  await name.press('End');
  await a.keyboard.type(' q');
  await bar(b, 'Add recorder').click();
  await name.press('Tab');
  await b.waitForFunction(() => document.querySelectorAll('#project tbody tr').length === 7 &&
    document.querySelector('#project tbody th').textContent === 'Gate house q');
  await a.waitForFunction(() => document.querySelectorAll('#project tbody tr').length === 7);
  await bar(b, 'Add recorder').click();
  for (const tab of [a, b]) {
    await tab.waitForFunction(() => document.querySelectorAll('#project tbody tr').length === 8);
    const project = await projectIn(tab);
    assert.equal(project.recorders[0].name, 'Gate house q');
    assert.equal(project.recorders.length, 8);
  }

  // Under load: A adds ten recorders while B renames the first ten times.
  await b.getByRole('radio', { name: 'Gate house q', exact: true }).check();
  for (let i = 0; i < 10; i++) {
    await Promise.all([bar(a, 'Add recorder').click(), (async () => {
      await projectField(b, 'Name').fill(`Gate ${i}`);
      await projectField(b, 'Name').press('Tab');
    })()]);
    await a.waitForTimeout(200);
  }
  for (const tab of [a, b]) {
    await tab.waitForFunction(() => document.querySelectorAll('#project tbody tr').length === 18 &&
      document.querySelector('#project tbody th').textContent === 'Gate 9', null, { timeout: 15000 });
    const project = await projectIn(tab);
    assert.equal(project.recorders.length, 18);
    assert.equal(project.recorders[0].name, 'Gate 9');
    assert.deepEqual(tab.errors, []);
  }
  await a.context().close();
});
