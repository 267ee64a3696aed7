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

// `args` are switches beyond the usual ones, `env` the browser's environment if not the tests' own.
export function launchBrowser({ args = [], env = undefined } = {}) {
  return chromium.launch({
    executablePath: process.env.ENKAN_CHROMIUM ?? '/usr/bin/chromium',
    // WebGL and the page's compositing in the GPU process, drawn by SwiftShader: as a device
    // with a graphics processor draws the page, where a software compositor would read every
    // frame of the canvas back.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', ...args],
    env,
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
  const started = Date.now();
  const page = await openPage(browser, url, { viewport: { width: 1024, height: 768 }, ...context },
                              { start, query });
  await waitForProgram(page);
  page.titleShownAfter = Date.now() - started;
  return page;
}

// The program's page in a browser context made with `context`, its errors kept in
// `page.errors`; started as `openProgram` says.
async function openPage(browser, url, context, { start, query }) {
  const page = await browser.newPage(context);
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  const address = new URL(url + query);
  if (!start)
    address.searchParams.set('mute', '1');
  await page.goto(address.href);
  if (start)
    await page.click(start);
  return page;
}

export async function waitForProgram(page) {
  await page.waitForFunction(() => document.getElementById('screen').style.display === 'block');
  await settled(page, screens.Title);
}

// Each screen's client area at the design size (logical pixels): its window's design place,
// and its size; and the name of its region in the page's copy for screen readers (its title).
export const screens = {
  Title: { left: 219, top: 155, width: 392, height: 272, region: /制作/ },
  MainMenu: { left: 111, top: 71, width: 602, height: 468, region: '円環譚 メニュー' },
  FirstPeriod: { left: 88, top: 95, width: 649, height: 397, region: 'はじめに' },
  FormulaMenu: { left: 171, top: 95, width: 466, height: 370, region: '第Ⅲ期メニュー' },
  Machin: { left: 147, top: 95, width: 498, height: 367, region: 'マチンの公式' },
  MonteCarlo: { left: 231, top: 47, width: 369, height: 504, region: 'モンテカルロ法' },
  InscribedPolygon: { left: 219, top: 47, width: 366, height: 504,
                      region: '円に内接する正ｎ角形の周の長さからπの近似値を求める' },
  BuffonNeedle: { left: 231, top: 35, width: 369, height: 518, region: 'ビュホンの針' },
  ProofFirstPage: { left: 76, top: 83, width: 665, height: 436, region: 'πは無理数であることの証明' },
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

// The devices pupils use, as the behaviour tests emulate them: each is walked with the mouse
// (or trackpad) and with touch.
export const devices = [
  { name: 'a Chromebook', viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 },
  { name: 'a Chromebook of 1280 × 800', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
  { name: 'a laptop at 125 %', viewport: { width: 1536, height: 864 }, deviceScaleFactor: 1.25 },
  { name: 'an iPad upright', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
  { name: 'an iPad in landscape', viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 },
  { name: 'a projector', viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
  { name: 'a phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
];

// The browser context of a device, for the mouse or for touch.
export function deviceContext(device, input) {
  return { viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor,
           hasTouch: input === 'touch', isMobile: input === 'touch' && device.viewport.width < 600 };
}

// The program's page on a device, with the mouse or touch: without sound unless `start` names
// the start screen's button to press (the gesture that lets the page sound). Its first screen
// is shown once `shownScreen(page, 'Title')` says so.
export function openOnDevice(browser, url, device, input = 'mouse',
                             { start = null, query = '' } = {}) {
  return openPage(browser, url, deviceContext(device, input), { start, query });
}

// Where the shown window stands in a picture of the page (`png`, at one picture pixel a CSS
// pixel): the box of everything that is not the page's ground, and the factor it is drawn at,
// from the width of `screenName`'s client area and the page's frame around it.
// The page's サポート panel, `panel` (CSS pixels), is not part of the window.
export function placeIn(png, screenName, panel = null) {
  const ground = png.data.slice(0, 3);
  const onPanel = (x, y) => panel && x >= panel.x && x < panel.x + panel.width &&
                            y >= panel.y && y < panel.y + panel.height;
  let left = png.width, top = png.height, right = -1, bottom = -1;
  for (let y = 0; y < png.height; y++) {
    for (let x = 0; x < png.width; x++) {
      if (onPanel(x, y))
        continue;
      const i = (y * png.width + x) * 4;
      if (png.data[i] === ground[0] && png.data[i + 1] === ground[1] && png.data[i + 2] === ground[2])
        continue;
      left = Math.min(left, x); right = Math.max(right, x);
      top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
  }
  const box = { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
  const factor = box.width / (screens[screenName].width + 2 * frame.x);
  return { box, factor, page: { width: png.width, height: png.height },
           client: { x: box.x + frame.x * factor, y: box.y + frame.y * factor } };
}

// Where the shown window stands on the page (see `placeIn`).
export async function locate(page, screenName) {
  return placeIn(PNG.sync.read(await page.screenshot({ scale: 'css' })), screenName,
                 await panelBox(page));
}

// Where the page's サポート panel stands (CSS pixels), or null while it is not shown; run in
// the page.
export function panelBoxInPage() {
  const panel = document.getElementById('support');
  if (!panel || panel.hidden)
    return null;
  const { x, y, width, height } = panel.getBoundingClientRect();
  return { x: Math.floor(x), y: Math.floor(y), width: Math.ceil(width) + 1,
           height: Math.ceil(height) + 1 };
}

export function panelBox(page) {
  return page.evaluate(panelBoxInPage);
}

// A rectangle of the shown screen's client area (logical pixels at the design size) on the
// page, in CSS pixels.
export function onPage(place, [x, y, width, height]) {
  return { x: Math.round(place.client.x + x * place.factor),
           y: Math.round(place.client.y + y * place.factor),
           width: Math.round(width * place.factor), height: Math.round(height * place.factor) };
}

// The centre of a button of the shown screen, on the page (CSS pixels).
export function buttonCentre(place, screenName, buttonName) {
  const [x, y, w, h] = buttons[screenName][buttonName];
  return { x: place.client.x + (x + w / 2) * place.factor,
           y: place.client.y + (y + h / 2) * place.factor };
}

// The screen's region in the page's copy for screen readers once the screen is shown, and
// where its window stands (see `locate`) once it has been drawn and stood still a moment.
export async function shownScreen(page, screenName, timeout = 30000) {
  const region = page.getByRole('region', { name: screens[screenName].region });
  await region.waitFor({ timeout });
  let last = null;
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const place = await locate(page, screenName);
    if (last && JSON.stringify(last.box) === JSON.stringify(place.box))
      return { region, place };
    last = place;
    await page.waitForTimeout(150);
  }
  throw new Error(`${screenName} did not stand still`);
}

// Presses a button of the shown screen as the pupil would: a click, or a tap.
export async function press(page, input, place, screenName, buttonName) {
  const { x, y } = buttonCentre(place, screenName, buttonName);
  if (input === 'touch')
    await page.touchscreen.tap(x, y);
  else
    await page.mouse.click(x, y);
}

// Answers the entry dialog for the number of points: in the page's own field on a touch
// screen, in the program's dialog with the keyboard elsewhere.
export async function enterPoints(page, input, count) {
  const timeout = { timeout: 30000 };
  if (input === 'touch') {
    const field = page.getByRole('textbox', { name: /何個の点を打ちますか/ });
    await field.waitFor(timeout);
    await field.fill(String(count));
    await page.getByRole('button', { name: 'OK' }).tap();
    return;
  }
  await page.getByRole('dialog', { name: '打つ点の個数の設定' }).waitFor(timeout);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(String(count));
  await page.keyboard.press('Enter');
}

// Presses a button that leads to another screen, and waits until that one is shown.
export async function pressTo(page, input, place, screenName, buttonName, nextScreen) {
  await press(page, input, place, screenName, buttonName);
  return shownScreen(page, nextScreen);
}

// The files of the site that a visit fetches and the worker keeps: all but the worker,
// compressed copies and the faces fetched only when a pupil chooses them (`onDemandFiles`).
export function siteFiles(dir = siteDir) {
  return listedFiles(dir).filter((name) => !onDemand(name));
}

export function onDemandFiles(dir = siteDir) {
  return listedFiles(dir).filter(onDemand);
}

const onDemand = (name) => name.startsWith('fonts/');

// The files of the site as the worker lists them: all but the worker and compressed copies.
function listedFiles(dir) {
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
