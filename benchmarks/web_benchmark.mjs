// The web version measured in headless Chromium: the site's size (raw, gzip, brotli), the time
// from navigation to the title screen, and the wall time of the two long watched runs, Monte
// Carlo with 10000 points and Auto to the 1000-gon, beside the desktop program's when its
// runs benchmark is given; then the three experiments' long runs in a 1366 × 768 window at the
// factor the page fits it with, the processor slowed 1×, 4× and 6× (as on low-end
// Chromebooks), each with its wall time and the frames a second it showed; then first visits
// as a school's line carries them (10 Mbit/s and 2.5 Mbit/s, 40 ms latency, emulated at the
// server for every request, the service worker's too), served with brotli, with gzip and
// without compression: the bytes a first visit transfers and the time to the title, median of
// three. Not a test.
//
//   node benchmarks/web_benchmark.mjs [--desktop build-bench/benchmarks/enkan_runs_benchmark]
//                                     [--throttled-only] [--rates 1,4,6]
//
// Needs the built site (scripts/web --build-only) and the browser tests' packages
// (cd tests/web && npm ci). The desktop runs are run under xvfb-run.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import {
  click, clientRect, go, keptFiles, launchBrowser, openProgram, screens, serveSite, settled,
  siteDir, siteFiles,
} from '../tests/web/support.mjs';

const desktopIndex = process.argv.indexOf('--desktop');
const throttledOnly = process.argv.includes('--throttled-only');
const desktopBenchmark = desktopIndex > 0 ? process.argv[desktopIndex + 1] : null;

function siteSize() {
  let raw = 0;
  let gzipped = 0;
  let brotli = 0;
  for (const name of fs.readdirSync(siteDir, { recursive: true })) {
    const file = path.join(siteDir, name);
    if (!fs.statSync(file).isFile() || /\.(br|gz)$/.test(name))
      continue;
    const bytes = fs.readFileSync(file);
    raw += bytes.length;
    // As a server sends it: its compressed copy when the site has one.
    const copy = (suffix) => (fs.existsSync(file + suffix) ? fs.statSync(file + suffix).size
                                                           : bytes.length);
    gzipped += copy('.gz');
    brotli += copy('.br');
  }
  return { raw, gzipped, brotli };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Seconds until `rect` last changed, watched until it has stood still for `quiet` ms.
async function lastChange(page, rect, started, quiet = 1500) {
  let last = (await page.screenshot({ clip: rect })).toString('base64');
  let changedAt = Date.now();
  while (Date.now() - changedAt < quiet) {
    // Seldom: every screenshot stalls the page's drawing a little.
    await page.waitForTimeout(250);
    const now = (await page.screenshot({ clip: rect })).toString('base64');
    if (now !== last) {
      last = now;
      changedAt = Date.now();
    }
  }
  return (changedAt - started) / 1000;
}

async function enter(page, count) {
  await page.waitForTimeout(500);
  await page.keyboard.type(String(count));
  const started = Date.now();
  await page.keyboard.press('Enter');
  return started;
}

const polygonScreen = { left: 219, top: 47, width: 366, height: 504 };
const polygonButtons = { explain: [200, 0, 57, 25], auto: [256, 0, 57, 25], manual: [312, 0, 57, 25] };

async function clickAt(page, screen, [x, y, w, h]) {
  const area = clientRect(screen);
  await page.mouse.click(area.x + x + w / 2, area.y + y + h / 2);
}

async function monteCarloRun(page) {
  await go(page, 'Title', 'next', 'MainMenu');
  await go(page, 'MainMenu', 'monteCarlo', 'MonteCarlo');
  await go(page, 'MonteCarlo', 'explain', 'MonteCarlo');
  await click(page, 'MonteCarlo', 'experiment');
  const started = await enter(page, 10000);
  const area = clientRect(screens.MonteCarlo);
  return lastChange(page, { x: area.x + 28, y: area.y + 386, width: 310, height: 20 }, started);
}

async function polygonRun(page) {
  await go(page, 'Title', 'next', 'MainMenu');
  await page.mouse.click(clientRect(screens.MainMenu).x + 300, clientRect(screens.MainMenu).y + 240);
  await settled(page, polygonScreen);
  await clickAt(page, polygonScreen, polygonButtons.explain);
  for (let k = 0; k < 9; ++k)
    await clickAt(page, polygonScreen, polygonButtons.manual);
  await settled(page, polygonScreen);
  await clickAt(page, polygonScreen, polygonButtons.auto);
  const started = await enter(page, 1000);
  const area = clientRect(polygonScreen);
  return lastChange(page, { x: area.x + 40, y: area.y + 394, width: 280, height: 20 }, started);
}

function desktopWalls() {
  if (!desktopBenchmark)
    return {};
  const output = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', 'env',
                                            'QT_QPA_PLATFORM=xcb', desktopBenchmark, 'montecarlo',
                                            'polygon'], { encoding: 'utf8' });
  const walls = [...output.matchAll(/^(\S.*)\n\s+program: .*wall ([0-9.]+) s/gm)];
  return Object.fromEntries(walls.map((m) => [m[1].startsWith('Monte') ? 'montecarlo' : 'polygon',
                                              Number(m[2])]));
}

// First visits over an emulated line: the megabytes the server sent once the service worker
// keeps the whole site, and the seconds to the title, median of `runs`.
async function firstVisits(runs = 3) {
  const lines = [['10 Mbit/s', 10e6], ['2.5 Mbit/s', 2.5e6]];
  const servings = [['brotli', ['br']], ['gzip', ['gzip']], ['no compression', []]];
  for (const [lineName, bitsPerSecond] of lines) {
    for (const [servingName, encodings] of servings) {
      const seconds = [];
      const megabytes = [];
      for (let k = 0; k < runs; ++k) {
        const site = await serveSite(siteDir, {}, { encodings, bitsPerSecond, latencyMs: 40 });
        const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
        const started = Date.now();
        await page.goto(site.url + '?scale=1&mute=1', { timeout: 0 });
        // A slow line takes longer than a test's wait.
        await page.waitForFunction(() => document.getElementById('screen').style.display === 'block',
                                   null, { timeout: 0 });
        await settled(page, screens.Title);
        seconds.push((Date.now() - started) / 1000);
        await keptFiles(page, siteFiles().length, 600000);
        megabytes.push(site.requests.reduce((sum, r) => sum + r.bytes, 0) / 1e6);
        await page.context().close();
        site.close();
      }
      console.log(`first visit at ${lineName}, ${servingName}: title after median ` +
                  `${median(seconds).toFixed(1)} s (${seconds.map((s) => s.toFixed(1)).join(', ')}), ` +
                  `${median(megabytes).toFixed(2)} MB transferred`);
    }
  }
}

// The throttled runs: each experiment's long run found by the roles and names screen readers
// use (the page's places change with its factor), its count typed into the entry.
const throttledRuns = [
  { title: 'Monte Carlo, 10000 points', menu: /モンテカルロ法/, screen: 'モンテカルロ法',
    start: '実験', dialog: '打つ点の個数の設定', count: 10000, ends: /10000/ },
  { title: 'Buffon\'s needle, 20000 needles', menu: /ビュホンの針/, screen: 'ビュホンの針',
    start: '実験', dialog: '落とす針の本数の設定', count: 20000, ends: /20000/ },
  { title: 'Polygons, Auto to 1000', menu: /円に内接する/, screen: /円に内接する/, manual: 9,
    start: '自動', dialog: '正何角形までの設定', count: 1000, ends: /1000角形/ },
];
const ratesIndex = process.argv.indexOf('--rates');
const throttleRates = (ratesIndex > 0 ? process.argv[ratesIndex + 1] : '1,4,6').split(',').map(Number);

// Counts the frames at which the page's canvas took new pixels from the program: a browser
// frame with an upload of a picture to the canvas (WebGL or 2D).
function countCanvasFrames() {
  const frames = { uploads: 0, shown: [] };
  window.enkanFrames = frames;
  const count = (proto, names) => {
    for (const name of names) {
      const original = proto?.[name];
      if (!original)
        continue;
      proto[name] = function counted(...args) {
        ++frames.uploads;
        return original.apply(this, args);
      };
    }
  };
  count(window.WebGLRenderingContext?.prototype, ['texImage2D', 'texSubImage2D']);
  count(window.WebGL2RenderingContext?.prototype, ['texImage2D', 'texSubImage2D']);
  count(window.CanvasRenderingContext2D?.prototype, ['putImageData', 'drawImage']);
  let seen = 0;
  const tick = (now) => {
    if (frames.uploads !== seen) {
      seen = frames.uploads;
      frames.shown.push(now);
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function throttledRun(browser, url, run, rate) {
  const page = await openProgram(browser, url, {
    query: '', context: { viewport: { width: 1366, height: 768 } },
  });
  try {
    return await measureThrottled(page, run, rate);
  } finally {
    await page.close();
  }
}

async function measureThrottled(page, run, rate) {
  await page.addInitScript(countCanvasFrames);
  await page.reload();
  await page.waitForFunction(() => document.getElementById('screen').style.display === 'block');
  const region = (name) => page.getByRole('region', { name });
  const press = async (where, name) => {
    const button = where.getByRole('button', { name });
    await button.waitFor({ state: 'visible', timeout: 30000 });
    while (!await button.isEnabled())
      await page.waitForTimeout(100);
    await button.press('Enter');
  };
  await press(region(/円環譚/), '次へ');
  await press(region('円環譚 メニュー'), run.menu);
  const screen = region(run.screen);
  await press(screen, '解説');
  for (let k = 0; k < (run.manual ?? 0); ++k) {
    await press(screen, '手動');
    await page.waitForTimeout(200);
  }
  await page.waitForTimeout(1000);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await press(screen, run.start);
  const dialog = page.getByRole('dialog', { name: run.dialog });
  const field = dialog.getByRole('textbox');
  await field.waitFor({ state: 'visible', timeout: 30000 });
  await field.fill(String(run.count));
  const started = await page.evaluate(() => performance.now());
  await dialog.getByRole('button', { name: 'OK' }).press('Enter');
  // Its final values are announced once it has ended.
  const status = page.getByRole('status');
  const end = Date.now() + 120000;
  while (!run.ends.test(await status.textContent()) && Date.now() < end)
    await page.waitForTimeout(200);
  const shown = await page.evaluate((from) => window.enkanFrames.shown.filter((t) => t > from),
                                    started);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const wall = shown.length ? (shown[shown.length - 1] - started) / 1000 : NaN;
  return { wall, frames: shown.length, perSecond: shown.length / wall };
}

async function printThrottledRuns(browser, url) {
  console.log('1366 x 768, the processor slowed (CDP): wall time, frames shown a second');
  for (const run of throttledRuns) {
    const results = [];
    for (const rate of throttleRates) {
      try {
        const r = await throttledRun(browser, url, run, rate);
        results.push(`${rate}x ${r.wall.toFixed(2)} s, ${r.perSecond.toFixed(1)} frames/s`);
      } catch (error) {
        results.push(`${rate}x not measured (${error.message.split('\n')[0]})`);
      }
    }
    console.log(`  ${run.title}: ${results.join('; ')}`);
  }
}

// With --throttled-only, only the throttled runs.
if (throttledOnly) {
  const site = await serveSite();
  const browser = await launchBrowser();
  try {
    await printThrottledRuns(browser, site.url);
  } finally {
    await browser.close();
    site.close();
  }
  process.exit(0);
}

const size = siteSize();
console.log(`site: ${(size.raw / 1e6).toFixed(2)} MB, ${(size.gzipped / 1e6).toFixed(2)} MB gzip, ` +
            `${(size.brotli / 1e6).toFixed(2)} MB brotli`);

const site = await serveSite();
const browser = await launchBrowser();
try {
  const loads = [];
  for (let k = 0; k < 3; ++k) {
    const page = await openProgram(browser, site.url);
    loads.push(page.titleShownAfter / 1000);
    await page.close();
  }
  console.log(`navigation to the title screen: median ${median(loads).toFixed(2)} s ` +
              `(${loads.map((s) => s.toFixed(2)).join(', ')}; the screen is taken once it is still)`);

  const desktop = desktopWalls();
  for (const [name, run] of [['montecarlo', monteCarloRun], ['polygon', polygonRun]]) {
    const page = await openProgram(browser, site.url);
    const seconds = await run(page);
    await page.close();
    const beside = desktop[name] ? `; desktop ${desktop[name].toFixed(2)} s, ` +
                                   `${(seconds / desktop[name]).toFixed(2)} x` : '';
    console.log(`${name === 'montecarlo' ? 'Monte Carlo, 10000 points' : 'Polygons, Auto to 1000'}: ` +
                `page ${seconds.toFixed(2)} s${beside}`);
  }
  await printThrottledRuns(browser, site.url);
  await firstVisits();
} finally {
  await browser.close();
  site.close();
}
