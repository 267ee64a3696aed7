#!/usr/bin/env bash
# --mute starts the program without sound. SDL's disk driver writes what the mixer plays to a
# file: started as usual, the title music and the chime of a button are heard there; with
# --mute, through the same steps, nothing is written at all (no audio device is opened).
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/windows.sh"
work=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill -KILL $pid 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=disk

loudest() { # the loudest 16-bit sample in a file, 0 for none
    od -An -v -t d2 "$1" 2>/dev/null |
        awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } }
             END { print m + 0 }'
}

session() { # output file, arguments: the title screen, then Next to the menu, for 4 seconds
    local file=$1
    shift
    SDL_DISKAUDIOFILE=$file "$program" "$@" &
    pid=$!
    wait_for '^円環譚　' >/dev/null
    sleep 1
    xdotool key Return # Next: a chime, then the menu's music
    wait_for '^円環譚 メニュー$' >/dev/null
    sleep 3
    # SDL turns a plain kill into a quit request that nothing here answers.
    kill -KILL $pid
    wait $pid 2>/dev/null || true
    pid=
}

session "$work/sounding.raw"
heard=$(loudest "$work/sounding.raw")
[ "$heard" -gt 1000 ] || { echo "without --mute nothing was heard (loudest $heard)" >&2; exit 1; }

session "$work/muted.raw" --mute
if [ -e "$work/muted.raw" ]; then
    echo "with --mute the audio device was opened: $(stat -c %s "$work/muted.raw") bytes," \
        "loudest sample $(loudest "$work/muted.raw")" >&2
    exit 1
fi
echo "ok: heard without --mute (loudest sample $heard), nothing with it"
