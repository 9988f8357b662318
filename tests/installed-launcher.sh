#!/usr/bin/env bash
# Usage: installed-launcher.sh BUILD_FOLDER
# Installs the build into a scratch prefix and starts the game from its installed launcher as a
# desktop's menu does, through GIO, with the installed programs on the PATH: the launcher's Exec
# must start the installed program, whose window then shows. Runs on an X server under a window
# manager.
set -uo pipefail
build=$1
. "$(dirname "$0")/game-window.sh"
scale=${TOLVANE_TEST_TIME_SCALE:-1}
root=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$root"' EXIT
fail() { echo "installed-launcher: $*" >&2; exit 1; }

installed=$(cmake --install "$build" --prefix "$root" | sed -n 's|^-- Installing: \(.*/tolvane\)$|\1|p')
[ -x "$installed" ] || fail "no program is installed"
launcher="$root/share/applications/io.github.tolvane.game.desktop"
PATH="$(dirname "$installed"):$PATH" XDG_DATA_DIRS="$root/share:${XDG_DATA_DIRS:-/usr/share}" \
    gio launch "$launcher" || fail "gio cannot launch $launcher"
window=$(game_window) || fail "no window shows after launching $launcher"
pid=$(xdotool getwindowpid "$window")
started=$(readlink "/proc/$pid/exe")
[ "$started" = "$installed" ] || fail "the launcher started $started, not $installed"
end_game "$window"
deadline=$((SECONDS + 30 * scale))
while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the game started from the launcher does not end on End"
    sleep 0.1
done
pid=
echo "installed-launcher: the launcher starts the installed game"
