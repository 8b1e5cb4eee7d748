#!/usr/bin/env python3
"""Refuses an #include that reaches a layer the including code does not link.

The layers and what each links are read from the tervalo_add_layer and
tervalo_add_group declarations of the CMakeLists.txt files (see
cmake/TervaloLayer.cmake), so the build and this check hold one order. A file
belongs to the deepest layer folder that holds it. Then:

  - a layer's file includes its own layer or one it links, directly or not;
  - tests/<Layer>/ is the test program of that layer: it includes that layer,
    what the layer links, their test folders and test kits (TESTS_ONLY
    layers) built on no more than that;
  - app/ is the client on top: any layer but a test kit;
  - bench/ and tests/fuzz/ are programs on top that measure and try the
    layers: any layer, the test kits and the test folders' helpers.

Inside a library, its folders keep tiers (tools/layers/tiers.txt): a base
folder includes no feature folder and not the top; a feature folder includes
base and feature folders; the top (the hub) is included by no folder of the
library. Folders the tiers file does not name are features. Every include
against the tiers is refused, as one against the layer order is.

A member's body follows the same tiers: a source file of a tiered library's
folder F defines members (functions, constructors, destructors, static data)
only of classes whose declaring header's folder may include F (its own
folder; a base folder's class in base folders; a feature's in base and
feature folders; the top's anywhere). Every body elsewhere is refused. A
class that no header read declares (a generated one, without --gen) is left
unjudged.

The check also counts each tiered library's mutual folder pairs (folder A
includes B and B includes A); --pairs lists them. And it runs the row check
of function_slots.py: a process-wide std::function of the game that is no
row is refused.

    python3 tools/layers/check_layers.py [--root DIR] [--gen DIR] [--pairs]

--gen names the folder of the generated sources (build/gen), checked as if
they stood in the source tree. Exits 1 with one line per refused include or
body.
"""

import argparse
import os
import re
import sys

import definitions
import function_slots

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
# Program folders, and whether they may use the test kits and test folders.
PROGRAM_FOLDERS = {"app": False, "bench": True, "tests/fuzz": True}
NOT_TESTS = ("fixtures", "fuzz")
# A quoted include, or one in angle brackets (which names a path from an
# include root, so a project header written that way is checked too).
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
DECLARATION = re.compile(r"\btervalo_add_(layer|group)\s*\(([^)]*)\)")
TIERS_FILE = "tools/layers/tiers.txt"
TIER_NAMES = ("base", "top")
HEADER_SUFFIXES = (".h", ".hpp")


class Layer:
    def __init__(self, name, folder, deps, tests_only, declared_in):
        self.name = name
        self.folder = folder  # None for a group
        self.deps = deps
        self.tests_only = tests_only
        self.declared_in = declared_in


def skipped_folder(name):
    return name.startswith(".") or name.startswith("build") or name == "content"


def walk(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not skipped_folder(d))
        for f in sorted(files):
            yield os.path.join(folder, f)


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def read_layers(root):
    layers = {}
    for path in walk(root):
        if os.path.basename(path) != "CMakeLists.txt":
            continue
        with open(path, encoding="utf-8") as f:
            text = "\n".join(line.split("#", 1)[0] for line in f)
        base = rel(root, os.path.dirname(path))
        for kind, body in DECLARATION.findall(text):
            words = [w for w in body.split() if "${" not in w]
            if not words:
                continue
            name, folder, deps, tests_only, key = words[0], base, [], False, None
            for w in words[1:]:
                if w in ("DIR", "DEPS"):
                    key = w
                elif w == "TESTS_ONLY":
                    tests_only = True
                elif key == "DIR":
                    folder = base + "/" + w if base != "." else w
                elif key == "DEPS" and "::" not in w:
                    deps.append(w)
            layers[name] = Layer(name, folder if kind == "layer" else None, deps, tests_only,
                                 rel(root, path))
    return layers


# The (line number, words) of a list file's lines, comments dropped; none
# when the file is absent.
def list_lines(path):
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if words:
                yield number, words


# {library folder: {folder: "base" | "top"}} from lines "<library> <tier> <folder>...".
def read_tiers(path):
    tiers = {}
    for number, words in list_lines(path):
        if len(words) < 3 or words[1] not in TIER_NAMES:
            raise ValueError(f"{path}:{number}: expected '<library> base|top <folder>...'")
        for folder in words[2:]:
            tiers.setdefault(words[0], {})[folder] = words[1]
    return tiers


class KnownClasses:
    """The classes a definition's qualifier may name: the library's headers'
    and the file's own."""

    def __init__(self, library, own):
        self.library = library
        self.own = own

    def __contains__(self, name):
        return name in self.own or name in self.library


class Checker:
    def __init__(self, root, gen=None):
        self.root = os.path.abspath(root)
        self.gen = os.path.abspath(gen) if gen else None
        self.layers = read_layers(self.root)
        self.by_folder = sorted(((l.folder, l) for l in self.layers.values() if l.folder not in (None, ".")),
                                key=lambda p: -len(p[0]))
        self.errors = []
        self.closures = {}
        self.tiers = read_tiers(os.path.join(self.root, TIERS_FILE))
        self.edges = {}     # {library: {(folder, included folder)}}
        self.readings = []  # (tree path, (library, folder, tier), definitions.Reading)

    # Every layer that `name` links, directly or through others.
    def closure(self, name):
        if name not in self.closures:
            seen = set()
            stack = list(self.layers[name].deps) if name in self.layers else []
            while stack:
                d = stack.pop()
                if d in seen or d not in self.layers:
                    continue
                seen.add(d)
                stack.extend(self.layers[d].deps)
            self.closures[name] = seen
        return self.closures[name]

    # What a path of the tree (relative to the root) belongs to:
    # ("layer", Layer), ("tests", Layer), ("program", folder) or None.
    def owner(self, path):
        for folder in PROGRAM_FOLDERS:
            if path.startswith(folder + "/"):
                return ("program", folder)
        parts = path.split("/")
        if parts[0] == "tests" and len(parts) > 2 and parts[1] not in NOT_TESTS:
            layer = self.layers.get(parts[1])
            return ("tests", layer) if layer else None
        for folder, layer in self.by_folder:
            if path.startswith(folder + "/"):
                return ("layer", layer)
        return None

    def reach(self, layer):
        return {layer.name} | self.closure(layer.name)

    # Why `who` may not include `target` (both owners), or None.
    def refusal(self, who, target):
        kind, what = who
        if kind == "program":
            return self.program_refusal(what, target)
        if target[0] == "program":
            return f"{what.name} includes the program folder {target[1]}"
        if kind == "layer":
            return self.layer_refusal(what, target)
        return self.tests_refusal(what, target)

    def program_refusal(self, folder, target):
        tkind, twhat = target
        if PROGRAM_FOLDERS[folder] and tkind in ("layer", "tests"):
            return None
        if tkind == "layer" and twhat.tests_only:
            return f"the program folder {folder} includes the test kit {twhat.name}; only tests do"
        if tkind == "tests":
            return f"the program folder {folder} includes a test folder"
        if tkind == "program" and twhat != folder:
            return f"the program folder {folder} includes the program folder {twhat}"
        return None

    def layer_refusal(self, layer, target):
        tkind, twhat = target
        if tkind == "tests":
            return f"layer {layer.name} includes a test folder"
        if twhat.name in self.reach(layer):
            return None
        return self.not_linked(layer, twhat)

    def tests_refusal(self, layer, target):
        tkind, twhat = target
        reach = self.reach(layer)
        if twhat.name in reach:
            return None
        if tkind == "tests":
            return f"the tests of {layer.name} include the tests of {twhat.name}, which {layer.name} does not link"
        if twhat.tests_only and self.closure(twhat.name) <= reach:
            return None
        above = " (it sits above it)" if layer.name in self.closure(twhat.name) else ""
        return f"the tests of {layer.name} include {twhat.name}, which {layer.name} does not link{above}"

    # The library folder, folder and tier of a tree path inside a tiered
    # library, or None.
    def tier_of(self, path):
        parts = path.split("/")
        if len(parts) < 3 or parts[0] not in self.tiers:
            return None
        return parts[0], parts[1], self.tiers[parts[0]].get(parts[1], "feature")

    # Why the file at `path` may not include `target_path` by the tiers, or None.
    def tier_refusal(self, path, target_path):
        who, target = self.tier_of(path), self.tier_of(target_path)
        if who is None or target is None or who[0] != target[0] or who[1] == target[1]:
            return None
        library, folder, tier = who
        _, tfolder, ttier = target
        if ttier == "top" and tier != "top":
            return f"{library}/{folder} includes {library}/{tfolder}, the top that no folder includes"
        if tier == "base" and ttier == "feature":
            return f"the base folder {library}/{folder} includes the feature folder {library}/{tfolder}"
        return None

    # Whether a file of `folder` may include one of `target` by the tiers.
    def tier_allows(self, library, folder, target):
        if folder == target:
            return True
        tier = self.tiers[library].get(folder, "feature")
        ttier = self.tiers[library].get(target, "feature")
        if ttier == "top":
            return tier == "top"
        return tier != "base" or ttier == "base"

    def note_edge(self, tree_path, target_path):
        who, target = self.tier_of(tree_path), self.tier_of(target_path)
        if who and target and who[0] == target[0] and who[1] != target[1]:
            self.edges.setdefault(who[0], set()).add((who[1], target[1]))

    # {library: [(folder, folder)]}: the folder pairs that include each other.
    def mutual_pairs(self):
        return {library: sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
                for library, edges in sorted(self.edges.items())}

    def not_linked(self, what, target):
        if what.name in self.closure(target.name):
            return f"layer {what.name} includes {target.name}, which sits above it"
        if target.tests_only:
            return f"layer {what.name} includes the test kit {target.name}; only tests do"
        return (f"layer {what.name} includes {target.name}, which it does not link "
                f"(add it to the DEPS in {what.declared_in} when it sits below)")

    # The tree path of an include: beside the including file when such a
    # file exists, else from an include root (the tree or the generated one).
    def resolve(self, source_dir, included, quoted):
        candidate = os.path.normpath(os.path.join(source_dir, included))
        if quoted and os.path.exists(candidate):
            inside_gen = self.gen and candidate.startswith(self.gen + os.sep)
            return rel(self.gen if inside_gen else self.root, candidate)
        return os.path.normpath(included).replace(os.sep, "/")

    def check_file(self, path, tree_path):
        who = self.owner(tree_path)
        if who is None:
            return
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for number, line in enumerate(text.split("\n"), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted = m.group(1) is not None
            included = m.group(1) if quoted else m.group(2)
            target_path = self.resolve(os.path.dirname(path), included, quoted)
            target = self.owner(target_path)
            if target is None:
                continue
            why = self.refusal(who, target)
            if not why:
                why = self.tier_refusal(tree_path, target_path)
            if why:
                written = f'"{included}"' if quoted else f"<{included}>"
                self.errors.append(f"{tree_path}:{number}: #include {written}: {why}")
            self.note_edge(tree_path, target_path)
        place = self.tier_of(tree_path)
        if place:
            self.readings.append((tree_path, place, definitions.read(text)))

    # {(file, class): [(definition, {folder: header})]}: the bodies defined
    # in a folder that their class's header may not include.
    def misplaced_bodies(self):
        homes = {}  # {library: {class: {folder: header}}}
        for path, (library, folder, _), reading in self.readings:
            if path.endswith(HEADER_SUFFIXES):
                for name, _ in reading.classes:
                    homes.setdefault(library, {}).setdefault(name, {}).setdefault(folder, path)
        found = {}
        for path, (library, folder, _), reading in self.readings:
            own = {name for name, _ in reading.classes}
            library_classes = homes.get(library, {})
            known = KnownClasses(library_classes, own)
            for d in reading.definitions:
                name = definitions.resolve(d, known, reading.usings)
                if name is None or name in own:
                    continue
                where = library_classes[name]
                if not any(self.tier_allows(library, h, folder) for h in where):
                    found.setdefault((path, name), []).append((d, where))
        return found

    def check_definitions(self):
        for (path, name), bodies in sorted(self.misplaced_bodies().items()):
            library, folder, tier = self.tier_of(path)
            for d, where in bodies:
                header_folder, header = sorted(where.items())[0]
                htier = self.tiers[library].get(header_folder, "feature")
                self.errors.append(
                    f"{path}:{d.line}: {d.written()}: a member of the {htier} class {name} ({header}) "
                    f"defined in the {tier} folder {library}/{folder}, which {library}/{header_folder} "
                    f"may not include: define it where its header's tier may include, or move the member "
                    f"to the class that owns its concept")

    def run(self):
        for path in walk(self.root):
            if path.endswith(SOURCE_SUFFIXES):
                self.check_file(path, rel(self.root, path))
        if self.gen and os.path.isdir(self.gen):
            for path in walk(self.gen):
                if path.endswith(SOURCE_SUFFIXES):
                    self.check_file(path, rel(self.gen, path))
        self.check_definitions()
        return self.errors


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--gen", help="the generated sources (build/gen)")
    parser.add_argument("--pairs", action="store_true", help="list the mutual folder pairs")
    args = parser.parse_args(argv)
    try:
        checker = Checker(args.root, args.gen)
    except ValueError as e:
        print(f"check_layers: {e}", file=sys.stderr)
        return 2
    if not checker.layers:
        print(f"check_layers: no layer declarations under {args.root}", file=sys.stderr)
        return 2
    errors = checker.run()
    errors += function_slots.check(args.root)
    for library, pairs in checker.mutual_pairs().items():
        print(f"check_layers: {library}: {len(pairs)} mutual folder pairs")
        if args.pairs:
            for a, b in pairs:
                print(f"  {library}/{a} <-> {library}/{b}")
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"check_layers: {len(errors)} include(s) or body(ies) against the layer order or the tiers",
              file=sys.stderr)
        return 1
    print(f"check_layers: {len(checker.layers)} layers, every include points down and keeps the tiers, "
          f"and so does every member body; every process-wide std::function is a row")
    return 0


if __name__ == "__main__":
    sys.exit(main())
