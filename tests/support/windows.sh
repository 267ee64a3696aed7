# Finding the program's windows on the X display, for the checks of the real binary.
# Sourced by the scripts that run under xvfb-run.

visible_windows() { # one line per visible window: id, tab, title
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '%s\t%s\n' "$w" "$(xdotool getwindowname "$w")"
    done
}

wait_for() { # a title pattern; prints the window id
    for _ in $(seq 100); do
        local w
        w=$(visible_windows | awk -F'\t' -v p="$1" '$2 ~ p { print $1; exit }')
        if [ -n "$w" ]; then
            echo "$w"
            return 0
        fi
        sleep 0.1
    done
    echo "no visible window titled like '$1'; visible: $(visible_windows | cut -f2 | tr '\n' '|')" >&2
    return 1
}

wait_for_end() { # a child's pid; sets `status` to its exit status, killing it after 5 s
    # Polled rather than guarded by a killer in the background: killing that helper the
    # moment it is forked can run this script's EXIT trap inside it.
    local state
    for _ in $(seq 500); do
        state=gone # the shell has already collected its status
        read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || true
        [ "$state" != gone ] && [ "$state" != Z ] || break
        sleep 0.01
    done
    [ "$state" = gone ] || [ "$state" = Z ] || kill -KILL "$1" 2>/dev/null || true
    status=0
    wait "$1" || status=$?
}

own_settings_and_silence() { # for a check that starts the program as $pid: a settings folder
    # of its own ($config), removed at the end with the program, and no sound device
    export SDL_AUDIODRIVER=dummy
    config=$(mktemp -d)
    export XDG_CONFIG_HOME=$config
    pid=
    trap 'kill $pid 2>/dev/null || true; rm -rf "$config"' EXIT
}

picture() { # window id: a digest of what it shows
    import -window "$1" rgb:- | md5sum | cut -d' ' -f1
}

marked() { # window id: how many pixels show the marker of the sentence being read in the view
    import -window "$1" -depth 8 txt:- | grep -ci '#FFE066' || true
}

framed() { # window id: how many pixels show the frame around that sentence on the screen
    import -window "$1" -depth 8 txt:- | grep -ci '#A03C00' || true
}

geometry() { # a window's id; prints "X Y WIDTH HEIGHT"
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

design_scale() { # the title window's id; prints how many times its design size it is shown
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    awk -v w="$WIDTH" 'BEGIN { print w / 392 }' # 392 pixels wide at its design size
}

click_twips() { # the design scale, a window, and x and y inside it in design twips
    local x y
    read -r x y < <(awk -v s="$1" -v x="$3" -v y="$4" \
        'BEGIN { printf "%d %d\n", x / 15 * s, y / 15 * s }')
    xdotool mousemove --window "$2" "$x" "$y" click 1
}
