// Each screen as large as the device allows: on an iPad either way up, a Chromebook and a
// projector, the shown window covers at least nine tenths of the browser window's width or
// height, stands inside it, and its frame's title bar grows with the factor it is drawn at.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PNG } from 'pngjs';

import {
  devices, openOnDevice, panelBox, screens, shownScreen, siteAndBrowserForTests,
} from './support.mjs';

const shared = siteAndBrowserForTests();
const sizes = devices.filter((d) => /iPad|a Chromebook$|projector/.test(d.name));

// The height of the title bar at the top of the window's frame drawn at `factor`, in CSS
// pixels: the rows of its colour around its middle, near the frame's right end (where no
// title text stands).
async function titleBarHeight(page, box, factor) {
  const png = PNG.sync.read(await page.screenshot({ scale: 'css', clip: box }));
  const x = png.width - Math.round(6 * factor);
  const at = (y) => png.data.slice((y * png.width + x) * 4, (y * png.width + x) * 4 + 3);
  const middle = Math.round((4 + 9) * factor);
  const bar = at(middle);
  const like = (y) => at(y).every((v, i) => Math.abs(v - bar[i]) < 12);
  let top = middle, bottom = middle;
  while (top > 0 && like(top - 1))
    top--;
  while (bottom < png.height - 1 && like(bottom + 1))
    bottom++;
  return bottom - top + 1;
}

// The screens a pupil meets, reached through the copy's buttons: [screen, the button of the
// screen before that leads there].
const walk = [
  ['Title', null],
  ['MainMenu', '次へ'],
  ['FirstPeriod', /^【πの歴史Ⅰ】/],
  ['MainMenu', 'メニュー'],
  ['FormulaMenu', /^【πの歴史Ⅲ】/],
  ['Machin', 'マチン'],
  ['MainMenu', 'メニュー'],
  ['InscribedPolygon', /^【\s*実\s*験\s*１/],
  ['MainMenu', 'メニュー'],
  ['MonteCarlo', /^【\s*実\s*験\s*２/],
  ['MainMenu', 'メニュー'],
  ['BuffonNeedle', /^【\s*実\s*験\s*３/],
];

for (const device of sizes) {
  test(`every kind of screen fills ${device.name}`, async (t) => {
    const page = await openOnDevice(shared.browser, shared.site.url, device);
    const { width, height } = device.viewport;
    let shown = null;
    for (const [screenName, button] of walk) {
      if (button)
        await shown.region.getByRole('button', { name: button }).press('Enter');
      shown = await shownScreen(page, screenName);
      if (screenName === 'MainMenu' && button === 'メニュー')
        continue;
      const { box, factor } = shown.place;
      const covers = Math.max(box.width / width, box.height / height);
      t.diagnostic(`${screenName}: ${box.width}×${box.height} at ${box.x},${box.y}, ` +
                   `factor ${factor.toFixed(3)}, ${(covers * 100).toFixed(1)} %`);
      assert.ok(covers >= 0.9, `${screenName} covers ${(covers * 100).toFixed(1)} %`);
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width &&
                box.y + box.height <= height, `${screenName} lies inside the page`);
      // The frame's height tells the factor as its width does: the frame is in proportion.
      const design = screens[screenName];
      assert.ok(Math.abs(box.height / (design.height + 30) - factor) < 0.02,
                `${screenName}'s frame is in proportion at ${factor}`);
      const bar = await titleBarHeight(page, box, factor);
      assert.ok(Math.abs(bar - 18 * factor) <= 3, `the title bar is ${bar} px at ${factor}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('an iPad turned in the middle of a run shows the screen filling it the new way up',
     async () => {
  const upright = devices.find((d) => d.name === 'an iPad upright');
  const page = await openOnDevice(shared.browser, shared.site.url, upright, 'touch');
  let shown = await shownScreen(page, 'Title');
  await shown.region.getByRole('button', { name: '次へ' }).press('Enter');
  shown = await shownScreen(page, 'MainMenu');
  await shown.region.getByRole('button', { name: /^【\s*実\s*験\s*２/ }).press('Enter');
  shown = await shownScreen(page, 'MonteCarlo');
  const { region } = shown;
  await region.getByRole('button', { name: '解説' }).press('Enter');
  await region.getByRole('button', { name: '実験', disabled: false }).press('Enter');
  const field = page.getByRole('textbox', { name: /何個の点を打ちますか/ });
  await field.fill('10000');
  await page.getByRole('button', { name: 'OK' }).press('Enter');
  await region.getByRole('button', { name: '中止', disabled: false }).waitFor();

  await page.setViewportSize({ width: 1180, height: 820 });
  const turned = await shownScreen(page, 'MonteCarlo');
  const { box } = turned.place;
  assert.ok(box.height >= 0.9 * 820 && box.y >= 0 && box.y + box.height <= 820,
            `the screen fills the turned iPad's height: ${JSON.stringify(box)}`);
  // Centred in what the サポート panel leaves of the page, at its right edge or along the
  // bottom.
  const panel = await panelBox(page);
  const room = panel.y === 0 ? panel.x : 1180;
  assert.ok(Math.abs(box.x + box.width / 2 - room / 2) <= 2,
            `and stands centred beside the panel: ${JSON.stringify({ box, panel })}`);
  assert.ok(await region.getByRole('button', { name: '中止', disabled: false }).isVisible(),
            'the run goes on');
  await region.getByRole('button', { name: '中止' }).press('Enter');
  await region.getByRole('button', { name: '実験', disabled: false }).waitFor();
  assert.deepEqual(page.errors, []);
  await page.close();
});
