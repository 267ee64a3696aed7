// よみやすく表示 in the page: beside or under the screen where the device leaves room, with the
// screen fitted to the rest, over it on a phone and closed in one step; it follows the lesson
// page by page; ▶ reads it sentence by sentence, each sentence one utterance, the sentence
// being spoken marked, with ⏸, ■ and the speed (a recording stand-in for speechSynthesis; the
// browser's own voice in real-voice.test.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { PNG } from 'pngjs';

import { faultsOf, laidOutLines } from './reading-lines.mjs';
import { viewSentences as sentences, viewText } from './reading-view.mjs';
import { devices, panelBox, placeIn, siteAndBrowserForTests } from './support.mjs';

const shared = siteAndBrowserForTests();
const timeout = { timeout: 30000 };
const shots = process.env.ENKAN_READING_SHOTS; // a folder for the pictures, if wanted

const ipadUpright = devices.find((d) => d.name === 'an iPad upright');
const phone = devices.find((d) => d.name === 'a phone');
const chromebook = devices.find((d) => d.name === 'a Chromebook');

// A speechSynthesis that records each utterance with the sentence marked while it is said, and
// ends an utterance only when the test says so.
function recordingSpeech({ voices, voiceName = 'test' }) {
  const said = [];
  let speaking = null;
  const calls = [];
  const listeners = {};
  const fake = {
    getVoices: () => voices.map((lang) => ({ lang, name: `${voiceName} ${lang}`, voiceURI: lang })),
    speak(utterance) {
      const marked = document.querySelector('#reading-text .sentence.reading');
      said.push({ text: utterance.text, rate: utterance.rate, lang: utterance.lang,
                  marked: marked ? Number(marked.dataset.index) : null });
      speaking = utterance;
    },
    cancel() { calls.push('cancel'); speaking = null; },
    pause() { calls.push('pause'); },
    resume() { calls.push('resume'); },
    addEventListener(type, listener) { (listeners[type] ??= []).push(listener); },
    get speaking() { return speaking !== null; },
  };
  Object.defineProperty(window, 'speechSynthesis', { value: fake, configurable: true });
  // Its voices are plain objects, which the browser's own utterance would refuse.
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; }
  };
  window.recordedSpeech = {
    said, calls,
    finish() {
      const ending = speaking;
      speaking = null;
      if (ending && ending.onend)
        ending.onend(new Event('end'));
    },
  };
}

async function openReading(device, { voices = ['ja-JP'], voiceName, query = '?reading=1&ruby=1&screen=history-1', opened = true } = {}) {
  const context = await shared.browser.newContext({
    viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor,
  });
  await context.addInitScript(recordingSpeech, { voices, voiceName });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(shared.site.url + query + '&mute=1');
  if (!opened) {
    await page.getByRole('button', { name: 'よみやすく表示' }).click(timeout);
  }
  await page.locator('#reading-view').waitFor(timeout);
  await page.waitForFunction(() => document.querySelectorAll('#reading-text .sentence').length > 0,
                             null, timeout);
  return page;
}

// Where the screen's window stands in a part of the page at its top left (CSS pixels).
async function screenIn(page, clip) {
  const png = PNG.sync.read(await page.screenshot({ clip, scale: 'css' }));
  return placeIn(png, 'FirstPeriod', await panelBox(page)).box;
}

// The screen drawn and still in `clip`.
async function stillScreen(page, clip) {
  let last = null;
  for (let i = 0; i < 60; i++) {
    const box = await screenIn(page, clip);
    if (last && JSON.stringify(last) === JSON.stringify(box) && box.width > 50)
      return box;
    last = box;
    await page.waitForTimeout(200);
  }
  throw new Error('the screen did not stand still');
}

async function shoot(page, name) {
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: `${shots}/${name}.png` });
  }
}

test('on an upright iPad the view stands under the screen, which is fitted above it, and follows Next', async () => {
  const page = await openReading(ipadUpright);
  const view = await page.locator('#reading-view').boundingBox();
  const { width, height } = ipadUpright.viewport;
  assert.equal(Math.round(view.x), 0);
  assert.ok(view.y > height * 0.4 && view.y + view.height <= height + 1, JSON.stringify(view));
  const screen = await stillScreen(page, { x: 0, y: 0, width, height: Math.floor(view.y) });
  assert.ok(screen.width >= 0.9 * width, `the screen fills the width above the view: ${JSON.stringify(screen)}`);
  assert.ok(screen.y + screen.height <= view.y, 'the screen stands above the view');
  assert.match(await viewText(page), /近似値を求める。/);
  // Furigana as ruby, for the eye and for screen readers.
  assert.ok(await page.locator('#reading-view.furigana').count() === 1);
  assert.ok(await page.locator('ruby', { hasText: '近似値' }).locator('rt', { hasText: 'きんじち' }).count() > 0);

  // 次へ on the screen: the lesson's first page is in the view.
  const factor = screen.width / (649 + 8);
  await page.mouse.click(screen.x + (4 + 592 + 28) * factor, screen.y + (26 + 12) * factor);
  await page.waitForFunction(() => /バビロニア/.test(document.getElementById('reading-text').textContent),
                             null, timeout);
  assert.match(await viewText(page), /円周率πは、既にＢＣ２０００年ごろバビロニアで発見されていました。/);
  assert.ok(await page.locator('ruby', { hasText: '円周率' }).locator('rt', { hasText: 'えんしゅうりつ' }).count() > 0);
  await shoot(page, 'ipad-upright');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('▶ reads each sentence in turn as one utterance, the one being said marked; ⏸, ■ and the speed work', async () => {
  const page = await openReading(chromebook, { query: '?reading=1&screen=history-1' });
  const view = await page.locator('#reading-view').boundingBox();
  assert.ok(view.x > chromebook.viewport.width / 2, `beside the screen on a wide window: ${JSON.stringify(view)}`);
  const screen = await stillScreen(page, { x: 0, y: 0, width: Math.floor(view.x), height: chromebook.viewport.height });
  assert.ok(screen.x + screen.width <= view.x, 'the screen stands left of the view');
  const factor = screen.width / (649 + 8);
  await page.mouse.click(screen.x + (4 + 592 + 28) * factor, screen.y + (26 + 12) * factor);
  await page.waitForFunction(() => /バビロニア/.test(document.getElementById('reading-text').textContent),
                             null, timeout);
  const all = await sentences(page);
  assert.ok(all.length >= 3, all.join('|'));
  const said = () => page.evaluate(() => window.recordedSpeech.said.map((s) => ({ ...s })));

  await page.getByRole('button', { name: '読み上げ' }).click();
  for (let i = 1; i < all.length; i++)
    await page.evaluate(() => window.recordedSpeech.finish());
  let spoken = await said();
  assert.deepEqual(spoken.map((s) => s.marked), all.map((_, i) => i),
                   'each sentence, in order, marked while it is said');
  assert.equal(spoken[1].text, all[1], 'each sentence alone, as written where no word is said otherwise');
  for (const s of spoken) {
    assert.equal(s.lang, 'ja-JP');
    assert.ok((s.text.match(/[。！？]/g) ?? []).length <= 1, `one sentence: ${s.text}`);
  }
  await page.evaluate(() => window.recordedSpeech.finish());
  assert.equal(await page.locator('.sentence.reading').count(), 0, 'nothing marked once read to the end');

  // From a tapped sentence, paused and resumed, faster, then stopped.
  await page.locator('#reading-text .sentence').nth(1).click();
  spoken = await said();
  assert.equal(spoken.at(-1).marked, 1);
  await page.getByRole('button', { name: '一時停止' }).click();
  assert.equal(await page.evaluate(() => window.speechSynthesis.speaking), false, 'silent while paused');
  assert.equal(await page.locator('.sentence.reading').getAttribute('data-index'), '1',
               'the paused sentence stays marked');
  await page.getByRole('button', { name: '読み上げ' }).click();
  spoken = await said();
  assert.deepEqual([spoken.at(-1).marked, spoken.at(-1).text], [1, all[1]],
                   'on again from the start of the paused sentence');
  await page.getByRole('button', { name: 'はやく読む' }).click();
  await page.getByRole('button', { name: 'はやく読む' }).click();
  await page.evaluate(() => window.recordedSpeech.finish());
  spoken = await said();
  assert.equal(spoken.at(-1).marked, 2);
  assert.ok(spoken.at(-1).rate > spoken.at(-2).rate, 'the next sentence at the new speed');
  await page.getByRole('button', { name: '停止', exact: true }).click();
  const calls = await page.evaluate(() => window.recordedSpeech.calls);
  assert.deepEqual(calls.filter((c) => c !== 'cancel'), [], "the synthesis's own pause and resume unused");
  assert.equal(calls.at(-1), 'cancel');
  assert.equal(await page.locator('.sentence.reading').count(), 0);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// The pixels of the frame's colour in a part of the page (CSS pixels), as the canvas shows it.
async function markerPixels(page, clip) {
  const png = PNG.sync.read(await page.screenshot({ clip }));
  let count = 0;
  for (let i = 0; i < png.data.length; i += 4)
    if (Math.abs(png.data[i] - 0xa0) < 8 && Math.abs(png.data[i + 1] - 0x3c) < 8 &&
        Math.abs(png.data[i + 2] - 0x00) < 8)
      count++;
  return count;
}

test('the sentence being read is framed on the screen too, and the frame goes at the end', async () => {
  const page = await openReading(ipadUpright, { query: '?reading=1&screen=history-1' });
  const view = await page.locator('#reading-view').boundingBox();
  const above = { x: 0, y: 0, width: ipadUpright.viewport.width, height: Math.floor(view.y) };
  const screen = await stillScreen(page, above);
  assert.equal(await markerPixels(page, above), 0, 'nothing framed before ▶');
  const all = await sentences(page);
  await page.getByRole('button', { name: '読み上げ' }).click();
  await page.waitForFunction(() => window.recordedSpeech.said.length === 1, null, timeout);
  let framed = 0;
  for (let i = 0; i < 50 && framed === 0; i++) {
    await page.waitForTimeout(100);
    framed = await markerPixels(page, screen);
  }
  // Two device pixels of frame or more around the heading, on both its long sides.
  assert.ok(framed > 4 * 2 * screen.width * 0.3, `framed on the screen: ${framed} pixels`);
  await shoot(page, 'ipad-upright-mark');
  for (let i = 0; i < all.length; i++)
    await page.evaluate(() => window.recordedSpeech.finish());
  assert.equal(await page.locator('.sentence.reading').count(), 0);
  let left = framed;
  for (let i = 0; i < 50 && left > 0; i++) {
    await page.waitForTimeout(100);
    left = await markerPixels(page, above);
  }
  await shoot(page, 'ipad-upright-mark-end');
  assert.equal(left, 0, 'the frame is gone once read to the end');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('with UDフォント the view shows its text in the universal-design face the page fetched', async () => {
  const page = await openReading(chromebook, { query: '?reading=1&ruby=1&font=ud&screen=history-1' });
  await page.waitForFunction(() => [...document.fonts].some((face) =>
    face.family.replaceAll('"', '') === 'Enkantan UDP' && face.status === 'loaded'), null, timeout);
  const face = await page.locator('#reading-text').evaluate((text) => getComputedStyle(text).fontFamily);
  assert.match(face, /^"Enkantan UDP"/);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('on a phone the view stands over the screen and closes in one step', async () => {
  const page = await openReading(phone);
  const view = await page.locator('#reading-view').boundingBox();
  assert.deepEqual([view.x, view.y, Math.round(view.width), Math.round(view.height)],
                   [0, 0, phone.viewport.width, phone.viewport.height]);
  await shoot(page, 'phone');
  await page.getByRole('button', { name: '閉じる' }).click();
  assert.ok(await page.locator('#reading-view').isHidden());
  await page.getByRole('button', { name: 'よみやすく表示' }).click();
  assert.ok(await page.locator('#reading-view').isVisible());
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a link with ruby=1 alone gives furigana when the pupil opens the view', async () => {
  const page = await openReading(phone, { query: '?ruby=1&screen=history-1', opened: false });
  assert.equal(await page.locator('#reading-view.furigana').count(), 1);
  assert.equal(await page.getByRole('button', { name: 'ふりがな' }).getAttribute('aria-pressed'), 'true');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("espeak-ng's voice, which says every kanji as a letter, is given each sentence in kana", async () => {
  const page = await openReading(chromebook, { voiceName: 'Japanese espeak-ng' });
  await page.getByRole('button', { name: '読み上げ' }).click();
  await page.waitForFunction(() => window.recordedSpeech.said.length === 1, null, timeout);
  const [first] = await page.evaluate(() => window.recordedSpeech.said);
  assert.match(first.text, /きんじち/);
  assert.doesNotMatch(first.text, /\p{Script=Han}/u);
  await page.context().close();
});

test('without a Japanese voice ▶ says so', async () => {
  const page = await openReading(chromebook, { voices: ['en-US'] });
  await page.getByRole('button', { name: '読み上げ' }).click();
  await page.getByRole('status').filter({ hasText: '日本語の読み上げの声がありません。' }).waitFor(timeout);
  assert.deepEqual(await page.evaluate(() => window.recordedSpeech.said), []);
  await page.context().close();
});

async function pressNext(page, times) {
  for (let i = 0; i < times; i++) {
    const before = await viewText(page);
    await page.getByRole('button', { name: '次へ', exact: true }).first().dispatchEvent('click');
    await page.waitForFunction((shown) => document.getElementById('reading-text').textContent !== shown,
                               before, timeout);
  }
}

// The lesson's pages of ＢＣ２０００年 (a unit wider than a phone's line at the largest size)
// and of ３．１４１５９２９２ (a number wider than it), and the longest page of the second period,
// with 小数第１６桁 and 正ｎ角形.
for (const device of [phone, ipadUpright])
  test(`on ${device.name} the view's lines break only where Japanese text breaks, at every size`, async () => {
    for (const [screen, pages] of [['history-1', [1, 3]], ['history-2', [8]]]) {
      const page = await openReading(device, { query: `?reading=1&ruby=1&screen=${screen}` });
      const view = page.locator('#reading-view');
      const smaller = view.getByRole('button', { name: '文字を小さく' });
      const larger = view.getByRole('button', { name: '文字を大きく' });
      let shown = 0;
      for (const pageNumber of pages) {
        await pressNext(page, pageNumber - shown);
        shown = pageNumber;
        while (!(await smaller.isDisabled()))
          await smaller.click();
        for (let size = 1; ; size++) {
          for (const furigana of [true, false]) {
            const lines = await page.evaluate(laidOutLines);
            assert.deepEqual(faultsOf(lines), [],
                             `${screen} page ${pageNumber}, size ${size}, furigana ${furigana}`);
            await view.getByRole('button', { name: 'ふりがな', exact: true }).click();
          }
          if (await larger.isDisabled())
            break;
          await larger.click();
        }
        await shoot(page, `lines-${screen}-${pageNumber}-${device.name.replaceAll(' ', '-')}`);
      }
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }
  });
