#!/usr/bin/env bash
# xvfb-screen: 1920x1080x24
# The reading view while a question waits, in the real program at 1.75 (1920 × 1080): the
# question blocks only the lesson behind it, so ▶ in the view reads it aloud with the sentence
# marked in the view and in the question itself; the keyboard is the question's again after the
# press (Escape answers いいえ), and はい from the keyboard still ends the program.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/windows.sh"
own_settings_and_silence

gone() { # window id: whether it is no longer shown
    ! xdotool getwindowname "$1" >/dev/null 2>&1 ||
        ! xdotool search --onlyvisible --name '^πの歴史$' | grep -qx "$1"
}

"$program" --mute --reading --screen history-1 &
pid=$!
view=$(wait_for '^よみやすく表示$')
lesson=$(wait_for '^はじめに$')
sleep 1
read -r _ _ sw _ < <(geometry "$lesson")
scale=$(awk -v w="$sw" 'BEGIN { print w / 649 }') # the lesson is 649 pixels wide at its design size
at() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }

ask() { # 終了, at (0, 0) 57 × 25 in the lesson: prints the question's window once the view shows it
    local before
    before=$(picture "$view")
    xdotool mousemove --window "$lesson" "$(at 28)" "$(at 12)" click 1
    wait_for '^πの歴史$'
    for _ in $(seq 50); do
        [ "$(picture "$view")" != "$before" ] && return 0
        sleep 0.1
    done
    echo "the view did not show the question" >&2
    return 1
}
press_play() { # ▶ 読み上げ, the first of the view's second row of buttons
    xdotool mousemove --window "$view" "$(at 30)" "$(at 62)" click 1
}
press_pause() { # Ⅱ, beside it: the sentence stays marked while the check looks
    xdotool mousemove --window "$view" "$(at 124)" "$(at 62)" click 1
}

question=$(ask)
press_play
sleep 0.3
press_pause
sleep 0.3
[ "$(marked "$view")" -gt 0 ] || { echo "▶ in the view marked no sentence during the question" >&2; exit 1; }
[ "$(framed "$question")" -gt 0 ] || { echo "the question itself is not marked while read" >&2; exit 1; }
gone "$question" && { echo "pressing ▶ answered the question" >&2; exit 1; }

# The keyboard is the question's again: Escape answers いいえ, and the program goes on.
sleep 0.3
xdotool key Escape
for _ in $(seq 30); do
    gone "$question" && break
    sleep 0.1
done
gone "$question" || { echo "Escape did not reach the question after ▶" >&2; exit 1; }
kill -0 "$pid" || { echo "the program ended on いいえ" >&2; exit 1; }

# Asked again, read aloud again, and はい from the keyboard ends the program.
question=$(ask)
press_play
sleep 0.5
xdotool key Return
wait_for_end "$pid"
pid=
[ "$status" -eq 0 ] || { echo "はい after ▶ did not end the program (status $status)" >&2; exit 1; }
echo "ok: the view reads the question aloud while it waits, and the question keeps the keyboard"
