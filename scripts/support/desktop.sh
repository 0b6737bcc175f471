# shellcheck shell=bash
# A private X11 desktop, Xvfb with Metacity, and the means to drive a program on it with real mouse
# and key events. Whatever is started here is stopped when the sourcing script ends.

scratch=$(mktemp -d)
readonly screen_width=1280 screen_height=900

stop_desktop() {
    local running
    mapfile -t running < <(jobs -pr | tac)
    ((${#running[@]} == 0)) || kill "${running[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap stop_desktop EXIT

abort() {
    echo "FAILED: $*" >&2
    exit 1
}

# await WHAT COMMAND...: waits until the command succeeds, for half a minute at most.
await() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || abort "timed out waiting for $what"
        sleep 0.01
    done
}

# Leaves the screen's pixels readable in $scratch/Xvfb_screen0.
start_desktop() {
    local tool
    for tool in Xvfb metacity xdotool xprop xwininfo; do
        command -v "$tool" >/dev/null || abort "$tool is not installed"
    done

    # Nothing of the user's own desktop may reach this one, or the other way round.
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP SESSION_MANAGER XMODIFIERS "${!QT_@}"
    export DBUS_SESSION_BUS_ADDRESS=disabled: GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
    export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch

    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -fbdir "$scratch" -noreset \
        3>"$scratch/display" 2>/dev/null &
    await "Xvfb to start" grep -q . "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY

    metacity --sm-disable --compositor=none &>/dev/null &
    await "Metacity to start" has_property -root _NET_WORKAREA =
}

# has_property -root|WINDOW NAME TEXT: whether a property's value holds some text.
has_property() {
    local target=(-id "$1")
    [[ $1 != -root ]] || target=(-root)
    [[ $(xprop "${target[@]}" "$2") == *"$3"* ]]
}

# focus_is TITLE [OTHER_THAN]: whether a window with this title has the focus. Sets $window to it.
focus_is() {
    window=$(xdotool getwindowfocus) &&
        [[ $window != "${2:-}" && $(xdotool getwindowname "$window") == "$1" ]] &&
        [[ $window == "$(xdotool getactivewindow)" ]]
}

# click WINDOW X Y: clicks at a point measured from the corner of the window's client area.
click() {
    xdotool mousemove --window "$1" -- "$2" "$3" click --delay 0 1
}

# start_game PROGRAM [ARGUMENT...]: sets $game to the process and $chooser to its window.
start_game() {
    "$@" &
    # shellcheck disable=SC2034
    game=$!
    await "the chooser to have the focus" focus_is "Escoge la dificultad"
    chooser=$window
}

# pick_level 0..4: presses a button of the chooser, counted from the left. Sets $board.
pick_level() {
    click "$chooser" $((44 + 80 * $1)) 40
    await "the board to have the focus" focus_is "Trevanto 2005"
    board=$window
}

press_new_game() {
    click "$board" 308 164
}

# miss W|X: presses a letter that is in no word and waits for the message box. Sets $message.
miss() {
    local -A left=([W]=316 [X]=348)
    click "$board" "${left[$1]}" 268
    await "the message box to have the focus" focus_is "Trevanto 2005" "$board"
    message=$window
}

await_board() {
    await "the focus to return to the board" focus_is "Trevanto 2005" "$message"
}
