// A static server of the site on 127.0.0.1, as a school's server would host it. It can send
// the precompressed copies beside the files (.br, .gz) to a browser that accepts them, carry
// everything over one emulated line of a given speed and latency (the service worker's
// requests too), answer 404 for files said to be missing, cut the line in the middle of a
// file, and it records every request it answered (with 304 for a copy the browser holds).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
  '.mp3': 'audio/mpeg', '.wav': 'audio/wav', '.webmanifest': 'application/manifest+json',
};
const copies = { br: '.br', gzip: '.gz' };
const delay = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

// One line that all answers share: each chunk waits until the chunks before it have passed.
class Line {
  constructor(bitsPerSecond) {
    this.bytesPerMs = bitsPerSecond / 8 / 1000;
    this.free = 0;
  }
  pass(bytes) {
    const now = performance.now();
    this.free = Math.max(this.free, now) + bytes / this.bytesPerMs;
    return delay(this.free - now);
  }
}

// `options`: `encodings` (the copies to send, of 'br' and 'gzip', when the browser accepts
// them), `bitsPerSecond` and `latencyMs` (the line), `headers` (added to every answer).
export async function serveSite(dir, options = {}) {
  const { encodings = [], bitsPerSecond = 0, latencyMs = 0, headers = {} } = options;
  const line = bitsPerSecond ? new Line(bitsPerSecond) : null;
  const missing = new Set();
  let cut = null; // { file, after }: the line drops after that many bytes of that file
  const requests = [];

  async function send(request, response) {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1) ||
                 'index.html';
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    await delay(latencyMs);
    if (!file.startsWith(dir) || missing.has(name) || !fs.existsSync(file) ||
        fs.statSync(file).isDirectory()) {
      requests.push({ name, status: 404, bytes: 0 });
      response.writeHead(404).end();
      return;
    }
    const accepted = request.headers['accept-encoding'] ?? '';
    const encoding = encodings.find((e) => accepted.includes(e) &&
                                           fs.existsSync(file + copies[e])) ?? null;
    const suffix = encoding ? copies[encoding] : '';
    // As static servers do, the file's date and a tag of its version: a browser that holds
    // a copy asks whether it is still the same, and is told so without the file.
    const stat = fs.statSync(file + suffix);
    const tag = `"${stat.size}-${Math.floor(stat.mtimeMs)}"`;
    const kept = {
      ...headers, 'Last-Modified': stat.mtime.toUTCString(), 'ETag': tag,
      ...(encoding ? { 'Vary': 'Accept-Encoding' } : {}),
    };
    if (request.headers['if-none-match'] === tag) {
      requests.push({ name, status: 304, bytes: 0, encoding });
      response.writeHead(304, kept).end();
      return;
    }
    const body = fs.readFileSync(file + suffix);
    const entry = { name, status: 200, bytes: 0, encoding };
    requests.push(entry);
    response.writeHead(200, {
      ...kept, 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length, ...(encoding ? { 'Content-Encoding': encoding } : {}),
    });
    const chunk = line ? 16384 : body.length;
    for (let at = 0; at < body.length && !response.destroyed; at += chunk) {
      const piece = body.subarray(at, at + chunk);
      if (line)
        await line.pass(piece.length);
      if (cut && cut.file === name && entry.bytes + piece.length > cut.after) {
        response.destroy();
        return;
      }
      entry.bytes += piece.length;
      if (!response.write(piece))
        await new Promise((resolve) => response.once('drain', resolve));
    }
    response.end();
  }

  const server = http.createServer((request, response) => {
    send(request, response).catch(() => response.destroy());
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  let open = true;
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    // The server's copy of `name` is gone (a half-copied folder), or back.
    hide: (name) => missing.add(name),
    restore: (name) => missing.delete(name),
    // The line drops after `after` bytes of `file`, or no longer.
    dropLine: (file, after) => { cut = { file, after }; },
    mendLine: () => { cut = null; },
    close() {
      if (open)
        server.close();
      server.closeAllConnections();
      open = false;
    },
  };
}
