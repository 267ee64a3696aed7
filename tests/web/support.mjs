// What the browser tests share: the site served on 127.0.0.1, Debian's Chromium driven by
// playwright-core, the design places of the screens and their buttons, and the comparison of
// the page's pixels with the desktop gallery's pictures of the same states.
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

import { serveSite as serveFiles } from './site-server.mjs';

export const siteDir = process.env.ENKAN_SITE_DIR ??
  path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build-web/site');
export const galleryDir = process.env.ENKAN_GALLERY_DIR;

// A static server of the site, as a school's server would host it, with `headers` on every
// answer; `options` as site-server.mjs takes them (compressed copies, a slow line, …).
export function serveSite(dir = siteDir, headers = {}, options = {}) {
  return serveFiles(dir, { ...options, headers });
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.ENKAN_CHROMIUM ?? '/usr/bin/chromium',
    // WebGL and the page's compositing in the GPU process, drawn by SwiftShader: as a device
    // with a graphics processor draws the page, where a software compositor would read every
    // frame of the canvas back.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// The site served and a browser for the tests of one file, both closed after them; the
// returned object holds them (`site`, `browser`) once the file's tests begin. `prepare`, if
// given, runs once they are there, before the tests.
export function siteAndBrowserForTests(prepare = async () => {}) {
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchBrowser();
    await prepare(shared);
  });
  after(async () => {
    await shared.browser?.close();
    shared.site?.close();
  });
  return shared;
}

// The program's page, once its first window is on the canvas. Without sound unless `start`
// names the start screen's button to press (the gesture that lets the page sound).
export async function openProgram(browser, url, { query = '?scale=1', start = null,
                                                  context = {} } = {}) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 }, ...context });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  const started = Date.now();
  const address = new URL(url + query);
  if (!start)
    address.searchParams.set('mute', '1');
  await page.goto(address.href);
  if (start)
    await page.click(start);
  await waitForProgram(page);
  page.titleShownAfter = Date.now() - started;
  return page;
}

export async function waitForProgram(page) {
  await page.waitForFunction(() => document.getElementById('screen').style.display === 'block');
  await settled(page, screens.Title);
}

// Each screen's client area at the design size (logical pixels): its window's design place,
// and its size.
export const screens = {
  Title: { left: 219, top: 155, width: 392, height: 272 },
  MainMenu: { left: 111, top: 71, width: 602, height: 468 },
  FirstPeriod: { left: 88, top: 95, width: 649, height: 397 },
  FormulaMenu: { left: 171, top: 95, width: 466, height: 370 },
  Machin: { left: 147, top: 95, width: 498, height: 367 },
  MonteCarlo: { left: 231, top: 47, width: 369, height: 504 },
  ProofFirstPage: { left: 76, top: 83, width: 665, height: 436 },
};

// Buttons by screen, as [x, y, width, height] in the client area.
export const buttons = {
  Title: { exit: [0, 0, 57, 25], next: [336, 0, 57, 25] },
  MainMenu: {
    exit: [0, 0, 57, 25], firstPeriod: [16, 80, 569, 33], thirdPeriod: [16, 176, 569, 33],
    monteCarlo: [16, 272, 569, 33], proof: [16, 368, 569, 33],
  },
  FirstPeriod: { menu: [56, 0, 57, 25], next: [592, 0, 57, 25] },
  FormulaMenu: { menu: [408, 0, 57, 25], machin: [176, 48, 113, 41] },
  Machin: { menu: [56, 0, 57, 25], calculate: [176, 0, 113, 25], next: [440, 0, 57, 25] },
  MonteCarlo: {
    exit: [0, 0, 57, 25], menu: [56, 0, 57, 25], stop: [112, 0, 57, 25],
    explain: [248, 0, 57, 25], experiment: [304, 0, 65, 25],
  },
  ProofFirstPage: { menu: [56, 0, 57, 25] },
};

// Where the page draws a window's client area relative to its design place: the frame and
// title bar that the page draws around every window.
export const frame = { x: 4, y: 26 };

export function clientRect(screen) {
  return { x: screen.left + frame.x, y: screen.top + frame.y,
           width: screen.width, height: screen.height };
}

export async function click(page, screenName, buttonName) {
  const area = clientRect(screens[screenName]);
  const [x, y, w, h] = buttons[screenName][buttonName];
  await page.mouse.click(area.x + x + w / 2, area.y + y + h / 2);
}

// Clicks a button and waits until the screen it leads to has settled.
export async function go(page, screenName, buttonName, nextScreen) {
  await click(page, screenName, buttonName);
  await settled(page, screens[nextScreen]);
}

// A region of the page as RGBA pixels.
export async function grab(page, rect) {
  return PNG.sync.read(await page.screenshot({ clip: rect }));
}

// Waits until the screen's client area has not changed for a few frames.
export async function settled(page, screen, timeout = 10000) {
  const rect = clientRect(screen);
  const end = Date.now() + timeout;
  let last = null;
  let still = 0;
  while (Date.now() < end) {
    const now = (await page.screenshot({ clip: rect })).toString('base64');
    still = now === last ? still + 1 : 0;
    if (still >= 2)
      return;
    last = now;
    await page.waitForTimeout(100);
  }
  throw new Error('the screen did not settle');
}

// The share of pixels that differ noticeably between two pictures of the same size.
export function differingShare(a, b, tolerance = 48) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let differing = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]),
                       Math.abs(a.data[i + 2] - b.data[i + 2]));
    if (d > tolerance)
      differing++;
  }
  return differing / (a.width * a.height);
}

export function galleryPicture(name) {
  return PNG.sync.read(fs.readFileSync(path.join(galleryDir, name + '.png')));
}

// How much of the screen's client area differs from the gallery's picture of the same state.
export async function differenceFromGallery(page, screenName, pictureName) {
  const shown = await grab(page, clientRect(screens[screenName]));
  return differingShare(shown, galleryPicture(pictureName));
}

// Whether a region is a single colour (nothing written in it).
export async function blank(page, rect) {
  const png = await grab(page, rect);
  for (let i = 4; i < png.data.length; i += 4)
    if (png.data[i] !== png.data[0] || png.data[i + 1] !== png.data[1] || png.data[i + 2] !== png.data[2])
      return false;
  return true;
}

// The files of the site as the worker lists them: all but the worker and compressed copies.
export function siteFiles(dir = siteDir) {
  return fs.readdirSync(dir, { recursive: true })
    .map((name) => name.split(path.sep).join('/'))
    .filter((name) => fs.statSync(path.join(dir, name)).isFile() && name !== 'sw.js' &&
                      !/\.(br|gz)$/.test(name))
    .sort();
}

// Waits until `condition(arg)`, which may wait for promises, holds in the page (Playwright's
// own wait does not wait for a promise).
export async function until(page, condition, arg, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(condition, arg))) {
    if (Date.now() > end)
      throw new Error('timed out waiting for ' + condition);
    await page.waitForTimeout(100);
  }
}

// The names of the files the worker keeps, once it keeps `count` of them.
export async function keptFiles(page, count, timeout = 30000) {
  await until(page, async (wanted) => {
    const names = (await caches.keys()).filter((name) => name.startsWith('enkantan-'));
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length === wanted;
  }, count, timeout);
  return page.evaluate(async () => {
    const [name] = (await caches.keys()).filter((n) => n.startsWith('enkantan-'));
    return (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1))
      .sort();
  });
}
