#!/usr/bin/env bash
# xvfb-screen: 1920x1080x24
# Where a screen reader is told the windows and buttons are, at each display scale: the title
# window, its buttons, the Exit question and its two answers, read through the accessibility
# (AT-SPI) bus, compared with the X windows and clicked where the bus says they are.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
if [ -z "${ENKAN_ATSPI_SESSION:-}" ]; then
    exec bash "$here/../support/atspi-session.sh" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
source "$here/../support/windows.sh"

# QT_SCALE_FACTOR set before the program starts (- for none), its arguments (- for none) and
# the scale its windows are then shown at.
while read -r environment arguments scale; do
    echo "--- QT_SCALE_FACTOR=$environment $arguments: $scale"
    if [ "$environment" = - ]; then
        unset QT_SCALE_FACTOR
    else
        export QT_SCALE_FACTOR=$environment
    fi
    [ "$arguments" = - ] && arguments=
    # shellcheck disable=SC2086 # the arguments are words
    "$program" $arguments &
    pid=$!
    if ! /usr/bin/python3 "$here/read_geometry.py" "$scale"; then
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    wait_for_end "$pid" # Yes ends it
    if [ "$status" -ne 0 ]; then
        echo "the program ended with status $status" >&2
        exit 1
    fi
done <<'SCALES'
- - 1.75
- --scale=1 1
- --scale=1.25 1.25
- --scale=2 2
1.5 --scale=1 1.5
SCALES
echo "ok: windows, buttons and the Exit question where the bus says, at every scale"
