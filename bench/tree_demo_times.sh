#!/usr/bin/env bash
# Times tree_demo end to end on number lists of every order that the loader
# benchmarks, with the peak resident memory of each run, and prints a Markdown
# table. A timing script, not a test: nothing here asserts a time.
# Usage: bench/tree_demo_times.sh [build folder [n]]   (default: build, 1000000)
# Needs GNU time (/usr/bin/time, Debian's package time) for the memory column.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}")/tree_demo
n=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "[1, 2, 3, null, 4, 5]" >"$work/ulaz2.txt"

list() { # order
    case $1 in
        random) awk -v n="$n" 'BEGIN { srand(2); for (i = 0; i < n; i++) print int(rand() * 4294967296) - 2147483648 }' ;;
        ascending) seq 1 "$n" ;;
        descending) seq "$n" -1 1 ;;
        all_equal) awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) print 7 }' ;;
        moved_back) # ascending, with 1% of the values moved 50 places back
            awk -v n="$n" 'BEGIN { srand(1); for (i = 1; i <= n; i++) {
                v[i] = i; if (i > 50 && rand() < 0.01) { for (j = i; j > i - 50; j--) v[j] = v[j - 1]; v[i - 50] = i } }
                for (i = 1; i <= n; i++) print v[i] }' ;;
        interleaved) # 1..m, then m+1, 0, m+2, 0, ...
            awk -v n="$n" 'BEGIN { m = int(n / 2); for (i = 1; i <= m; i++) print i
                for (i = 1; i <= n - m; i++) print (i % 2 ? m + (i + 1) / 2 : 0) }' ;;
        sorted_runs) # ten ascending runs
            awk -v n="$n" 'BEGIN { r = int(n / 10); for (i = 0; i < n; i++) print i % r }' ;;
    esac
}

echo "tree_demo, n = $n, $(date -u +%Y-%m-%d), $(nproc) cores"
echo
echo "| order | seconds | peak MiB | exit |"
echo "|---|---|---|---|"
for order in random ascending descending all_equal moved_back interleaved sorted_runs; do
    list "$order" >"$work/ulaz.txt"
    status=0
    if [ -x /usr/bin/time ]; then
        (cd "$work" && /usr/bin/time -f '%e %M' -o "$work/time" "$program" >/dev/null) || status=$?
        read -r seconds kib <"$work/time"
        mib=$(awk -v k="$kib" 'BEGIN { printf "%.0f", k / 1024 }')
    else
        start=$EPOCHREALTIME
        (cd "$work" && "$program" >/dev/null) || status=$?
        seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
        mib=-
    fi
    printf '| %s | %s | %s | %d |\n' "$order" "$seconds" "$mib" "$status"
done
