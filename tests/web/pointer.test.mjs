// The pointer at a factor other than 1 (a Chromebook's): a press and release on a button
// press it, a press dragged off the button before its release presses nothing, a pen presses
// as the mouse does, and a double click is two presses, as on the desktop.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  buttonCentre, devices, openOnDevice, pressTo, shownScreen, siteAndBrowserForTests,
} from './support.mjs';

const shared = siteAndBrowserForTests();
const chromebook = devices[0];

async function openLesson() {
  const page = await openOnDevice(shared.browser, shared.site.url, chromebook);
  const title = await shownScreen(page, 'Title');
  const menu = await pressTo(page, 'mouse', title.place, 'Title', 'next', 'MainMenu');
  const lesson = await pressTo(page, 'mouse', menu.place, 'MainMenu', 'firstPeriod', 'FirstPeriod');
  return { page, ...lesson };
}

// What the lesson's surface printed, as the copy for screen readers has it.
async function printed(page, region) {
  await page.waitForTimeout(1500);
  return region.innerText();
}

test('a press dragged off a button before its release presses nothing', async () => {
  const page = await openOnDevice(shared.browser, shared.site.url, chromebook);
  const { region, place } = await shownScreen(page, 'Title');
  const next = buttonCentre(place, 'Title', 'next');
  await page.mouse.move(next.x, next.y);
  await page.mouse.down();
  await page.mouse.move(next.x - 200, next.y + 200, { steps: 5 });
  await page.mouse.up();
  await page.waitForTimeout(1500);
  assert.ok(await region.isVisible(), 'the title is still shown');
  assert.equal(await page.getByRole('region', { name: '円環譚 メニュー' }).count(), 0);
  // And pressed and released on it, it leads on.
  await page.mouse.click(next.x, next.y);
  await shownScreen(page, 'MainMenu');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a pen presses a button as the mouse does', async () => {
  const page = await openOnDevice(shared.browser, shared.site.url, chromebook);
  const { place } = await shownScreen(page, 'Title');
  const { x, y } = buttonCentre(place, 'Title', 'next');
  const cdp = await page.context().newCDPSession(page);
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
    await cdp.send('Input.dispatchMouseEvent', {
      type, x, y, button: type === 'mouseMoved' ? 'none' : 'left', clickCount: 1,
      pointerType: 'pen',
    });
  await shownScreen(page, 'MainMenu');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a double click on 次へ is two presses, as two clicks are', async () => {
  const clicked = await openLesson();
  const next = buttonCentre(clicked.place, 'FirstPeriod', 'next');
  await clicked.page.mouse.click(next.x, next.y);
  await clicked.page.waitForTimeout(600);
  await clicked.page.mouse.click(next.x, next.y);
  const afterTwoClicks = await printed(clicked.page, clicked.region);

  const doubled = await openLesson();
  await doubled.page.mouse.dblclick(next.x, next.y);
  const afterDoubleClick = await printed(doubled.page, doubled.region);
  assert.equal(afterDoubleClick, afterTwoClicks);
  assert.notEqual(afterTwoClicks, '');
  for (const page of [clicked.page, doubled.page]) {
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});
