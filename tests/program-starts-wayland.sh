#!/usr/bin/env bash
# Usage: program-starts-wayland.sh [LAUNCHER...] TOLVANE_EXECUTABLE
# Run through with-servers.sh --wayland. Starts the real game on Wayland, through the launcher if
# any, and reads what it tells the compositor from its own protocol log: the window's title, and
# the app id that matches it to its launcher, so that the dock shows the game's icon, and its
# least size.
set -euo pipefail
scale=${TOLVANE_TEST_TIME_SCALE:-1}
log=$(mktemp)
game=
stop() {
    [ -z "$game" ] || { kill "$game" 2>/dev/null && wait "$game" 2>/dev/null; } || true
    rm -f "$log"
}
trap stop EXIT

WAYLAND_DEBUG=client "$@" 2>"$log" &
game=$!
# Waits up to ten seconds, longer under a slow launcher, for a request in the log.
sent() {
    for _ in $(seq $((100 * scale))); do
        grep -q "$1" "$log" && return 0
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "$1" "$log"
}
failed=0
sent 'xdg_toplevel[@#][0-9]*\.set_title("Tolvane")' ||
    { echo "program-starts-wayland: the window never got its title" >&2; failed=1; }
sent 'xdg_toplevel[@#][0-9]*\.set_app_id("io\.github\.tolvane\.game")' ||
    { echo "program-starts-wayland: the window's app id is not the launcher's:" >&2
      grep -o 'set_app_id([^)]*)' "$log" >&2 || echo "(none set)" >&2
      failed=1; }
# A compositor may make a window any size; the game's is never smaller than its layout.
sent 'xdg_toplevel[@#][0-9]*\.set_min_size(707, 602)' ||
    { echo "program-starts-wayland: the window does not keep the layout's size as its least:" >&2
      grep -o 'set_min_size([^)]*)' "$log" >&2 || echo "(none set)" >&2
      failed=1; }
kill -0 "$game" 2>/dev/null ||
    { echo "program-starts-wayland: the game did not keep running:" >&2; tail -20 "$log" >&2; failed=1; }
[ "$failed" -eq 0 ] && echo "program-starts-wayland: all checks passed"
exit "$failed"
