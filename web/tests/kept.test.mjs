// A page people keep: it opens and calculates without a network once
// visited, a new version waits for the next visit, both colour schemes pass
// axe-core at the AA level with a visible focus ring on every control, and
// the printout holds the disk size in use, the date and the link.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import axe from 'axe-core';
import { serve } from '../serve.mjs';
import { calculate, dismissDialog, env, linkTo, loadAt, openPage, ready, repo, settledUrl, site, totals } from './harness.mjs';

const WORKED_EXAMPLE = ['9,872.58', '231.39', '1 TB', '106.21 Hour', '4.43 Day'];

test('once visited, the page reloads and calculates without a network, links included', async () => {
  const page = await openPage();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.context().setOffline(true);
  await page.reload();
  await ready(page);
  await calculate(page);
  assert.deepEqual(await totals(page), WORKED_EXAMPLE);

  await loadAt(page, `#v1.${Buffer.from('{"hddSizeMode":1,"customSizeGb":"2048"}').toString('base64url')}`);
  assert.equal((await totals(page))[2], '2048 GB');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// Resolves once the worker of `version` has taken over its pages.
async function versionActive(context, version) {
  for (const started = Date.now(); Date.now() - started < 30000;) {
    for (const worker of context.serviceWorkers()) {
      const active = await worker.evaluate((wanted) => VERSION === wanted && self.serviceWorker.state === 'activated', version)
        .catch(() => false);  // a worker that ended meanwhile
      if (active) return;
    }
    await new Promise((resume) => setTimeout(resume, 50));
  }
  throw new Error(`version ${version} never took over`);
}

test('a new version waits for the next visit and never replaces the one in use', async () => {
  // A copy of the site that can be rebuilt under the open page.
  const folder = mkdtempSync(join(tmpdir(), 'mevrolt-site-'));
  cpSync(site, folder, { recursive: true });
  const { server, url } = await serve(folder);
  const context = await env.browser.newContext();
  try {
    const first = await context.newPage();
    await first.goto(url);
    await ready(first);
    await first.evaluate(() => navigator.serviceWorker.ready);
    await first.reload();  // the second visit: now the worker serves the page
    await ready(first);
    assert.equal(await first.evaluate(() => navigator.serviceWorker.controller !== null), true);

    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    writeFileSync(join(folder, 'sw.js'), worker.replace(/const VERSION = "[^"]+"/, 'const VERSION = "next"'));
    writeFileSync(join(folder, 'page.css'), `${readFileSync(join(folder, 'page.css'), 'utf8')}\nhtml { --next: 1; }\n`);
    const marker = (page) => page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--next'));
    await first.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const waiting = registration.installing ?? registration.waiting;
      if (waiting && waiting.state !== 'installed') {
        await new Promise((done) => waiting.addEventListener('statechange', () => waiting.state === 'installed' && done()));
      }
    });
    // In use: the old version goes on, and calculates.
    assert.equal(await first.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting)), true);
    await calculate(first);
    assert.deepEqual(await totals(first), WORKED_EXAMPLE);
    assert.equal(await marker(first), '');
    await first.close();
    // The browser hands the page to the waiting version once it learns that
    // the last tab has let go of the old one, a moment after close() returns.
    await versionActive(context, 'next');

    // The next visit, once no tab holds the old one, gets the new version.
    const next = await context.newPage();
    await next.goto(url);
    await ready(next);
    assert.equal(await marker(next), '1');
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the manifest names the app, its icons and its colour', async () => {
  const page = await openPage();
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.short_name, 'Mevrolt');
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.theme_color);
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (src) => {
      const image = await createImageBitmap(await (await fetch(src)).blob());
      return `${image.width}x${image.height}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  await page.context().close();
});

// The colour a computed "rgb(r, g, b)" names, and the contrast of two.
const rgb = (text) => text.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
const luminance = (colour) => {
  const [r, g, b] = colour.map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};

for (const scheme of ['light', 'dark']) {
  test(`${scheme} scheme: axe-core finds nothing at AA, fresh, out of date, computed and with the dialog`, async () => {
    const page = await openPage('', { context: { colorScheme: scheme } });
    // Evaluated rather than added as a script element, which the page's policy refuses.
    await page.evaluate(axe.source);
    const check = async (when) => {
      const found = await page.evaluate(async () => (await window.axe.run(document, {
        runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'],
      })).violations.map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(found, [], `${scheme}, ${when}`);
    };
    await check('fresh');
    await calculate(page);
    await check('after CALCULATE');
    await page.getByRole('radio', { name: '8CH' }).check();
    await check('out of date');
    await page.getByRole('button', { name: 'About' }).click();
    await page.getByRole('dialog').waitFor();
    await check('dialog open');
    await dismissDialog(page);
    if (scheme === 'dark') {
      // The picture in docs/page.md.
      await calculate(page);
      const folder = join(repo, 'build', 'web', 'screenshots');
      mkdirSync(folder, { recursive: true });
      await page.screenshot({ path: join(folder, 'page-dark.png') });
    }
    await page.context().close();
  });

  test(`${scheme} scheme: every control shows a focus ring of its own colour`, async () => {
    const page = await openPage('', { context: { colorScheme: scheme } });
    await page.getByRole('radio', { name: 'Custom HDD size' }).check();
    await page.keyboard.press('Tab');  // the keyboard is in use
    const rings = await page.locator('main :is(select, input, button)').evaluateAll((controls) => controls
      .filter((e) => e.getClientRects().length > 0 && !e.disabled)
      .map((e) => {
        e.focus();
        const style = getComputedStyle(e);
        return { name: e.getAttribute('aria-label') ?? e.textContent, visible: e.matches(':focus-visible'),
          outline: `${style.outlineStyle} ${style.outlineWidth}`, colour: style.outlineColor,
          fill: style.backgroundColor };
      }));
    assert.ok(rings.length > 90, `${rings.length} controls`);
    const page_ = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    for (const ring of rings) {
      assert.ok(ring.visible, ring.name);
      assert.equal(ring.outline, 'solid 3px', ring.name);
      assert.ok(contrast(rgb(ring.colour), rgb(page_)) >= 3, `${ring.name}: ring on the page`);
      if (ring.name === 'CALCULATE') assert.notEqual(ring.colour, ring.fill, 'the ring is not the button\'s own colour');
    }
    await page.context().close();
  });
}

// The printed page at 300 dpi: white all round the 12 mm margins (nothing
// cut at the edge), and its text.
function printed(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'mevrolt-print-'));
  try {
    writeFileSync(join(folder, 'page.pdf'), pdf);
    // -raw: the text as drawn; the default layout joins a word cut at a
    // hyphen, which a link may well be.
    const text = execFileSync('pdftotext', ['-raw', join(folder, 'page.pdf'), '-'], { encoding: 'utf8' });
    execFileSync('pdftoppm', ['-r', '300', '-gray', '-singlefile', join(folder, 'page.pdf'), join(folder, 'page')]);
    const image = readFileSync(join(folder, 'page.pgm'));
    const header = image.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
    const [width, height] = [Number(header[1]), Number(header[2])];
    const pixels = image.subarray(header[0].length);
    const margin = Math.floor((12 / 25.4) * 300) - 2;  // a hair inside the margin: where a cut shows
    let inked = 0;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const inMargin = x < margin || x >= width - margin || y < margin || y >= height - margin;
        if (inMargin && pixels[y * width + x] < 250) inked++;
      }
    }
    return { text, inked };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('prints one A4 page: the disk size in use, the date and the link, nothing cut', async () => {
  const cases = [
    { setup: async () => {}, shows: '1 TB', hides: ['1024', '2 TB'] },
    { setup: async (page) => {
      await page.getByRole('radio', { name: 'Custom HDD size' }).check();
      await page.getByRole('textbox', { name: 'Custom HDD size in GB' }).fill('750');
    }, shows: '750 GB', hides: ['1 TB', '1024'] },
  ];
  // A project of twenty recorders: the form's printout still names only the
  // recorder it shows, and stays one page.
  const fixture = JSON.parse(readFileSync(join(repo, 'web', 'tests', 'fixtures', 'site-5.json'), 'utf8'));
  const twenty = { ...fixture,
    recorders: [1, 2, 3, 4].flatMap((k) => fixture.recorders.map((r) => ({ ...r, name: `${r.name} ${k}` }))) };
  cases.push({ fragment: linkTo(twenty), setup: async () => {}, shows: '17.70 Day', hides: ['1024', '2 TB'] });
  for (const c of cases) {
    const page = await openPage(c.fragment ?? '', { context: { colorScheme: 'dark' } });
    await c.setup(page);
    await settledUrl(page);  // the recorder's own link is packed a moment after a change
    await page.evaluate(() => { window.print = () => {}; });
    await page.getByRole('button', { name: 'Print recorder', exact: true }).click();  // calculates, fills the footer
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.getByRole('button', { name: 'Copy recorder report' }).isVisible(), false);
    assert.equal(await page.locator('#project').isVisible(), false, 'the project bar is for the screen');
    assert.equal(await page.getByRole('combobox', { name: 'CAM 04 audio' }).isVisible(), true);
    const pdf = await page.pdf({ format: 'A4', preferCSSPageSize: true });
    assert.equal(pdf.toString('latin1').match(/\/Type\s*\/Page\b/g)?.length, 1);
    const { text, inked } = printed(pdf);
    const flat = text.replace(/\s+/g, '');
    assert.ok(text.includes(c.shows), c.shows);
    for (const hidden of c.hides) assert.ok(!text.includes(hidden), `${c.shows}: ${hidden} is not printed`);
    const link = await page.locator('#print-link').textContent();
    assert.ok(link.includes('#v3.') && flat.includes(link), 'the link of the recorder printed');
    assert.ok(text.includes(new Date().toISOString().slice(0, 10)), 'the date');
    assert.ok(text.includes('4.43 Day') || c.shows !== '1 TB', 'the figures');
    assert.equal(inked, 0, 'nothing reaches into the margins');
    await page.context().close();
  }
});
