#!/usr/bin/env bash
# The program's command line, with no display at all: --help and -h print the usage and
# --version the name and version, each exiting 0; an unknown option or a bad value prints
# one line saying what was wrong, then the usage, on standard error, and exits 2.
set -euo pipefail
program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
    echo "$*" >&2
    echo "--- stdout:" >&2
    cat "$out" >&2
    echo "--- stderr:" >&2
    cat "$err" >&2
    exit 1
}

run() { # expected status, arguments…
    local expected=$1 status=0
    shift
    timeout 10 "$program" "$@" >"$out" 2>"$err" || status=$?
    [ "$status" -eq "$expected" ] || fail "enkantan $*: exit status $status, not $expected"
}

for help in --help -h; do
    run 0 "$help"
    grep -q '^Usage: enkantan' "$out" || fail "$help: no usage"
    for option in --scale --mute --theme --colours --font --screen; do
        grep -q -- "$option" "$out" || fail "$help: $option missing"
    done
    for name in white-on-black pink menu history-1 monte-carlo gregory-leibniz proof; do
        grep -qw -- "$name" "$out" || fail "$help: $name missing"
    done
    grep -q '使い方' "$out" || fail "$help: no Japanese usage"
    [ ! -s "$err" ] || fail "$help: wrote to standard error"
done

run 0 --version
[ "$(cat "$out")" = "enkantan (円環譚) $version" ] || fail "--version"

for wrong in "--bogus" "--scale 0.5" "--scale huge" "stray" "--theme purple" \
    "--colours red" "--font mincho" "--screen lesson"; do
    # shellcheck disable=SC2086 # the words are separate arguments
    run 2 $wrong
    [ ! -s "$out" ] || fail "$wrong: wrote to standard output"
    first=$(head -n 1 "$err")
    case "$first" in
    "enkantan: "*) ;;
    *) fail "$wrong: first line is '$first'" ;;
    esac
    word=${wrong##* }
    word=${word#--}
    [[ "$first" == *"$word"* ]] || fail "$wrong: '$first' does not name '$word'"
    grep -q '^Usage: enkantan' "$err" || fail "$wrong: no usage"
done
echo "ok: --help, -h, --version and mistakes"
