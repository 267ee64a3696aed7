#!/usr/bin/env bash
# Configures (once) and builds incrementally into the given folder with the given options.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$dir" "$@"
fi
cmake --build "$dir" -j"$(nproc)"
