#!/usr/bin/env bash
# The real program ends within a second with status 0 when a session manager, kill, Ctrl+C
# or a closed terminal signals it (SIGTERM, SIGINT, SIGHUP), as Exit then Yes ends it: on
# the title screen while its music starts, with a dialog open, and in the middle of a long
# series run, whose loop only pumps events between its steps.
set -euo pipefail
program=$1
export SDL_AUDIODRIVER=dummy

source "$(dirname "$0")/../support/windows.sh"

pid=
trap '[ -z "$pid" ] || kill -KILL $pid 2>/dev/null || true' EXIT

start() {
    # A job of its own: a background job of a script without job control ignores SIGINT.
    set -m
    "$program" --scale 1 &
    pid=$!
    set +m
    wait_for '^円環譚　' >/dev/null
}

# Runs the given command, which makes the program end, and checks how it ended.
ends_at_once() { # what, command...
    local what=$1
    shift
    local started=$EPOCHREALTIME
    "$@"
    wait_for_end "$pid"
    local ended=$EPOCHREALTIME
    pid=
    local ms=$(((${ended/./} - ${started/./}) / 1000))
    [ "$status" -eq 0 ] || { echo "$what: ended with status $status after $ms ms" >&2; exit 1; }
    [ "$ms" -lt 1000 ] || { echo "$what: took $ms ms to end" >&2; exit 1; }
    echo "ok: $what ended in $ms ms with status 0"
}

click() { # window, x, y in pixels
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

for signal in TERM INT; do
    start
    sleep 0.3
    ends_at_once "SIG$signal on the title screen" kill -s "$signal" "$pid"
done

# Exit "終了" at 0, 0, 855 × 375 twips asks the question in a dialog of its own.
start
click "$(wait_for '^円環譚　')" 28 12
wait_for '^πの歴史$' >/dev/null
ends_at_once "SIGHUP with the Exit question open" kill -s HUP "$pid"

start
click "$(wait_for '^円環譚　')" 28 12
wait_for '^πの歴史$' >/dev/null
ends_at_once "Exit then Yes (the default button)" xdotool key Return

# Title Next → main menu → Period III → the Gregory–Leibniz screen → Next → Calculate, then
# ten million terms, which take far longer than the wait below.
start
click "$(wait_for '^円環譚　')" 364 12
click "$(wait_for '^円環譚 メニュー$')" 300 192
click "$(wait_for '^第Ⅲ期メニュー$')" 360 260
series=$(wait_for '^グレゴリー・ライプニッツの公式$')
sleep 0.3
click "$series" 580 12
sleep 0.3
click "$series" 252 12
wait_for '^計算させる項数の入力$' >/dev/null
xdotool key ctrl+a type 10000000
xdotool key Return
sleep 0.5
# The run keeps the program busy (it lasts seconds); an idle program uses next to no time.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu_ticks)
sleep 0.5
used=$(($(cpu_ticks) - before))
[ "$used" -ge 5 ] || { echo "no run going: $used ticks of CPU in half a second" >&2; exit 1; }
ends_at_once "SIGTERM during a long series run" kill -s TERM "$pid"
