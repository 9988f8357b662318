#!/usr/bin/env bash
# Usage: fuzz-for-a-while.sh FUZZER SOURCE_FOLDER FINDINGS_FOLDER
# Fuzzes the entry conversion for FUZZ_SECONDS (60 by default) from the seeds in SOURCE_FOLDER's
# corpus, with its dictionary. Any finding fails, with its report, and its input is kept in
# FINDINGS_FOLDER, ready to become a seed.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 FUZZER SOURCE_FOLDER FINDINGS_FOLDER" >&2; exit 2; }
fuzzer=$1 source=$2 findings=$3
seconds=${FUZZ_SECONDS:-60}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -le 1000 ] ||
    { echo "FUZZ_SECONDS must be a whole number of seconds, at most 1000" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The fuzzer adds what it finds to its corpus, so it works on a copy of the seeds.
cp -r "$source/corpus" "$work/corpus"
log=$work/fuzz.log
echo "Fuzzing convertEntry for ${seconds}s..."
if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -dict="$source/entry.dict" \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" 2>"$log"; then
    mkdir -p "$findings"
    cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$findings/" 2>/dev/null ||
        true
    # From the first report line on: the input, both answers or the sanitizer's stack.
    report=$(awk '/^fuzz_entry: |ERROR: |runtime error: /{on=1} on && n++ < 100' "$log")
    if [ -n "$report" ]; then echo "$report" >&2; else tail -n 40 "$log" >&2; fi
    echo "fuzz_entry found a problem; inputs kept in $findings/" >&2
    exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
corpus=$(find "$work/corpus" -type f | wc -l)
echo "fuzz_entry ran ${runs:-?} inputs in ${seconds}s (corpus ${corpus} files), no findings"
