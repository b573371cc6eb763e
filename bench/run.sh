#!/usr/bin/env bash
# Builds and runs the benchmark suite and the instruction counts, and writes
# build/bench/results/: results-<structure>.json (raw), instructions.md,
# summary.md, machine.txt, and one log-log plot per workload (a PNG drawn with
# gnuplot from its .dat file). Nothing in the checkout changes, unless
# --refresh-snapshot is given first: then the plots, summary.md,
# instructions.md and machine.txt are also copied over the committed snapshot
# in bench/results/.
# Other arguments go to the benchmark binary. --benchmark_filter=REGEX narrows
# the run to the benchmarks whose names (workload/structure/n) it matches and
# leaves out the instruction counts, which cover fixed workloads.
set -euo pipefail
cd "$(dirname "$0")/.."
snapshot=bench/results
refresh=0
if [ "${1:-}" = --refresh-snapshot ]; then
    refresh=1
    shift
fi
filter=
passed=()
while (($#)); do
    case $1 in
    --benchmark_filter=*) filter=${1#*=} ;;
    --benchmark_filter)
        filter=${2:?--benchmark_filter needs a value}
        shift
        ;;
    *) passed+=("$1") ;;
    esac
    shift
done
if ((refresh)) && [ -n "$filter" ]; then
    echo "bench/run.sh: --refresh-snapshot takes the whole suite; leave out --benchmark_filter" >&2
    exit 1
fi

# Everything it needs, before any work: one line naming what is missing.
missing=()
printf '#include <benchmark/benchmark.h>\n' | c++ -E -x c++ - >/dev/null 2>&1 || missing+=(libbenchmark-dev)
command -v valgrind >/dev/null || missing+=(valgrind)
command -v gnuplot >/dev/null || missing+=(gnuplot-nox)
command -v python3 >/dev/null || missing+=(python3)
if ((${#missing[@]})); then
    echo "bench/run.sh needs: ${missing[*]} (Debian: sudo apt-get install -y ${missing[*]})" >&2
    exit 1
fi

out=build/bench/results
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake --preset build >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
cmake --build --preset build --target strukture_bench strukture_instructions
mkdir -p "$out"

{
    echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "cpu: $(lscpu | sed -n 's/^Model name: *//p')"
    echo "cores: $(nproc)"
    echo "memory: $(free -g | awk '/^Mem:/ {print $2}') GiB"
    echo "compiler: $(g++ --version | head -1)"
    echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "command: bench/run.sh$( ((refresh)) && echo ' --refresh-snapshot')${filter:+ --benchmark_filter=$filter}${passed[*]:+ ${passed[*]}}"
} >"$out/machine.txt"

# Each structure runs in a process of its own, so that none inherits the heap
# that another left behind. The benchmarks are selected by name, so that the
# user's filter and the structure's both hold.
rm -f "$out"/results-*.json "$out"/*.dat "$out"/*.png
names=$(build/bench/strukture_bench --benchmark_list_tests ${filter:+--benchmark_filter="$filter"})
if [ -z "$names" ]; then
    echo "bench/run.sh: no benchmark matches --benchmark_filter=$filter" >&2
    exit 1
fi
groups=$(awk -F/ '!seen[$2]++ {print $2}' <<<"$names")
for group in $groups; do
    selected=$(awk -F/ -v g="$group" '$2 == g' <<<"$names" | sed 's/[][\\.^$*+?(){}|]/\\&/g' | paste -sd'|')
    build/bench/strukture_bench --benchmark_min_time=0.3 --benchmark_filter="^($selected)\$" \
        --benchmark_out="$out/results-$group.json" --benchmark_out_format=json ${passed[@]+"${passed[@]}"}
done
if [ -z "$filter" ]; then
    bench/instructions.sh build >"$out/instructions.md"
else
    rm -f "$out/instructions.md"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)" >>"$out/machine.txt"
python3 bench/report.py "$out"
echo "results in $out/"
if ((refresh)); then
    cp "$out"/*.png "$out"/summary.md "$out"/instructions.md "$out"/machine.txt "$snapshot"/
    echo "snapshot refreshed in $snapshot/"
fi
