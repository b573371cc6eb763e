#!/usr/bin/env bash
# Instructions per operation under callgrind, project against peer, at
# n = 100000 (the level-order loaders: a line of 256 nodes, loaded 100 times).
# Usage: bench/instructions.sh [build folder]   (default: build)
set -euo pipefail
build=${1:-build}
driver=$build/bench/strukture_instructions
[ -x "$driver" ] || { echo "no $driver: build with Google Benchmark installed" >&2; exit 1; }
n=100000

count() { # workload n -> instructions in measured_region
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --toggle-collect=measured_region --callgrind-out-file="$out" \
        "$driver" "$1" "$2" 2>/dev/null
    awk '/^totals:/ {print $2}' "$out"
    rm -f "$out"
}

row() { # label ours peer n ops
    local ours peer
    ours=$(count "$2" "$4")
    peer=$(count "$3" "$4")
    awk -v l="$1" -v a="$ours" -v b="$peer" -v ops="$5" \
        'BEGIN {printf "| %s | %.1f | %.1f | %.2f |\n", l, a / ops, b / ops, a / b}'
}

echo "| workload | project Ir/op | peer Ir/op | ratio |"
echo "|---|---|---|---|"
for op in insert find_hit find_miss erase; do
    row "avl $op vs std::multiset" "avl/$op" "std_multiset/$op" $n $n
done
row "avl mixed vs std::multiset" avl/mixed std_multiset/mixed $n $((3 * n))
for op in insert find_hit find_miss erase; do
    row "korvel $op vs std::unordered_map" "korvel/$op" "std_unordered_map/$op" $n $n
done
row "korvel mixed vs std::unordered_map" korvel/mixed std_unordered_map/mixed $n $((3 * n))
row "number-list loader vs insertion from memory" list_loader list_from_memory $n $n
row "level-order loader vs plain C++ (256 nodes)" levels_loader levels_plain 256 $((256 * 100))
