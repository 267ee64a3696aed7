// The page on an emulated tablet (touch screen, iPad-sized, device pixel ratio 2): taps are
// clicks, and an entry is typed into the page's own field, as an on-screen keyboard types it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  blank, buttons, clientRect, openProgram, screens, settled, siteAndBrowserForTests,
} from './support.mjs';

let page;
siteAndBrowserForTests(async ({ browser, site }) => {
  page = await openProgram(browser, site.url, {
    context: { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, hasTouch: true },
  });
});

async function tap(screenName, buttonName, nextScreen) {
  const area = clientRect(screens[screenName]);
  const [x, y, w, h] = buttons[screenName][buttonName];
  await page.touchscreen.tap(area.x + x + w / 2, area.y + y + h / 2);
  if (nextScreen)
    await settled(page, screens[nextScreen]);
}

test('taps lead through the screens', async () => {
  await tap('Title', 'next', 'MainMenu');
  await tap('MainMenu', 'firstPeriod', 'FirstPeriod');
  await tap('FirstPeriod', 'next', 'FirstPeriod');
  await tap('FirstPeriod', 'menu', 'MainMenu');
  await tap('MainMenu', 'monteCarlo', 'MonteCarlo');
  await tap('MonteCarlo', 'explain', 'MonteCarlo');
});

test('an entry of 100 typed into the page’s field runs Monte Carlo', async () => {
  await tap('MonteCarlo', 'experiment');
  const field = page.getByRole('textbox', { name: /何個の点を打ちますか/ });
  await field.waitFor();
  assert.equal(await field.getAttribute('inputmode'), 'decimal');
  assert.equal(await page.getByRole('dialog', { name: '打つ点の個数の設定' }).isVisible(), true);
  await field.fill('100');
  await page.getByRole('button', { name: 'OK' }).tap();
  await page.waitForTimeout(500);
  await settled(page, screens.MonteCarlo, 20000);
  const area = clientRect(screens.MonteCarlo);
  assert.ok(!(await blank(page, { x: area.x + 28, y: area.y + 386, width: 310, height: 20 })),
            'the run counted its points');
  assert.deepEqual(page.errors, []);
});

test('キャンセル in the page’s field runs nothing', async () => {
  await tap('MonteCarlo', 'experiment');
  await page.getByRole('button', { name: 'キャンセル' }).tap();
  await settled(page, screens.MonteCarlo);
  assert.equal(await page.getByRole('dialog').count(), 0);
});
