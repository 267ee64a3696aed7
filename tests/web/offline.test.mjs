// The site after its first visit with the network gone: the service worker has kept every
// file, a reload shows the title, and the tour runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { go, keptFiles, siteAndBrowserForTests, siteFiles, waitForProgram } from './support.mjs';

const shared = siteAndBrowserForTests();

test('with the network cut after the first visit, a reload shows the title and the tour runs',
     async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(shared.site.url + '?scale=1&mute=1');
  await waitForProgram(page);
  // The worker has taken every file into its cache.
  await keptFiles(page, siteFiles().length);

  await context.setOffline(true);
  shared.site.close();
  await page.reload();
  await waitForProgram(page);
  await go(page, 'Title', 'next', 'MainMenu');
  await go(page, 'MainMenu', 'monteCarlo', 'MonteCarlo');
  await go(page, 'MonteCarlo', 'explain', 'MonteCarlo');
  await context.close();
});
