#!/usr/bin/env bash
# The program as a screen reader reads it: the title screen, the main menu, a lesson page and
# a short series run, read and pressed through the accessibility (AT-SPI) bus.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
export SDL_AUDIODRIVER=dummy
exec bash "$here/../support/atspi-session.sh" bash -c '
    "$1" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    /usr/bin/python3 "$2"' _ "$program" "$here/read_screens.py"
