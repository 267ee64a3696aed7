// The page's サポート panel on the devices pupils have: its button beside the shown window,
// never over it, closed or open; each theme, 色覚に配慮した色 and UDフォント chosen with the
// mouse, by touch and with the keyboard, applied at once (the screen's pixels), also in the
// middle of a Monte Carlo run, and there again after a reload; a teacher's link holds for its
// visit without being kept.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  devices, enterPoints, grab, onPage, openOnDevice, panelBox, press, screens, shownScreen,
  siteAndBrowserForTests, until,
} from './support.mjs';

const shared = siteAndBrowserForTests();
const timeout = { timeout: 30000 };
const chromebook = devices.find((d) => d.viewport.width === 1366);
const iPad = devices.find((d) => d.viewport.width === 820);

// The themes in the panel's order: the link's name, the caption, the ground of a lesson page.
const themes = [
  ['standard', '標準', [255, 255, 255]],
  ['white-on-black', '白黒反転', [0, 0, 0]],
  ['yellow-on-black', '黄×黒', [0, 0, 0]],
  ['green-on-black', '緑×黒', [0, 0, 0]],
  ['cream', 'クリーム', [0xff, 0xf8, 0xdc]],
  ['grey', 'グレー', [0xdc, 0xdc, 0xdc]],
  ['pink', 'ピンク', [0xff, 0xe1, 0xeb]],
];

function open(device, input, query) {
  return openOnDevice(shared.browser, shared.site.url, device, input, { query: '?' + query });
}

// The share of the client area of the shown screen in the colour `rgb`.
async function shareOf(page, screenName, rgb) {
  const { place } = await shownScreen(page, screenName);
  const { width, height } = screens[screenName];
  const png = await grab(page, onPage(place, [0, 0, width, height]));
  let same = 0;
  for (let i = 0; i < png.data.length; i += 4)
    if (Math.abs(png.data[i] - rgb[0]) <= 6 && Math.abs(png.data[i + 1] - rgb[1]) <= 6 &&
        Math.abs(png.data[i + 2] - rgb[2]) <= 6)
      same++;
  return same / (png.width * png.height);
}

// Waits until most of the shown screen is in the theme's ground.
async function inTheme(page, screenName, [name, , ground], share = 0.5) {
  const end = Date.now() + timeout.timeout;
  let last = 0;
  while (Date.now() < end) {
    last = await shareOf(page, screenName, ground);
    if (last > share)
      return;
    await page.waitForTimeout(200);
  }
  assert.fail(`${screenName} is not in ${name}: ${last.toFixed(2)} of it in its ground`);
}

const kept = (page) => page.evaluate(() => ({
  theme: localStorage.getItem('enkantan.theme'), colours: localStorage.getItem('enkantan.colours'),
  font: localStorage.getItem('enkantan.font'),
}));

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

// Presses a control of the panel as the pupil would.
async function use(page, input, locator) {
  if (input === 'touch')
    await locator.tap();
  else
    await locator.click();
}

const toggle = (page) => page.getByRole('button', { name: 'サポート' });
// The panel's controls, also while it is closed.
const theme = (page, caption) => page.getByRole('radio', { name: caption, includeHidden: true });
const choice = (page, caption) => page.getByRole('checkbox', { name: caption, includeHidden: true });

for (const device of devices) {
  test(`on ${device.name} the panel stands beside the shown window, closed and open`, async () => {
    const page = await open(device, 'touch', 'screen=history-1');
    for (const state of ['closed', 'open']) {
      if (state === 'open')
        await use(page, 'touch', toggle(page));
      const { place } = await shownScreen(page, 'FirstPeriod');
      const panel = await panelBox(page);
      assert.ok(!overlaps(place.box, panel),
                `${state}: the panel ${JSON.stringify(panel)} covers the window ` +
                JSON.stringify(place.box));
      const targets = state === 'open' ? await page.locator('#support button, #support label').all()
                                       : [toggle(page)];
      for (const target of targets) {
        const box = await target.boundingBox();
        assert.ok(box.height >= 44 && box.width >= 44, `a target of ${JSON.stringify(box)}`);
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= device.viewport.width &&
                  box.y + box.height <= device.viewport.height,
                  `${state}: ${await target.textContent()} is off the page`);
      }
      // The window still uses the page: the panel takes a band, not the page.
      const { width, height } = device.viewport;
      assert.ok(place.box.width >= 0.6 * width || place.box.height >= 0.6 * height,
                `${state}: the window ${JSON.stringify(place.box)} shrank too far`);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

for (const [device, input] of [[chromebook, 'mouse'], [iPad, 'touch']]) {
  test(`on ${device.name} by ${input}, each choice applies at once and is there after a reload`,
       async () => {
    const page = await open(device, input, 'mute=1&screen=history-1');
    await inTheme(page, 'FirstPeriod', themes[0]);
    await use(page, input, toggle(page));
    for (const each of themes.slice(1)) {
      await use(page, input, theme(page, each[1]));
      await inTheme(page, 'FirstPeriod', each);
      assert.equal((await kept(page)).theme, each[0]);
      // The window's title bar, drawn by the page, in the theme too: dark when reversed.
      const { place } = await shownScreen(page, 'FirstPeriod');
      const bar = await grab(page, { x: Math.round(place.box.x + place.box.width - 12 * place.factor),
                                     y: Math.round(place.box.y + 12 * place.factor),
                                     width: 1, height: 1 });
      const [r, g, b] = bar.data;
      assert.equal(r + g + b < 0x1e + 0x3c + 0x78 + 24, each[2][0] === 0,
                   `${each[0]}: the title bar is ${[r, g, b]}`);
    }
    // The title's text in the UD face: its pixels change without a restart, and the faces
    // come from the server only now.
    const { place } = await shownScreen(page, 'FirstPeriod');
    const heading = onPage(place, [8, 30, 520, 24]);
    const before = await grab(page, heading);
    const fetched = [];
    page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
    await use(page, input, choice(page, 'UDフォント'));
    await until(page, () => localStorage.getItem('enkantan.font') === 'ud');
    const end = Date.now() + timeout.timeout;
    while (Buffer.compare((await grab(page, heading)).data, before.data) === 0) {
      assert.ok(Date.now() < end, 'the heading kept its face');
      await page.waitForTimeout(200);
    }
    assert.ok(fetched.some((name) => name.endsWith('/fonts/BIZUDPGothic-Regular.ttf')),
              `the face was fetched: ${fetched}`);
    await page.waitForTimeout(500);
    const inUdFace = await grab(page, heading);
    await use(page, input, choice(page, '色覚に配慮した色'));
    await until(page, () => localStorage.getItem('enkantan.colours') === 'universal');

    await page.reload();
    await inTheme(page, 'FirstPeriod', themes.at(-1));
    // The kept face is fetched again and used: the heading as it was in it (the panel open,
    // as then).
    await use(page, input, toggle(page));
    const again = Date.now() + timeout.timeout;
    while (Buffer.compare((await grab(page, heading)).data, inUdFace.data) !== 0) {
      assert.ok(Date.now() < again, 'the heading is not in the UD face after the reload');
      await page.waitForTimeout(200);
    }
    assert.ok(await theme(page, themes.at(-1)[1]).isChecked());
    assert.ok(await choice(page, 'UDフォント').isChecked());
    assert.ok(await choice(page, '色覚に配慮した色').isChecked());
    assert.deepEqual(await kept(page), { theme: 'pink', colours: 'universal', font: 'ud' });
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('the keyboard reaches the panel by Tab and F2, chooses, and Escape gives it back',
     async () => {
  const page = await open(chromebook, 'mouse', 'mute=1&screen=history-1');
  await shownScreen(page, 'FirstPeriod');
  // Tab goes along the screen's buttons in the page's copy, then to the panel.
  let reached = false;
  for (let i = 0; i < 12 && !reached; i++) {
    await page.keyboard.press('Tab');
    reached = await page.evaluate(() => document.activeElement.id === 'support-button');
  }
  assert.ok(reached, 'Tab reaches the panel');
  await page.keyboard.press('Enter');
  assert.equal(await toggle(page).getAttribute('aria-expanded'), 'true');
  await page.keyboard.press('Escape');
  assert.equal(await toggle(page).getAttribute('aria-expanded'), 'false');
  assert.ok(await page.evaluate(() => document.activeElement.id === 'screen'),
            'Escape gives the keyboard to the program');

  // F2 from the program: the theme in use has the keyboard; the arrows choose.
  await page.keyboard.press('F2');
  assert.ok(await theme(page, '標準').evaluate((e) => e === document.activeElement));
  await page.keyboard.press('ArrowDown');
  await inTheme(page, 'FirstPeriod', themes[1]);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await until(page, () => localStorage.getItem('enkantan.colours') === 'universal');
  await page.keyboard.press('Escape');
  assert.ok(await page.evaluate(() => document.activeElement.id === 'screen'));
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

for (const [device, input] of [[chromebook, 'mouse'], [iPad, 'touch']]) {
  test(`on ${device.name} by ${input}, a theme chosen during a Monte Carlo run applies at once`,
       async () => {
    const page = await open(device, input, 'mute=1&screen=monte-carlo');
    let { region, place } = await shownScreen(page, 'MonteCarlo');
    await press(page, input, place, 'MonteCarlo', 'explain');
    await region.getByRole('button', { name: '実験', disabled: false }).waitFor(timeout);
    await press(page, input, place, 'MonteCarlo', 'experiment');
    await enterPoints(page, input, 10000);
    const stop = region.getByRole('button', { name: '中止', disabled: false });
    await stop.waitFor(timeout);
    const count = async () => Number((await region.getByText(/打った点の総数/).first()
      .textContent()).match(/打った点の総数＝\s*(\d+)/)?.[1] ?? 0);

    await use(page, input, toggle(page));
    await use(page, input, theme(page, '白黒反転'));
    await inTheme(page, 'MonteCarlo', themes[1], 0.3);
    const during = await count();
    assert.ok(await stop.isEnabled(), 'the run goes on');
    await page.waitForTimeout(1000);
    assert.ok(await count() > during, 'the run goes on placing points');
    await use(page, input, toggle(page)); // closed: the window takes the room again
    ({ place } = await shownScreen(page, 'MonteCarlo'));
    await press(page, input, place, 'MonteCarlo', 'stop');
    await region.getByRole('button', { name: '実験', disabled: false }).waitFor(timeout);
    assert.ok(await count() < 10000, '中止 stopped the run');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test("a teacher's link holds for its visit and is not kept; the panel still changes it",
     async () => {
  const page = await open(chromebook, 'mouse', 'mute=1&screen=history-1&theme=yellow-on-black');
  await inTheme(page, 'FirstPeriod', themes[2]);
  assert.ok(await theme(page, '黄×黒').isChecked());
  await use(page, 'mouse', toggle(page));
  await use(page, 'mouse', choice(page, '色覚に配慮した色'));
  await until(page, () => localStorage.getItem('enkantan.colours') === 'universal');
  assert.equal((await kept(page)).theme, 'standard', "the pupil's own theme is kept, not the link's");
  await use(page, 'mouse', theme(page, 'クリーム'));
  await inTheme(page, 'FirstPeriod', themes[4]);
  assert.equal((await kept(page)).theme, 'cream');
  await page.context().close();
});
