#!/usr/bin/env bash
# Usage: command-line.sh [LAUNCHER...] TOLVANE_EXECUTABLE
# What the game answers on a terminal, started through the launcher if any (as valgrind): --help
# and --version without any display, and a refusal with exit status 2, before any window, for what
# it does not take.
set -uo pipefail
game=("$@")
scale=${TOLVANE_TEST_TIME_SCALE:-1}
failed=0
fail() { echo "command-line: $*" >&2; failed=1; }

# Each option, and a line its answer must hold.
for check in "--help|^Usage: tolvane" "-h|^Usage: tolvane" \
    "--version|^tolvane [0-9]+\.[0-9]+\.[0-9]+$" "-v|^tolvane [0-9]+\.[0-9]+\.[0-9]+$"; do
    option=${check%%|*}
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${game[@]}" "$option" 2>&1)
    status=$?
    [ "$status" -eq 0 ] || fail "$option exits with $status"
    grep -Eq "${check#*|}" <<<"$out" || fail "$option prints: $out"
done
for argument in --bogus extra; do
    err=$(QT_QPA_PLATFORM=offscreen timeout $((10 * scale)) "${game[@]}" "$argument" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$argument' exits with $status, not 2"
    grep -q "'$argument' is no option" <<<"$err" || fail "'$argument' gets: $err"
done
# Qt's own options are no error: the game starts with them (and is closed again at once).
QT_QPA_PLATFORM=offscreen timeout -s TERM 2 "${game[@]}" -style fusion
status=$?
[ "$status" -eq 124 ] || fail "-style fusion ends with $status instead of starting the game"
[ "$failed" -eq 0 ] && echo "command-line: all checks passed"
exit "$failed"
