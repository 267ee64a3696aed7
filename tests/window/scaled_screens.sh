#!/usr/bin/env bash
# xvfb-screen: 1920x1080x24
# The real program on a 1920 × 1080 display, started with no arguments: the screens, designed
# for a desktop of 800 × 600, are shown 1.75 times their size on that desktop centred on the
# display, so the title window is 686 × 476 pixels; a tour from the main menu to every screen
# it opens finds each on the display.
set -euo pipefail
program=$1
export SDL_AUDIODRIVER=dummy
source "$(dirname "$0")/../support/windows.sh"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

read -r displayWidth displayHeight < <(xdotool getdisplaygeometry)
on_display() { # window id, what it is
    eval "$(xdotool getwindowgeometry --shell "$1")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$displayWidth" ] ||
        [ $((Y + HEIGHT)) -gt "$displayHeight" ]; then
        echo "$2 at $X,$Y, ${WIDTH}x$HEIGHT, is not on the ${displayWidth}x$displayHeight display" >&2
        exit 1
    fi
    echo "$2: ${WIDTH}x$HEIGHT at $X,$Y"
}
near() { [ $(($1 - $2)) -ge -2 ] && [ $(($1 - $2)) -le 2 ]; }

title=$(wait_for '^円環譚　')
on_display "$title" "title window"
eval "$(xdotool getwindowgeometry --shell "$title")"
if ! near "$WIDTH" 686 || ! near "$HEIGHT" 476; then
    echo "title window is ${WIDTH}x$HEIGHT, not 686x476" >&2
    exit 1
fi
scale=$(design_scale "$title")
click() { click_twips "$scale" "$@"; } # window, x and y inside it in design twips

click "$title" 5467 187 # Next
menu=$(wait_for '^円環譚 メニュー$')
on_display "$menu" "main menu"
# Each button of the menu (the middle of it, in twips), the caption of the screen it opens
# and the middle of that screen's Menu button.
while read -r y caption back; do
    sleep 0.3
    click "$menu" 4507 "$y"
    screen=$(wait_for "^$caption\$")
    on_display "$screen" "$caption"
    sleep 0.3
    click "$screen" "$back" 187
    # A hidden screen gives its window back to the window system: the menu shown again is
    # a new window.
    menu=$(wait_for '^円環譚 メニュー$')
done <<'TOUR'
1447 はじめに 1267
2167 はじめに 1267
2887 第Ⅲ期メニュー 6547
3607 円に内接する正ｎ角形の周の長さからπの近似値を求める 1267
4327 モンテカルロ法 1267
5047 ビュホンの針 1267
5767 πは無理数であることの証明 1267
TOUR
echo "ok: every screen of the tour on the display"
