#!/usr/bin/env bash
# xvfb-screen: 1920x1080x24
# The reading view of the real program at its automatic scale (1.75 on 1920 × 1080), opened by
# the teacher's link beside a lesson: on the display, below the lesson's row of buttons; it
# follows 次へ, and ▶ marks the sentence being read also in a start without sound.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/windows.sh"
own_settings_and_silence

read -r displayWidth displayHeight < <(xdotool getdisplaygeometry)

"$program" --mute --reading --screen history-1 &
pid=$!
view=$(wait_for '^よみやすく表示$')
lesson=$(wait_for '^はじめに$')
sleep 1
read -r vx vy vw vh < <(geometry "$view")
read -r sx sy sw sh < <(geometry "$lesson")
echo "view ${vw}x$vh at $vx,$vy; lesson ${sw}x$sh at $sx,$sy"
if [ "$vx" -lt 0 ] || [ "$vy" -lt 0 ] || [ $((vx + vw)) -gt "$displayWidth" ] ||
    [ $((vy + vh)) -gt "$displayHeight" ]; then
    echo "the view is off the display" >&2
    exit 1
fi
scale=$(awk -v w="$sw" 'BEGIN { print w / 649 }') # the lesson is 649 pixels wide at its design size
# The lesson's buttons stand in its first 25 design pixels.
buttonsEnd=$(awk -v y="$sy" -v s="$scale" 'BEGIN { printf "%d", y + 25 * s }')
[ "$vy" -ge "$buttonsEnd" ] || { echo "the view covers the lesson's buttons ($vy < $buttonsEnd)" >&2; exit 1; }

before=$(picture "$view")
# 次へ, at (592, 0) 57 × 25 in the lesson.
xdotool mousemove "$(awk -v x="$sx" -v s="$scale" 'BEGIN { printf "%d", x + 620 * s }')" \
    "$(awk -v y="$sy" -v s="$scale" 'BEGIN { printf "%d", y + 12 * s }')" click 1
for _ in $(seq 30); do
    [ "$(picture "$view")" != "$before" ] && break
    sleep 0.1
done
[ "$(picture "$view")" != "$before" ] || { echo "the view did not follow 次へ" >&2; exit 1; }

[ "$(marked "$view")" -eq 0 ] || { echo "a sentence is marked before ▶" >&2; exit 1; }
# ▶ 読み上げ: the first of the view's second row of buttons (logical pixels).
xdotool mousemove --window "$view" "$(awk -v s="$scale" 'BEGIN { printf "%d", 30 * s }')" \
    "$(awk -v s="$scale" 'BEGIN { printf "%d", 62 * s }')" click 1
for _ in $(seq 30); do
    [ "$(marked "$view")" -gt 0 ] && break
    sleep 0.1
done
[ "$(marked "$view")" -gt 0 ] || { echo "▶ marked no sentence" >&2; exit 1; }
echo "ok: the view beside the lesson follows 次へ and marks the sentence read aloud"
