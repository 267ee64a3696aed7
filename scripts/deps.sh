#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when some are
# missing; with the argument "web", also those of the web version and its browser tests. As root it runs apt-get; otherwise it uses sudo where there is one, and else
# prints the line to run and fails.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev
    libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont libespeak-ng-dev espeak-ng-data
    fonts-horai-umefont fonts-morisawa-bizud-gothic qt6-translations-l10n
    libgtest-dev libgmock-dev
    libbenchmark-dev
    xvfb xauth xdotool
    dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream dex dpkg-dev lintian
)
if [ "${1:-}" = web ]; then
    packages+=(
        emscripten ninja-build patch python3 python3-fonttools python3-brotli zip
        fluidsynth lame
        chromium webkit2gtk-driver
        # Chromium's own voices on Linux, and a sound server whose null sink they speak into
        speech-dispatcher speech-dispatcher-espeak-ng pulseaudio
    )
    # The machine's own Node.js serves when it has one; Debian's otherwise.
    command -v node >/dev/null 2>&1 || packages+=(nodejs)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    runner=()
elif command -v sudo >/dev/null 2>&1; then
    runner=(sudo)
else
    echo "Some Debian packages are missing. Run this as root, then run the command again:" >&2
    echo "  $line" >&2
    exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
