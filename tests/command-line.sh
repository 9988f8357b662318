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
# What the game does not take is refused with exit status 2 and a line that names it, decided
# before anything would need a display.
for argument in --bogus extra -x --help=foo -platform; do
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout $((10 * scale)) \
        "${game[@]}" "$argument" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$argument' exits with $status, not 2"
    grep -qF "'$argument' is no option" <<<"$err" || fail "'$argument' gets: $err"
done
# A refused argument is shown so that it cannot clear or retitle the terminal, and cut when long.
# Only the game's own line is read: a launcher such as valgrind echoes the command line raw.
refusal() {
    env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" "$1" 2>&1 >/dev/null | grep "is no option"
}
err=$(refusal $'\e[2J\e]0;title\a')
grep -qF "'\x1B[2J\x1B]0;title\x07' is no option" <<<"$err" || fail "control characters get: $err"
! grep -q $'[\x01-\x08\x0b-\x1f\x7f]' <<<"$err" || fail "control characters reach the terminal"
err=$(refusal "$(printf 'x%.0s' {1..100000})")
[ "${#err}" -lt 200 ] || fail "a 100,000-character argument is shown in ${#err} characters"
# In the player's language, the help and the refusal alike.
german=(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de
    LC_CTYPE=C.UTF-8)
out=$("${german[@]}" "${game[@]}" --help 2>&1)
grep -q "^Aufruf: tolvane" <<<"$out" || fail "a German player's --help prints: $out"
# The first of the player's languages that the game speaks wins, English too, though it needs no
# translation; a list of languages it does not speak leaves it in English.
for check in "en:de|^Usage: tolvane" "de:en|^Aufruf: tolvane" "xx:de|^Aufruf: tolvane" \
    "xx:yy|^Usage: tolvane"; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 \
        LANGUAGE="${check%%|*}" LC_CTYPE=C.UTF-8 "${game[@]}" --help 2>&1)
    grep -q "${check#*|}" <<<"$out" || fail "LANGUAGE=${check%%|*} --help prints: $out"
done
err=$("${german[@]}" "${game[@]}" --bogus 2>&1 >/dev/null)
grep -qF "'--bogus' ist keine Option" <<<"$err" || fail "a German player's refusal: $err"
# Qt's own options are no error: the game starts with them (and is closed again at once).
QT_QPA_PLATFORM=offscreen timeout -s TERM 2 "${game[@]}" -style fusion
status=$?
[ "$status" -eq 124 ] || fail "-style fusion ends with $status instead of starting the game"
[ "$failed" -eq 0 ] && echo "command-line: all checks passed"
exit "$failed"
