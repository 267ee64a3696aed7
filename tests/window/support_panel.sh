#!/usr/bin/env bash
# xvfb-screen: 1920x1080x24
# The サポート panel of the real program at its automatic scale (1.75 on 1920 × 1080): it
# stands on the display beside the screens, overlapping none of them, on every screen a link
# opens; F2 opens it from the screen, the arrow keys and Space choose a theme, Escape closes
# it and gives the keyboard back, and the choice is in the settings file and on the screen at the
# next start, where UDフォント changes the screen's face at once.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/windows.sh"
own_settings_and_silence

read -r displayWidth displayHeight < <(xdotool getdisplaygeometry)

for screen in title menu history-1 formulas machin monte-carlo buffon proof; do
    "$program" --mute --screen "$screen" &
    pid=$!
    panel=$(wait_for '^サポート$')
    # The screen may come a moment after the panel (a slow build, a busy machine).
    shown=
    for _ in $(seq 100); do
        shown=$(visible_windows | awk -F'\t' '$2 !~ /^サポート$/ { print $1; exit }')
        [ -z "$shown" ] || break
        sleep 0.1
    done
    [ -n "$shown" ] || { echo "$screen: no screen shown" >&2; exit 1; }
    sleep 0.5
    read -r px py pw ph < <(geometry "$panel")
    read -r sx sy sw sh < <(geometry "$shown")
    if [ "$px" -lt 0 ] || [ "$py" -lt 0 ] || [ $((px + pw)) -gt "$displayWidth" ] ||
        [ $((py + ph)) -gt "$displayHeight" ]; then
        echo "$screen: the panel at $px,$py ${pw}x$ph is off the display" >&2
        exit 1
    fi
    if [ "$px" -lt $((sx + sw)) ] && [ $((px + pw)) -gt "$sx" ] && [ "$py" -lt $((sy + sh)) ] &&
        [ $((py + ph)) -gt "$sy" ]; then
        echo "$screen: the panel at $px,$py ${pw}x$ph covers the screen at $sx,$sy ${sw}x$sh" >&2
        exit 1
    fi
    echo "$screen: panel ${pw}x$ph at $px,$py; screen ${sw}x$sh at $sx,$sy"
    if [ "$screen" = monte-carlo ]; then
        # The keyboard: F2 on the screen, Down to 白黒反転, Space, Escape.
        xdotool windowactivate --sync "$shown" 2>/dev/null || xdotool windowfocus --sync "$shown"
        xdotool key F2
        sleep 0.5
        read -r _ _ _ opened < <(geometry "$panel")
        [ "$opened" -gt $((ph * 3)) ] || { echo "F2 did not open the panel ($ph to $opened)" >&2; exit 1; }
        xdotool key Down space
        sleep 0.5
        xdotool key Escape
        sleep 0.5
        read -r _ _ _ closed < <(geometry "$panel")
        [ "$closed" -eq "$ph" ] || { echo "Escape did not close the panel" >&2; exit 1; }
        grep -q '^theme=white-on-black$' "$config/enkantan/enkantan.ini" ||
            { echo "the choice was not kept:" >&2; cat "$config/enkantan/enkantan.ini" >&2; exit 1; }
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
done
# A real restart: the theme chosen above is there again, in the pixels of the screen.
"$program" --mute --screen history-1 &
pid=$!
shown=$(wait_for '^はじめに$')
sleep 1
shot=$config/shown.png
import -window "$shown" "$shot"
dark=$(convert "$shot" -colorspace Gray -threshold 20% -format '%[fx:1-mean]' info:)
awk -v d="$dark" 'BEGIN { exit !(d > 0.5) }' ||
    { echo "after a restart the lesson is not white on black ($dark of it dark)" >&2; exit 1; }
echo "restarted: $dark of the lesson dark"
# UDフォント from the panel (its last button): the lesson's heading changes its face at once.
xdotool windowactivate --sync "$shown" 2>/dev/null || xdotool windowfocus --sync "$shown"
xdotool key F2
sleep 0.5
panel=$(wait_for '^サポート$')
read -r _ _ pw ph < <(geometry "$panel")
xdotool mousemove --window "$panel" $((pw / 2)) $((ph - 30)) click 1
sleep 1
import -window "$shown" "$config/ud.png"
changed=$(compare -metric AE "$shot" "$config/ud.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 500 ] 2>/dev/null ||
    { echo "the lesson kept its face after UDフォント ($changed pixels changed)" >&2; exit 1; }
grep -q '^font=ud$' "$config/enkantan/enkantan.ini" ||
    { echo "UDフォント was not kept" >&2; exit 1; }
echo "UDフォント: $changed pixels of the lesson changed"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "ok: the panel beside every screen, by the keyboard, kept, there after a restart, UDフォント at once"
