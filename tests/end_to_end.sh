#!/usr/bin/env bash
# Starts the program that ships on a real display and plays each level with the mouse and keyboard.
# Usage: end_to_end.sh PROGRAM PLUGINS, the folder where Qt is to find the fake Wayland plugin.
set -euo pipefail
source "$(dirname -- "$0")/../scripts/support/desktop.sh"
program=$1 plugins=$2

# expect WHAT ACTUAL PATTERN
expect() {
    # shellcheck disable=SC2053
    [[ $2 == $3 ]] || abort "$1 is '$2', not '$3'"
}

# expect_window NAME WINDOW 'LEFT TOP WIDTH HEIGHT': a fixed dialog with this client area.
expect_window() {
    local geometry
    geometry=$(xwininfo -id "$2" | awk '/Absolute|Width|Height/ { print $NF }' | paste -sd ' ')
    expect "the $1's geometry" "$geometry" "$3"
    has_property "$2" _NET_WM_STATE SKIP_TASKBAR || abort "the $1 is on the task bar"
    for action in RESIZE MINIMIZE MAXIMIZE; do
        ! has_property "$2" _NET_WM_ALLOWED_ACTIONS "$action" || abort "the $1 allows $action"
    done
}

is_destroyed() { ! xwininfo -id "$1" >/dev/null; }
has_ended() { ! kill -0 "$game"; }

expect_clean_exit() {
    await "the program to end" has_ended
    wait "$game" || abort "the program ended with status $?"
}

# Metacity draws it at the right end of the title bar.
click_close_button() {
    click "$1" $(($(xwininfo -id "$1" | awk '/Width/ { print $NF }') - 18)) -18
}

# play LEVEL 'LEFT TOP' COMMAND...: plays a level, and leaves it by way of the command.
play() {
    echo "Level $1, leaving by: ${*:3}"
    # Were Qt to act on these, it would show nothing on this display.
    start_game "$program" -platform offscreen -reverse
    expect_window chooser "$chooser" "395 392 409 79"

    pick_level "$1"
    await "the chooser to be destroyed" is_destroyed "$chooser"
    expect_window board "$board" "$2 723 587"

    press_new_game
    miss W
    expect_window "message box" "$message" "*"
    xdotool key Return
    await_board

    # A second miss shows that the board outlived Escape, and that its game did too.
    xdotool key Escape
    miss X
    click_close_button "$message"
    await_board

    "${@:3}"
    expect_clean_exit
}

click_salir() { click "$board" 652 556; }
close_board() { click_close_button "$board"; }

start_desktop

for display in --unset=DISPLAY DISPLAY=:64999; do
    echo "No display: $display"
    status=0
    complaint=$(env "$display" "$program" 2>&1 >/dev/null) || status=$?
    expect "the exit status" "$status" 1
    expect "the complaint" "$complaint" "No se puede abrir la pantalla*DISPLAY*Qt."
done

echo "On a Wayland desktop: X11, unless there is none or the user asks for Wayland"
wayland=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 "QT_PLUGIN_PATH=$plugins")
start_game env "${wayland[@]}" "$program"
click_close_button "$chooser"
expect_clean_exit
for setting in --unset=DISPLAY QT_QPA_PLATFORM=wayland; do
    status=0
    timeout 30 env "$setting" "${wayland[@]}" "$program" || status=$?
    expect "the exit status with $setting" "$status" 42
done

echo "Closing the chooser"
start_game "$program"
click_close_button "$chooser"
expect_clean_exit

play 0 "178 93" click_salir
play 1 "178 93" close_board
play 2 "178 93" xdotool key alt+s
play 3 "178 93" close_board
play 4 "!(178 93)" click_salir # The window manager places this one.
