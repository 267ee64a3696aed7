#!/usr/bin/python3
"""Writes `enkantan-sizes.js`, the sizes of the program's files, against which the page
counts how far their download is: a server that sends them compressed tells only the
compressed size.

    write_program_sizes.py SITE_DIR FILE...
"""
import json
import pathlib
import sys

PAGE_SCRIPT = """// Made by tools/web/write_program_sizes.py: the program's files and their sizes in bytes.
self.enkantanSizes = %s;
"""


def main():
    site = pathlib.Path(sys.argv[1])
    sizes = {name: (site / name).stat().st_size for name in sys.argv[2:]}
    (site / "enkantan-sizes.js").write_text(PAGE_SCRIPT % json.dumps(sizes), encoding="utf-8")


if __name__ == "__main__":
    main()
