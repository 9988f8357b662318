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
# The answers go on standard output alone, so that "tolvane --help | less" and help2man read them;
# a refusal goes on standard error alone. A launcher such as valgrind writes only on the latter.
for check in "--help|^Usage: tolvane" "--version|^tolvane [0-9]+\.[0-9]+\.[0-9]+$"; do
    option=${check%%|*}
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" "$option" 2>/dev/null)
    grep -Eq "${check#*|}" <<<"$out" || fail "$option answers on standard output: $out"
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" "$option" 2>&1 >/dev/null)
    ! grep -Eq "${check#*|}" <<<"$err" || fail "$option answers on standard error: $err"
done
out=$("${german[@]}" "${game[@]}" --help 2>/dev/null)
grep -q "^Aufruf: tolvane" <<<"$out" || fail "a German player's --help on standard output: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" --bogus 2>/dev/null)
[ -z "$out" ] || fail "a refusal reaches standard output: $out"

# A refused argument is shown as typed up to 40 characters, and beyond them cut after the last
# whole one with "…" (never between the halves of a character outside the basic plane, nor
# between a letter and its accent); every control and every mark that changes the direction of
# text is escaped, so that nothing typed can turn the terminal's line around.
x() { printf 'x%.0s' $(seq "$1"); }
emoji=$'\xF0\x9F\x98\x80' accent=$'e\xCC\x81'
for check in "$(x 40)|$(x 40)" "$(x 41)|$(x 40)…" "$(x 38)$emoji|$(x 38)$emoji" \
    "$(x 39)$emoji|$(x 39)…" "$(x 38)$accent|$(x 38)$accent" "$(x 39)$accent|$(x 39)…" \
    "$(x 39)$emoji$(x 5)|$(x 39)…"; do
    typed=${check%%|*} shown=${check#*|}
    err=$(refusal "$typed")
    grep -qF "'$shown' is no option" <<<"$err" ||
        fail "'$typed' (${#typed} characters) is shown as: $err"
done
# A character from U+0800 to U+FFFF in UTF-8, whatever the locale.
utf8() {
    local c=$((16#$1))
    printf "$(printf '\\x%02X' $((0xE0 | c >> 12)) $((0x80 | (c >> 6 & 0x3F))) $((0x80 | (c & 0x3F))))"
}
for mark in 200E 200F 202A 202B 202C 202D 202E 2066 2067 2068 2069; do
    err=$(refusal "a$(utf8 $mark)b")
    grep -qF "'a\\u${mark}b' is no option" <<<"$err" || fail "U+$mark is shown as: $err"
    ! grep -qF "$(utf8 $mark)" <<<"$err" || fail "U+$mark reaches the terminal"
done

# Qt's own options are no error: the game starts with them (and is closed again at once).
QT_QPA_PLATFORM=offscreen timeout -s TERM 2 "${game[@]}" -style fusion
status=$?
[ "$status" -eq 124 ] || fail "-style fusion ends with $status instead of starting the game"
[ "$failed" -eq 0 ] && echo "command-line: all checks passed"
exit "$failed"
