#!/bin/bash
# Usage: program-starts.sh TOLVANE_EXECUTABLE
# Run through with-x-server.sh. Starts the real game and checks what a German player gets
# (program-starts.py), on a session bus of its own that carries the accessibility bus.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
# Debian's own Python, which has the accessibility bindings (python3-pyatspi), whatever other
# Python comes first on the PATH. The outer limit stops a hang that the checks' own limits miss.
exec timeout 50 dbus-run-session -- /usr/bin/python3 "$here/program-starts.py" "$@"
