#!/usr/bin/env python3
"""Where the build's time goes.

    tools/build_profile.py [--top N] [--traces DIR] [--ninja-log DIR]...

--traces DIR reads the clang time traces (-ftime-trace, one <object>.json
beside each object) of a build folder and lists the headers that cost the
most across all units: a header's cost is the time the compiler spent in it
and what it includes, summed over every unit that reads it, so a header of
40 ms read by 900 units comes before one of 2 s read by one.

--ninja-log DIR reads the .ninja_log of a build folder (of any compiler) and
lists the slowest units and links, and the compile and link time of each
top-level folder. The figures of a build that took results from ccache are
those of the cache, not of the compiler: profile a cold build.

tools/build-profile.sh builds such a traced folder and prints both lists.
"""
import argparse
import collections
import json
import os
import sys


PHASES = ("Frontend", "Backend", "PerformPendingInstantiations", "CodeGen Function", "OptModule")


def read_traces(folder):
    """Per header: [inclusive µs summed over units, units]; per unit: µs;
    per phase: µs; per template (name without arguments): [µs, times]."""
    headers = collections.defaultdict(lambda: [0, 0])
    units = {}
    phases = collections.Counter()
    templates = collections.defaultdict(lambda: [0, 0])
    for root, _dirs, files in os.walk(folder):
        for name in files:
            if not name.endswith(".o.json") and not name.endswith(".cpp.json"):
                continue
            path = os.path.join(root, name)
            try:
                with open(path, encoding="utf-8") as f:
                    events = json.load(f).get("traceEvents", [])
            except (OSError, ValueError) as e:
                print(f"build_profile: skipping {path}: {e}", file=sys.stderr)
                continue
            seen = set()
            for ev in events:
                name_ = ev.get("name")
                if name_ in PHASES:
                    phases[name_] += ev.get("dur", 0)
                elif name_ in ("InstantiateClass", "InstantiateFunction"):
                    # Templates by their name without arguments.
                    detail = ev.get("args", {}).get("detail", "")
                    t = templates[detail.split("<", 1)[0]]
                    t[0] += ev.get("dur", 0)
                    t[1] += 1
                if name_ == "Source":
                    header = os.path.normpath(ev.get("args", {}).get("detail", ""))
                    # A header read twice in one unit (a second include is cut
                    # short by its guard) counts once, with both times.
                    h = headers[header]
                    h[0] += ev.get("dur", 0)
                    if header not in seen:
                        seen.add(header)
                        h[1] += 1
                elif name_ == "ExecuteCompiler":
                    units[path[: -len(".json")]] = ev.get("dur", 0)
    return headers, units, phases, templates


def short(path, roots):
    for r in roots:
        if r and path.startswith(r):
            return path[len(r):].lstrip("/")
    return path


def print_headers(headers, units, top, roots):
    total = sum(units.values())
    print(f"{len(units)} units, {total / 1e6:.0f} s of compiler time in all")
    print(f"\nheaders by cost over all units (top {top}):")
    print(f"  {'cost s':>8} {'share':>6} {'units':>6} {'ms/unit':>8}  header")
    ranked = sorted(headers.items(), key=lambda kv: -kv[1][0])
    for header, (us, n) in ranked[:top]:
        share = 100.0 * us / total if total else 0.0
        print(f"  {us / 1e6:8.1f} {share:5.1f}% {n:6d} {us / 1e3 / max(n, 1):8.1f}  {short(header, roots)}")


def read_ninja_log(folder):
    """The last run of each output: (output, seconds)."""
    entries = {}
    path = os.path.join(folder, ".ninja_log")
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            start, end, output = int(parts[0]), int(parts[1]), parts[3]
            entries[output] = ((end - start) / 1000.0, (start, end, parts[4] if len(parts) > 4 else output))
    # A step with several outputs (a code generator's) is logged once per
    # output: keep one.
    steps, seen = {}, set()
    for output, (secs, key) in entries.items():
        if key not in seen:
            seen.add(key)
            steps[output] = secs
    return steps


def kind(output):
    if output.endswith(".o"):
        return "compile"
    if output.endswith(".a"):
        return "archive"
    if output.endswith(".gch") or output.endswith(".pch"):
        return "pch"
    base = os.path.basename(output)
    if output.startswith("gen/") or "." in base:
        return "other"
    return "link"


def folder_of(output):
    # CMakeFiles/<target>.dir/... sits under the target's folder.
    parts = output.split("/")
    return parts[0] if parts[0] != "CMakeFiles" else "(top)"


def print_ninja(folder, top):
    entries = read_ninja_log(folder)
    by_kind = collections.Counter()
    by_folder = collections.defaultdict(collections.Counter)
    for output, secs in entries.items():
        k = kind(output)
        by_kind[k] += secs
        by_folder[folder_of(output)][k] += secs
    print(f"\n{folder}: " + ", ".join(f"{k} {s:.0f} s" for k, s in by_kind.most_common())
          + f" (summed over jobs, {len(entries)} steps)")
    print("  by top-level folder:")
    for f, c in sorted(by_folder.items(), key=lambda kv: -sum(kv[1].values())):
        print(f"    {f:<16} " + ", ".join(f"{k} {s:.0f} s" for k, s in c.most_common()))
    for k in ("compile", "link"):
        ranked = sorted(((s, o) for o, s in entries.items() if kind(o) == k), reverse=True)
        print(f"  slowest {k} steps (top {top}):")
        for secs, output in ranked[:top]:
            print(f"    {secs:7.1f} s  {output}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--traces", help="a build folder compiled by clang with -ftime-trace")
    ap.add_argument("--ninja-log", action="append", default=[], help="a build folder whose .ninja_log to read")
    ap.add_argument("--top", type=int, default=20)
    ap.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = ap.parse_args()
    if not args.traces and not args.ninja_log:
        ap.error("give --traces DIR or --ninja-log DIR")
    if args.traces:
        headers, units, phases, templates = read_traces(args.traces)
        if not units:
            print(f"build_profile: no time traces under {args.traces}", file=sys.stderr)
            return 1
        roots = [os.path.abspath(args.source) + "/", os.path.abspath(args.traces) + "/"]
        print_headers(headers, units, args.top, roots)
        print("\nphases: " + ", ".join(f"{k} {v / 1e6:.0f} s" for k, v in phases.most_common()))
        print(f"\ntemplates by instantiation time (nested times count in each, top {args.top}):")
        for name, (us, n) in sorted(templates.items(), key=lambda kv: -kv[1][0])[: args.top]:
            print(f"  {us / 1e6:8.1f} s {n:7d}x  {name[:110]}")
        print(f"\nslowest units (top {args.top}):")
        for us, unit in sorted(((v, k) for k, v in units.items()), reverse=True)[: args.top]:
            print(f"  {us / 1e6:7.1f} s  {short(unit, roots)}")
    for folder in args.ninja_log:
        print_ninja(folder, args.top)
    return 0


if __name__ == "__main__":
    sys.exit(main())
