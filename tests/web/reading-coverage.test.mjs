// よみやすく表示 in the page on the devices where it has least room, a phone and an upright iPad:
// every page of a lesson, and a screen of each other kind reached by its link, read in the view
// with furigana at every size step, nothing wider than the view, every kanji in a <ruby> with
// its <rt>; the view, its controls and its status line in the theme's colours, as the サポート
// panel's; in UDフォント the fetched face in use.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { devices, press, shownScreen, siteAndBrowserForTests } from './support.mjs';

const shared = siteAndBrowserForTests();
const timeout = { timeout: 30000 };

const phone = devices.find((d) => d.name === 'a phone');
const ipadUpright = devices.find((d) => d.name === 'an iPad upright');

// The screens reached by their link that show a text as they open: the other lessons' titles,
// formulas, experiments' pictures' words and the proof.
const linkedScreens = ['history-2', 'history-3', 'machin', 'wallis', 'monte-carlo', 'buffon',
                       'proof'];

async function openView(device, query) {
  const page = await shared.browser.newPage({ viewport: device.viewport,
                                              deviceScaleFactor: device.deviceScaleFactor });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(`${shared.site.url}?reading=1&ruby=1&mute=1&${query}`);
  await page.locator('#reading-view').waitFor(timeout);
  await page.waitForFunction(() => document.querySelectorAll('#reading-text .sentence').length > 0,
                             null, timeout);
  return page;
}

// What cannot be read in the view as it stands now; run in the page.
function faultsInView() {
  const faults = [];
  const text = document.getElementById('reading-text');
  const box = text.getBoundingClientRect();
  if (text.scrollWidth > text.clientWidth)
    faults.push(`wider than the view: ${text.scrollWidth} > ${text.clientWidth}`);
  const kanji = /[\u3400-\u9fff\u3005]/;
  const walker = document.createTreeWalker(text, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    // Each character inside the view (a space that ends a line may hang past it).
    for (let i = 0; i < node.data.length; i++) {
      if (/\s/.test(node.data[i]))
        continue;
      const range = document.createRange();
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      for (const rect of range.getClientRects())
        if (rect.right > box.right + 0.5 || rect.left < box.left - 0.5)
          faults.push(`out of the view: ${node.data[i]} in ${node.data}`);
    }
    if (node.parentElement.closest('rt') || !kanji.test(node.data))
      continue;
    const ruby = node.parentElement.closest('ruby');
    const reading = ruby?.querySelector('rt')?.textContent ?? '';
    if (!ruby || reading === '' || kanji.test(reading))
      faults.push(`kanji without furigana: ${node.data}`);
    else if (ruby.querySelector('rt').getBoundingClientRect().height === 0)
      faults.push(`furigana not shown: ${reading}`);
  }
  return faults;
}

// The view's faults at every size step, from the smallest to the largest.
async function faultsAtEverySize(page, where) {
  const smaller = page.getByRole('button', { name: '文字を小さく' });
  const larger = page.getByRole('button', { name: '文字を大きく' });
  while (await smaller.isEnabled())
    await smaller.click();
  const faults = [];
  for (let step = 1; ; step++) {
    for (const fault of await page.evaluate(faultsInView))
      faults.push(`${where}, size ${step}: ${fault}`);
    if (!(await larger.isEnabled()))
      break;
    await larger.click();
  }
  return faults;
}

const viewText = (page) => page.locator('#reading-text').evaluate((text) => text.textContent);

// Next on the lesson, pressed as the pupil would: the view closed if it stands over the
// screen, and opened again.
async function nextPage(page) {
  const before = await viewText(page);
  await page.getByRole('button', { name: '閉じる' }).click();
  const { place } = await shownScreen(page, 'FirstPeriod');
  await press(page, 'mouse', place, 'FirstPeriod', 'next');
  await page.getByRole('button', { name: 'よみやすく表示' }).click();
  await page.waitForFunction((was) => document.getElementById('reading-text').textContent !== was,
                             before, timeout);
}

for (const device of [phone, ipadUpright]) {
  test(`on ${device.name} every page of a lesson and a screen of each kind read at every size`, async () => {
    const faults = [];
    const lesson = await openView(device, 'screen=history-1');
    faults.push(...await faultsAtEverySize(lesson, 'history-1'));
    for (let n = 1; n <= 7; n++) {
      await nextPage(lesson);
      faults.push(...await faultsAtEverySize(lesson, `history-1 page ${n}`));
    }
    assert.deepEqual(lesson.errors, []);
    await lesson.close();
    for (const screen of linkedScreens) {
      const page = await openView(device, `screen=${screen}`);
      faults.push(...await faultsAtEverySize(page, screen));
      assert.deepEqual(page.errors, [], screen);
      await page.close();
    }
    assert.deepEqual(faults, []);
  });
}

// The colours of the view's parts and of the サポート panel; run in the page.
function viewColours() {
  const style = (selector) => getComputedStyle(document.querySelector(selector));
  const pair = (s) => ({ ground: s.backgroundColor, text: s.color });
  const buttons = [...document.querySelectorAll('#reading-view .tools button')].map((b) => {
    const s = getComputedStyle(b);
    return { ground: s.backgroundColor, text: s.color, border: s.borderTopColor };
  });
  return {
    panel: pair(style('#support-button')),
    view: pair(style('#reading-view')),
    text: style('#reading-text').color,
    tools: pair(style('#reading-view .tools')),
    status: pair(style('#reading-status')),
    buttons,
    face: style('#reading-text').fontFamily,
    marked: (() => {
      const sentence = document.querySelector('#reading-text .sentence');
      sentence.classList.add('reading');
      const s = getComputedStyle(sentence);
      const shown = { ground: s.backgroundColor, text: s.color };
      sentence.classList.remove('reading');
      return shown;
    })(),
  };
}

// WCAG's contrast of two CSS colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

// Each theme's ground and text, as the program gives them.
const themeColours = {
  'standard': { ground: 'rgb(255, 255, 255)', text: 'rgb(0, 0, 0)' },
  'white-on-black': { ground: 'rgb(0, 0, 0)', text: 'rgb(255, 255, 255)' },
  'yellow-on-black': { ground: 'rgb(0, 0, 0)', text: 'rgb(255, 255, 0)' },
  'green-on-black': { ground: 'rgb(0, 0, 0)', text: 'rgb(0, 255, 0)' },
  'cream': { ground: 'rgb(255, 248, 220)', text: 'rgb(0, 0, 0)' },
  'grey': { ground: 'rgb(220, 220, 220)', text: 'rgb(0, 0, 0)' },
  'pink': { ground: 'rgb(255, 225, 235)', text: 'rgb(0, 0, 0)' },
};

const themed = [
  { device: phone, theme: 'standard', query: '' },
  { device: phone, theme: 'yellow-on-black', query: '' },
  { device: phone, theme: 'pink', query: '' },
  { device: ipadUpright, theme: 'white-on-black', query: '&font=ud' },
  { device: ipadUpright, theme: 'green-on-black', query: '' },
  { device: ipadUpright, theme: 'cream', query: '&font=ud' },
  { device: ipadUpright, theme: 'grey', query: '' },
];

for (const { device, theme, query } of themed) {
  test(`on ${device.name} in ${theme}${query} the view, its controls and its status line take the theme's colours`, async () => {
    const page = await openView(device, `screen=history-1&theme=${theme}${query}`);
    // The status line shows what ▶ says without a voice.
    await page.evaluate(() => Object.defineProperty(window, 'speechSynthesis', { value: undefined }));
    await page.getByRole('button', { name: '読み上げ' }).click();
    await page.locator('#reading-status').waitFor(timeout);
    if (query.includes('font=ud')) {
      await page.waitForFunction(() => [...document.fonts].some((face) =>
        face.family.replaceAll('"', '') === 'Enkantan UDP' && face.status === 'loaded'), null, timeout);
    }
    const colours = await page.evaluate(viewColours);
    const { ground, text } = themeColours[theme];
    assert.equal(colours.panel.ground, ground, 'the panel on the same ground');
    assert.deepEqual(colours.view, { ground, text }, 'the view');
    assert.equal(colours.text, text, 'its text');
    assert.deepEqual(colours.tools, { ground, text }, 'its controls');
    assert.deepEqual(colours.status, { ground, text }, 'its status line');
    for (const button of colours.buttons)
      assert.deepEqual(button, { ground, text, border: text }, 'each control');
    assert.ok(contrast(ground, text) >= 4.5, `${text} on ${ground}`);
    assert.equal(colours.marked.text, text, 'the sentence being read');
    assert.ok(contrast(colours.marked.ground, text) >= 4.5, `${text} on ${colours.marked.ground}`);
    assert.match(colours.face, query.includes('font=ud') ? /^"Enkantan UDP"/ : /^sans-serif/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
