#!/usr/bin/env bash
# The include check on small made-up trees: each case a tree of files and their includes, and
# whether the check must pass or fail, with what its report must name.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED-STATUS EXPECTED-TEXT FILE:INCLUDE...
case_() {
    local name=$1 expected=$2 text=$3
    shift 3
    local tree=$work/$name
    mkdir -p "$tree"
    for spec in "$@"; do
        local file=${spec%%:*} included=${spec#*:}
        mkdir -p "$tree/$(dirname "$file")"
        if [ -n "$included" ]; then
            printf '#include "%s"\n' "$included" >>"$tree/$file"
        else
            : >>"$tree/$file"
        fi
    done
    local status=0 output
    output=$(python3 "$check" "$tree" 2>&1) || status=$?
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL $name: status $status (expected $expected), output:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

case_ one-way 0 "app -> framework, platform/screens" \
    app/Main.cpp:framework/Base.h app/Main.cpp:platform/screens/Screen.h \
    framework/Base.h:platform/screens/Screen.h platform/screens/Screen.h:platform/units/Twips.h \
    platform/units/Twips.h:
case_ top-level-circle 1 "includes in a circle: app -> framework -> app" \
    app/Menu.h:framework/Base.h framework/Base.cpp:app/Menu.h
case_ room-circle 1 "includes in a circle: platform/controls -> platform/screens -> platform/controls" \
    platform/screens/Screen.h:platform/controls/Button.h \
    platform/controls/Button.cpp:platform/screens/Screen.h
case_ circle-names-its-include 1 "platform/c/C.h:1 includes platform/a/A.h" \
    platform/a/A.h:platform/b/B.h platform/b/B.h:platform/c/C.h platform/c/C.h:platform/a/A.h
# A room's target folders belong to it: its web/ code includes the room's header freely.
case_ target-folder-in-its-room 0 "platform/sound -> -" \
    platform/sound/Audio.h: platform/sound/web/WebAudio.cpp:platform/sound/Audio.h \
    platform/sound/desktop/SdlAudio.cpp:platform/sound/Audio.h app/Main.cpp:platform/sound/Audio.h
case_ target-header-in-shared-code 1 "a header of the desktop alone" \
    platform/runtime/Services.cpp:platform/sound/desktop/SdlAudio.h
case_ target-header-in-same-target 0 "platform/runtime -> platform/sound" \
    platform/runtime/desktop/Runtime.cpp:platform/sound/desktop/SdlAudio.h
# Tests may include anything; their includes are not the program's layers.
case_ tests-not-checked 0 "platform/screens -> -" \
    tests/test_screen.cpp:app/Main.h platform/screens/Screen.cpp:platform/screens/Screen.h \
    app/Main.h:platform/screens/Screen.h

[ "$failures" -eq 0 ]
