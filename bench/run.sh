#!/usr/bin/env bash
# Builds and runs the benchmark suite and the instruction counts, and writes
# bench/results/: results-<structure>.json (raw, not committed), instructions.md, summary.md, machine.txt and
# one log-log plot per workload (PNG, drawn with gnuplot).
# Extra arguments go to the benchmark binary, e.g. --benchmark_filter=avl.
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/results
mkdir -p "$out"

cmake --preset build >/dev/null
cmake --build --preset build --target strukture_bench strukture_instructions

{
    echo "date: $(date -u +%Y-%m-%d)"
    echo "cpu: $(lscpu | sed -n 's/^Model name: *//p')"
    echo "cores: $(nproc)"
    echo "memory: $(free -g | awk '/^Mem:/ {print $2}') GiB"
    echo "compiler: $(g++ --version | head -1)"
} >"$out/machine.txt"

# Each structure runs in a process of its own, so that none inherits the heap
# that another left behind.
rm -f "$out"/results-*.json
groups=$(build/bench/strukture_bench --benchmark_list_tests | awk -F/ '{print $1 "/" $2}' |
    sed 's|^[a-z_]*/||' | awk '!seen[$0]++')
for group in $groups; do
    build/bench/strukture_bench --benchmark_min_time=0.3 --benchmark_filter="/$group/" \
        --benchmark_out="$out/results-$group.json" --benchmark_out_format=json "$@"
done
bench/instructions.sh build >"$out/instructions.md"
python3 bench/report.py "$out"
echo "results in $out/"
