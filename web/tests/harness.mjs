// What every browser test shares: the built page served on 127.0.0.1 and
// Debian's Chromium driven by playwright-core, both started before the tests
// and stopped after them.
import { after, before } from 'node:test';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { CHROMIUM, CHROMIUM_FLAGS } from './flags.mjs';

export const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.MEVROLT_SITE ?? join(repo, 'build', 'web', 'site');
// The control numbers, as the build wrote them beside the site from form/control_ids.h.
export const ids = (await import(pathToFileURL(join(site, '..', 'control_ids.js')).href)).default;
// The native mevrolt-calc, whose report and document the page must match.
export const calc = process.env.MEVROLT_CALC ?? join(repo, 'build', 'native', 'cli', 'mevrolt-calc');
if (!existsSync(calc)) throw new Error(`${calc} is missing: build the native mevrolt-calc first`);


export const env = {};

before(async () => {
  Object.assign(env, await serve(site));
  env.browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
});

after(async () => {
  await env.browser?.close();
  if (env.server) {
    env.server.closeAllConnections();
    await new Promise((done) => env.server.close(done));
  }
});

// A fresh page at `fragment` (with its "#"), once the form has started, with
// `init` run before any script of each document. Errors of the page's
// scripts are collected in page.errors, the console's errors and warnings in
// page.console, and every request of the context (its service worker's
// included) in page.requests.
export async function openPage(fragment = '', { width = 1280, height = 900, context = {}, init } = {}) {
  const browserContext = await env.browser.newContext({ viewport: { width, height }, ...context });
  if (init) await browserContext.addInitScript(init);
  const page = await browserContext.newPage();
  page.errors = [];
  page.console = [];
  page.requests = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => {
    if (['error', 'warning'].includes(message.type())) page.console.push(message.text());
  });
  browserContext.on('request', (request) => page.requests.push(request));
  await page.goto(env.url + fragment);
  await ready(page);
  return page;
}

// Waits until the page has started and shows what its address holds.
export const ready = (page) => page.waitForSelector('html[data-ready]', { state: 'attached' });

// Loads the page at `fragment` as a new document in `page` and waits until it
// is ready. (A goto that changes only the fragment of the address in the tab
// is no load: it returns before the page has even heard of the change.)
export async function loadAt(page, fragment) {
  await page.goto('about:blank');
  await page.goto(env.url + fragment);
  await ready(page);
}

export const control = (page, id) => page.locator(`[data-id="${id}"]`);
export const shown = (page, id) => control(page, id).textContent();
// A list chosen from as a person does, who reaches it first: a list holds
// its chosen item alone until it gets the focus or a pointer.
export async function choose(page, name, option) {
  const list = page.getByRole('combobox', { name, exact: true });
  await list.focus();
  await list.selectOption(option);
}
export const calculate = (page) => page.getByRole('button', { name: 'CALCULATE' }).click();
export const status = (page) => page.locator('#status').textContent();

// The five texts of the total report, in the window's order.
export const totals = (page) =>
  Promise.all([ids.kTotalHourText, ids.kTotalDayText, ids.kHddSizeText, ids.kFullRecordHoursText,
    ids.kFullRecordDaysText].map((id) => shown(page, id)));

// The dialog's text, after waiting for it; OK closes it.
export async function dismissDialog(page) {
  const dialog = page.getByRole('dialog');
  await dialog.waitFor();
  const message = await page.locator('#dialog-text').textContent();
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'hidden' });
  return message;
}

// The version the build gives everything: project(... VERSION ...).
export const projectVersion = readFileSync(join(repo, 'CMakeLists.txt'), 'utf8')
  .match(/project\(\S+ VERSION (\S+)/)[1];

// A project link as the page writes it: the quote document, deflate-raw,
// base64url, behind "#v3.".
export const linkTo = (document) =>
  `#v3.${deflateRawSync(Buffer.from(JSON.stringify(document), 'utf8')).toString('base64url')}`;
export function projectOfUrl(url) {
  const hash = new URL(url).hash;
  if (!hash.startsWith('#v3.')) throw new Error(`no project link: ${hash.slice(0, 40)}`);
  return JSON.parse(inflateRawSync(Buffer.from(hash.slice(4), 'base64url')).toString('utf8'));
}
// The project the address holds, once the page has written its link.
export async function projectIn(page) {
  await page.waitForFunction(() => !document.documentElement.hasAttribute('data-link-pending'));
  return projectOfUrl(page.url());
}
// The address once it holds the project as it stands.
export async function settledUrl(page) {
  await page.waitForFunction(() => !document.documentElement.hasAttribute('data-link-pending'));
  return page.url();
}
