// The page's sound, heard where the page's own master bus feeds its analyser: the music and
// the chimes after 「はじめる」, nothing at all after 「音なしではじめる」.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { click, go, openProgram, screens, settled, siteAndBrowserForTests } from './support.mjs';

const shared = siteAndBrowserForTests();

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
  const page = await openProgram(shared.browser, shared.site.url, { start: '#start-with-sound' });
  await hears(page, 'the music on the title screen');
  const musicAlone = await loudest(page, 500);
  await click(page, 'Title', 'next');
  const withChime = await loudest(page, 600);
  assert.ok(withChime > musicAlone * 1.5,
            `the chime of Next is heard over the music (${withChime} against ${musicAlone})`);
  await settled(page, screens.MainMenu);
  await hears(page, 'the music on the main menu');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('after 音なしではじめる nothing sounds through a whole tour', async () => {
  const page = await openProgram(shared.browser, shared.site.url, { start: '#start-silent' });
  assert.equal(await loudest(page, 1000), 0);
  await go(page, 'Title', 'next', 'MainMenu');
  await go(page, 'MainMenu', 'monteCarlo', 'MonteCarlo');
  await click(page, 'MonteCarlo', 'explain');
  assert.equal(await loudest(page, 1000), 0);
  await go(page, 'MonteCarlo', 'menu', 'MainMenu');
  assert.equal(await loudest(page, 1000), 0);
  // No audio context was even made.
  assert.equal(await page.evaluate(() => window.EnkantanAudio.analyser), undefined);
  await page.close();
});
