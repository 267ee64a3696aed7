#!/usr/bin/env bash
# The real program in a real X window at its design scale: the title window opens at its
# design place and size, and a real click on its Next button leaves the main menu as the one
# visible screen.
set -euo pipefail
program=$1
export SDL_AUDIODRIVER=dummy # no sound card needed

source "$(dirname "$0")/../support/windows.sh"

"$program" --scale 1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

title=$(wait_for '^円環譚')
eval "$(xdotool getwindowgeometry --shell "$title")"
# Client area 5880 × 4080 twips at 3285, 2325: 392 × 272 pixels at 219, 155.
[ "$X,$Y" = "219,155" ] || { echo "title window at $X,$Y" >&2; exit 1; }
[ "$WIDTH x $HEIGHT" = "392 x 272" ] || { echo "title window is ${WIDTH}x$HEIGHT" >&2; exit 1; }

# Next "次へ" at 5040, 0, 855 × 375 twips: its middle is at (364, 12).
xdotool mousemove --window "$title" 364 12 click 1
menu=$(wait_for '^円環譚 メニュー$')
sleep 0.5
windows=$(visible_windows | grep -v $'\tサポート$') # the screens, besides the panel
count=$(printf '%s\n' "$windows" | grep -c .)
[ "$count" -eq 1 ] || { echo "visible windows after Next: $windows" >&2; exit 1; }
echo "ok: title window, then the menu ($menu) alone"
