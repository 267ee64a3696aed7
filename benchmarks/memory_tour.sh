#!/usr/bin/env bash
# The real program toured as a student would, every screen once through the mouse, then its
# resident memory: the peak (VmHWM) is the figure. Not a test. Run it on an X server with
# xdotool, passing the program and its arguments:
#
#   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" benchmarks/memory_tour.sh \
#       build/enkantan --scale 1
#   xvfb-run -a -s "-screen 0 2560x1600x24 -noreset" benchmarks/memory_tour.sh \
#       build/enkantan --scale 2
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/support/windows.sh"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

"$@" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

title=$(wait_for '^円環譚　')
scale=$(design_scale "$title")
click() { click_twips "$scale" "$@"; } # window, x and y inside it in design twips
click_top_right() { # the Next button at the right end of a proof page's toolbar
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" $((WIDTH - 20)) 8 click 1
}

sleep 1
click "$title" 5467 187
menu=$(wait_for '^円環譚 メニュー$')

# The two lessons and the three experiments, each left by its Menu button.
while read -r y caption; do
    sleep 0.3
    click "$menu" 4507 "$y"
    screen=$(wait_for "^$caption\$")
    sleep 0.3
    click "$screen" 1267 187
    menu=$(wait_for '^円環譚 メニュー$')
done <<'SCREENS'
1447 はじめに
2167 はじめに
3607 円に内接する正ｎ角形の周の長さからπの近似値を求める
4327 モンテカルロ法
5047 ビュホンの針
SCREENS

# The proof's three pages, by Next.
proof='^πは無理数であることの証明$'
sleep 0.3
click "$menu" 4507 5767
page=$(wait_for "$proof")
for _ in 1 2; do
    sleep 0.5
    click_top_right "$page"
    sleep 0.5
    page=$(wait_for "$proof")
done
click "$page" 1267 187
menu=$(wait_for '^円環譚 メニュー$')

# The third period: its introduction and the ten formula screens, each left by its Menu
# button and entered again from the main menu.
sleep 0.3
click "$menu" 4507 2887
formulas=$(wait_for '^第Ⅲ期メニュー$')
for place in "1567 1027" "3487 1027" "3487 1987" "3487 2947" "3487 3907" "3487 4867" \
    "5407 1027" "5407 1987" "5407 2947" "5407 3907" "5407 4867"; do
    sleep 0.3
    # shellcheck disable=SC2086 # the place is two numbers
    click "$formulas" $place
    sleep 0.4
    screen=$(visible_windows | head -n1 | cut -f1)
    kill -0 "$pid"
    click "$screen" 1267 187
    sleep 0.3
    menu=$(wait_for '^円環譚 メニュー$')
    click "$menu" 4507 2887
    formulas=$(wait_for '^第Ⅲ期メニュー$')
done

sleep 1
grep -E '^(VmRSS|VmHWM)' "/proc/$pid/status"
