// The page on an iPad, either way up (touch, device pixel ratio 2): an entry is typed into the
// page's own field, as an on-screen keyboard types it, a numeric one; キャンセル there runs
// nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  devices, openOnDevice, press, pressTo, shownScreen, siteAndBrowserForTests,
} from './support.mjs';

const shared = siteAndBrowserForTests();

for (const device of devices.filter((d) => d.name.includes('iPad'))) {
  test(`on ${device.name}, an entry is typed into the page’s field`, async () => {
    const page = await openOnDevice(shared.browser, shared.site.url, device, 'touch');
    const title = await shownScreen(page, 'Title');
    const menu = await pressTo(page, 'touch', title.place, 'Title', 'next', 'MainMenu');
    const { region, place } =
      await pressTo(page, 'touch', menu.place, 'MainMenu', 'monteCarlo', 'MonteCarlo');
    await press(page, 'touch', place, 'MonteCarlo', 'explain');
    const run = region.getByRole('button', { name: '実験', disabled: false });
    await run.waitFor();

    // キャンセル runs nothing.
    await press(page, 'touch', place, 'MonteCarlo', 'experiment');
    await page.getByRole('button', { name: 'キャンセル' }).tap();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    await run.waitFor();
    assert.equal(await region.getByText(/打った点の総数＝\s*\d/).count(), 0, 'nothing ran');

    // 100 typed in the page's numeric field runs 100 points.
    await press(page, 'touch', place, 'MonteCarlo', 'experiment');
    const field = page.getByRole('textbox', { name: /何個の点を打ちますか/ });
    await field.waitFor();
    assert.equal(await field.getAttribute('inputmode'), 'decimal');
    assert.equal(await page.getByRole('dialog', { name: '打つ点の個数の設定' }).isVisible(), true);
    await field.fill('100');
    await page.getByRole('button', { name: 'OK' }).tap();
    await region.getByText(/打った点の総数＝\s*100\s*\/\s*100/).waitFor({ timeout: 20000 });
    await run.waitFor();
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
