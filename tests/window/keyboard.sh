#!/usr/bin/env bash
# The program with the keyboard alone: from start-up, Return on the focused buttons reaches
# the main menu, opens the first lesson, pages through it to its end and returns to the menu.
set -euo pipefail
program=$1
export SDL_AUDIODRIVER=dummy

shown() { # the names of the visible windows
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w"; done
}

expect_window() { # a title pattern
    for _ in $(seq 100); do
        if shown | grep -q -E "$1"; then
            return 0
        fi
        sleep 0.1
    done
    echo "expected a window like '$1'; shown: $(shown | tr '\n' '|')" >&2
    exit 1
}

"$program" --scale 1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

expect_window '^円環譚'
sleep 0.5
xdotool key Return # Next on the title screen
expect_window '^円環譚 メニュー$'
sleep 0.3
xdotool key Return # the first lesson
expect_window '^はじめに$'
for page in 1 2 3 4 5 6 7; do
    sleep 0.2
    xdotool key Return # the next page
done
sleep 0.3
shown | grep -q -E '^はじめに$' || { echo "left the lesson before its last page" >&2; exit 1; }
# Tab walks the toolbar: from Next round to Exit, Menu and Back, Shift+Tab back to Menu,
# then Tab on to Back and Next again.
xdotool key Tab Tab Tab shift+Tab Tab Tab
sleep 0.2
xdotool key Return # Next past the last page leaves for the menu
expect_window '^円環譚 メニュー$'
echo "ok: menu, lesson, seven pages and back by keyboard"
