#!/usr/bin/python3
"""Writes the site's service worker, which keeps the whole site in the browser's cache from
the first visit on, so that the lesson opens and runs with the network gone.

    make_service_worker.py SITE_DIR

The worker lists every file of the site and names its cache after a hash of their contents:
a new version of the site is a new worker, which the browser installs at the next visit
with the network there, and which then drops the old cache.
"""
import hashlib
import json
import pathlib
import sys

WORKER = """// Made by tools/web/make_service_worker.py for this version of the site.
const CACHE = "enkantan-%(version)s";
const FILES = %(files)s;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                                     .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("enkantan-") &&
                                                        name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site from the cache, whatever the address asks (?mute=1, ?scale=1); the network only
// for what the cache does not hold.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
"""


def main():
    site = pathlib.Path(sys.argv[1])
    files = sorted(p for p in site.rglob("*") if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.relative_to(site).as_posix().encode())
        digest.update(path.read_bytes())
    names = ["./"] + [p.relative_to(site).as_posix() for p in files]
    (site / "sw.js").write_text(WORKER % {"version": digest.hexdigest()[:16],
                                          "files": json.dumps(names, indent=2)},
                                encoding="utf-8")


if __name__ == "__main__":
    main()
