// A speech service of the tests' own, as Chromium on Linux speaks through it: speech-dispatcher
// with espeak-ng's voices, playing into a PulseAudio server whose only sink is a null sink, so
// that speech takes as long as it would on a loudspeaker and no sound card is needed. Both run
// from a temporary folder with their configuration, sockets and logs, apart from any service
// the machine or a desktop session has; `stop` ends what `start` began.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const programs = {
  pulseaudio: '/usr/bin/pulseaudio',
  'speech-dispatcher': '/usr/bin/speech-dispatcher',
  "speech-dispatcher's espeak-ng module": '/usr/lib/speech-dispatcher-modules/sd_espeak-ng',
};

// The programs the service needs that this machine lacks (none: it can run).
export function missingPrograms() {
  return Object.entries(programs).filter(([, file]) => !fs.existsSync(file)).map(([name]) => name);
}

const ended = (child) => child.exitCode !== null || child.signalCode !== null;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `file` exists or `child` has ended, for at most `ms`.
async function appears(file, child, ms) {
  const end = Date.now() + ms;
  while (!fs.existsSync(file)) {
    if (ended(child))
      throw new Error(`${path.basename(child.spawnfile)} ended before making ${file}`);
    if (Date.now() > end)
      throw new Error(`no ${file} after ${ms} ms`);
    await sleep(50);
  }
}

function tail(file) {
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n').slice(-12).join('\n') : '';
}

// Ends a process: asked first, then forced (speech-dispatcher may take seconds to end).
async function end(child) {
  if (ended(child))
    return;
  const exit = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  if (await Promise.race([exit.then(() => true), sleep(3000)]))
    return;
  child.kill('SIGKILL');
  await Promise.race([exit, sleep(3000)]);
}

// Starts the service; resolves to the environment a browser needs to speak through it.
export async function start() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'enkantan-voice-'));
  for (const sub of ['home', 'run', 'conf', 'log'])
    fs.mkdirSync(path.join(dir, sub));
  const service = { dir, children: [] };
  const pulseSocket = path.join(dir, 'run', 'pulse.sock');
  const speechSocket = path.join(dir, 'run', 'speechd.sock');
  // Only espeak-ng's module: the others would only lengthen the list of voices.
  fs.writeFileSync(path.join(dir, 'conf', 'speechd.conf'), [
    'AudioOutputMethod "pulse"',
    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"',
    'DefaultModule espeak-ng',
    '',
  ].join('\n'));
  const base = { ...process.env, HOME: path.join(dir, 'home'), XDG_RUNTIME_DIR: path.join(dir, 'run'),
                 XDG_CONFIG_HOME: path.join(dir, 'home', '.config') };
  const run = (program, args, env, log) => {
    const out = fs.openSync(path.join(dir, 'log', log), 'w');
    const child = spawn(program, args, { env, stdio: ['ignore', out, out] });
    fs.closeSync(out);
    service.children.push(child);
    return child;
  };
  try {
    const pulse = run(programs.pulseaudio, [
      '-n', '--daemonize=no', '--use-pid-file=no', '--system=no', '--exit-idle-time=-1',
      '--realtime=no', '--high-priority=no', '--disable-shm=yes', '--log-target=stderr',
      '-L', `module-native-protocol-unix socket=${pulseSocket} auth-anonymous=1`,
      '-L', 'module-null-sink sink_name=silent',
    ], base, 'pulseaudio.log');
    await appears(pulseSocket, pulse, 10000);
    const speech = run(programs['speech-dispatcher'], [
      '--run-single', '--communication-method', 'unix_socket', '--socket-path', speechSocket,
      '--config-dir', path.join(dir, 'conf'), '--log-dir', path.join(dir, 'log'),
      '--pid-file', path.join(dir, 'run', 'speechd.pid'), '--timeout', '0',
    ], { ...base, PULSE_SERVER: `unix:${pulseSocket}` }, 'speech-dispatcher.out');
    await appears(speechSocket, speech, 15000);
  } catch (error) {
    const logs = ['pulseaudio.log', 'speech-dispatcher.out']
      .map((name) => `${name}:\n${tail(path.join(dir, 'log', name))}`).join('\n');
    await stop(service);
    throw new Error(`${error.message}\n${logs}`);
  }
  service.env = { ...process.env, SPEECHD_ADDRESS: `unix_socket:${speechSocket}` };
  return service;
}

export async function stop(service) {
  if (!service)
    return;
  for (const child of service.children.reverse())
    await end(child);
  fs.rmSync(service.dir, { recursive: true, force: true });
}
