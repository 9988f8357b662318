#!/usr/bin/env bash
# Usage: with-servers.sh [--sound] [--x11 [--wm] [--screen WxHxDEPTH]] [--wayland]
#                        [--own-home] [--session-bus] [--time-limit SECONDS] [--] COMMAND [ARG...]
# Runs COMMAND beside servers of its own, so that what it does reaches nothing of the machine's and
# runs can go side by side; stops them afterwards and exits with the command's status.
#   --sound    a PulseAudio that plays into a null sink, in a private XDG_RUNTIME_DIR, so that
#              tests can count the streams the game sends; with a cache of its own, where
#              canberra keeps the files it found for each sound
#   --x11      an Xvfb on a free display (screen 1280x1024x24 unless --screen says otherwise),
#              with Qt on its xcb platform
#   --wm       openbox on that X server, as on a player's desktop: offscreen tests cannot see what
#              the window manager makes of the window (its buttons, its icon)
#   --wayland  a headless Weston, with Qt on its Wayland platform; with --x11, Weston in a window
#              of that X server instead, whose keyboard is its seat: keys sent to the X server
#              (xdotool) reach the Wayland clients through the compositor, as a player's do
#   --own-home the command in a home of its own (settings, caches, runtime folder), so that nothing
#              of a user's set-up reaches it and nothing it starts can reach another's; as root it
#              runs as nobody, with copies of the files and folders it names that nobody could not
#              read (a Python script with the modules beside it, a folder of translations,
#              suppression files in its options and in the sanitizers'), as in a checkout that
#              only its owner may enter. No sound server reaches it, and its clients start none.
#   --session-bus  the command on a D-Bus session bus of its own, which also carries the
#              accessibility bus that screen readers and the game meet on
#   --time-limit  the command is ended after SECONDS, so that a hang fails with the servers stopped
set -euo pipefail

usage() {
    echo "usage: $0 [--sound] [--x11 [--wm] [--screen WxHxDEPTH]] [--wayland] [--own-home]" \
        "[--session-bus] [--time-limit SECONDS] [--] COMMAND [ARG...]" >&2
    exit 2
}

sound=false x11=false wm=false wayland=false screen=1280x1024x24 own_home=false session_bus=false
time_limit=
while [ $# -gt 0 ]; do
    case $1 in
        --sound) sound=true ;;
        --x11) x11=true ;;
        --wm) wm=true ;;
        --screen) [ $# -ge 2 ] || usage; screen=$2; shift ;;
        --wayland) wayland=true ;;
        --own-home) own_home=true ;;
        --session-bus) session_bus=true ;;
        --time-limit) [[ ${2:-} =~ ^[0-9]+$ ]] || usage; time_limit=$2; shift ;;
        --) shift; break ;;
        -*) usage ;;
        *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || usage
# Qt takes one platform, and a window manager needs the X server.
! $wm || $x11 || { echo "with-servers: --wm needs --x11" >&2; exit 2; }
! { $sound && $own_home; } ||
    { echo "with-servers: --sound and --own-home exclude each other" >&2; exit 2; }

tools=()
! $sound || tools+=(pulseaudio pactl)
! $x11 || tools+=(Xvfb xprop)
! $wm || tools+=(openbox)
! $wayland || tools+=(weston)
! $session_bus || tools+=(dbus-run-session dbus-send)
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
    # canberra remembers the file it found for each theme and sound in the user's cache: a run
    # beside this one, with a theme of the same name in a folder of its own, would hand its file
    # to this one.
    export XDG_CACHE_HOME=$runtime/cache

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
    backend=(--backend=headless-backend.so)
    ! $x11 || backend=(--backend=x11-backend.so --use-pixman --width=1024 --height=768)
    XDG_RUNTIME_DIR=$workdir/weston weston "${backend[@]}" --socket=wayland-test \
        --idle-time=0 --no-config --log="$workdir/weston.log" 2>>"$workdir/weston.log" &
    weston_pid=$!
    wait_for "$weston_pid" 100 test -S "$workdir/weston/wayland-test" ||
        failed "Weston did not start" "$workdir/weston.log"

    # Headless Weston draws in software, so Qt's buffers stay in shared memory; without this, Qt
    # would still set up Mesa's EGL, which leaves its state for the end of the process.
    export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
    # A headless compositor has no seat, and Qt 6.4's Wayland text input then fails on the first
    # key sent to a text field, looking for the seat's keyboard: no input method here.
    export WAYLAND_DISPLAY=$workdir/weston/wayland-test QT_QPA_PLATFORM=wayland QT_IM_MODULE=none
    # The X server stays reachable for the tools that send keys through it.
    $x11 || unset DISPLAY
fi

wrappers=()
[ -z "$time_limit" ] || wrappers+=(timeout -k 5 "$time_limit")
if $own_home; then
    home=$workdir/home
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    echo "autospawn = no" >"$home/pulse-client.conf"
    if [ "$(id -u)" -eq 0 ]; then
        as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        chmod 755 "$workdir"
        mkdir -m 755 "$workdir/readable"
        # A copy that nobody can read, of a file or folder nobody cannot; what nobody can read
        # stays.
        readable() {
            if [ ! -e "$1" ] || "${as_nobody[@]}" test -r "$1"; then
                echo "$1"
                return
            fi
            local copy
            copy=$(mktemp -p "$workdir/readable" -d)/$(basename "$1")
            cp -pR "$1" "$copy"
            chmod -R a+rX "$(dirname "$copy")"
            # A script's modules are imported from beside it.
            [[ $1 != *.py ]] || { cp "$(dirname "$1")"/*.py "$(dirname "$copy")/" &&
                chmod a+r "$(dirname "$copy")"/*.py; }
            echo "$copy"
        }
        command=()
        for argument in "$@"; do
            case $argument in
                --suppressions=*) command+=("--suppressions=$(readable "${argument#*=}")") ;;
                *) command+=("$(readable "$argument")") ;;
            esac
        done
        set -- "${command[@]}"
        for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
            [ -n "${!variable:-}" ] || continue
            IFS=: read -ra options <<<"${!variable}"
            for i in "${!options[@]}"; do
                [[ ${options[$i]} != suppressions=* ]] ||
                    options[$i]=suppressions=$(readable "${options[$i]#suppressions=}")
            done
            export "$variable=$(IFS=:; echo "${options[*]}")"
        done
        chown -R 65534:65534 "$home"
        wrappers+=("${as_nobody[@]}")
    fi
    wrappers+=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime"
        PULSE_CLIENTCONFIG="$home/pulse-client.conf")
fi
# The accessibility bus is started on it at once, as a desktop session does, for Qt only looks for
# one that is already there.
! $session_bus || wrappers+=(dbus-run-session -- bash -c 'dbus-send --session --print-reply \
    --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"' with-a11y)

status=0
"${wrappers[@]}" "$@" || status=$?
exit "$status"
