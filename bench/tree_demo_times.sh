#!/usr/bin/env bash
# Times tree_demo end to end beside multiset_demo (the same numbers through a
# std::multiset) on number lists of several sizes and orders, with the peak
# resident memory of each, and tree_demo's number-list part phase by phase
# (tree_demo_phases: reading, linking, breadth-first print, release). Every
# run is pinned to one core; each figure is the median of REPS runs, with the
# smallest and largest beside it. Prints Markdown tables. A timing script,
# not a test: nothing here asserts a time.
#
# Usage: bench/tree_demo_times.sh [build folder]   (default: build)
# Environment:
#   SIZES      list sizes (default "1000000 10000000")
#   ORDERS     list orders (default "random ascending moved_back"; also
#              descending all_equal interleaved sorted_runs)
#   REPS       runs per figure (default 5)
#   CORE       the core to pin the runs to (default the last one)
#   REFERENCE  a tree_demo whose output every list's output must match byte
#              for byte (for example the build before a change)
# Needs GNU time (/usr/bin/time, Debian's package time) and taskset.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")
sizes=${SIZES:-1000000 10000000}
orders=${ORDERS:-random ascending moved_back}
reps=${REPS:-5}
core=${CORE:-$(($(nproc) - 1))}

fail() {
    echo "tree_demo_times.sh: $*" >&2
    exit 1
}

tree_demo=$build/tree_demo
multiset=$build/bench/multiset_demo
phases=$build/bench/tree_demo_phases
missing=()
for program in "$tree_demo" "$multiset" "$phases" ${REFERENCE:+"$REFERENCE"}; do
    [ -x "$program" ] || missing+=("$program")
done
[ ${#missing[@]} -eq 0 ] ||
    fail "missing ${missing[*]}; build them with: cmake --build ${1:-build} --target tree_demo multiset_demo tree_demo_phases"
[ -x /usr/bin/time ] || fail "needs GNU time at /usr/bin/time (Debian: apt-get install time)"
command -v taskset >/dev/null || fail "needs taskset (Debian: util-linux)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "[1, 2, 3, null, 4, 5]" >"$work/ulaz2.txt"

list() { # order n
    local n=$2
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
        *) fail "unknown order $1" ;;
    esac
}

# "median (smallest–largest)" of the numbers on standard input.
spread() {
    sort -g | awk '{ v[NR] = $1 } END { printf "%.3f (%.3f–%.3f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# Runs a program REPS times on the list in $work; prints "median (range)|MiB"
# with the largest peak resident memory of the runs.
measure() { # label program
    local seconds=() kib=0 start status k
    for ((r = 0; r < reps; r++)); do
        start=$EPOCHREALTIME
        status=0
        (cd "$work" && taskset -c "$core" /usr/bin/time -f '%M' -o "$work/time" "$2" >/dev/null) || status=$?
        [ $status -eq 0 ] || fail "$1 exited with status $status"
        seconds+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')")
        k=$(tail -n 1 "$work/time")
        [ "$k" -gt "$kib" ] && kib=$k
    done
    printf '%s|%s' "$(printf '%s\n' "${seconds[@]}" | spread)" "$(awk -v k="$kib" 'BEGIN { printf "%.0f", k / 1024 }')"
}

load() { awk '{ print $1, $2, $3 }' /proc/loadavg; }

echo "tree_demo beside multiset_demo, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores" \
    "($(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)), core $core, $reps runs each"
echo "load average at the start: $(load)"
echo
ends=()
breakdown=()
for n in $sizes; do
    for order in $orders; do
        list "$order" "$n" >"$work/ulaz.txt"
        if [ -n "${REFERENCE:-}" ]; then
            (cd "$work" && "$REFERENCE" >"$work/expected" && "$tree_demo" >"$work/actual") ||
                fail "a run for the output check failed ($order, n = $n)"
            cmp -s "$work/expected" "$work/actual" || fail "output differs from $REFERENCE ($order, n = $n)"
            rm -f "$work/expected" "$work/actual"
        fi
        ours=$(measure "tree_demo ($order, n = $n)" "$tree_demo")
        peer=$(measure "multiset_demo ($order, n = $n)" "$multiset")
        ratio=$(awk -v a="${ours%% *}" -v b="${peer%% *}" 'BEGIN { printf "%.3f", a / b }')
        ends+=("| $n | $order | ${ours%|*} | ${ours#*|} | ${peer%|*} | ${peer#*|} | $ratio |")
        : >"$work/phases"
        for ((r = 0; r < reps; r++)); do
            (cd "$work" && taskset -c "$core" "$phases" 2>>"$work/phases" >/dev/null) ||
                fail "tree_demo_phases failed ($order, n = $n)"
        done
        row="| $n | $order |"
        for column in 1 2 3 4; do
            row+=" $(awk -v c=$column '{ print $c }' "$work/phases" | spread) |"
        done
        row+=" $(awk '{ print $1 + $2 + $3 + $4 }' "$work/phases" | spread) |"
        breakdown+=("$row")
    done
done

echo "End to end, seconds: median (smallest–largest); peak resident MiB, the largest of the runs"
echo
echo "| n | order | tree_demo s | MiB | multiset_demo s | MiB | tree_demo / multiset |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${ends[@]}"
echo
echo "tree_demo's number-list part (tree_demo_phases), seconds: median (smallest–largest)"
echo
echo "| n | order | reading | linking | breadth-first print | release | all four |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${breakdown[@]}"
echo
echo "load average at the end: $(load)"
