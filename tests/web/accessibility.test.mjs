// The web version as a screen reader and the keyboard find it: through the page's
// accessibility tree alone (roles, names, the focus; no pixels, no coordinates), a pupil goes
// from the title to a lesson's first page, reads it, runs the Monte Carlo experiment with 100
// points, hears its estimate and ends the program. Then the keyboard: where the focus starts,
// where Tab takes it, and the canvas showing it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  buttons, deviceContext, devices, differingShare, grab, shownScreen, siteAndBrowserForTests,
} from './support.mjs';

const shared = siteAndBrowserForTests();

// On a Chromebook, without the start screen and without sound (?mute=1).
async function openPage(query = '') {
  const page = await shared.browser.newPage(deviceContext(devices[0], 'mouse'));
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  const address = new URL(shared.site.url + query);
  address.searchParams.set('mute', '1');
  await page.goto(address.href);
  return page;
}

const timeout = { timeout: 20000 };

// A screen, a dialog: shown once its element is in the tree.
async function shown(locator) {
  await locator.waitFor(timeout);
  return locator;
}

// Whether the element has the focus, or gets it soon: the program moves the focus itself
// when a key reaches it, a moment after the key was pressed.
async function hasFocus(locator) {
  const element = await locator.elementHandle(timeout);
  return locator.page()
    .waitForFunction((e) => e === document.activeElement, element, timeout)
    .then(() => true, () => false);
}

// What was announced last, once it says `expected`.
async function announced(page, expected) {
  const status = page.getByRole('status');
  const end = Date.now() + timeout.timeout;
  for (;;) {
    const text = await status.textContent();
    if (expected.test(text))
      return text;
    assert.ok(Date.now() < end, `nothing announced like ${expected}; last: ${text}`);
    await page.waitForTimeout(100);
  }
}

test('a pupil takes a lesson page and the Monte Carlo experiment by the tree alone', async () => {
  const page = await openPage();
  const title = await shown(page.getByRole('region', { name: /円環譚/ }));
  const next = title.getByRole('button', { name: '次へ' });
  assert.ok(await hasFocus(next), 'the first useful button has the focus');
  await next.press('Enter');

  const menu = await shown(page.getByRole('region', { name: '円環譚 メニュー' }));
  await menu.getByRole('button', { name: '【πの歴史Ⅰ】' }).press('Space');

  const lesson = await shown(page.getByRole('region', { name: 'はじめに' }));
  // Screen readers press buttons with a click on the element.
  await lesson.getByRole('button', { name: '次へ' }).dispatchEvent('click');
  await shown(lesson.getByText(/バビロニア/).first());
  await announced(page, /バビロニア/);
  await lesson.getByRole('button', { name: 'メニュー' }).press('Enter');

  await menu.getByRole('button', { name: /モンテカルロ法/ }).press('Enter');
  const experiment = await shown(page.getByRole('region', { name: 'モンテカルロ法' }));
  assert.equal(await experiment.getByRole('img').getAttribute('aria-label'),
               '正方形とそれに内接する円に打った点');
  assert.ok(await experiment.getByRole('button', { name: '実験' }).isDisabled());
  await experiment.getByRole('button', { name: '解説' }).press('Enter');
  await announced(page, /モンテカルロ法/);
  const run = experiment.getByRole('button', { name: '実験' });
  assert.ok(await run.isEnabled(), 'the explanation offers the experiment');
  await run.press('Enter');

  const dialog = await shown(page.getByRole('dialog', { name: '打つ点の個数の設定' }));
  assert.equal(await experiment.getByRole('button').count(), 0,
               'the screen behind the dialog is out of reach');
  const count = dialog.getByRole('textbox', { name: /何個の点を打ちますか/ });
  assert.ok(await hasFocus(count), 'the field has the focus');
  await count.fill('100');
  await dialog.getByRole('button', { name: 'OK' }).press('Enter');

  const estimate = await announced(page, /π＝/);
  assert.match(estimate, /打った点の総数＝ 100 \/  100/);
  const pi = Number(estimate.match(/π＝\s*([0-9.]+)/)[1]);
  assert.ok(pi > 2 && pi <= 4, `the estimate ${pi}`);
  assert.equal(await page.getByRole('dialog').count(), 0);

  await experiment.getByRole('button', { name: '終了' }).press('Enter');
  const question = await shown(page.getByRole('alertdialog', { name: 'πの歴史' }));
  assert.equal(await question.getAttribute('aria-describedby') !== null, true);
  assert.match(await page.locator('#' + await question.getAttribute('aria-describedby'))
                 .textContent(), /終了していいですか？/);
  await question.getByRole('button', { name: 'はい' }).press('Enter');
  await shown(page.getByRole('heading', { name: '円環譚を終了しました' }));
  assert.equal(await page.getByRole('region').count(), 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Where a button of the shown screen stands on the page (CSS pixels).
function buttonRect(place, screenName, buttonName) {
  const [x, y, width, height] = buttons[screenName][buttonName];
  return { x: place.client.x + x * place.factor, y: place.client.y + y * place.factor,
           width: width * place.factor, height: height * place.factor };
}

test('Tab and Shift+Tab move along the enabled buttons, the canvas shows where', async () => {
  const page = await openPage();
  const { place } = await shownScreen(page, 'Title');
  const exitButton = buttonRect(place, 'Title', 'exit');
  const title = await shown(page.getByRole('region', { name: /円環譚/ }));
  const exit = title.getByRole('button', { name: '終了' });
  const next = title.getByRole('button', { name: '次へ' });
  await page.waitForTimeout(500);
  const before = await grab(page, exitButton);
  assert.ok(await hasFocus(next));
  await page.keyboard.press('Shift+Tab');
  assert.ok(await hasFocus(exit));
  await page.waitForTimeout(300);
  assert.ok(differingShare(before, await grab(page, exitButton)) > 0.02,
            'the canvas shows the focus on 終了');
  await page.keyboard.press('Tab');
  assert.ok(await hasFocus(next));
  await page.waitForTimeout(300);
  assert.ok(differingShare(before, await grab(page, exitButton)) === 0,
            'and no longer on 終了');

  // Pointing at the canvas gives it the keyboard; Tab there gives it back to the mirror.
  await page.mouse.click(5, 5);
  assert.ok(await page.locator('#screen').evaluate((canvas) => canvas === document.activeElement));
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.getElementById('mirror').contains(document.activeElement));

  await next.press('Enter');
  const menu = await shown(page.getByRole('region', { name: '円環譚 メニュー' }));
  await menu.getByRole('button', { name: /モンテカルロ法/ }).press('Space');
  const experiment = await shown(page.getByRole('region', { name: 'モンテカルロ法' }));
  // 中止 and 実験 are disabled: the focus starts on 解説, and Tab and Shift+Tab pass them by.
  const explain = experiment.getByRole('button', { name: '解説' });
  await page.waitForFunction(() => document.activeElement?.textContent === '解説');
  await page.keyboard.press('Shift+Tab');
  assert.ok(await hasFocus(experiment.getByRole('button', { name: 'メニュー' })));
  await page.keyboard.press('Tab');
  assert.ok(await hasFocus(explain));
  // The Exit question takes the focus to its default answer, and its letters answer it.
  await experiment.getByRole('button', { name: '終了' }).press('Enter');
  const question = await shown(page.getByRole('alertdialog', { name: 'πの歴史' }));
  assert.ok(await hasFocus(question.getByRole('button', { name: /^はい/ })));
  await page.keyboard.press('n'); // いいえ(N)
  await page.getByRole('alertdialog').waitFor({ state: 'detached', ...timeout });
  await page.waitForFunction(() => document.activeElement?.textContent === '終了');

  // Past the last button the focus leaves the mirror: it is not held there.
  await explain.focus();
  await page.keyboard.press('Tab');
  assert.ok(!(await page.evaluate(() => document.getElementById('mirror')
    .contains(document.activeElement))));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The Monte Carlo screen reached from the title by the keyboard, its explanation read: the
// experiment can be run.
async function monteCarloExplained() {
  const page = await openPage();
  await (await shown(page.getByRole('region', { name: /円環譚/ })))
    .getByRole('button', { name: '次へ' }).press('Enter');
  await (await shown(page.getByRole('region', { name: '円環譚 メニュー' })))
    .getByRole('button', { name: /モンテカルロ法/ }).press('Enter');
  const experiment = await shown(page.getByRole('region', { name: 'モンテカルロ法' }));
  await experiment.getByRole('button', { name: '解説' }).press('Enter');
  await announced(page, /モンテカルロ法/);
  return { page, experiment };
}

// However an entry is answered, the page's copy closes its dialog in the frame in which the
// program hands it the screen without it, the screen behind is usable again, and the focus is
// on one of its buttons (or stays on the canvas where the keyboard was). Tab and Shift+Tab
// meanwhile go round the dialog's controls, as in the program.
test('an entry and its copy close together however it is answered, and Tab stays in it', async () => {
  const { page, experiment } = await monteCarloExplained();

  // The frame (of the page's animation frames) in which the program handed an outline without
  // the dialog, and the one in which the copy's dialog had gone.
  const watchClose = () => page.evaluate(() => {
    const watch = window.dialogWatch = { frame: 0, handed: null, gone: null };
    const open = () => document.querySelector('#mirror [role=dialog]:not([hidden])') !== null;
    const check = () => {
      if (watch.handed !== null && watch.gone === null && !open())
        watch.gone = watch.frame;
    };
    const tick = () => {
      watch.frame++;
      check();
      if (watch.gone === null)
        requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    const handed = enkantanMirror.updateAfterFrame;
    enkantanMirror.updateAfterFrame = (json, ...rest) => {
      if (watch.handed === null && JSON.parse(json).windows.length === 1)
        watch.handed = watch.frame;
      handed(json, ...rest);
      check();
    };
  });

  const dialog = page.getByRole('dialog', { name: '打つ点の個数の設定' });
  const field = dialog.getByRole('textbox', { name: /何個の点を打ちますか/ });
  const answers = {
    'Escape in the field': () => field.press('Escape'),
    'Enter in the field': () => field.press('Enter'),
    'OK': () => dialog.getByRole('button', { name: 'OK' }).press('Enter'),
    'キャンセル': () => dialog.getByRole('button', { name: 'キャンセル' }).press('Space'),
    'Escape on the canvas': async () => {
      await page.mouse.click(5, 5); // beside the windows: the canvas takes the keyboard
      await page.keyboard.press('Escape');
    },
  };
  for (const [how, answer] of Object.entries(answers)) {
    await experiment.getByRole('button', { name: '実験' }).press('Enter');
    await shown(dialog);
    assert.ok(await hasFocus(field), `${how}: the field has the focus`);
    await field.fill('100');
    await watchClose();
    await answer();
    await dialog.waitFor({ state: 'hidden', timeout: 2000 });
    const watch = await page.evaluate(() => window.dialogWatch);
    assert.ok(watch.handed !== null, `${how}: the program handed the screen without the dialog`);
    assert.equal(watch.gone, watch.handed, `${how}: the copy's dialog went in the same frame`);
    assert.equal(await experiment.evaluate((screen) => screen.inert), false, how);
    // Usable again at once, or once the run of 100 points has ended.
    await page.waitForFunction(() => Array.from(document.querySelectorAll('#mirror button'))
      .some((button) => button.textContent === 'メニュー' && !button.disabled), null, timeout);
    if (how.endsWith('canvas')) {
      assert.ok(await page.locator('#screen').evaluate((c) => c === document.activeElement),
                `${how}: the keyboard stays on the canvas`);
      await page.keyboard.press('Tab'); // back to the copy
    }
    await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON' &&
                                     document.activeElement.closest('[role=region]'),
                               null, timeout);
  }

  // Tab and Shift+Tab go round the field, OK and キャンセル.
  await experiment.getByRole('button', { name: '実験' }).press('Enter');
  await shown(dialog);
  assert.ok(await hasFocus(field));
  const focusedName = () => page.evaluate(() =>
    document.activeElement.tagName === 'INPUT' ? 'field' : document.activeElement.textContent);
  const round = [];
  for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    round.push(await focusedName());
  }
  assert.deepEqual(round, ['OK', 'キャンセル', 'field', 'OK', 'field', 'キャンセル', 'OK']);
  await page.keyboard.press('Escape');
  await dialog.waitFor({ state: 'hidden', timeout: 2000 });

  // So does the Exit question, which Escape answers with いいえ.
  await page.waitForFunction(() => document.activeElement?.closest('[role=region]'), null, timeout);
  await experiment.getByRole('button', { name: '終了' }).press('Enter');
  const question = await shown(page.getByRole('alertdialog', { name: 'πの歴史' }));
  assert.ok(await hasFocus(question.getByRole('button', { name: /^はい/ })));
  const choices = [];
  for (const key of ['Tab', 'Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    choices.push(await focusedName());
  }
  assert.deepEqual(choices, ['いいえ(N)', 'はい(Y)', 'いいえ(N)']);
  await page.keyboard.press('Escape');
  await question.waitFor({ state: 'hidden', timeout: 2000 });
  await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON' &&
                                   document.activeElement.closest('[role=region]'),
                             null, timeout);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// During a long run the copy's count follows the screen's: the count it shows was the
// screen's at most half a second before, at every moment of the run, and it is not announced
// until the run ends.
test('the copy’s count follows a run of 10000 points within half a second, unannounced', async () => {
  const { page, experiment } = await monteCarloExplained();
  await experiment.getByRole('button', { name: '実験' }).press('Enter');
  const dialog = await shown(page.getByRole('dialog', { name: '打つ点の個数の設定' }));
  await dialog.getByRole('textbox').fill('10000');

  // When the program handed each count (it describes its windows as it hands them), when the
  // copy showed it, and what was announced meanwhile.
  await page.evaluate(() => {
    const log = window.countLog = { started: null, handed: new Map(), shown: [], announced: [] };
    addEventListener('keydown', () => { log.started ??= performance.now(); }, true); // OK
    const countIn = (text) => text.match(/打った点の総数＝\s*(\d+)/)?.[1];
    const handed = enkantanMirror.updateAfterFrame;
    enkantanMirror.updateAfterFrame = (json, ...rest) => {
      const count = countIn(json);
      if (count !== undefined && !log.handed.has(count))
        log.handed.set(count, performance.now());
      handed(json, ...rest);
    };
    new MutationObserver(() => {
      const count = countIn(document.getElementById('mirror-windows').textContent);
      if (count !== undefined && count !== log.shown.at(-1)?.count)
        log.shown.push({ count, at: performance.now() });
    }).observe(document.getElementById('mirror-windows'),
               { subtree: true, childList: true, characterData: true });
    new MutationObserver(() => {
      log.announced.push(document.getElementById('announcements').textContent);
    }).observe(document.getElementById('announcements'),
               { subtree: true, childList: true, characterData: true });
  });
  await dialog.getByRole('button', { name: 'OK' }).press('Enter');
  const estimate = await announced(page, /打った点の総数＝\s*10000/);
  const log = await page.evaluate(() => ({ ...window.countLog,
                                           handed: Object.fromEntries(window.countLog.handed) }));

  const final = log.shown.findIndex((s) => s.count === '10000');
  assert.ok(final > 10, `the copy showed counts as the run went: ${JSON.stringify(log.shown)}`);
  // Until the first count, the copy had none while the screen counted from its first frame.
  const behind = [{ count: 'none', behind: log.shown[0].at - log.started },
                  ...log.shown.slice(0, final).map((s, i) => ({
                    count: s.count, behind: log.shown[i + 1].at - log.handed[s.count],
                  }))];
  const worst = behind.reduce((a, b) => (b.behind > a.behind ? b : a));
  assert.ok(worst.behind <= 500,
            `the copy showed ${worst.count} until ${Math.round(worst.behind)} ms after the ` +
            'screen had it');
  assert.deepEqual(log.announced.filter((text) => /打った点の総数/.test(text)), [estimate],
                   'only the end of the run is announced');
  assert.deepEqual(page.errors, []);
  await page.close();
});
