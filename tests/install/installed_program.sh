#!/usr/bin/env bash
# The installed program started as the desktop menu starts it, from its desktop entry, in a
# working directory that holds no sound files: its title window opens and the title music
# really sounds, so it found its sounds in its data folder. SDL's disk driver writes what the
# mixer plays to a file.
set -euo pipefail
staging=$1
source "$(dirname "$0")/../support/windows.sh"

entries=("$staging"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || { echo "desktop entries: ${entries[*]}" >&2; exit 1; }

elsewhere=$(mktemp -d)
cd "$elsewhere"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$elsewhere/played.raw
# dex reads the entry (TryExec, Exec, Path) as a desktop does; in its own process group, so
# that it and the program end together.
PATH=$staging/usr/bin:$PATH setsid dex --wait "${entries[0]}" &
group=$!
trap 'kill -- -$group 2>/dev/null || true; rm -rf "$elsewhere"' EXIT

wait_for '^円環譚' >/dev/null

loudest() { # the loudest 16-bit sample written so far
    od -An -v -t d2 "$SDL_DISKAUDIOFILE" 2>/dev/null |
        awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } }
             END { print m + 0 }'
}
# The music loads in the background in a fraction of a second; give it ten.
deadline=$((SECONDS + 10))
while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    loud=$(loudest)
    if [ "$loud" -gt 1000 ]; then
        echo "ok: title window from the desktop entry, music heard (loudest sample $loud)"
        exit 0
    fi
done
echo "no music in $SDL_DISKAUDIOFILE: loudest sample $(loudest)" >&2
exit 1
