#!/usr/bin/env python3
"""Turns the benchmark results into summary.md (ratios and bytes per entry)
and one log-log PNG per workload (ns per operation against n)."""
import json
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

out = Path(sys.argv[1])
runs = [run for f in sorted(out.glob("results-*.json")) for run in json.loads(f.read_text())["benchmarks"]]

# times[workload][structure][n] = ns per operation; memory[structure] = bytes per entry at the largest n
times = defaultdict(lambda: defaultdict(dict))
memory = {}
for run in runs:
    if run.get("run_type") == "aggregate":
        continue
    workload, structure, n = run["name"].split("/")[:3]
    times[workload][structure][int(n)] = run["s_per_op"] * 1e9
    if "bytes_per_entry" in run and int(n) == 1000000:
        memory[structure] = run["bytes_per_entry"]

TARGETS = [
    ("avl", "std_multiset", "find_hit", 0.85),
    ("avl", "std_multiset", "find_miss", 0.85),
    ("avl", "std_multiset", "insert", 1.5),
    ("avl", "std_multiset", "erase", 1.5),
    ("korvel", "std_unordered_map", "find_hit", 1.0),
    ("korvel", "std_unordered_map", "find_miss", 1.0),
    ("korvel", "std_unordered_map", "erase", 0.8),
    ("korvel", "std_unordered_map", "mixed", 0.8),
    ("korvel", "std_unordered_map", "insert", None),
    ("velmor_loader", "velmor_from_memory", "load_list", 1.15),
    ("velmor_loader", "plain_cpp", "load_levels", 1.3),
] + [
    ("velmor_loader", "std_multiset", f"load_{order}", 0.5 if order == "random" else None)
    for order in ("random", "ascending", "descending", "all_equal", "moved_back", "interleaved", "sorted_runs")
]

def ratio_cell(workload, ours, peer, n):
    a = times.get(workload, {}).get(ours, {}).get(n)
    b = times.get(workload, {}).get(peer, {}).get(n)
    return (a / b, f"{a / b:.2f} ({a:.0f} / {b:.0f} ns)") if a and b else (None, "-")


machine = out / "machine.txt"
lines = ["How this was made:", ""]
lines += [f"- {line}" for line in machine.read_text().splitlines()] if machine.exists() else []
lines += [
    "",
    "Time per operation, project / peer. A target holds at every n shown;",
    "\"met\" says whether this run's ratios are all within it.",
    "",
    "| workload | project / peer | n = 10^5 | n = 10^6 | n = 10^7 | target | met |",
    "|---|---|---|---|---|---|---|",
]
rows_before = len(lines)
misses = []
for ours, peer, workload, target in TARGETS:
    cells = [ratio_cell(workload, ours, peer, n) for n in (100000, 1000000, 10000000)]
    if all(ratio is None for ratio, _ in cells):
        continue
    measured = [ratio for ratio, _ in cells if ratio is not None]
    if target is None:
        met = "-"
    elif all(ratio <= target for ratio in measured):
        met = "yes"
    else:
        met = "no"
        misses.append(f"{workload} {ours} / {peer}")
    text = " | ".join(cell for _, cell in cells)
    lines.append(f"| {workload} | {ours} / {peer} | {text} | {'≤ %.2f' % target if target else 'none'} | {met} |")
if len(lines) == rows_before:
    lines += ["| no project and peer both ran at n ≥ 10^5 in this run | | | | | | |"]
if misses:
    lines += ["", "Targets missed in this run: " + "; ".join(misses) + "."]
if memory:
    lines += ["", "| structure | bytes per entry at n = 10^6 |", "|---|---|"]
    for structure, value in sorted(memory.items(), key=lambda kv: (round(kv[1], 1), kv[0])):
        lines.append(f"| {structure} | {value:.1f} |")
(out / "summary.md").write_text("\n".join(lines) + "\n")

for workload, structures in times.items():
    data = out / f"{workload}.dat"
    names = sorted(structures)
    sizes = sorted({n for s in structures.values() for n in s})
    with data.open("w") as f:
        f.write("n " + " ".join(names) + "\n")
        for n in sizes:
            f.write(f"{n} " + " ".join(f"{structures[s].get(n, float('nan')):.3f}" for s in names) + "\n")
    # A workload of one size gets a range around it: gnuplot cannot scale an empty one.
    xrange = f"set xrange [{sizes[0] / 2}:{sizes[0] * 2}]; " if len(sizes) == 1 else ""
    plot = "; ".join(
        f"'{data}' using 1:{i + 2} with linespoints title '{name}'" for i, name in enumerate(names)
    )
    script = (
        "set terminal pngcairo noenhanced size 900,600; "
        f"set output '{out / (workload + '.png')}'; "
        f"set title '{workload}: ns per operation'; set logscale xy; set key left top; "
        f"set xlabel 'n'; set ylabel 'ns per operation'; set grid; {xrange}"
        f"plot {plot.replace('; ', ', ')}"
    )
    subprocess.run(["gnuplot", "-e", script], check=True)
print((out / "summary.md").read_text())
