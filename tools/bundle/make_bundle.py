#!/usr/bin/env python3
"""Builds an asset bundle (a ZIP archive of named entries) from a folder.

Each file under the folder becomes one entry named by its path relative to
the folder, with "/" separators and without its last extension, so
"cells/item_cell.json" is the asset "cells/item_cell" (use --keep-ext to
keep extensions). Entries are written in sorted order with a fixed time
stamp, so the same folder always gives the same bytes.

    make_bundle.py SRC_DIR OUT.bundle [--keep-ext] [--store]
"""

import argparse
import os
import sys
import zipfile

FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def entry_name(rel, keep_ext):
    rel = rel.replace(os.sep, "/")
    if keep_ext:
        return rel
    head, _, tail = rel.rpartition("/")
    stem = tail.rsplit(".", 1)[0] if "." in tail[1:] else tail
    return f"{head}/{stem}" if head else stem


def collect(src, keep_ext):
    entries = {}
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for fn in sorted(filenames):
            full = os.path.join(dirpath, fn)
            if not os.path.isfile(full):
                continue
            rel = os.path.relpath(full, src)
            name = entry_name(rel, keep_ext)
            if name in entries:
                raise SystemExit(f"make_bundle: {rel} and {entries[name]} both give the entry {name}")
            entries[name] = full
    return entries


def build(src, out, keep_ext=False, store=False):
    entries = collect(src, keep_ext)
    method = zipfile.ZIP_STORED if store else zipfile.ZIP_DEFLATED
    tmp = out + ".tmp"
    with zipfile.ZipFile(tmp, "w", compression=method) as zf:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = method
            info.external_attr = 0o644 << 16
            with open(entries[name], "rb") as fh:
                zf.writestr(info, fh.read())
    os.replace(tmp, out)
    return sorted(entries)


def main(argv):
    ap = argparse.ArgumentParser(description="Build a .bundle (ZIP of named entries) from a folder.")
    ap.add_argument("src")
    ap.add_argument("out")
    ap.add_argument("--keep-ext", action="store_true", help="keep file extensions in entry names")
    ap.add_argument("--store", action="store_true", help="store entries uncompressed")
    args = ap.parse_args(argv)
    if not os.path.isdir(args.src):
        print(f"make_bundle: {args.src} is not a folder", file=sys.stderr)
        return 2
    names = build(args.src, args.out, args.keep_ext, args.store)
    print(f"{args.out}: {len(names)} entries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
