#!/usr/bin/env bash
# Usage: with-servers.sh [--sound] [--x11 [--wm] [--screen WxHxDEPTH]] [--wayland] [--]
#                        COMMAND [ARG...]
# Runs COMMAND beside servers of its own, so that what it does reaches nothing of the machine's and
# runs can go side by side; stops them afterwards and exits with the command's status.
#   --sound    a PulseAudio that plays into a null sink, in a private XDG_RUNTIME_DIR, so that
#              tests can count the streams the game sends
#   --x11      an Xvfb on a free display (screen 1280x1024x24 unless --screen says otherwise),
#              with Qt on its xcb platform
#   --wm       openbox on that X server, as on a player's desktop: offscreen tests cannot see what
#              the window manager makes of the window (its buttons, its icon)
#   --wayland  a headless Weston, with Qt on its Wayland platform
set -euo pipefail

usage() {
    echo "usage: $0 [--sound] [--x11 [--wm] [--screen WxHxDEPTH]] [--wayland] [--] COMMAND [ARG...]" \
        >&2
    exit 2
}

sound=false x11=false wm=false wayland=false screen=1280x1024x24
while [ $# -gt 0 ]; do
    case $1 in
        --sound) sound=true ;;
        --x11) x11=true ;;
        --wm) wm=true ;;
        --screen) [ $# -ge 2 ] || usage; screen=$2; shift ;;
        --wayland) wayland=true ;;
        --) shift; break ;;
        -*) usage ;;
        *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || usage
# Qt takes one platform, and a window manager needs the X server.
! { $x11 && $wayland; } ||
    { echo "with-servers: --x11 and --wayland exclude each other" >&2; exit 2; }
! $wm || $x11 || { echo "with-servers: --wm needs --x11" >&2; exit 2; }

tools=()
! $sound || tools+=(pulseaudio pactl)
! $x11 || tools+=(Xvfb xprop)
! $wm || tools+=(openbox)
! $wayland || tools+=(weston)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "with-servers: $tool is not installed" >&2; exit 2; }
done

workdir=$(mktemp -d)
sound_pid= xvfb_pid= wm_pid= weston_pid=
stop() {
    local pid
    for pid in "$wm_pid" "$xvfb_pid" "$weston_pid" "$sound_pid"; do
        [ -z "$pid" ] || { kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; } || true
    done
    rm -rf "$workdir"
}
trap stop EXIT
# A signal ends the script through exit, so the servers stop too.
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to $2 tenths of a second for the command after them to succeed, while the server with
# process id $1 still runs.
wait_for() {
    local pid=$1 tenths=$2 i
    shift 2
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@" >/dev/null 2>&1
}

# Says which server did not start, shows its log and ends.
failed() {
    echo "with-servers: $1:" >&2
    cat "$2" >&2
    exit 2
}

if $sound; then
    runtime=$workdir/runtime
    mkdir -m 700 "$runtime"
    cat >"$workdir/server.pa" <<'END'
load-module module-null-sink sink_name=null
set-default-sink null
load-module module-native-protocol-unix
END
    # Clients must never start, or reach, any other server: not the desktop's, not one of their own.
    echo "autospawn = no" >"$workdir/client.conf"
    unset PULSE_SERVER PULSE_SINK
    export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config
    export PULSE_CLIENTCONFIG=$workdir/client.conf

    # -n: this file only, not the system's set-up. As root, PulseAudio only warns that it should
    # not be.
    pulseaudio -n -F "$workdir/server.pa" --daemonize=no --exit-idle-time=-1 --log-target=stderr \
        2>"$workdir/pulseaudio.log" &
    sound_pid=$!
    wait_for "$sound_pid" 100 pactl info ||
        failed "PulseAudio did not start" "$workdir/pulseaudio.log"
fi

if $x11; then
    # The server picks a free display itself and writes its number to fd 3 once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$workdir/display" \
        >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for "$xvfb_pid" 100 grep -q '[0-9]' "$workdir/display" ||
        failed "Xvfb did not start" "$workdir/xvfb.log"
    export DISPLAY=":$(tr -dc 0-9 <"$workdir/display")"
    wait_for "$xvfb_pid" 100 xprop -root ||
        failed "X server $DISPLAY does not answer" "$workdir/xvfb.log"
fi

if $wm; then
    # The window manager's own files go in the work folder so that no user's set-up changes the
    # test.
    XDG_CONFIG_HOME="$workdir" XDG_CACHE_HOME="$workdir" XDG_DATA_HOME="$workdir" \
        openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    # A window manager announces that it has taken the screen through this root property.
    wait_for "$wm_pid" 100 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        failed "openbox did not take the screen" "$workdir/openbox.log"
fi

if $x11; then
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
fi

if $wayland; then
    # The compositor keeps its socket in a directory of its own, so the command's XDG_RUNTIME_DIR
    # stays as it was (the sound server's, with --sound).
    mkdir -m 700 "$workdir/weston"
    XDG_RUNTIME_DIR=$workdir/weston weston --backend=headless-backend.so --socket=wayland-test \
        --idle-time=0 --no-config --log="$workdir/weston.log" 2>>"$workdir/weston.log" &
    weston_pid=$!
    wait_for "$weston_pid" 100 test -S "$workdir/weston/wayland-test" ||
        failed "Weston did not start" "$workdir/weston.log"

    # Headless Weston draws in software, so Qt's buffers stay in shared memory; without this, Qt
    # would still set up Mesa's EGL, which leaves its state for the end of the process.
    export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
    # This compositor has no seat, and Qt 6.4's Wayland text input then fails on the first key sent
    # to a text field, looking for the seat's keyboard: no input method here.
    export WAYLAND_DISPLAY=$workdir/weston/wayland-test QT_QPA_PLATFORM=wayland QT_IM_MODULE=none
    unset DISPLAY
fi

status=0
"$@" || status=$?
exit "$status"
