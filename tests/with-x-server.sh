#!/bin/bash
# Usage: with-x-server.sh COMMAND [ARGS...]
# Runs COMMAND on a private X server with a real window manager, as on a player's desktop, and
# returns its exit code. Offscreen tests cannot see what the window manager makes of the window
# (its buttons, its icon), so the tests that care run through this.
# Each run has its own server on a free display, so runs can go side by side.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "with-x-server: $tool is not installed" >&2; exit 2; }
done

workdir=$(mktemp -d)
xvfb_pid=
wm_pid=

stop_all() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap 'stop_all || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The server picks a free display itself and writes its number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_for 100 grep -q '[0-9]' "$workdir/display"; then
    echo "with-x-server: Xvfb did not start within 10 s:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 2
fi
export DISPLAY=":$(tr -dc 0-9 <"$workdir/display")"
if ! wait_for 100 xprop -root; then
    echo "with-x-server: X server $DISPLAY does not answer" >&2
    exit 2
fi

# The window manager's own files go in the work folder so that no user's set-up changes the test.
XDG_CONFIG_HOME="$workdir" XDG_CACHE_HOME="$workdir" XDG_DATA_HOME="$workdir" \
    openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# A window manager announces that it has taken the screen through this root property.
if ! wait_for 100 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
    echo "with-x-server: openbox did not take the screen within 10 s:" >&2
    cat "$workdir/openbox.log" >&2
    exit 2
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
