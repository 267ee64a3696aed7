// The site after its first visit with the network gone: the service worker has kept every
// file, a reload shows the title, and the tour runs; the UD face, fetched when first chosen,
// is kept from then on.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  deviceContext, devices, keptFiles, onDemandFiles, press, pressTo, serveSite, shownScreen,
  siteAndBrowserForTests, siteFiles, until,
} from './support.mjs';

const shared = siteAndBrowserForTests();

test('with the network cut after the first visit, a reload shows the title and the tour runs',
     async () => {
  const context = await shared.browser.newContext(deviceContext(devices[0], 'mouse'));
  const page = await context.newPage();
  await page.goto(shared.site.url + '?mute=1');
  await shownScreen(page, 'Title');
  // The worker has taken every file into its cache.
  await keptFiles(page, siteFiles().length);

  await context.setOffline(true);
  shared.site.close();
  await page.reload();
  const title = await shownScreen(page, 'Title');
  const menu = await pressTo(page, 'mouse', title.place, 'Title', 'next', 'MainMenu');
  const experiment =
    await pressTo(page, 'mouse', menu.place, 'MainMenu', 'monteCarlo', 'MonteCarlo');
  await press(page, 'mouse', experiment.place, 'MonteCarlo', 'explain');
  await experiment.region.getByRole('button', { name: '実験', disabled: false }).waitFor();
  await context.close();
});

test('the UD face chosen once is kept, and there with the network gone', async () => {
  const site = await serveSite();
  const context = await shared.browser.newContext(deviceContext(devices[0], 'mouse'));
  const page = await context.newPage();
  await page.goto(site.url + '?mute=1');
  await shownScreen(page, 'Title');
  await keptFiles(page, siteFiles().length);
  await page.getByRole('button', { name: 'サポート' }).click();
  await page.getByRole('checkbox', { name: 'UDフォント' }).click();
  const all = [...siteFiles(), ...onDemandFiles()].sort();
  assert.deepEqual(await keptFiles(page, all.length), all);

  await context.setOffline(true);
  site.close();
  await page.reload();
  await shownScreen(page, 'Title');
  await until(page, () => window.enkantanSupport.faces().length === 2);
  assert.ok(await page.getByRole('checkbox', { name: 'UDフォント', includeHidden: true })
    .isChecked());
  await context.close();
});
