#!/usr/bin/env bash
# Runs a command in a session with a D-Bus bus and the accessibility (AT-SPI) bus, with Qt's
# accessibility bridge switched on, as a screen reader's desktop would have it.
set -euo pipefail
if [ -z "${ENKAN_ATSPI_SESSION:-}" ]; then
    export ENKAN_ATSPI_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
"$launcher" --launch-immediately &
bus=$!
trap 'kill $bus 2>/dev/null || true' EXIT
# Wait until the accessibility bus answers.
for _ in $(seq 50); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1; then
        break
    fi
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
"$@"
