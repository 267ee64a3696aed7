// よみやすく表示 read aloud by the browser's own speech synthesis with a real Japanese voice:
// Chromium through speech-dispatcher and espeak-ng (speech-service.mjs), as on a Linux
// computer. What the page hears back from the synthesis (each utterance's start, end and
// boundaries) shows that the sentences are said one by one and in order, the marked one being
// the one said, and that ⏸ and ■ silence the voice.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { viewSentences as sentences } from './reading-view.mjs';
import * as speechService from './speech-service.mjs';
import { devices, launchBrowser, openOnDevice, pressTo, serveSite, shownScreen } from './support.mjs';

const chromebook = devices.find((d) => d.name === 'a Chromebook');
const shared = {};

before(async () => {
  const missing = speechService.missingPrograms();
  if (missing.length > 0) {
    shared.unavailable = `this machine has no ${missing.join(', ')} (scripts/deps.sh web installs them)`;
    return;
  }
  shared.site = await serveSite();
  shared.service = await speechService.start();
  // Chromium speaks through speech-dispatcher only when asked to.
  shared.browser = await launchBrowser({ args: ['--enable-speech-dispatcher'], env: shared.service.env });
});

after(async () => {
  await shared.browser?.close();
  shared.site?.close();
  await speechService.stop(shared.service);
});

// Records, in the page, what the synthesis reports of each utterance the page gives it, with
// the sentence marked in the view at that moment; and the sentences the program hands the
// view, as they are to be said (`window.toSay`): in kana, since the voice is espeak-ng's.
function recordUtterances() {
  const reading = window.enkantanReading;
  const show = reading.show;
  reading.show = (json) => {
    window.toSay = JSON.parse(json).paragraphs.flat().map((sentence) => sentence.kana);
    show(json);
  };
  const events = [];
  window.heard = events;
  const synthesis = window.speechSynthesis;
  const speak = synthesis.speak.bind(synthesis);
  let count = 0;
  synthesis.speak = (utterance) => {
    const id = count++;
    const record = (type, event) => {
      const marked = document.querySelector('#reading-text .sentence.reading');
      events.push({ id, type, text: utterance.text, at: performance.now(),
                    marked: marked ? Number(marked.dataset.index) : null,
                    charIndex: event?.charIndex, error: event?.error });
    };
    record('speak');
    for (const type of ['start', 'end', 'error', 'boundary'])
      utterance.addEventListener(type, (event) => record(type, event));
    // And a second after it begins, if it is still being said.
    utterance.addEventListener('start', () => setTimeout(() => {
      if (!events.some((e) => e.id === id && (e.type === 'end' || e.type === 'error')))
        record('midway');
    }, 1000));
    speak(utterance);
  };
}

const heard = (page) => page.evaluate(() => window.heard.map((e) => ({ ...e })));
// What was heard of utterances, less the boundaries and the looks a second in.
const turns = (events) => events.map((e) => e.type).filter((type) => type !== 'boundary' && type !== 'midway');
const untilHeard = (page, condition, arg, timeout) =>
  page.waitForFunction(condition, arg, { timeout, polling: 50 });


// Waits `ms` and says whether the synthesis began to say anything meanwhile.
async function silentFor(page, ms) {
  const before = (await heard(page)).filter((e) => e.type === 'start').length;
  await page.waitForTimeout(ms);
  const speaking = await page.evaluate(() => window.speechSynthesis.speaking);
  return !speaking && (await heard(page)).filter((e) => e.type === 'start').length === before;
}

test("▶ reads a lesson page aloud with Chromium's own Japanese voice, sentence by sentence; ⏸ and ■ silence it", async (t) => {
  if (shared.unavailable) {
    t.skip(shared.unavailable);
    return;
  }
  const page = await openOnDevice(shared.browser, shared.site.url, chromebook, 'mouse',
                                  { query: '?screen=history-1' });
  // The voices are listed a few seconds after the page first asks.
  const listed = await page.waitForFunction(() =>
    window.speechSynthesis.getVoices().some((v) => /^ja([-_]|$)/i.test(v.lang)), null,
  { timeout: 20000, polling: 200 }).then(() => true, () => false);
  if (!listed) {
    const count = await page.evaluate(() => window.speechSynthesis.getVoices().length);
    t.skip(`Chromium lists no Japanese voice through speech-dispatcher (${count} voices in all)`);
    await page.close();
    return;
  }
  await page.evaluate(recordUtterances);

  // The lesson's first page, in the view opened beside it.
  const { place } = await shownScreen(page, 'FirstPeriod');
  await pressTo(page, 'mouse', place, 'FirstPeriod', 'next', 'FirstPeriod');
  await page.getByRole('button', { name: 'よみやすく表示' }).click();
  await page.waitForFunction(() => /バビロニア/.test(document.getElementById('reading-text').textContent),
                             null, { timeout: 30000 });
  const all = await page.evaluate(() => window.toSay);
  assert.equal(all.length, (await sentences(page)).length, 'a sentence to say for each in the view');
  assert.ok(all.length >= 3, all.join('|'));
  // At the quickest speed, to keep the test short.
  for (let i = 0; i < 2; i++)
    await page.getByRole('button', { name: 'はやく読む' }).click();

  await page.getByRole('button', { name: '読み上げ' }).click();
  const last = all.length - 1;
  await untilHeard(page, (n) => window.heard.some((e) => e.id === n && e.type === 'end'), last, 20000 * all.length);
  const events = await heard(page);
  const said = [...new Set(events.map((e) => e.id))].map((id) => events.filter((e) => e.id === id));
  assert.deepEqual(said.map(turns), all.map(() => ['speak', 'start', 'end']),
                   'each sentence begun and ended once, nothing else');
  said.forEach((u, i) => {
    const start = u.find((e) => e.type === 'start');
    assert.equal(u[0].text, all[i], `sentence ${i} alone, in its turn`);
    assert.ok((u[0].text.match(/[。！？]/g) ?? []).length <= 1, `one sentence: ${u[0].text}`);
    assert.equal(start.marked, i, `sentence ${i} marked as it begins`);
    assert.ok(u.some((e) => e.type === 'midway'), `sentence ${i} heard for more than a second`);
    for (const during of u.filter((e) => e.type === 'boundary' || e.type === 'midway')) {
      assert.equal(during.marked, i, `sentence ${i} marked while it is said`);
      if (during.type === 'boundary')
        assert.ok(during.charIndex < u[0].text.length);
    }
    if (i > 0)
      assert.ok(start.at >= said[i - 1].find((e) => e.type === 'end').at, 'one sentence at a time');
  });
  await page.waitForFunction(() => !document.querySelector('.sentence.reading'), null, { timeout: 5000 });

  // Read from a tapped sentence, paused: the voice stops, and ▶ says that sentence again.
  const startOf = (index, from) => untilHeard(page, ([text, from]) =>
    window.heard.slice(from).some((e) => e.type === 'start' && e.text === text), [all[index], from], 20000);
  await page.locator('#reading-text .sentence').nth(1).click();
  await startOf(1, events.length);
  await page.waitForTimeout(300);
  await page.getByRole('button', { name: '一時停止' }).click();
  assert.ok(await silentFor(page, 1500), 'silent while paused');
  assert.equal(await page.locator('.sentence.reading').getAttribute('data-index'), '1');
  const paused = (await heard(page)).length;
  await page.getByRole('button', { name: '読み上げ' }).click();
  await startOf(1, paused);
  assert.equal(await page.evaluate(() => window.speechSynthesis.speaking), true);

  // ■: silent, nothing marked, the sentence ended unfinished.
  await page.waitForTimeout(300);
  await page.getByRole('button', { name: '停止', exact: true }).click();
  assert.ok(await silentFor(page, 1500), 'silent once stopped');
  assert.equal(await page.locator('.sentence.reading').count(), 0);
  const stopped = (await heard(page)).slice(paused);
  assert.deepEqual(turns(stopped), ['speak', 'start', 'error']);
  await page.close();
});
