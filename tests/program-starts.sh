#!/bin/bash
# Usage: program-starts.sh [LAUNCHER...] TOLVANE_EXECUTABLE
# Run through with-servers.sh --x11 --wm. Starts the real game, through the launcher if any (as
# valgrind), and checks what a German player gets (program-starts.py), on a session bus of its own
# that carries the accessibility bus.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
# Debian's own Python, which has the accessibility bindings (python3-pyatspi), whatever other
# Python comes first on the PATH. The outer limit stops a hang that the checks' own limits miss;
# it stretches with them under a slow launcher.
exec timeout $((50 * ${TOLVANE_TEST_TIME_SCALE:-1})) \
    dbus-run-session -- /usr/bin/python3 "$here/program-starts.py" "$@"
