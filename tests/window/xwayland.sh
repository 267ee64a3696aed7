#!/usr/bin/env bash
# On a Wayland session with XWayland running (DISPLAY set) and no platform chosen, the program
# takes Qt's X11 platform without trying Wayland first, so that its windows stand at their
# places: here the session claims Wayland, no compositor answers, and the title window still
# opens at its design place with no word from Qt about Wayland.
set -euo pipefail
program=$1
export SDL_AUDIODRIVER=dummy
source "$(dirname "$0")/../support/windows.sh"
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP
export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=enkantan-test-no-compositor
err=$(mktemp)

"$program" --scale 1 2>"$err" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$err"' EXIT

title=$(wait_for '^円環譚　')
eval "$(xdotool getwindowgeometry --shell "$title")"
[ "$X,$Y" = "219,155" ] || { echo "title window at $X,$Y" >&2; exit 1; }
if grep -i wayland "$err" >&2; then
    echo "Qt tried the Wayland platform first" >&2
    exit 1
fi
echo "ok: the X11 platform on a Wayland session, the title window at its place"
