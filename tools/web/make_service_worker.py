#!/usr/bin/python3
"""Writes the site's service worker, which keeps the whole site in the browser's cache from
the first visit on, so that the lesson opens and runs with the network gone.

    make_service_worker.py SITE_DIR

The worker lists every file of the site with the SHA-256 of its contents and names its cache
after a hash of them all: a new version of the site is a new worker, which the browser
installs at the next visit with the network there, and which then drops the old cache. The
compressed copies beside the files (.br, .gz) are the same files to the browser and are not
listed.

A first visit fetches each file once. The page's own files are in the browser's HTTP cache
when the worker installs, and it takes them from there; the program and its sounds are not
fetched at install, beside the page's own download of them: the page waits for the worker
to take it, and the worker keeps them as they pass through, then fetches what the page did
not ask for once the program runs.
"""
import hashlib
import json
import pathlib
import sys

# Fetched by the page as the program loads and plays, not by the worker at a first install.
LATER = ("enkantan.js", "enkantan.wasm", "sounds/")
# Fetched by the page only when a pupil chooses them (the universal-design faces): kept once
# they are, never fetched by the worker itself.
ON_DEMAND = ("fonts/",)
# Beside the files, not files of the site.
NOT_LISTED = (".br", ".gz")

WORKER = """// Made by tools/web/make_service_worker.py for this version of the site.
const CACHE = "enkantan-%(version)s";
// Every file of the site with the SHA-256 of its contents: a copy is kept only when it is
// this version's.
const FILES = %(files)s;
// What the page fetches as the program loads and plays: at a first visit, kept as it passes.
const LATER = %(later)s;
// What the page fetches only when a pupil asks for it: kept as it passes, at any visit.
const ON_DEMAND = %(on_demand)s;
const onDemand = (name) => ON_DEMAND.some((d) => name.startsWith(d));

const scope = new URL(self.registration.scope);
const own = (name) => Object.prototype.hasOwnProperty.call(FILES, name);
const passing = new Map(); // file name → the promise of its copy being kept

// The site's file that `url` names, or null; the site's folder is its index.
function fileOf(url) {
  const address = new URL(url);
  if (address.origin !== scope.origin || !address.pathname.startsWith(scope.pathname))
    return null;
  const name = decodeURIComponent(address.pathname.slice(scope.pathname.length)) ||
               "index.html";
  return own(name) ? name : null;
}

async function isOwn(name, bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("") === FILES[name];
}

// Keeps the body of `response` as `name` if it is this version's file.
async function keep(cache, name, response) {
  const bytes = await response.arrayBuffer();
  if (!response.ok || !(await isOwn(name, bytes)))
    return false;
  const type = response.headers.get("Content-Type");
  await cache.put(name, new Response(bytes, { headers: type ? { "Content-Type": type } : {} }));
  return true;
}

// Fetches `name` from the addresses in turn (each as `mode` asks the browser's HTTP cache,
// then straight from the server) until one gives this version's file, and keeps it.
async function fetchAndKeep(cache, name, addresses, mode) {
  for (const [address, cacheMode] of addresses.flatMap((a) => [[a, mode], [a, "reload"]])) {
    if (await keep(cache, name, await fetch(address, { cache: cacheMode })))
      return;
  }
  throw new Error(name + " is not this version's file");
}

// A copy of `name` from an older version's cache, when that version had the same file.
async function fromOlder(cache, older, name) {
  for (const oldName of older) {
    const copy = await (await caches.open(oldName)).match(name);
    if (copy && await keep(cache, name, copy))
      return true;
  }
  return false;
}

// The addresses the page itself was loaded from: the browser holds its index under them.
async function pageAddresses() {
  const pages = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
  return pages.map((page) => page.url).filter((url) => fileOf(url) === "index.html");
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const older = (await caches.keys()).filter((name) => name.startsWith("enkantan-") &&
                                                         name !== CACHE);
    const first = older.length === 0;
    const cache = await caches.open(CACHE);
    const names = Object.keys(FILES).filter((name) => !first ||
                                                      !LATER.some((l) => name.startsWith(l)));
    const index = first ? await pageAddresses() : [];
    await Promise.all(names.map(async (name) => {
      if (await cache.match(name) || await fromOlder(cache, older, name) || onDemand(name))
        return;
      // At a first visit the page has just fetched its own files: the browser holds them.
      const addresses = name === "index.html" ? [...index, name] : [name];
      await fetchAndKeep(cache, name, addresses, first ? "force-cache" : "no-cache");
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("enkantan-") &&
                                                        name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A file of the site from the cache, whatever the address asks (?mute=1, ?scale=1); from the
// network when the cache does not hold it yet, kept as it passes on to the page.
async function answer(event, name) {
  const cache = await caches.open(CACHE);
  await passing.get(name);
  const cached = await cache.match(name);
  if (cached)
    return cached;
  const response = await fetch(event.request);
  if (response.ok && !passing.has(name)) {
    const kept = keep(cache, name, response.clone()).catch(() => false)
      .finally(() => passing.delete(name));
    passing.set(name, kept);
    event.waitUntil(kept);
  }
  return response;
}

self.addEventListener("fetch", (event) => {
  const name = event.request.method === "GET" ? fileOf(event.request.url) : null;
  if (name !== null)
    event.respondWith(answer(event, name));
});

// The page says the program runs: what it did not fetch (the sounds, when it is silent) is
// fetched now, so that the whole site opens without the network. What the page fetched
// before the worker took it is in the browser's HTTP cache: a copy there that is not this
// version's is fetched again.
async function keepTheRest() {
  const cache = await caches.open(CACHE);
  for (const name of Object.keys(FILES).filter((n) => !onDemand(n))) {
    await passing.get(name);
    if (!(await cache.match(name)))
      await fetchAndKeep(cache, name, [name], "force-cache").catch(() => {});
  }
}

self.addEventListener("message", (event) => {
  if (event.data === "keep-the-rest")
    event.waitUntil(keepTheRest());
});
"""


def main():
    site = pathlib.Path(sys.argv[1])
    files = sorted(p for p in site.rglob("*")
                   if p.is_file() and p.name != "sw.js" and p.suffix not in NOT_LISTED)
    digest = hashlib.sha256()
    listed = {}
    for path in files:
        name = path.relative_to(site).as_posix()
        data = path.read_bytes()
        digest.update(name.encode())
        digest.update(data)
        listed[name] = hashlib.sha256(data).hexdigest()
    (site / "sw.js").write_text(WORKER % {"version": digest.hexdigest()[:16],
                                          "files": json.dumps(listed, indent=2),
                                          "later": json.dumps(LATER),
                                          "on_demand": json.dumps(ON_DEMAND)},
                                encoding="utf-8")


if __name__ == "__main__":
    main()
