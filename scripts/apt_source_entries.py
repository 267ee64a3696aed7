#!/usr/bin/env python3
"""Prints the machine's apt package sources as source-package entries (one-line format).

Reads /etc/apt/sources.list and the .list and .sources files beside it, keeps the binary
entries and writes each as a deb-src line with the same address, suites, components and
signing key, so that apt-get can fetch the source of an installed package from the mirror
the machine already uses.
"""
import glob
import os

APT = "/etc/apt"


def one_line_entries(path):
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if line.startswith("deb "):
            yield "deb-src " + line[4:]


def deb822_entries(path):
    text = open(path, encoding="utf-8").read()
    for stanza in text.split("\n\n"):
        fields = {}
        key = None
        for line in stanza.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0] in " \t" and key:
                fields[key] += " " + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip().lower()
            fields[key] = value.strip()
        if "deb" not in fields.get("types", "").split():
            continue
        if fields.get("enabled", "yes").lower() == "no":
            continue
        options = []
        if "signed-by" in fields:
            options.append("signed-by=" + fields["signed-by"])
        opts = " [" + " ".join(options) + "]" if options else ""
        for uri in fields.get("uris", "").split():
            for suite in fields.get("suites", "").split():
                yield f"deb-src{opts} {uri} {suite} {fields.get('components', '')}".rstrip()


def main():
    paths = [os.path.join(APT, "sources.list")] + sorted(glob.glob(os.path.join(APT, "sources.list.d", "*")))
    for path in paths:
        if not os.path.isfile(path):
            continue
        if path.endswith(".sources"):
            entries = deb822_entries(path)
        elif path.endswith(".list") or path.endswith("sources.list"):
            entries = one_line_entries(path)
        else:
            continue
        for entry in entries:
            print(entry)


if __name__ == "__main__":
    main()
