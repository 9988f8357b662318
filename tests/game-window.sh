# Shared by the tests that watch the game from outside on an X server under a window manager:
# they find its window as a desktop does, by its class, and end the game as a player does.
# Sourced, not run; expects DISPLAY.

# Waits until a window of the game shows on the screen and prints its id. Fails after a while, or
# as soon as the process PID, if given, has ended.
game_window() {
    local deadline=$((SECONDS + 30 * ${TOLVANE_TEST_TIME_SCALE:-1})) window
    until window=$(xdotool search --onlyvisible --class '^tolvane$' 2>/dev/null | head -n 1) &&
        [ -n "$window" ]; do
        [ $SECONDS -lt $deadline ] && { [ -z "${1:-}" ] || kill -0 "$1" 2>/dev/null; } || return 1
        sleep 0.1
    done
    echo "$window"
}

# Ends the game through its End button's access key, once its window holds the keyboard.
end_game() {
    xdotool windowactivate --sync "$1" >/dev/null && xdotool key --clearmodifiers alt+e
}
