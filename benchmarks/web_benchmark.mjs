// The web version measured in headless Chromium: the site's size (raw, gzip, brotli), the time
// from navigation to the title screen, and the wall time of the two long watched runs, Monte
// Carlo with 10000 points and Auto to the 1000-gon, beside the desktop program's when its
// runs benchmark is given; then first visits as a school's line carries them (10 Mbit/s and
// 2.5 Mbit/s, 40 ms latency, emulated at the server for every request, the service worker's
// too), served with brotli, with gzip and without compression: the bytes a first visit
// transfers and the time to the title, median of three. Not a test.
//
//   node benchmarks/web_benchmark.mjs [--desktop build-bench/benchmarks/enkan_runs_benchmark]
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
  await firstVisits();
} finally {
  await browser.close();
  site.close();
}
