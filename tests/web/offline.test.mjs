// The site after its first visit with the network gone: the service worker has kept every
// file, a reload shows the title, and the tour runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  deviceContext, devices, keptFiles, press, pressTo, shownScreen, siteAndBrowserForTests,
  siteFiles,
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
