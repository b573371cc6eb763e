#!/usr/bin/env bash
# Times tree_demo end to end on number lists whose order makes a plain search
# tree a deep chain, and on a random list for comparison, and prints a
# Markdown table. A timing script, not a test: nothing here asserts a time.
# Usage: bench/tree_demo_times.sh [build folder [n]]   (default: build, 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}")/tree_demo
n=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "[1, 2, 3, null, 4, 5]" >"$work/ulaz2.txt"

list() { # order
    case $1 in
        ascending) seq 1 "$n" ;;
        descending) seq "$n" -1 1 ;;
        all_equal) awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) print 7 }' ;;
        sorted_twice) seq 1 $((n / 2)); seq 1 $((n / 2)) ;;
        one_percent_swapped) # ascending, with 1% of the neighbours swapped
            awk -v n="$n" 'BEGIN { srand(1); for (i = 1; i <= n; i++) {
                if (i < n && rand() < 0.01) { print i + 1; print i; i++ } else print i } }' ;;
        random) awk -v n="$n" 'BEGIN { srand(2); for (i = 0; i < n; i++) print int(rand() * 4294967296) - 2147483648 }' ;;
    esac
}

echo "tree_demo, n = $n, $(date -u +%Y-%m-%d), $(nproc) cores"
echo
echo "| order | seconds | exit |"
echo "|---|---|---|"
for order in ascending descending all_equal sorted_twice one_percent_swapped random; do
    list "$order" >"$work/ulaz.txt"
    start=$EPOCHREALTIME
    status=0
    (cd "$work" && "$program" >/dev/null) || status=$?
    end=$EPOCHREALTIME
    printf '| %s | %s | %d |\n' "$order" "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')" "$status"
done
