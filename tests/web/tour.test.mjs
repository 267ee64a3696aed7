// The web version in headless Chromium at ?scale=1: a tour of one screen of each kind, the
// pages compared with the desktop gallery's pictures of the same states, a Monte Carlo run,
// Stop, and the Exit question answered No (the keyboard then still reaching the screen) and
// then Yes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  blank, click, clientRect, differenceFromGallery, galleryDir, go, openProgram, screens, settled, siteAndBrowserForTests,
} from './support.mjs';

let page;
siteAndBrowserForTests(async ({ browser, site }) => {
  page = await openProgram(browser, site.url);
});

// The share of a screen's pixels that may differ from the desktop's: the page draws the same
// program with the same fonts, so only antialiasing at the edges of glyphs may differ.
const mostDiffering = 0.03;

async function expectLikeGallery(t, screenName, pictureName) {
  await settled(page, screens[screenName]);
  if (!galleryDir)
    return;
  const share = await differenceFromGallery(page, screenName, pictureName);
  t.diagnostic(`${pictureName}: ${(share * 100).toFixed(2)} % of the pixels differ`);
  assert.ok(share <= mostDiffering,
            `${pictureName}: ${(share * 100).toFixed(2)} % of the pixels differ from the desktop's`);
}

test('one screen of each kind looks as on the desktop, and Menu leads back', async (t) => {
  await expectLikeGallery(t, 'Title', 'title');
  await go(page, 'Title', 'next', 'MainMenu');
  await expectLikeGallery(t, 'MainMenu', 'main-menu');

  await go(page, 'MainMenu', 'firstPeriod', 'FirstPeriod');
  await go(page, 'FirstPeriod', 'next', 'FirstPeriod');
  await expectLikeGallery(t, 'FirstPeriod', 'first-period_step01');
  await go(page, 'FirstPeriod', 'menu', 'MainMenu');

  await go(page, 'MainMenu', 'thirdPeriod', 'FormulaMenu');
  await go(page, 'FormulaMenu', 'machin', 'Machin');
  await go(page, 'Machin', 'next', 'Machin');
  await go(page, 'Machin', 'calculate', 'Machin');
  await expectLikeGallery(t, 'Machin', 'machin-calculated');
  await go(page, 'Machin', 'menu', 'MainMenu');

  await go(page, 'MainMenu', 'proof', 'ProofFirstPage');
  await expectLikeGallery(t, 'ProofFirstPage', 'proof-first-page');
  await go(page, 'ProofFirstPage', 'menu', 'MainMenu');

  await go(page, 'MainMenu', 'monteCarlo', 'MonteCarlo');
  await go(page, 'MonteCarlo', 'explain', 'MonteCarlo');
  await expectLikeGallery(t, 'MonteCarlo', 'monte-carlo_explanation');
  assert.deepEqual(page.errors, []);
});

// The hint under the Monte Carlo picture, and the labels of the run's counts.
const monteCarlo = clientRect(screens.MonteCarlo);
const hint = { x: monteCarlo.x + 24, y: monteCarlo.y + 480, width: 320, height: 17 };
const trials = { x: monteCarlo.x + 28, y: monteCarlo.y + 386, width: 310, height: 20 };

async function startRun(count) {
  await click(page, 'MonteCarlo', 'experiment');
  await page.waitForTimeout(500); // the dialog opens with its default entry selected
  await page.keyboard.type(String(count));
  await page.keyboard.press('Enter');
}

test('a Monte Carlo run of 100 is watched to its end', async (t) => {
  const started = Date.now();
  await startRun(100);
  await settled(page, screens.MonteCarlo, 20000);
  const seconds = (Date.now() - started) / 1000;
  t.diagnostic(`the run and its dialog took ${seconds} s`);
  assert.ok(!(await blank(page, trials)), 'the count of points is shown');
  // A run that ends by itself leaves its hint; it lasts about 100 frames.
  assert.ok(!(await blank(page, hint)), 'the hint stays after a run that ended by itself');
  assert.ok(seconds > 1, `the run lasted ${seconds} s`);
});

test('Stop ends a run of 10000 at once and empties the hint', async (t) => {
  await startRun(10000);
  await page.waitForTimeout(1000);
  assert.ok(!(await blank(page, hint)), 'the hint is shown during the run');
  const stopped = Date.now();
  await click(page, 'MonteCarlo', 'stop');
  while (!(await blank(page, hint)))
    assert.ok(Date.now() - stopped < 1000, 'the run did not stop');
  t.diagnostic(`the hint was gone ${Date.now() - stopped} ms after the click`);
  const before = await page.screenshot({ clip: trials });
  await page.waitForTimeout(500);
  assert.ok(before.equals(await page.screenshot({ clip: trials })), 'the count stands still');
});

test('Exit asks first: No stays, Yes ends on the closing page', async () => {
  await click(page, 'MonteCarlo', 'exit');
  await page.waitForTimeout(500);
  await page.keyboard.press('n'); // いいえ(N)
  await settled(page, screens.MonteCarlo);
  assert.equal(await page.locator('#ended').isVisible(), false);
  // The screen is the active window again: the keyboard reaches it, and Tab from the canvas
  // goes on to the page's buttons.
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.getElementById('mirror').contains(document.activeElement),
                             null, { timeout: 5000 });

  await click(page, 'MonteCarlo', 'exit');
  await page.waitForTimeout(500);
  await page.keyboard.press('Enter'); // はい, the default
  await page.locator('#ended').waitFor({ state: 'visible', timeout: 5000 });
  assert.equal(await page.locator('#ended h1').textContent(), '円環譚を終了しました');
  assert.equal(await page.locator('#screen').isVisible(), false);
  assert.deepEqual(page.errors, []);
});
