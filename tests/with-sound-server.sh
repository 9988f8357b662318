#!/usr/bin/env bash
# Runs a command beside a PulseAudio of its own that plays into a null sink, in a private
# XDG_RUNTIME_DIR, so that tests can count the streams the game sends; stops the server afterwards
# and exits with the command's status. Usage: with-sound-server.sh COMMAND [ARGUMENT...]
set -euo pipefail

runtime=$(mktemp -d)
server=
stop() {
    [ -z "$server" ] || { kill "$server" 2>/dev/null && wait "$server" 2>/dev/null; } || true
    rm -rf "$runtime"
}
trap stop EXIT

cat >"$runtime/server.pa" <<'END'
load-module module-null-sink sink_name=null
set-default-sink null
load-module module-native-protocol-unix
END
# Clients must never start, or reach, any other server: not the desktop's, not one of their own.
echo "autospawn = no" >"$runtime/client.conf"
unset PULSE_SERVER PULSE_SINK
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config PULSE_CLIENTCONFIG=$runtime/client.conf

# -n: this file only, not the system's set-up. As root, PulseAudio only warns that it should not be.
pulseaudio -n -F "$runtime/server.pa" --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    2>"$runtime/server.log" &
server=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
pactl info >/dev/null 2>&1 ||
    { echo "with-sound-server: PulseAudio did not start:" >&2; cat "$runtime/server.log" >&2; exit 1; }

status=0
"$@" || status=$?
exit "$status"
