"""Packs the screen documents into their bundles, one bundle per screen.

    python3 tools/codegen/screen_bundles.py DOCUMENTS OVERRIDES OUT

DOCUMENTS holds the generated default documents ("ui_<Screen>.json"),
OVERRIDES the hand-written ones (content/ui/screens), one of which takes the
default's place. Each bundle "ui_<screen lower-cased>.bundle" holds the one
entry "ui_<Screen>", written by the bundle tool uncompressed and with fixed
stamps, so the same documents give the same bytes. Bundles of screens that
no longer exist are removed from OUT.

The files of OVERRIDES/carried/ui_<Screen>/ (atlases and the like) go into
that screen's bundle beside its document, each as an entry named after its
file without the extension; the screen's resource reads them as it loads.

A hand-written document must keep its screen's root (name and tag) and keep
every password input of the default masked; otherwise nothing is written and
the fault is reported as "file: message".
"""

from __future__ import annotations

import json
import os
import shutil
import sys
import tempfile
from typing import Dict, Iterator, List, Tuple

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bundle"))
import make_bundle  # noqa: E402

PREFIX = "ui_"
SUFFIX = ".json"
CARRIED = "carried"


class PackError(Exception):
    pass


def documents(folder: str) -> Dict[str, str]:
    """Entry name ("ui_Login") -> path, for the documents of a folder."""
    out = {}
    if os.path.isdir(folder):
        for fn in sorted(os.listdir(folder)):
            if fn.startswith(PREFIX) and fn.endswith(SUFFIX):
                out[fn[:-len(SUFFIX)]] = os.path.join(folder, fn)
    return out


def bundle_name(entry: str) -> str:
    return entry.lower() + ".bundle"


def load(path: str) -> dict:
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        raise PackError(f"{path}: not a readable JSON document ({e})")
    if not isinstance(doc, dict) or doc.get("format") != "stage.nodes/1" or not isinstance(doc.get("root"), dict):
        raise PackError(f"{path}: not a stage.nodes/1 document")
    return doc


def nodes(node: dict) -> Iterator[dict]:
    yield node
    for child in node.get("children", []) or []:
        if isinstance(child, dict):
            yield from nodes(child)


def password_inputs(doc: dict) -> List[Tuple[str, str]]:
    """(name, tag) of every node that carries a password input."""
    out = []
    for n in nodes(doc["root"]):
        for c in n.get("components", []) or []:
            if isinstance(c, dict) and c.get("type") == "ui.input" and \
                    (c.get("settings") or {}).get("inputType") == "password":
                out.append((n.get("name"), n.get("tag")))
    return out


def check_override(default_path: str, override_path: str) -> None:
    default, override = load(default_path), load(override_path)
    for key in ("name", "tag"):
        if override["root"].get(key) != default["root"].get(key):
            raise PackError(f"{override_path}: the root's {key} must be {default['root'].get(key)!r}")
    masked = set(password_inputs(override))
    for name, tag in password_inputs(default):
        if (name, tag) not in masked:
            raise PackError(f"{override_path}: the input {name} (tag {tag}) must start masked "
                            "(ui.input with \"inputType\": \"password\")")


def pack(documents_dir: str, overrides_dir: str, out_dir: str) -> List[str]:
    """Writes one bundle per default document; returns the bundle names."""
    defaults = documents(documents_dir)
    if not defaults:
        raise PackError(f"{documents_dir}: no screen documents")
    overrides = documents(overrides_dir)
    for entry, path in overrides.items():
        if entry not in defaults:
            raise PackError(f"{path}: no screen has the document {entry}")
        check_override(defaults[entry], path)
    carried_dir = os.path.join(overrides_dir, CARRIED)
    carried = sorted(os.listdir(carried_dir)) if os.path.isdir(carried_dir) else []
    for entry in carried:
        if entry not in defaults:
            raise PackError(f"{os.path.join(carried_dir, entry)}: no screen has the document {entry}")
    os.makedirs(out_dir, exist_ok=True)
    written = []
    with tempfile.TemporaryDirectory() as tmp:
        for entry in sorted(defaults):
            folder = os.path.join(tmp, entry)
            os.mkdir(folder)
            shutil.copyfile(overrides.get(entry, defaults[entry]), os.path.join(folder, entry + SUFFIX))
            extra = os.path.join(carried_dir, entry)
            if os.path.isdir(extra):
                for fn in sorted(os.listdir(extra)):
                    if fn.startswith(PREFIX) or not os.path.isfile(os.path.join(extra, fn)):
                        raise PackError(f"{os.path.join(extra, fn)}: not a file the screen may carry")
                    shutil.copyfile(os.path.join(extra, fn), os.path.join(folder, fn))
            name = bundle_name(entry)
            make_bundle.build(folder, os.path.join(out_dir, name), keep_ext=False, store=True)
            written.append(name)
    keep = set(written)
    for fn in os.listdir(out_dir):
        if fn.startswith(PREFIX) and fn.endswith(".bundle") and fn not in keep:
            os.remove(os.path.join(out_dir, fn))
    return written


def main(argv: List[str]) -> int:
    if len(argv) != 3:
        print("usage: screen_bundles.py DOCUMENTS OVERRIDES OUT", file=sys.stderr)
        return 2
    try:
        names = pack(*argv)
    except PackError as e:
        print(f"screen_bundles: {e}", file=sys.stderr)
        return 1
    print(f"{argv[2]}: {len(names)} screen bundles")
    return 0
