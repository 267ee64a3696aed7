#!/usr/bin/env bash
# Makes Qt for WebAssembly from Debian's own packages, once per machine, and prints the
# folder it is installed in. Debian's emscripten compiles Debian's Qt 6.4 sources with only
# what the program needs; the result is kept under the user's cache folder, keyed by the Qt
# and emscripten versions and the configure line, and reused while these stay the same.
# Everything it prints besides the folder goes to standard error.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" web >&2

cache=${XDG_CACHE_HOME:-$HOME/.cache}/enkantan
export NODE_PATH=/usr/share/nodejs # Debian keeps emscripten's Node modules there

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
emcc_version=$(emcc --version | head -n 1)
configure_options=(
    -platform wasm-emscripten -static -release -qt-host-path /usr
    -device-option QT_EMSCRIPTEN_ASYNCIFY=1
    -nomake tests -nomake examples
    -no-feature-network -no-feature-sql -no-feature-dbus -no-feature-testlib
    -no-feature-printsupport -no-feature-concurrent -no-feature-xml -no-feature-opengles3
    # What the program never shows, which a static program would link all the same (style
    # sheets, the accessibility factory and the dialogs reach every widget class).
    -no-feature-style-stylesheet -no-feature-filedialog -no-feature-colordialog
    -no-feature-fontdialog -no-feature-wizard -no-feature-errormessage -no-feature-progressdialog
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-graphicsview
    -no-feature-treeview -no-feature-tableview -no-feature-treewidget -no-feature-tablewidget
    -no-feature-columnview -no-feature-toolbox -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-undoview -no-feature-undocommand -no-feature-textbrowser -no-feature-splashscreen
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit -no-feature-fontcombobox
    -no-feature-syntaxhighlighter
    -no-feature-jpeg -no-feature-gif -no-feature-ico -no-feature-pdf
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
)
# Small mends of Qt's WebAssembly platform, each explained at its top.
patches=("$top"/tools/web/qt-patches/*.patch)
key=$( (printf '%s\n' "$qt_version" "$emcc_version" "${configure_options[*]}"; cat "${patches[@]}") |
    sha256sum | cut -c1-16)
prefix=$cache/qt-wasm-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building Qt for WebAssembly into $prefix (about 40 minutes, once per machine)" >&2

# Qt's configure looks for an emsdk layout; a folder of links to Debian's emscripten is one.
emsdk=$prefix/emsdk
mkdir -p "$emsdk/upstream/emscripten"
# Qt reads the quoted part of this line as a path below $EMSDK.
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
ln -s /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
ln -s /usr/share/emscripten/emranlib.py "$emsdk/upstream/emscripten/emranlib.py"
export EMSDK=$emsdk

# The sources of the installed Qt version, through a private apt source list that mirrors the
# machine's own entries as source entries; the machine's apt configuration is not touched.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
python3 "$top/scripts/apt_source_entries.py" >"$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
             -o "Debug::NoLocking=1")
apt-get "${apt_options[@]}" update -q >&2
(cd "$work" && apt-get "${apt_options[@]}" source -q "qt6-base=$qt_version" >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
for p in "${patches[@]}"; do
    patch -d "$source_dir" -p1 --forward --quiet <"$p" >&2
done

build_dir=$work/build
mkdir -p "$build_dir"
(cd "$build_dir" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >&2
cmake --build "$build_dir" --parallel "$(nproc)" >&2
cmake --install "$build_dir" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
