// The page's readers hold their limits while they read and follow the one
// text rule of mevrolt-calc: a link that inflates to gigabytes is refused
// at the document limit while the page keeps answering, a link cut short or
// damaged says which, and a file's bad bytes are refused with the very line
// mevrolt-calc --quote gives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { constants, deflateRawSync } from 'node:zlib';
import { calc, env, linkTo, openPage, projectIn, ready, repo, status } from './harness.mjs';

const quoteDoc = (fields = {}) => ({ format: 'mevrolt-quote/2', ...fields, recorders: [{ name: 'Gate', settings: {} }] });

// deflate-raw data that inflates to `mebibytes` MiB of spaces: one MiB's
// blocks (flushed, so that they end on a byte and refer to nothing before
// them) over and over, then a last empty block. 1.4 GB of spaces fit in a
// link of 1.86 MB, within what the page takes.
function bomb(mebibytes) {
  const block = deflateRawSync(Buffer.alloc(1 << 20, 32), { level: 9, finishFlush: constants.Z_SYNC_FLUSH });
  const last = Buffer.from([0x03, 0x00]);  // BFINAL, fixed codes, end of block
  return `#v3.${Buffer.concat([...Array(mebibytes).fill(block), last]).toString('base64url')}`;
}

// The kept projects, as the browser's store holds them.
const kept = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const opening = indexedDB.open('mevrolt', 1);
  opening.onsuccess = () => {
    const all = opening.result.transaction('projects').objectStore('projects').getAll();
    all.onsuccess = () => resolve(all.result.map((e) => e.document).sort());
    all.onerror = () => reject(all.error);
  };
  opening.onerror = () => reject(opening.error);
}));

// A 50 ms timer from before any script of the page, and the time of the
// last change of the address.
const ticking = `self.ticks = []; setInterval(() => self.ticks.push(performance.now()), 50);
  addEventListener('hashchange', () => { self.changed = performance.now(); });`;
// From the change of the address to the link's reading done: how long it
// took, how often the timer fired meanwhile and its longest gap.
const reading = (page) => page.evaluate(() => {
  const read = performance.getEntriesByName('mevrolt-link-read').at(-1).startTime;
  const ticks = [self.changed, ...self.ticks.filter((t) => t > self.changed && t < read), read];
  let longest = 0;
  for (let i = 1; i < ticks.length; i++) longest = Math.max(longest, ticks[i] - ticks[i - 1]);
  return { took: read - self.changed, fired: ticks.length - 2, longest };
});

// Opened in a page already open (a link pasted into its address bar), timed
// from the change of the address: the browser's own handling of an address
// of 2 MB (over a second to set it, 20 s to load a page at it on a busy
// machine, whatever it holds) is no part of the reading.
test('a link bomb is refused at the document limit while the page keeps answering; kept projects stay', async () => {
  // ?bench: the page marks the link's reading (site/bench_marks.js).
  const page = await openPage(`?bench${linkTo(quoteDoc({ customer: 'Kept' }))}`, { init: ticking });
  const before = await kept(page);
  assert.equal(before.length, 1);
  const refusal = 'The project link could not be opened (it inflates to more than 1048576 bytes (1 MiB), the most a ' +
    'document holds); the page shows a new project.';
  for (const mebibytes of [100, 1400]) {
    const link = bomb(mebibytes);
    assert.ok(link.length < 1 << 21, `${link.length} characters: within the page's link limit`);
    await page.evaluate((fragment) => {
      document.querySelector('#status').textContent = '';
      location.hash = fragment;
    }, link);
    await page.locator('#status', { hasText: 'could not be opened' }).waitFor();
    assert.equal(await status(page), refusal);
    const { took, fired, longest } = await reading(page);
    assert.ok(took < 2000 && longest < 500,
      `${mebibytes} MiB: refused after ${took} ms; the timer fired ${fired} times, ${longest} ms apart at most`);
    for (const document of before) assert.ok((await kept(page)).includes(document), 'the kept project is as it was');
  }
  // By address, as a fresh page opens it.
  await page.goto('about:blank');
  await page.goto(env.url + bomb(100));
  await ready(page);
  await page.locator('#status', { hasText: 'could not be opened' }).waitFor();
  assert.equal(await status(page), refusal);
  for (const document of before) assert.ok((await kept(page)).includes(document), 'the kept project is as it was');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a link cut short, damaged or of another text says which', async () => {
  const whole = linkTo(quoteDoc());
  const packed = (bytes) => `#v3.${deflateRawSync(Buffer.from(bytes)).toString('base64url')}`;
  const cases = [
    [whole.slice(0, 30), 'it is cut short: copy the whole link'],
    [whole.slice(0, 31), 'it is cut short: copy the whole link'],
    [`#v3.${whole.slice(4, 20)}$${whole.slice(21)}`, 'it is damaged'],  // no base64url
    ['#v3.__8A', 'it is damaged'],  // no deflate data
    [`${whole}AAAA`, 'it is damaged'],  // more after the end of the stream
    [packed('{"format": "mevrolt-quote/2", "recorders": ['), 'it is damaged'],  // no JSON
    [packed([0x7B, 0x22, 0xE9, 0x22, 0x3A, 0x31, 0x7D]), 'it is damaged'],  // no UTF-8
  ];
  const page = await openPage();
  for (const [link, says] of cases) {
    await page.goto('about:blank');
    await page.goto(env.url + link);
    await ready(page);
    await page.locator('#status', { hasText: 'could not be opened' }).waitFor();
    assert.equal(await status(page), `The project link could not be opened (${says}); the page shows a new project.`,
      link.slice(0, 40));
  }
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// mevrolt-calc --quote's one line for `bytes`, without its "mevrolt-calc: ".
function calcRefusal(bytes) {
  const run = spawnSync(calc, ['--quote', '-'], { input: bytes });
  assert.equal(run.status, 2, run.stderr.toString());
  return run.stderr.toString().replace(/^mevrolt-calc: /, '').replace(/\n$/, '');
}

test('the page\'s Open refuses the bytes mevrolt-calc refuses, with the same line', async () => {
  const doc = '{"format": "mevrolt-quote/2", "recorders": [{"name": "Gate", "settings": {}}]';
  const utf16 = (text) => Buffer.concat([Buffer.from([0xFF, 0xFE]), Buffer.from(text, 'utf16le')]);
  const cases = {
    latin1: Buffer.concat([Buffer.from('{"customer": "Caf'), Buffer.from([0xE9]), Buffer.from('", ' + doc.slice(1))]),
    'zero after': Buffer.concat([Buffer.from(`${doc}}`), Buffer.from([0]), Buffer.from('{}')]),
    'zero in a name': Buffer.from(`${doc.replace('Gate', 'Ga\0te')}}`),
    'a second document': Buffer.from(`${doc}} {}`),
    'surrogate escape': Buffer.from(`${doc.replace('Gate', 'Ga\\ud800te')}}`),
    'surrogate in UTF-8': Buffer.concat([Buffer.from(doc.slice(0, 50)), Buffer.from([0xED, 0xA0, 0x80]),
      Buffer.from(`${doc.slice(50)}}`)]),
    'surrogate in UTF-16': utf16(`${doc.replace('Gate', 'Ga\uD800te')}}`),
    overlong: Buffer.concat([Buffer.from(`${doc}}`), Buffer.from([0xC0, 0xAF])]),
  };
  const dir = mkdtempSync(join(tmpdir(), 'mevrolt-bytes-'));
  const page = await openPage();
  const open = page.locator('#project input[type="file"]');
  for (const [name, bytes] of Object.entries(cases)) {
    const file = join(dir, `${name}.json`);
    writeFileSync(file, bytes);
    await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
    await open.setInputFiles(file);
    await page.locator('#status', { hasText: 'could not be opened' }).waitFor();
    assert.equal(await status(page), `The file could not be opened: ${calcRefusal(bytes)}`, name);
  }
  // One byte past the limit: refused there by both, in the same words.
  const limit = 1 << 20;
  const big = Buffer.concat([Buffer.from(`${doc}}`), Buffer.alloc(limit - doc.length, 32)]);
  writeFileSync(join(dir, 'big.json'), big);
  await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
  await open.setInputFiles(join(dir, 'big.json'));
  await page.locator('#status', { hasText: 'could not be opened' }).waitFor();
  const reason = 'holds more than 1048576 bytes (1 MiB), the most a document holds';
  assert.equal(await status(page), `The file could not be opened: the file ${reason}`);
  assert.equal(calcRefusal(big), `--quote: standard input ${reason}`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a C1 control opens as U+FFFD and the status says so; typed, it is refused', async () => {
  const document = quoteDoc({ customer: 'A\u009b2J' });
  document.recorders[0].name = 'Gate\u009d';
  const page = await openPage(linkTo(document));
  const note = '2 control characters (U+0080 to U+009F) replaced by U+FFFD in customer, recorders[0].name';
  await page.locator('#status', { hasText: note }).waitFor();
  assert.equal(await status(page), `${note}.`);
  const name = page.locator('#project').getByLabel('Name', { exact: true });
  assert.equal(await name.inputValue(), 'Gate\uFFFD');
  assert.ok(!(await page.title()).match(/[\u0080-\u009f]/), await page.title());

  await name.fill('Door\u0085');
  await name.press('Tab');
  await page.locator('#status', { hasText: 'control characters' }).waitFor();
  assert.equal(await status(page), 'recorders[0].name: one line of text, without control characters');
  assert.equal(await name.inputValue(), 'Door\u0085', 'what was typed stays beside the refusal');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a project with a recorder of network cameras is refused by link and by file, with what quotes it', async () => {
  const fixture = join(repo, 'fuzz', 'corpus', 'quote_document', 'network_recorders');
  const says = 'it holds a recorder of network cameras, which this page does not show yet; mevrolt-calc --quote quotes it';
  const page = await openPage(linkTo(JSON.parse(readFileSync(fixture, 'utf8'))));
  assert.equal(await status(page), `The project link could not be opened (${says}); the page shows a new project.`);
  await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
  await page.locator('#project input[type="file"]').setInputFiles(fixture);
  await page.locator('#status', { hasText: 'could not be opened' }).waitFor();
  assert.equal(await status(page), `The file could not be opened: ${says}`);
  assert.deepEqual((await projectIn(page)).recorders.map((r) => r.name), ['Recorder 1']);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
