# Shared by the benchmark scripts: installs what they need and builds, optimised, into
# build-bench/. Sourced from the project's folder, not run.
. scripts/common.sh

# The X server's wrapper (tests/with-servers.sh) asks it through xprop whether it answers.
BENCH_PACKAGES=(xvfb x11-utils valgrind libbenchmark-dev libx11-dev libxdamage-dev)

# Builds the targets named; two jobs at most, as the machine is shared and a busy machine spoils
# the timings.
build_bench() {
    install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    build_preset bench 2 --target "$@"
}

# Median and least of the numbers on standard input, one a line: "median least".
median_least() {
    sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1] }'
}

# The instructions a callgrind run counted.
callgrind_total() {
    awk '/^totals:/ { print $2 }' "$1"
}
