// The page's sound, heard where the page's own master bus feeds its analyser: the music and
// the chimes after 「はじめる」, nothing at all after 「音なしではじめる」.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { devices, openOnDevice, press, pressTo, shownScreen, siteAndBrowserForTests } from './support.mjs';

const shared = siteAndBrowserForTests();
const chromebook = devices[0];

// The loudest sample on the master bus over `ms` milliseconds (0 when the page has no sound).
function loudest(page, ms) {
  return page.evaluate((duration) => new Promise((resolve) => {
    const analyser = window.EnkantanAudio.analyser;
    if (!analyser) {
      resolve(0);
      return;
    }
    const samples = new Float32Array(analyser.fftSize);
    let peak = 0;
    const end = performance.now() + duration;
    (function listen() {
      analyser.getFloatTimeDomainData(samples);
      for (const v of samples)
        peak = Math.max(peak, Math.abs(v));
      if (performance.now() < end)
        setTimeout(listen, 20);
      else
        resolve(peak);
    })();
  }), ms);
}

async function hears(page, what, timeout = 10000) {
  const end = Date.now() + timeout;
  let peak = 0;
  while (Date.now() < end && peak < 0.01)
    peak = await loudest(page, 300);
  assert.ok(peak >= 0.01, `${what}: nothing heard (peak ${peak})`);
  return peak;
}

test('after はじめる the music plays on the title and the main menu, and Next chimes',
     async () => {
  const page = await openOnDevice(shared.browser, shared.site.url, chromebook, 'mouse',
                                  { start: '#start-with-sound' });
  const title = await shownScreen(page, 'Title');
  await hears(page, 'the music on the title screen');
  const musicAlone = await loudest(page, 500);
  await press(page, 'mouse', title.place, 'Title', 'next');
  const withChime = await loudest(page, 600);
  assert.ok(withChime > musicAlone * 1.5,
            `the chime of Next is heard over the music (${withChime} against ${musicAlone})`);
  await shownScreen(page, 'MainMenu');
  await hears(page, 'the music on the main menu');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('after 音なしではじめる nothing sounds through a whole tour', async () => {
  const page = await openOnDevice(shared.browser, shared.site.url, chromebook, 'mouse',
                                  { start: '#start-silent' });
  const title = await shownScreen(page, 'Title');
  assert.equal(await loudest(page, 1000), 0);
  const menu = await pressTo(page, 'mouse', title.place, 'Title', 'next', 'MainMenu');
  const experiment =
    await pressTo(page, 'mouse', menu.place, 'MainMenu', 'monteCarlo', 'MonteCarlo');
  await press(page, 'mouse', experiment.place, 'MonteCarlo', 'explain');
  assert.equal(await loudest(page, 1000), 0);
  await pressTo(page, 'mouse', experiment.place, 'MonteCarlo', 'menu', 'MainMenu');
  assert.equal(await loudest(page, 1000), 0);
  // No audio context was even made.
  assert.equal(await page.evaluate(() => window.EnkantanAudio.analyser), undefined);
  await page.close();
});
