#!/usr/bin/env bash
# Makes the Debian package from a configured and built folder and checks it with lintian:
# no error and no warning may remain. Usage: build-deb.sh BUILD_DIR OUT_DIR (cpack from
# $CPACK, else from PATH).
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
rm -rf "$out/_CPack_Packages" "$out"/*.deb
(cd "$build" && "${CPACK:-cpack}" -G DEB -B "$out")
lintian --fail-on error,warning "$out"/*.deb
echo "checked: $(ls "$out"/*.deb)"
