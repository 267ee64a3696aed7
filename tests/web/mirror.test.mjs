// The page's script that keeps the mirror (web/enkantan-mirror.js), in the site's page without
// the program: it is handed, as the program hands them, what changed in the outline of the
// shown windows, and must change just the elements it is told of, keep the rest (and the focus
// in them), and end where a page handed the whole of the last outline at once ends.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { siteAndBrowserForTests } from './support.mjs';

const shared = siteAndBrowserForTests();

async function pageWithoutTheProgram() {
  const page = await shared.browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.route('**/enkantan-page.js', (route) =>
    route.fulfill({ contentType: 'text/javascript', body: '' }));
  await page.goto(shared.site.url);
  return page;
}

const update = (page, changes) =>
  page.evaluate((json) => enkantanMirror.update(json),
                JSON.stringify({ focus: '', news: [], ...changes }));

// The mirror's windows and items as [key, tag, text] from the top down.
const contents = (page) => page.evaluate(() =>
  Array.from(document.querySelectorAll('#mirror-windows [data-key]'))
    .map((element) => [element.dataset.key, element.tagName.toLowerCase(),
                       element.textContent]));

const item = (kind, key, text, enabled = true) =>
  ({ kind, key, text, name: '', labelledBy: '', enabled });
const screen = (items, order, blocked = false) =>
  ({ kind: 'screen', key: '1', title: 'モンテカルロ法', describedBy: '', blocked, items,
     ...(order && { order }) });

test('changes reach only the elements they name, and end as the whole outline would', async () => {
  const page = await pageWithoutTheProgram();
  const stop = item('button', '10', '中止', false);
  const run = item('button', '11', '実験');
  const count = item('text', '13', '打った点の総数＝ 100');
  await update(page, { windows: ['1'], changed: [screen([stop, run, count], ['10', '11', '13'])],
                       focus: '11' });
  // Every element as it is now, to tell later whether it was kept or made anew.
  await page.evaluate(() => {
    window.first = new Map(Array.from(document.querySelectorAll('[data-key]'))
      .map((element) => [element.dataset.key, element]));
  });
  const kept = () => page.evaluate(() => Array.from(document.querySelectorAll('[data-key]'))
    .filter((element) => window.first.get(element.dataset.key) === element)
    .map((element) => element.dataset.key));
  const focused = () => page.evaluate(() => document.activeElement?.dataset.key);
  assert.equal(await focused(), '11');

  // 中止 enabled, a hint put in before the count: nothing else is touched.
  const hint = item('text', '12', '［中止］をクリックすると止まります．．．');
  await update(page, { windows: ['1'], focus: '11',
                       changed: [screen([{ ...stop, enabled: true }, hint],
                                        ['10', '11', '12', '13'])] });
  assert.deepEqual(await contents(page), [
    ['1', 'section', 'モンテカルロ法中止実験［中止］をクリックすると止まります．．．打った点の総数＝ 100'],
    ['10', 'button', '中止'], ['11', 'button', '実験'], ['12', 'div', hint.text],
    ['13', 'div', count.text]]);
  assert.ok(await page.locator('[data-key="10"]').isEnabled());
  assert.deepEqual(await kept(), ['1', '10', '11', '13']);
  assert.equal(await focused(), '11', 'the focus stays where it was');

  // A text is a paragraph to each line that says something, whatever it had before; emptied
  // (a result as a run starts) it keeps its element.
  const paragraphs = () => page.locator('[data-key="13"]').evaluate((element) =>
    Array.from(element.childNodes).map((node) => `${node.nodeName}:${node.textContent}`));
  for (const [text, expected] of [
    ['打った点の総数＝ 100\n\n円の内に入った点の個数＝ 79\n　', ['P:打った点の総数＝ 100', 'P:円の内に入った点の個数＝ 79']],
    ['π＝3.16', ['P:π＝3.16']],
    ['', []],
    ['\n打った点の総数＝ 200\nπ＝3.14', ['P:打った点の総数＝ 200', 'P:π＝3.14']],
    [count.text, [`P:${count.text}`]],
  ]) {
    await update(page, { windows: ['1'], focus: '11',
                         changed: [screen([{ ...count, text }])] });
    assert.deepEqual(await paragraphs(), expected, JSON.stringify(text));
  }
  assert.deepEqual(await kept(), ['1', '10', '11', '13']);

  // A dialog over the screen takes the focus; once it has gone, the screen is usable again,
  // without the count, and the hint has become a button.
  const dialog = { kind: 'dialog', key: '2', title: '打つ点の個数の設定', describedBy: '',
                   blocked: false, items: [item('button', '20', 'OK')], order: ['20'] };
  await update(page, { windows: ['1', '2'], changed: [screen([], undefined, true), dialog],
                       focus: '20' });
  assert.equal(await focused(), '20');
  assert.ok(await page.locator('[data-key="1"]').evaluate((element) => element.inert));
  const hintButton = item('button', '12', 'ヒント');
  // The dialog held the focus: it is hidden, not removed, until the browser has taken the focus
  // from it, and goes then, without another change.
  const dialogLeft = await page.evaluate((json) => {
    enkantanMirror.update(json);
    return document.querySelector('[data-key="2"]')?.hidden;
  }, JSON.stringify({ windows: ['1'], changed: [screen([hintButton], ['10', '11', '12'])],
                      focus: '', news: [] }));
  assert.equal(dialogLeft, true);
  await page.waitForFunction(() => document.activeElement === document.body);
  assert.equal(await page.locator('[data-key="2"]').count(), 0);
  assert.equal(await page.getByRole('dialog').count(), 0);
  assert.ok(!(await page.locator('[data-key="1"]').evaluate((element) => element.inert)));
  assert.deepEqual(await kept(), ['1', '10', '11']);

  // Handed the whole of the last outline at once, a new page ends the same.
  const html = (of) => of.evaluate(() => document.getElementById('mirror-windows').innerHTML);
  const fresh = await pageWithoutTheProgram();
  await update(fresh, { windows: ['1'], changed: [
    screen([{ ...stop, enabled: true }, run, hintButton], ['10', '11', '12'])] });
  assert.equal(await html(page), await html(fresh));
  assert.deepEqual([...page.errors, ...fresh.errors], []);
  await page.close();
  await fresh.close();
});

// The program's changes are taken in after a frame in which none came, all of them and in
// order; handed one at every frame, they are still taken in every few frames, not held back
// for as long as they keep coming.
test('changes handed as the program hands them are all taken in, in order, while they come', async () => {
  const page = await pageWithoutTheProgram();
  const taken = await page.evaluate(async (screenJson) => {
    const counts = [];
    const handed = (n) => JSON.stringify({
      windows: ['1'], focus: '', news: [],
      changed: [{ ...JSON.parse(screenJson), items: [
        { kind: 'text', key: '13', text: `打った点の総数＝ ${n}`, name: '', labelledBy: '',
          enabled: true }], order: ['13'] }],
    });
    const shown = () => document.querySelector('[data-key="13"]')?.textContent ?? '';
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    for (let n = 1; n <= 20; n++) {
      enkantanMirror.updateAfterFrame(handed(n));
      await frame();
      counts.push(shown());
    }
    for (let k = 0; k < 6; k++)
      await frame();
    await new Promise((resolve) => setTimeout(resolve, 0));
    counts.push(shown());
    return counts;
  }, JSON.stringify({ kind: 'screen', key: '1', title: 'モンテカルロ法', describedBy: '',
                      blocked: false }));
  const numbers = taken.map((text) => Number(text.replace(/\D/g, '') || 0));
  assert.ok(numbers.slice(0, 12).some((n) => n > 0), `taken in while they came: ${taken}`);
  assert.deepEqual(numbers, [...numbers].sort((a, b) => a - b), 'never an older change after a newer');
  assert.equal(taken.at(-1), '打った点の総数＝ 20');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The program follows the user's moves of the focus a little later: an outline that tells of
// one the user has since moved on from leaves the focus where the user has it; a focus the
// program moves itself is followed.
test('the focus stays where the user moved it while the program catches up', async () => {
  const page = await pageWithoutTheProgram();
  const buttons = ['10', '11', '12'].map((key) => item('button', key, `b${key}`));
  await page.evaluate(() => {
    window.asked = [];
    enkantanMirror.attach({ focus: (key) => window.asked.push(String(key)), press() {},
                            edited() {}, key() {} });
  });
  await update(page, { windows: ['1'], changed: [screen(buttons, ['10', '11', '12'])],
                       focus: '10' });
  const focused = () => page.evaluate(() => document.activeElement?.dataset.key);
  assert.equal(await focused(), '10');
  // Tab, Tab: the program is asked for 11, then 12, and tells of 11 first.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.deepEqual(await page.evaluate(() => window.asked), ['11', '12']);
  await update(page, { windows: ['1'], changed: [], focus: '11' });
  assert.equal(await focused(), '12', 'not pulled back to 11');
  await update(page, { windows: ['1'], changed: [], focus: '12' });
  assert.equal(await focused(), '12');
  // The program moves it itself (a screen's first useful button).
  await update(page, { windows: ['1'], changed: [], focus: '10' });
  assert.equal(await focused(), '10');
  assert.deepEqual(page.errors, []);
  await page.close();
});
