#!/usr/bin/env python3
"""One table of every benchmark figure that has a target, from Google Benchmark's JSON files.

A benchmark states a target as a counter named target_<figure>; the figure is the counter
<figure>, or for target_us and target_ms the run's own time. Frames a second and times real
time are better higher; everything else lower. Exits 1 when a figure misses its target."""
import json
import sys
from pathlib import Path

HIGHER_IS_BETTER = {"fps", "times_real_time"}
TIME_SCALE = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}  # to microseconds


def figure(entry, name):
    if name in entry:
        return entry[name]
    if name in ("us", "ms"):
        us = entry["real_time"] * TIME_SCALE[entry.get("time_unit", "ns")]
        return us if name == "us" else us / 1e3
    return None


def rows(path):
    data = json.loads(path.read_text())
    for entry in data.get("benchmarks", []):
        if entry.get("run_type") == "aggregate" or entry.get("error_occurred"):
            continue
        for key, target in entry.items():
            if not key.startswith("target_"):
                continue
            name = key[len("target_"):]
            value = figure(entry, name)
            if value is None:
                yield path.stem, entry["name"], name, None, target, False
                continue
            ok = value >= target if name in HIGHER_IS_BETTER else value <= target
            yield path.stem, entry["name"], name, value, target, ok


def main(folder):
    table = [r for p in sorted(Path(folder).glob("*.json")) for r in rows(p)]
    if not table:
        print("no benchmark results in", folder)
        return 1
    width = max(len(f"{r[0]} {r[1]}") for r in table)
    print(f"\n{'benchmark'.ljust(width)}  {'figure':>18}  {'target':>12}  result")
    for program, bench, name, value, target, ok in table:
        shown = "missing" if value is None else f"{value:.4g} {name}"
        sign = ">=" if name in HIGHER_IS_BETTER else "<="
        print(f"{(program + ' ' + bench).ljust(width)}  {shown:>18}  {sign + ' ' + format(target, '.4g'):>12}  "
              f"{'pass' if ok else 'MISS'}")
    misses = sum(1 for r in table if not r[5])
    print(f"\n{len(table) - misses} of {len(table)} figures meet their targets")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "build/release/bench-results"))
