// What the page's accessibility costs during a long run: the time the program spends on
// accessibility events (its filter, and the mirror's handling of the events that pass it) and
// on showing its outline in the page's document, measured by the program itself and read at
// every animation frame of a Monte Carlo run of 10000 points, which the page shows in 300
// frames. Prints the time per frame: in all, and for the frames in which nothing was shown (the
// run's steps) its mean, median, 99th percentile and largest; then the frames in which the page
// was given an outline. The times are wall times: on a busy machine a frame may include time
// the process was not running. Not a test.
//
//   cd tests/web && npm ci && node ../../benchmarks/web_mirror_cost.mjs
//
// Needs the built site (scripts/web --build-only). The site is served cross-origin isolated, so
// that the browser's clock reads to a few microseconds rather than to a tenth of a millisecond.
import { launchBrowser, serveSite } from '../tests/web/support.mjs';

const site = await serveSite(undefined, {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
});
const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
  await page.goto(site.url + '?mute=1');
  const region = (name) => page.getByRole('region', { name });
  const press = async (within, name) => within.getByRole('button', { name }).press('Enter');
  await region(/円環譚/).waitFor();
  if (!(await page.evaluate(() => self.crossOriginIsolated)))
    console.log('(not cross-origin isolated: the clock is coarse)');
  await press(region(/円環譚/), '次へ');
  await press(region('円環譚 メニュー'), /モンテカルロ法/);
  const experiment = region('モンテカルロ法');
  await press(experiment, '解説');
  await page.getByRole('status').filter({ hasText: 'モンテカルロ法' }).waitFor();
  await press(experiment, '実験');
  await page.getByRole('dialog').getByRole('textbox').fill('10000');

  // From the frame before OK to the frame the final values are announced in. Frames in which
  // the page was given an outline (the run's start and its end) are told apart from the rest.
  await page.evaluate(() => {
    window.mirrorFrames = [];
    let shown = 0;
    const render = enkantanMirror.render;
    enkantanMirror.render = (json) => {
      shown++;
      render(json);
    };
    let last = enkantanAccessibilityCost();
    const sample = () => {
      const now = enkantanAccessibilityCost();
      window.mirrorFrames.push({ cost: now - last, shown });
      last = now;
      shown = 0;
      if (!/π＝/.test(document.getElementById('announcements').textContent))
        requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  await page.getByRole('dialog').getByRole('button', { name: 'OK' }).press('Enter');
  await page.getByRole('status').filter({ hasText: 'π＝' }).waitFor({ timeout: 60000 });
  await page.waitForTimeout(100);
  const frames = await page.evaluate(() => window.mirrorFrames);
  const ms = (value) => value.toFixed(3) + ' ms';
  const costs = frames.map((frame) => frame.cost);
  const total = costs.reduce((a, b) => a + b, 0);
  console.log(`Monte Carlo, 10000 points: ${frames.length} frames, accessibility ${ms(total)} ` +
              `in all, ${ms(total / frames.length)} a frame`);
  const steady = frames.filter((frame) => frame.shown === 0).map((frame) => frame.cost)
    .sort((a, b) => a - b);
  const at = (share) => steady[Math.min(steady.length - 1, Math.floor(steady.length * share))];
  console.log(`${steady.length} frames without an outline shown: mean ` +
              `${ms(steady.reduce((a, b) => a + b, 0) / steady.length)}, median ${ms(at(0.5))}, ` +
              `99th percentile ${ms(at(0.99))}, largest ${ms(steady.at(-1))}`);
  console.log('frames with an outline shown (the run\'s start and end): ' +
              frames.map((frame, index) => ({ ...frame, index })).filter((frame) => frame.shown > 0)
                .map((frame) => `#${frame.index} ${ms(frame.cost)}`).join(', '));
  await page.close();
} finally {
  await browser.close();
  site.close();
}
