#!/bin/bash
# Usage: played-by-ear.sh [LAUNCHER...] SCRIPTED_GAME
# Run through with-servers.sh --x11 --wm. Plays a whole game under a real screen reader
# (played-by-ear.py) on a session bus of its own, in a home of its own. A screen reader runs once a
# user and is not meant to run as root, so as root everything here runs as nobody: the X server, which
# takes any local client, stays the wrapper's, and the game is copied where nobody can reach it.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
[ $# -ge 1 ] || { echo "usage: $0 [LAUNCHER...] SCRIPTED_GAME" >&2; exit 2; }
for tool in orca speech-dispatcher xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "played-by-ear: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
mkdir -m 700 "$work/home/runtime"
# The game's sound at a match must not start a sound server that would outlive the test.
echo "autospawn = no" >"$work/home/pulse-client.conf"
game=$work/scripted_game
cp "${@: -1}" "$game"
script=$here/played-by-ear.py
launcher=("${@:1:$#-1}")
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown -R 65534:65534 "$work/home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # The checkout may lie where nobody can read it (under /root, say): what nobody reads from it,
    # the script and the suppression files that valgrind and the sanitizers are pointed at, is
    # copied beside the game.
    readable() {
        local copy
        copy=$(mktemp -p "$work" "copy.XXXXXX.$(basename "$1")")
        cp "$1" "$copy"
        chmod 644 "$copy"
        echo "$copy"
    }
    script=$(readable "$script")
    for i in "${!launcher[@]}"; do
        [[ ${launcher[$i]} != --suppressions=* ]] ||
            launcher[$i]=--suppressions=$(readable "${launcher[$i]#--suppressions=}")
    done
    for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -n "${!variable:-}" ] || continue
        IFS=: read -ra options <<<"${!variable}"
        for i in "${!options[@]}"; do
            [[ ${options[$i]} != suppressions=* ]] ||
                options[$i]=suppressions=$(readable "${options[$i]#suppressions=}")
        done
        export "$variable=$(IFS=:; echo "${options[*]}")"
    done
fi

# Nothing of the machine's user set-up (settings, caches, sound server, speech server) reaches
# the test, and nothing it starts outlives it. The outer limit stops a hang that the steps' own
# limits miss; it stretches with them under a slow launcher.
home=$work/home
status=0
"${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$home/runtime" PULSE_CLIENTCONFIG="$home/pulse-client.conf" \
    timeout $((100 * ${TOLVANE_TEST_TIME_SCALE:-1})) \
    dbus-run-session -- /usr/bin/python3 "$script" "${launcher[@]}" "$game" || status=$?
exit "$status"
