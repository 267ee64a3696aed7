#!/usr/bin/env bash
# Installs a build into a fresh staging folder the way a package is built: prefix /usr, under
# DESTDIR. The checks of the installed program run there.
set -euo pipefail
cmake=$1 build=$2 staging=$3
rm -rf "$staging"
DESTDIR=$staging "$cmake" --install "$build" --prefix /usr
