#!/bin/sh
# Runs the solver benchmark beside the npm package dancing-links on the same
# counts, in the same run, and prints the ratios.
# Usage: bench/solver/run.sh BUILD_DIR [--long]
set -e
build=${1:?usage: run.sh BUILD_DIR [--long]}
here=$(cd "$(dirname "$0")" && pwd)
bench=$build/bench/solver/solver_bench
prefix=$build/bench/solver/npm
[ -x "$bench" ] || { echo "run.sh: build $bench first" >&2; exit 1; }
if [ ! -d "$prefix/node_modules/dancing-links" ]; then
    mkdir -p "$prefix"
    npm install --prefix "$prefix" --no-audit --no-fund dancing-links >&2
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
"$bench" $2 | tee "$out"
node "$here/dlx_bench.mjs" "$prefix" | tee -a "$out"
# Ratio of each dancing-links count to the solver's counts of the same tilings.
awk '
    $1 == "pv_solver" && $2 == "6x10" { t[$3] = $5 }
    $1 == "dancing-links" { d[$4] = $6 }
    END {
        printf "6x10 distinct (2339): dancing-links %.3f s / solver %.3f s = %.0f times\n", d["distinct"], t["distinct"], d["distinct"] / t["distinct"]
        printf "6x10 all (9356), solver from the classes: %.3f s / %.3f s = %.0f times\n", d["all"], t["all"], d["all"] / t["all"]
        printf "6x10 all (9356), solver searching them all: %.3f s / %.3f s = %.0f times\n", d["all"], t["all-searched"], d["all"] / t["all-searched"]
    }' "$out"
