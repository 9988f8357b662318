#!/usr/bin/env bash
# Usage: qt-options.sh [LAUNCHER...] TOLVANE_EXECUTABLE
# Qt's own options start the game however a player writes them, "-name value", "--name value",
# "-name=value" or "--name=value", as its --help says they are taken: each reaches Qt, the window
# shows, and End ends the game well. Runs on an X server under a window manager.
set -uo pipefail
game=("$@")
. "$(dirname "$0")/game-window.sh"
scale=${TOLVANE_TEST_TIME_SCALE:-1}
failed=0
fail() { echo "qt-options: $*" >&2; failed=1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# An option in the form of writing it at hand, as printf writes it from its name and value.
option() { printf -- "$form" "$1" "$2"; }
for form in "-%s %s" "--%s %s" "-%s=%s" "--%s=%s"; do
    # The platform and the display are where the window goes: with neither in the environment,
    # the window shows on the test's X server only where Qt took both.
    # shellcheck disable=SC2046 # each option is one or two words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${game[@]}" \
        $(option platform xcb) $(option display "$DISPLAY") $(option style fusion) 2>"$errors" &
    pid=$!
    if window=$(game_window "$pid"); then
        end_game "$window"
        wait "$pid"
        status=$?
        [ "$status" -eq 0 ] || fail "'$form' ends with $status after End: $(cat "$errors")"
    else
        kill "$pid" 2>/dev/null
        wait "$pid"
        fail "no window shows for '$form': $(cat "$errors")"
    fi
    # The style reaches Qt too, which names one it does not know.
    # shellcheck disable=SC2046
    env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" $(option platform offscreen) \
        $(option style nosuchstyle) 2>"$errors" &
    pid=$!
    if ! timeout $((30 * scale)) bash -c 'until grep -q "'\''nosuchstyle'\''" "$1"; do
            kill -0 "$2" 2>/dev/null || exit 1; sleep 0.1; done' - "$errors" "$pid"; then
        fail "'$form' does not reach Qt with the style: $(cat "$errors")"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
[ "$failed" -eq 0 ] && echo "qt-options: all checks passed"
exit "$failed"
