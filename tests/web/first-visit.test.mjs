// A pupil's first visit, counted at the server: each file of the site fetched once (the
// service worker's requests included), compressed where the browser accepts it; the
// download's progress on the page; and when a file is missing or the line drops, a page that
// says what happened, whose 「もう一度」 opens the lesson once the file is back. A new version
// on the server replaces the kept one, fetching only what changed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  keptFiles, launchBrowser, serveSite, siteDir, siteFiles, until, waitForProgram,
} from './support.mjs';

const makeWorker = new URL('../../tools/web/make_service_worker.py', import.meta.url).pathname;

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

// A fresh browser profile's page, with what its console and its scripts report collected.
async function freshPage() {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  page.on('console', (message) => {
    // The browser's own note of an answer that failed (404, a cut line) is no script's error.
    if (message.type() === 'error' && !/^Failed to load resource/.test(message.text()))
      page.problems.push(message.text());
  });
  return page;
}

function counted(requests) {
  const counts = {};
  for (const { name } of requests)
    counts[name] = (counts[name] ?? 0) + 1;
  return counts;
}

// Silent, the page fetches no sounds and the worker fetches them once the program runs; with
// sound, the page fetches them itself as the program loads.
for (const [how, query, start] of [['silent', '?scale=1&mute=1', null],
                                   ['with sound', '?scale=1', '#start-with-sound']]) {
  test(`a first visit ${how} fetches each file once, compressed, and the worker keeps them all`,
       async () => {
    const site = await serveSite(siteDir, {}, { encodings: ['br', 'gzip'] });
    const page = await freshPage();
    try {
      await page.goto(site.url + query);
      if (start)
        await page.click(start);
      await waitForProgram(page);
      const files = siteFiles();
      assert.deepEqual(await keptFiles(page, files.length), files);

      // Each file sent once; the browser may ask again whether a copy it holds is still the
      // same (its own icon, say), and is told so without the file.
      const expected = Object.fromEntries([...files, 'sw.js'].map((name) => [name, 1]));
      assert.deepEqual(counted(site.requests.filter((r) => r.status === 200)), expected);
      assert.deepEqual(site.requests.filter((r) => r.status !== 200 && r.status !== 304), []);
      const wasm = site.requests.find((r) => r.name === 'enkantan.wasm');
      assert.equal(wasm.encoding, 'br');
      assert.equal(wasm.bytes, fs.statSync(path.join(siteDir, 'enkantan.wasm.br')).size);

      // The next visit opens from what the worker keeps; the browser asks only whether the
      // worker is still the same.
      site.requests.length = 0;
      await page.reload();
      if (start)
        await page.click(start);
      await waitForProgram(page);
      assert.deepEqual(site.requests.filter((r) => r.status === 200 && r.name !== 'sw.js'), []);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.context().close();
      site.close();
    }
  });
}

test('the page shows how far the download is, in the bytes the line carries', async () => {
  const site = await serveSite(siteDir, {}, { encodings: ['br', 'gzip'], bitsPerSecond: 20e6 });
  const page = await freshPage();
  try {
    await page.goto(site.url + '?scale=1&mute=1');
    const amount = page.locator('#amount');
    await page.waitForFunction(() => {
      const shown = /^([\d.]+) MB のうち ([\d.]+) MB$/.exec(
        document.getElementById('amount').textContent);
      return shown && Number(shown[2]) > 0.5 && Number(shown[2]) < Number(shown[1]) - 0.5;
    }, null, { timeout: 20000, polling: 50 });
    const [, total, done] = /^([\d.]+) MB のうち ([\d.]+) MB$/.exec(await amount.textContent());
    const sent = ['enkantan.js.br', 'enkantan.wasm.br']
      .reduce((sum, name) => sum + fs.statSync(path.join(siteDir, name)).size, 0);
    assert.equal(Number(total), Number((sent / 1e6).toFixed(1)));
    const bar = Number(await page.locator('#bar').getAttribute('aria-valuenow'));
    assert.ok(Math.abs(bar - (100 * done) / total) <= 3, `the bar (${bar} %) shows ${done} of ${total}`);
    await waitForProgram(page);
    assert.equal(await page.locator('#loading').isHidden(), true);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
    site.close();
  }
});

// Each way a first visit fails: how the server fails, what the page must say, how it mends.
const failures = [
  {
    what: 'enkantan.wasm missing on the server',
    fail: (site) => site.hide('enkantan.wasm'),
    mend: (site) => site.restore('enkantan.wasm'),
    says: /ファイルが見つかりませんでした（enkantan\.wasm）/,
  },
  {
    what: 'the line dropping in the middle of enkantan.wasm',
    fail: (site) => site.dropLine('enkantan.wasm', 1e6),
    mend: (site) => site.mendLine(),
    says: /ネットワークが切れました/,
  },
];

for (const { what, fail, mend, says } of failures) {
  test(`with ${what}, the page says so, and 「もう一度」 opens the lesson once it is mended`,
       async () => {
    const site = await serveSite(siteDir, {}, { encodings: ['br', 'gzip'] });
    const page = await freshPage();
    try {
      fail(site);
      await page.goto(site.url + '?scale=1&mute=1');
      const failed = page.locator('#failed');
      await failed.waitFor({ state: 'visible', timeout: 20000 });
      assert.match(await failed.textContent(), says);
      const retry = page.getByRole('button', { name: 'もう一度' });
      assert.equal(await retry.evaluate((button) => button === document.activeElement), true);
      mend(site);
      await retry.click();
      await waitForProgram(page);
      assert.equal(await failed.isHidden(), true);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.context().close();
      site.close();
    }
  });
}

test('a browser without WebAssembly gets a page that says so', async () => {
  const site = await serveSite();
  const page = await freshPage();
  try {
    await page.addInitScript(() => delete window.WebAssembly);
    await page.goto(site.url + '?scale=1&mute=1');
    const failed = page.locator('#failed');
    await failed.waitFor({ state: 'visible' });
    assert.match(await failed.textContent(), /このブラウザでは円環譚を使えません/);
    assert.equal(await page.locator('#retry').isHidden(), true);
    assert.equal(site.requests.some((r) => r.name.startsWith('enkantan.wasm')), false);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
    site.close();
  }
});

test('a new version on the server replaces the kept one, fetching only the files that changed',
     async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'enkantan-site-'));
  for (const name of siteFiles())
    fs.cpSync(path.join(siteDir, name), path.join(dir, name));
  execFileSync('/usr/bin/python3', [makeWorker, dir]);
  const site = await serveSite(dir);
  const page = await freshPage();
  try {
    await page.goto(site.url + '?scale=1&mute=1');
    await waitForProgram(page);
    await keptFiles(page, siteFiles(dir).length);

    // The new version: another closing page.
    const index = path.join(dir, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('円環譚を終了しました',
                                                                   '円環譚を終えました'));
    execFileSync('/usr/bin/python3', [makeWorker, dir]);
    site.requests.length = 0;
    await page.reload();
    await waitForProgram(page);
    // The old version opened from the worker's cache; the new worker took its place meanwhile.
    await until(page, async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('enkantan-'));
      const index = names.length === 1 && await (await caches.open(names[0])).match('index.html');
      return index && (await index.text()).includes('円環譚を終えました');
    });
    assert.deepEqual(site.requests.filter((r) => r.status === 200).map((r) => r.name).sort(),
                     ['index.html', 'sw.js']);

    await page.reload();
    await waitForProgram(page);
    assert.equal(await page.locator('#ended h1').textContent(), '円環譚を終えました');
    assert.deepEqual(page.problems, []);
  } finally {
    await page.context().close();
    site.close();
    fs.rmSync(dir, { recursive: true });
  }
});
