// The page in Safari's engine: Debian's WebKitGTK driven through its WebDriver server
// (WebKitWebDriver with MiniBrowser, on a virtual X display). The title, the main menu and a
// Monte Carlo run of 100 must appear; the peak memory of WebKit's page process is reported
// (iPad Safari ends pages that take too much). Then the same walk as VoiceOver would take it,
// by the roles and names WebKit computes for the page's elements.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { after, before, test } from 'node:test';

import { PNG } from 'pngjs';

import { faultsOf, laidOutLines } from './reading-lines.mjs';
import { buttons, onPage, panelBoxInPage, placeIn, serveSite } from './support.mjs';

const driverProgram = '/usr/bin/WebKitWebDriver';
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const available = fs.existsSync(driverProgram) && fs.existsSync(miniBrowser);

let site;
let driver;
let base;
let session;

async function call(method, path, body) {
  const response = await fetch(base + path, {
    method, headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok)
    throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
  return answer.value;
}

const run = (script, ...args) => call('POST', `/session/${session}/execute/sync`, { script, args });

async function waitFor(what, condition, timeout = 60000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await condition())
      return;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error('timed out waiting for ' + what);
}

async function screenshot() {
  return PNG.sync.read(Buffer.from(await call('GET', `/session/${session}/screenshot`), 'base64'));
}

// Whether a region of the page holds more than one colour.
function written(png, rect) {
  const at = (x, y) => png.data.readUInt32BE((y * png.width + x) * 4);
  const first = at(rect.x, rect.y);
  for (let y = rect.y; y < rect.y + rect.height; y++)
    for (let x = rect.x; x < rect.x + rect.width; x++)
      if (at(x, y) !== first)
        return true;
  return false;
}

// Where the shown window stands, once it has been drawn and stood still a moment.
async function shownPlace(screenName) {
  let last = null;
  for (let tries = 0; tries < 60; tries++) {
    const place = placeIn(await screenshot(), screenName,
                          await run(`return (${panelBoxInPage})();`));
    if (last && JSON.stringify(last.box) === JSON.stringify(place.box))
      return place;
    last = place;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error(`${screenName} did not stand still`);
}

async function press(place, screenName, buttonName) {
  const button = onPage(place, buttons[screenName][buttonName]);
  await call('POST', `/session/${session}/actions`, { actions: [{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
    actions: [{ type: 'pointerMove', x: Math.round(button.x + button.width / 2),
                y: Math.round(button.y + button.height / 2) },
              { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
  }] });
  await new Promise((resolve) => setTimeout(resolve, 1000));
}

async function keys(text) {
  const actions = [];
  for (const key of text)
    actions.push({ type: 'keyDown', value: key }, { type: 'keyUp', value: key });
  await call('POST', `/session/${session}/actions`,
             { actions: [{ type: 'key', id: 'keyboard', actions }] });
}

// The resident peak of WebKit's page processes, in MB.
function webProcessPeak() {
  let peak = 0;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('WebKitWebProcess'))
        continue;
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      peak = Math.max(peak, Number(/VmHWM:\s+(\d+)/.exec(status)[1]) / 1024);
    } catch {
      // gone meanwhile
    }
  }
  return peak;
}

before(async () => {
  if (!available)
    return;
  site = await serveSite();
  const port = 4400 + Math.floor(Math.random() * 500);
  driver = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', driverProgram,
                              `--port=${port}`], { stdio: 'ignore' });
  base = `http://127.0.0.1:${port}`;
  await waitFor('the WebDriver server', async () => {
    try {
      return (await call('GET', '/status')).ready;
    } catch {
      return false;
    }
  }, 30000);
  const created = await call('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
  } } });
  session = created.sessionId;
  // About an iPad in landscape, at the factor the page gives it.
  await call('POST', `/session/${session}/window/rect`, { width: 1180, height: 820 });
});

after(async () => {
  if (session)
    await call('DELETE', `/session/${session}`).catch(() => {});
  driver?.kill();
  site?.close();
});

test('WebKit shows the title and the main menu, and runs Monte Carlo with 100',
     { skip: !available && 'WebKitWebDriver is not installed' }, async (t) => {
  await call('POST', `/session/${session}/url`, { url: site.url + '?mute=1' });
  await waitFor('the program', () =>
    run('return document.getElementById("screen").style.display === "block";'));
  const title = await shownPlace('Title');
  assert.ok(written(await screenshot(), title.box), 'the title is drawn');

  await press(title, 'Title', 'next');
  const menu = await shownPlace('MainMenu');
  assert.ok(menu.box.width !== title.box.width, 'the main menu is shown');
  assert.ok(written(await screenshot(), menu.box), 'the main menu is drawn');
  await press(menu, 'MainMenu', 'monteCarlo');
  const experiment = await shownPlace('MonteCarlo');
  await press(experiment, 'MonteCarlo', 'explain');
  await press(experiment, 'MonteCarlo', 'experiment');
  await keys('100\uE007'); // Enter
  await new Promise((resolve) => setTimeout(resolve, 6000));
  assert.ok(written(await screenshot(), onPage(experiment, [28, 386, 310, 20])),
            'the run counted its points');
  t.diagnostic(`WebKit page process peak memory: ${webProcessPeak().toFixed(0)} MB`);
});

const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
const elementCall = (method, element, what, body) =>
  call(method, `/session/${session}/element/${element[elementKey]}/${what}`, body);

// The elements that WebKit's accessibility tree gives `role` and a name matching `name`, in
// document order; within the element `within`, if given.
async function byRole(role, name, within = null) {
  const query = { using: 'css selector', value: 'section, [role], button, input' };
  const candidates = within ? await elementCall('POST', within, 'elements', query)
                            : await call('POST', `/session/${session}/elements`, query);
  const found = [];
  for (const element of candidates) {
    // An element left out of the tree (hidden, or gone meanwhile) has no role to compute.
    const computed = await elementCall('GET', element, 'computedrole').catch(() => null);
    if (computed !== role)
      continue;
    const label = await elementCall('GET', element, 'computedlabel').catch(() => null);
    if (name === undefined || (label !== null &&
                               (name instanceof RegExp ? name.test(label) : label === name)))
      found.push(element);
  }
  return found;
}

async function theOne(role, name, within = null) {
  let found = [];
  try {
    await waitFor(`the ${role} ${name}`, async () => {
      // Elements come and go as the program changes screens: a search may meet one going.
      found = await byRole(role, name, within).catch(() => []);
      return found.length === 1;
    }, 20000);
  } catch (error) {
    const names = [];
    for (const element of await byRole(role, undefined, within).catch(() => []))
      names.push(await elementCall('GET', element, 'computedlabel').catch(() => '?'));
    throw new Error(`${error.message}; ${found.length} found, of the ${role}s ${names.join(', ')}`);
  }
  return found[0];
}

const textOf = (element) => elementCall('GET', element, 'property/textContent');

// Enter on a control, as a keyboard user presses it.
const pressKey = (element, key = '\uE007') => elementCall('POST', element, 'value', { text: key });

async function announced(pattern) {
  const status = await theOne('status', undefined);
  let text = '';
  await waitFor(`an announcement like ${pattern}`, async () => {
    text = await textOf(status);
    return pattern.test(text);
  }, 30000);
  return text;
}

test('WebKit reads the mirror: a lesson page and a Monte Carlo run by roles and names',
     { skip: !available && 'WebKitWebDriver is not installed' }, async () => {
  await call('POST', `/session/${session}/url`, { url: site.url + '?mute=1' });
  const title = await theOne('region', /円環譚/);
  const next = await theOne('button', '次へ', title);
  await waitFor('the focus on 次へ', async () =>
    (await call('GET', `/session/${session}/element/active`))[elementKey] === next[elementKey]);
  await pressKey(next);

  const menu = await theOne('region', '円環譚 メニュー');
  await pressKey(await theOne('button', /^【πの歴史Ⅰ】/, menu));
  const lesson = await theOne('region', 'はじめに');
  await pressKey(await theOne('button', '次へ', lesson));
  await announced(/バビロニア/);
  await pressKey(await theOne('button', 'メニュー', lesson));

  await pressKey(await theOne('button', /モンテカルロ法/, await theOne('region', '円環譚 メニュー')));
  const experiment = await theOne('region', 'モンテカルロ法');
  await pressKey(await theOne('button', '解説', experiment));
  await announced(/モンテカルロ法/);
  await pressKey(await theOne('button', '実験', experiment));
  const dialog = await theOne('dialog', '打つ点の個数の設定');
  const count = await theOne('textbox', /何個の点を打ちますか/, dialog);
  // The field has the focus with its text selected, as the program gives it: typing replaces it.
  await waitFor('the focus in the field', async () =>
    (await call('GET', `/session/${session}/element/active`))[elementKey] === count[elementKey]);
  await keys('100');
  await pressKey(await theOne('button', 'OK', dialog));
  const estimate = await announced(/π＝/);
  assert.match(estimate, /打った点の総数＝ 100 \/  100/);

  await pressKey(await theOne('button', '終了', experiment));
  const question = await theOne('alertdialog', 'πの歴史');
  await pressKey(await theOne('button', /^はい/, question));
  await waitFor('the closing page', () =>
    run('return !document.getElementById("ended").hidden;'));
});

// The reading view's lines in Safari's engine, beside the screen in a landscape iPad's window
// and over it in a phone's: broken only where Japanese text breaks, at every size.
test("WebKit breaks the reading view's lines only where Japanese text breaks",
     { skip: !available && 'WebKitWebDriver is not installed' }, async () => {
  const tool = (name) => `document.querySelector('#reading-view button[aria-label="${name}"]')`;
  const click = (name) => run(`${tool(name)}.click();`);
  const disabled = (name) => run(`return ${tool(name)}.disabled;`);
  let wide = 0;
  try {
    for (const [width, height] of [[1180, 820], [390, 800]]) {
      await call('POST', `/session/${session}/window/rect`, { width, height });
      await call('POST', `/session/${session}/url`,
                 { url: site.url + '?reading=1&ruby=1&screen=history-1&mute=1' });
      await waitFor('the view with its text', () =>
        run("return document.querySelectorAll('#reading-text .sentence').length > 0;"));
      // The pages of ＢＣ２０００年 and of ３．１４１５９２９２・・・, units wider than a narrow line.
      for (const [presses, shown] of [[1, /バビロニア/], [2, /３．１４１５９２９２/]]) {
        for (let i = 0; i < presses; i++) {
          const before = await run("return document.getElementById('reading-text').textContent;");
          await pressKey(await theOne('button', '次へ', await theOne('region', 'はじめに')));
          await waitFor('the next page', async () => before !==
            await run("return document.getElementById('reading-text').textContent;"));
        }
        await waitFor(`the page of ${shown}`, async () => shown.test(
          await run("return document.getElementById('reading-text').textContent;")));
        while (!(await disabled('文字を小さく')))
          await click('文字を小さく');
        for (let size = 1; ; size++) {
          const lines = await run(`return (${laidOutLines})();`);
          assert.deepEqual(faultsOf(lines), [], `${width}×${height}, ${shown}, size ${size}`);
          if (await disabled('文字を大きく'))
            break;
          await click('文字を大きく');
        }
      }
      wide += await run("return document.querySelectorAll('#reading-text .wide').length;");
    }
    assert.ok(wide > 0, 'a unit wider than the line was looked at');
  } finally {
    await call('POST', `/session/${session}/window/rect`, { width: 1180, height: 820 });
  }
});
