#!/usr/bin/env bash
# How fast the game starts, against a bare Qt window with the same controls: the time from
# spawning each program to its whole window painted, its peak memory, and the instructions it
# runs to get there. Both run alternately on an X server of their own. RUNS=20 by default.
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

watched() {
    build-bench/bench/paint_watch "$@" 2>>"$results/programs.log" ||
        { echo "Failed: $*" >&2; tail -20 "$results/programs.log" >&2; exit 1; }
}
measure() {
    watched "${program[$1]}" | awk -v name="$1" '{ print name, $2, $4 / 1024 }' >>"$results/runs"
}

echo "Starting each program once to warm the caches, then $runs times each, alternately..."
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

# Instructions hold still where times do not. Under valgrind the first paint takes over a second
# on its own, so the window must stay unchanged for longer before it counts as finished.
echo "Counting instructions under callgrind, three runs each..."
for name in game bare; do
    for i in 1 2 3; do
        watched -s 5 valgrind --tool=callgrind --callgrind-out-file="$results/callgrind.$name.$i" \
            "${program[$name]}" >/dev/null
    done
done

declare -A paintMedian paintLeast rssMedian rssLeast instructions
for name in game bare; do
    read -r "paintMedian[$name]" "paintLeast[$name]" < <(
        awk -v name=$name '$1 == name { print $2 }' "$results/runs" | median_least)
    read -r "rssMedian[$name]" "rssLeast[$name]" < <(
        awk -v name=$name '$1 == name { print $3 }' "$results/runs" | median_least)
    read -r "instructions[$name]" _ < <(
        for run in "$results/callgrind.$name".*; do callgrind_total "$run"; done | median_least)
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '%-20s %13s %13s %16s %16s %20s\n' "$@"; }
echo
row "" "paint median" "paint least" "peak RSS median" "peak RSS least" "instructions (median)"
for name in game bare; do
    row "$name ($(basename "${program[$name]}"))" \
        "${paintMedian[$name]} ms" "${paintLeast[$name]} ms" \
        "$(printf '%.1f' "${rssMedian[$name]}") MiB" "$(printf '%.1f' "${rssLeast[$name]}") MiB" \
        "$(awk -v n="${instructions[$name]}" 'BEGIN { printf "%.1f M", n / 1e6 }')"
done
row "game / bare" "$(ratio "${paintMedian[game]}" "${paintMedian[bare]}")" \
    "$(ratio "${paintLeast[game]}" "${paintLeast[bare]}")" \
    "$(ratio "${rssMedian[game]}" "${rssMedian[bare]}")" \
    "$(ratio "${rssLeast[game]}" "${rssLeast[bare]}")" \
    "$(ratio "${instructions[game]}" "${instructions[bare]}")"
echo
echo "$runs runs each; every run is in $results/runs, the callgrind profiles beside it"
echo "(callgrind_annotate --inclusive=yes $results/callgrind.game.1)."
