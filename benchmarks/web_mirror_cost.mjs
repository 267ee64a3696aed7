// What the page's accessibility costs during a long run: the time the program spends on
// accessibility events (its filter, and the mirror's handling of the events that pass it) and on
// handing its outline's changes to the page, measured by the program itself; the time the page's
// script takes to take a change in, which it does after the frame the program made it in; and
// the time it takes to remove a window that went while it held the focus, which it does once the
// browser has taken the focus from it. All are read at every animation frame of a Monte Carlo run
// of 10000 points, which the page shows in 300 frames, and each is counted in the frame it
// happened in. Prints per run the mean, median, 99th percentile and largest time over all frames,
// and each frame in which the outline changed or the page took a change in (the run's start, its
// counts a few times a second, and its end): what of it went to describing the program's windows
// and to the page's script (reading what it was told and changing the elements), and how long
// that text was; the rest is the program's handling of events, comparing outlines and writing out
// the change. Then the medians of those figures over the runs. Not a test.
//
//   cd tests/web && npm ci
//   node ../../benchmarks/web_mirror_cost.mjs [runs, 3 unless given] [--pin | --isolate]
//
// The times are wall times. Unpinned, a frame may include whole scheduler ticks (4 ms on a
// kernel of 250 Hz) in which the page's main thread waited while the browser's other threads
// (its GPU process drawing the canvas, the compositor) ran on the processor it was on. --pin
// (Linux, taskset, two processors or more) gives the main threads of the browser's renderers a
// processor of their own once the page is ready for the run, and every other thread of the
// browser and of this script the rest, so that a frame's time is the program's own work; the
// output says which of the two was measured. Other programs on the machine are not moved by
// --pin, and may still take a tick of that processor now and then. --isolate pins as --pin does
// and, for as long as it measures, moves every other thread on the machine that may be moved
// (all but the kernel's own) to the other processors, putting each back where it was at the
// end; it needs the right to do so (root).
//
// Needs the built site (scripts/web --build-only). The site is served cross-origin isolated, so
// that the browser's clock reads to a few microseconds rather than to a tenth of a millisecond.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { launchBrowser, serveSite } from '../tests/web/support.mjs';

const args = process.argv.slice(2);
const isolating = args.includes('--isolate');
const pin = isolating || args.includes('--pin');
const runs = Number(args.find((arg) => !arg.startsWith('--')) ?? 3);

// The processors this script may run on, from taskset's list ("0-3,6").
function processors() {
  const list = execFileSync('taskset', ['-c', '-p', String(process.pid)], { encoding: 'utf8' })
    .split(':').at(-1).trim();
  return list.split(',').flatMap((range) => {
    const [first, last = first] = range.split('-').map(Number);
    return Array.from({ length: last - first + 1 }, (_, i) => first + i);
  });
}

// The processes started by this one, and by those, and so on: the browser's.
function descendants(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry))
      continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // gone meanwhile
    }
    const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
  }
  const found = [];
  for (let next = [pid]; next.length > 0;) {
    next = next.flatMap((p) => children.get(p) ?? []);
    found.push(...next);
  }
  return found;
}

// The main threads of the browser's renderers (a main thread's id is its process's) on the
// last processor; all other threads of the browser and of this script on the others.
function pinBrowser(cpus) {
  const own = String(cpus.at(-1));
  const rest = cpus.slice(0, -1).join(',');
  const taskset = (...options) => execFileSync('taskset', options, { stdio: 'ignore' });
  const browser = descendants(process.pid);
  for (const pid of [process.pid, ...browser])
    taskset('-a', '-c', '-p', rest, String(pid));
  for (const pid of browser) {
    let command = '';
    try {
      command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch {
      continue;
    }
    if (command.includes('--type=renderer'))
      taskset('-c', '-p', own, String(pid));
  }
  return { own, rest };
}

// Every thread of the machine but this script's that may be moved, on `rest`; gives back a
// function that puts each where it was.
function isolate(rest) {
  const moved = [];
  const taskset = (...options) => execFileSync('taskset', options, { encoding: 'utf8' });
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry) || Number(entry) === process.pid)
      continue;
    let threads = [];
    try {
      threads = fs.readdirSync(`/proc/${entry}/task`);
    } catch {
      continue; // gone meanwhile
    }
    for (const thread of threads) {
      try {
        const before = taskset('-c', '-p', thread).split(':').at(-1).trim();
        taskset('-c', '-p', rest, thread);
        moved.push([thread, before]);
      } catch {
        // gone meanwhile, or bound to its processor (the kernel's own threads)
      }
    }
  }
  return () => {
    for (const [thread, before] of moved) {
      try {
        taskset('-c', '-p', before, thread);
      } catch {
        // gone meanwhile
      }
    }
  };
}

let pinnedTo = null; // what --pin gave, once it has
let cpus = [];
if (pin) {
  cpus = processors();
  if (cpus.length < 2)
    throw new Error('--pin needs two processors or more');
}

// The frames of one run: { cost, describing, shown, script, bytes } for each, all times in
// milliseconds.
async function framesOfARun(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
  await page.goto(url + '?mute=1');
  const region = (name) => page.getByRole('region', { name });
  const press = async (within, name) => within.getByRole('button', { name }).press('Enter');
  await region(/円環譚/).waitFor();
  if (!(await page.evaluate(() => self.crossOriginIsolated)))
    console.log('(not cross-origin isolated: the clock is coarse)');
  // The page script's share, timed by a wrapper put in place before the measured frames, so that
  // its own first call, which compiles it, is not in one of them. The script removes a window
  // that went while it held the focus once the browser takes the focus from it: the handling of
  // that focus change (from the first listener to the last) is added to the frame's cost.
  await page.evaluate(() => {
    window.mirrorFrame = { shown: 0, script: 0, bytes: 0, afterwards: 0 };
    const update = enkantanMirror.update;
    enkantanMirror.update = (json) => {
      const start = performance.now();
      update(json);
      window.mirrorFrame.script += performance.now() - start;
      window.mirrorFrame.shown++;
      window.mirrorFrame.bytes += json.length;
    };
    let focusOut = 0;
    addEventListener('focusout', () => { focusOut = performance.now(); }, true);
    addEventListener('focusout', () => {
      window.mirrorFrame.afterwards += performance.now() - focusOut;
    });
  });
  await press(region(/円環譚/), '次へ');
  await press(region('円環譚 メニュー'), /モンテカルロ法/);
  const experiment = region('モンテカルロ法');
  await press(experiment, '解説');
  await page.getByRole('status').filter({ hasText: 'モンテカルロ法' }).waitFor();
  await press(experiment, '実験');
  await page.getByRole('dialog').getByRole('textbox').fill('10000');
  if (pin)
    pinnedTo = pinBrowser(cpus); // this page's renderer is there by now

  // From the frame before OK to the frame the final values are announced in.
  await page.evaluate(() => {
    window.mirrorFrames = [];
    window.mirrorFrame = { shown: 0, script: 0, bytes: 0, afterwards: 0 };
    let last = enkantanAccessibilityCost();
    let lastDescribing = enkantanAccessibilityDescribing();
    const sample = () => {
      const now = enkantanAccessibilityCost();
      const describing = enkantanAccessibilityDescribing();
      window.mirrorFrames.push({ ...window.mirrorFrame,
                                 cost: now - last + window.mirrorFrame.script +
                                       window.mirrorFrame.afterwards,
                                 describing: describing - lastDescribing });
      last = now;
      lastDescribing = describing;
      window.mirrorFrame = { shown: 0, script: 0, bytes: 0, afterwards: 0 };
      if (!/π＝/.test(document.getElementById('announcements').textContent))
        requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  await page.getByRole('dialog').getByRole('button', { name: 'OK' }).press('Enter');
  await page.getByRole('status').filter({ hasText: 'π＝' }).waitFor({ timeout: 60000 });
  await page.waitForTimeout(100);
  const frames = await page.evaluate(() => window.mirrorFrames);
  await page.close();
  return frames;
}

const ms = (value) => value.toFixed(3) + ' ms';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

function statistics(costs) {
  const sorted = [...costs].sort((a, b) => a - b);
  return {
    mean: costs.reduce((a, b) => a + b, 0) / costs.length,
    median: median(costs),
    p99: sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.99))],
    max: sorted.at(-1),
  };
}

const described = ({ mean, median, p99, max }) =>
  `mean ${ms(mean)}, median ${ms(median)}, 99th percentile ${ms(p99)}, largest ${ms(max)}`;

const site = await serveSite(undefined, {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
});
let putBack = () => {};
if (isolating) {
  putBack = isolate(cpus.slice(0, -1).join(','));
  process.once('SIGINT', () => {
    putBack();
    process.exit(130);
  });
}
const browser = await launchBrowser();
try {
  const summaries = [];
  for (let run = 1; run <= runs; run++) {
    const frames = await framesOfARun(browser, site.url);
    const all = statistics(frames.map((frame) => frame.cost));
    // The program described its windows, or the page took a change in.
    const changing = (frame) => frame.shown > 0 || frame.describing > 0;
    const withOutline = frames.map((frame, index) => ({ ...frame, index })).filter(changing);
    const rest = statistics(frames.filter((frame) => !changing(frame)).map((f) => f.cost));
    const largestShown = Math.max(...withOutline.map((frame) => frame.cost));
    summaries.push({ ...all, restMax: rest.max, largestShown });
    console.log(`run ${run}: Monte Carlo, 10000 points, ${frames.length} frames`);
    console.log(`  all frames: ${described(all)}`);
    console.log(`  frames without a change of the outline: ${described(rest)}`);
    console.log(`  frames with a change of the outline: largest ${ms(largestShown)}; ` +
                withOutline.map((frame) => `#${frame.index} ${ms(frame.cost)} (describing ` +
                                           `${ms(frame.describing)}, page script ` +
                                           `${ms(frame.script)}, ${frame.bytes} characters)`)
                  .join(', '));
  }
  console.log(pinnedTo
    ? `pinned: the renderers' main threads on processor ${pinnedTo.own}, the browser's other ` +
      `threads and this script on ${pinnedTo.rest}` +
      (isolating ? `, and every other thread that could be moved on ${pinnedTo.rest}` : '')
    : 'not pinned: a frame may include time given to the browser\'s other threads (see --pin)');
  if (runs > 1) {
    const of = (name) => ms(median(summaries.map((summary) => summary[name])));
    console.log(`medians of ${runs} runs: all frames mean ${of('mean')}, 99th percentile ` +
                `${of('p99')}, largest ${of('max')}; largest frame with a change of the outline ` +
                `${of('largestShown')}, without ${of('restMax')}`);
  }
} finally {
  await browser.close();
  site.close();
  putBack();
}
