#!/usr/bin/env bash
# How fast the game starts, against a bare Qt window with the same controls and captions: the
# time from spawning each program to its whole window painted, its peak memory, and the
# instructions it runs to get there, in English, German, Japanese and Arabic. Both run alternately
# on an X server of their own. RUNS=20 by default, for each language.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh

runs=${RUNS:-20}
# Once built, the script runs itself again on an X server of its own, with no window manager.
if [ "${1:-}" != --on-x-server ]; then
    build_bench tolvane bare_window paint_watch
    exec tests/with-servers.sh --x11 --screen 1024x768x24 -- bench/startup.sh --on-x-server
fi

results=build-bench/bench/startup
rm -rf "$results"
mkdir -p "$results"
declare -A program=([game]=build-bench/window/tolvane [bare]=build-bench/bench/bare_window)
# Each language as a player's desktop sets it: name, LANG and LANGUAGE. Only the captions and the
# language differ; the characters stay UTF-8.
languages=(English:en_US:en German:de_DE:de Japanese:ja_JP:ja Arabic:ar_EG:ar)

watched() {
    env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC LANG="$locale.UTF-8" LANGUAGE="$language" \
        LC_CTYPE=C.UTF-8 build-bench/bench/paint_watch "$@" 2>>"$results/programs.log" ||
        { echo "Failed: $*" >&2; tail -20 "$results/programs.log" >&2; exit 1; }
}
measure() {
    watched "${program[$1]}" |
        awk -v name="$1" -v language="$language" '{ print language, name, $2, $4 / 1024 }' \
            >>"$results/runs"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '%-22s %13s %13s %16s %16s %20s\n' "$@"; }
table=()
for spoken in "${languages[@]}"; do
    IFS=: read -r name locale language <<<"$spoken"
    echo "$name: starting each program once to warm the caches, then $runs times each," \
        "alternately..."
    watched "${program[game]}" >/dev/null
    watched "${program[bare]}" >/dev/null
    for i in $(seq "$runs"); do
        if ((i % 2)); then
            measure game
            measure bare
        else
            measure bare
            measure game
        fi
    done

    # Instructions hold still where times do not. Under valgrind the first paint takes over a
    # second on its own, so the window must stay unchanged for longer before it counts as finished.
    echo "$name: counting instructions under callgrind, three runs each..."
    for which in game bare; do
        for i in 1 2 3; do
            watched -s 5 valgrind --tool=callgrind \
                --callgrind-out-file="$results/callgrind.$language.$which.$i" \
                "${program[$which]}" >/dev/null
        done
    done

    declare -A paintMedian paintLeast rssMedian rssLeast instructions
    for which in game bare; do
        read -r "paintMedian[$which]" "paintLeast[$which]" < <(
            awk -v l="$language" -v w=$which '$1 == l && $2 == w { print $3 }' "$results/runs" |
                median_least)
        read -r "rssMedian[$which]" "rssLeast[$which]" < <(
            awk -v l="$language" -v w=$which '$1 == l && $2 == w { print $4 }' "$results/runs" |
                median_least)
        read -r "instructions[$which]" _ < <(
            for run in "$results/callgrind.$language.$which".*; do callgrind_total "$run"; done |
                median_least)
    done
    for which in game bare; do
        table+=("$(row "$name, $which" \
            "${paintMedian[$which]} ms" "${paintLeast[$which]} ms" \
            "$(printf '%.1f' "${rssMedian[$which]}") MiB" \
            "$(printf '%.1f' "${rssLeast[$which]}") MiB" \
            "$(awk -v n="${instructions[$which]}" 'BEGIN { printf "%.1f M", n / 1e6 }')")")
    done
    table+=("$(row "$name, game / bare" "$(ratio "${paintMedian[game]}" "${paintMedian[bare]}")" \
        "$(ratio "${paintLeast[game]}" "${paintLeast[bare]}")" \
        "$(ratio "${rssMedian[game]}" "${rssMedian[bare]}")" \
        "$(ratio "${rssLeast[game]}" "${rssLeast[bare]}")" \
        "$(ratio "${instructions[game]}" "${instructions[bare]}")")")
done

echo
row "" "paint median" "paint least" "peak RSS median" "peak RSS least" "instructions (median)"
printf '%s\n' "${table[@]}"
echo
echo "$runs runs each in each language; every run is in $results/runs, the callgrind profiles"
echo "beside it (callgrind_annotate --inclusive=yes $results/callgrind.de.game.1)."
