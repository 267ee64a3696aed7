// The page on the devices pupils have, at the factor each gets, with the mouse and with
// touch: the title's 次へ leads to the main menu, a Monte Carlo run goes to its end, and 中止
// stops a run; the shown window fills the browser window, its frame in proportion.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  devices, enterPoints, openOnDevice, press, pressTo, shownScreen, siteAndBrowserForTests,
} from './support.mjs';

const shared = siteAndBrowserForTests();
const timeout = { timeout: 30000 };

// The number of points the copy says were placed, once the run has ended (実験 enabled).
async function pointsAfterRun(region) {
  await region.getByRole('button', { name: '実験', disabled: false }).waitFor(timeout);
  const text = await region.getByText(/打った点の総数/).first().textContent();
  return Number(text.match(/打った点の総数＝\s*(\d+)/)[1]);
}

for (const device of devices) {
  for (const input of ['mouse', 'touch']) {
    test(`${device.name} (${device.viewport.width}×${device.viewport.height}), by ${input}`, async () => {
      const page = await openOnDevice(shared.browser, shared.site.url, device, input);
      const title = await shownScreen(page, 'Title');
      const { width, height } = device.viewport;
      assert.ok(title.place.box.width >= 0.9 * width || title.place.box.height >= 0.9 * height,
                `the title fills the page: ${JSON.stringify(title.place.box)}`);

      const menu = await pressTo(page, input, title.place, 'Title', 'next', 'MainMenu');
      const { region, place } =
        await pressTo(page, input, menu.place, 'MainMenu', 'monteCarlo', 'MonteCarlo');

      await press(page, input, place, 'MonteCarlo', 'explain');
      await region.getByRole('button', { name: '実験', disabled: false }).waitFor(timeout);
      await press(page, input, place, 'MonteCarlo', 'experiment');
      await enterPoints(page, input, 200);
      assert.equal(await pointsAfterRun(region), 200, 'the run went to its end');

      await press(page, input, place, 'MonteCarlo', 'experiment');
      await enterPoints(page, input, 10000);
      await region.getByRole('button', { name: '中止', disabled: false }).waitFor(timeout);
      await page.waitForTimeout(800);
      await press(page, input, place, 'MonteCarlo', 'stop');
      const placed = await pointsAfterRun(region);
      assert.ok(placed > 0 && placed < 10000, `中止 stopped the run at ${placed} points`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
}
