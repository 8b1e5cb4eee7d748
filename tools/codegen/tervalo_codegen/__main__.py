"""Command line: generate one family's C++ from its descriptions.

    python3 tools/codegen/codegen.py --family protocol --root SRC --out GEN a.desc b.desc
    python3 tools/codegen/codegen.py --family protocol --root SRC --list a.desc b.desc
    python3 tools/codegen/codegen.py --family table --set testtables --root SRC --out GEN t.desc

Description paths are relative to --root (the source tree) and are quoted in
the output with that relative path, so the output does not depend on where
the tree is checked out. --set names the output set (default: the family),
so that one family can run on several description sets into the same output
folder, each with its own record of the files it wrote. --list prints the output files, one a line, without
writing anything (the build reads it at configure time).
"""

from __future__ import annotations

import argparse
import os
import sys

from .description import DescriptionError, parse_file
from .families import FAMILIES
from .output import OutputSet


def run(argv=None) -> int:
    ap = argparse.ArgumentParser(prog="codegen")
    ap.add_argument("--family", required=True, choices=sorted(FAMILIES))
    ap.add_argument("--root", required=True)
    ap.add_argument("--out")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--set", help="the output set's name; default: the family")
    ap.add_argument("descriptions", nargs="+")
    args = ap.parse_args(argv)
    if not args.list and not args.out:
        ap.error("--out is needed unless --list is given")
    entries = []
    try:
        for d in args.descriptions:
            rel = os.path.relpath(os.path.join(args.root, d), args.root).replace(os.sep, "/")
            entries += parse_file(os.path.join(args.root, d), rel)
        out = OutputSet()
        FAMILIES[args.family].generate(entries, out)
    except DescriptionError as e:
        print(f"codegen: {e}", file=sys.stderr)
        return 1
    if args.list:
        for p in out.paths():
            print(p)
        return 0
    out.write(args.out, args.set or args.family)
    return 0


if __name__ == "__main__":
    sys.exit(run())
