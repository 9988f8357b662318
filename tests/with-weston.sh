#!/usr/bin/env bash
# Runs a command as a client of a headless Weston of its own, with Qt on its Wayland platform;
# stops the compositor afterwards and exits with the command's status. The compositor keeps its
# socket in a private directory, so the command's XDG_RUNTIME_DIR stays as it was.
# Usage: with-weston.sh COMMAND [ARGUMENT...]
set -euo pipefail

runtime=$(mktemp -d)
compositor=
stop() {
    [ -z "$compositor" ] || { kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null; } ||
        true
    rm -rf "$runtime"
}
trap stop EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-test \
    --idle-time=0 --no-config --log="$runtime/weston.log" 2>>"$runtime/weston.log" &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/wayland-test" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.1
done
[ -S "$runtime/wayland-test" ] ||
    { echo "with-weston: Weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }

# Headless Weston draws in software, so Qt's buffers stay in shared memory; without this, Qt would
# still set up Mesa's EGL, which leaves its state for the end of the process.
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
# This compositor has no seat, and Qt 6.4's Wayland text input then fails on the first key sent to
# a text field, looking for the seat's keyboard: no input method here.
export WAYLAND_DISPLAY=$runtime/wayland-test QT_QPA_PLATFORM=wayland QT_IM_MODULE=none
unset DISPLAY
status=0
"$@" || status=$?
exit "$status"
