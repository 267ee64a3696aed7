#!/usr/bin/python3
"""Puts a brotli and a gzip copy beside every file of the site that compresses, for servers
that hand browsers a precompressed copy (`enkantan.wasm.br` for `enkantan.wasm`).

    compress_site.py SITE_DIR

A copy is made when it is smaller than the file by a twentieth at least (pictures and MP3 are
compressed already), and made again only when the file changed; copies whose file is gone
or no longer gains are removed. The gzip copies carry no time or name, so that the same site
gives the same copies.
"""
import gzip
import pathlib
import sys

import brotli

COPIES = {
    ".br": lambda data: brotli.compress(data, quality=11, lgwin=24),
    ".gz": lambda data: gzip.compress(data, compresslevel=9, mtime=0),
}
WORTH = 0.95  # of the file's size, at most


def main():
    site = pathlib.Path(sys.argv[1])
    files = [p for p in site.rglob("*") if p.is_file() and p.suffix not in COPIES]
    for path in files:
        data = None
        for suffix, compress in COPIES.items():
            copy = path.with_name(path.name + suffix)
            if copy.exists() and copy.stat().st_mtime >= path.stat().st_mtime:
                continue
            data = data if data is not None else path.read_bytes()
            compressed = compress(data)
            if len(compressed) <= WORTH * len(data):
                copy.write_bytes(compressed)
            else:
                copy.unlink(missing_ok=True)
    for copy in site.rglob("*"):
        if copy.suffix in COPIES and not copy.with_suffix("").exists():
            copy.unlink()


if __name__ == "__main__":
    main()
