#!/usr/bin/env bash
# The real program started again and again by a quick student, who presses Next the moment
# the title window appears: the main menu's music and the button cue are asked for while
# the title's music is still loading. Every start must reach the menu and end cleanly on
# SIGTERM (status 0), never crash. ENKAN_QUICK_STARTS sets how many starts (10 by default).
set -euo pipefail
program=$1
starts=${ENKAN_QUICK_STARTS:-10}

source "$(dirname "$0")/../support/windows.sh"

played=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL $pid 2>/dev/null || true; rm -rf "$played"' EXIT
# The disk driver mixes in real time like a sound card, and needs none.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$played/mixed.raw

title_window() { # the title window's id once it is mapped, polled quickly
    for _ in $(seq 1000); do
        local w
        w=$(xdotool search --onlyvisible --name '^円環譚　' 2>/dev/null | head -n1) || true
        if [ -n "$w" ]; then
            echo "$w"
            return 0
        fi
        local state=
        read -r _ _ state _ 2>/dev/null <"/proc/$pid/stat" && [ "$state" != Z ] || return 1
        sleep 0.01
    done
    return 1
}

fail() { # start number, what happened: shows how the program ended
    [ -z "$pid" ] || wait_for_end "$pid"
    cat "$played/stderr" >&2
    echo "start $1: $2; the program ended with status $status" >&2
    exit 1
}

for n in $(seq "$starts"); do
    "$program" --scale 1 2>"$played/stderr" &
    pid=$!
    title=$(title_window) || fail "$n" "no title window"
    # Next "次へ" at 5040, 0, 855 × 375 twips: its middle is at (364, 12).
    xdotool mousemove --window "$title" 364 12 click 1
    wait_for '^円環譚 メニュー$' >/dev/null || fail "$n" "no main menu after Next"
    # Long enough for every load asked for to finish and start.
    sleep 0.4
    kill -s TERM "$pid"
    wait_for_end "$pid"
    pid=
    [ "$status" -eq 0 ] || fail "$n" "SIGTERM sent on the main menu"
done
echo "ok: $starts quick starts, each ended with status 0"
