#!/usr/bin/env python3
"""Refuses a process-wide std::function in the game that is not a row.

A question one part of the game asks another is a member of a row
(`HubRow<Sig>`, Utilites/Core/HubRow.h), which `tervalo --seams` lists with
the file that filled it. A bare std::function that lives as long as the
process is a slot no list shows: a reader cannot follow it to its filler,
and the composed-game test cannot see it empty. This check finds every such
slot in the game's folders:

  - a static data member, a namespace-scope variable or a function-local
    static whose type is std::function or a name declared as one
    (`using X = std::function<...>`, `typedef std::function<...> X`);
  - a data member of that type in a class that lives once per process (one
    based on `InstanceHolder<...>` or `Singleton`).

The check refuses every one: there is no list of slots let through.

    python3 tools/layers/function_slots.py [--root DIR]
"""

import argparse
import os
import sys

import definitions

FOLDERS = ("Tervalo", "SceneScripts")
SUFFIXES = (".h", ".hpp", ".cpp")
# Bases that make a class live once per process.
ONCE_BASES = ("InstanceHolder", "Singleton")
SPECIFIERS = {"static", "inline", "thread_local", "constinit", "mutable", "const", "extern", "constexpr"}


class Slot:
    __slots__ = ("path", "name", "line")

    def __init__(self, path, name, line):
        self.path = path
        self.name = name
        self.line = line

    def key(self):
        return f"{self.path}: {self.name}"


def function_aliases(token_lists):
    """The names declared as a std::function type, to a fixed point (an alias
    of an alias counts)."""
    names = set()
    changed = True
    while changed:
        changed = False
        for toks in token_lists:
            texts = [t.text for t in toks]
            for i, t in enumerate(texts):
                if t == "using" and i + 3 < len(texts) and definitions.is_ident(texts[i + 1]) \
                        and texts[i + 2] == "=" and is_function_type(texts, i + 3, names):
                    if texts[i + 1] not in names:
                        names.add(texts[i + 1])
                        changed = True
                elif t == "typedef" and is_function_type(texts, i + 1, names):
                    end = type_end(texts, i + 1, names)
                    if end is not None and end < len(texts) and definitions.is_ident(texts[end]) \
                            and texts[end] not in names:
                        names.add(texts[end])
                        changed = True
    return names


def is_function_type(texts, i, aliases):
    return type_end(texts, i, aliases) is not None


def type_end(texts, i, aliases):
    """The index after a std::function type (or an alias of one, qualified or
    not) starting at i, else None."""
    n = len(texts)
    if i < n and texts[i] == "::":
        i += 1
    if i + 3 < n and texts[i] == "std" and texts[i + 1] == "::" and texts[i + 2] == "function" \
            and texts[i + 3] == "<":
        depth = 0
        j = i + 3
        while j < n:
            if texts[j] == "<":
                depth += 1
            elif texts[j] == ">":
                depth -= 1
                if depth == 0:
                    return j + 1
            elif texts[j] in (";", "{", "}"):
                return None
            j += 1
        return None
    # An alias, possibly qualified by its class (`Holder::Callback`).
    j = i
    last = None
    while j < n and definitions.is_ident(texts[j]):
        last = texts[j]
        if j + 1 < n and texts[j + 1] == "::":
            j += 2
            continue
        j += 1
        break
    if last is not None and last in aliases:
        return j
    return None


def statement_slot(stmt, aliases):
    """(name, static) when the statement declares a variable of a function
    type, else None. A function returning one is no slot."""
    texts = [t.text for t in stmt]
    i = 0
    static = False
    while i < len(texts) and texts[i] in SPECIFIERS:
        if texts[i] in ("const", "constexpr"):
            return None  # a table, never filled
        static = static or texts[i] in ("static", "thread_local", "extern")
        i += 1
    end = type_end(texts, i, aliases)
    if end is None:
        return None
    # The declarator: a qualified name, then `;`, `=` or `{`.
    j = end
    parts = []
    while j < len(texts) and definitions.is_ident(texts[j]):
        parts.append(texts[j])
        if j + 1 < len(texts) and texts[j + 1] == "::":
            j += 2
            continue
        j += 1
        break
    if not parts or j < len(texts) and texts[j] not in ("=", "{", ";", "[", ","):
        return None
    return parts, static


class Scope:
    __slots__ = ("kind", "name", "once")

    def __init__(self, kind, name="", once=False):
        self.kind = kind  # "namespace", "class" or "block"
        self.name = name
        self.once = once


def opened_scope(stmt):
    texts = [t.text for t in stmt]
    if "namespace" in texts and "(" not in texts:
        return Scope("namespace")
    if "extern" in texts and '""' in texts and len(texts) <= 2:
        return Scope("namespace")
    i = 0
    if texts[:1] == ["template"]:
        depth = 0
        for i, t in enumerate(texts):
            if t == "<":
                depth += 1
            elif t == ">":
                depth -= 1
                if depth == 0:
                    i += 1
                    break
    if i < len(texts) and texts[i] in definitions.CLASS_KEYS and "(" not in texts[i:] and "=" not in texts[i:]:
        name = texts[i + 1] if i + 1 < len(texts) and definitions.is_ident(texts[i + 1]) else ""
        bases = texts[texts.index(":", i) + 1:] if ":" in texts[i:] else []
        return Scope("class", name, any(b in ONCE_BASES for b in bases))
    return Scope("block", function_name(texts))


def function_name(texts):
    """The qualified name before the first parenthesis (a function's), or ""."""
    depth = 0
    end = None
    for k, t in enumerate(texts):
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == "(" and depth == 0:
            end = k
            break
    if not end:
        return ""
    start = end - 1
    while start > 1 and texts[start - 1] == "::" and definitions.is_ident(texts[start - 2]):
        start -= 2
    return "".join(texts[start:end]) if start >= 0 and definitions.is_ident(texts[end - 1]) else ""


def slots_of(path, toks, aliases, holders=None, members=None):
    """The process-wide function slots one file declares. `members` gathers
    each class's plain function members; a process-wide variable of a class
    in `holders` declares a slot for each of them."""
    holders = holders or {}
    members = {} if members is None else members
    found = []
    stack = []
    stmt = []
    for tok in toks:
        t = tok.text
        if t == "{":
            top = stack[-1] if stack else Scope("namespace")
            # The initializer of a declaration (a brace list or a lambda).
            if stmt and (statement_slot(stmt, aliases)
                         or top.kind != "block" and any(s.text == "=" for s in stmt)):
                stack.append(Scope("block"))
                note(path, stmt, stack[:-1], aliases, found, holders, members)
                stmt = []
                continue
            stack.append(opened_scope(stmt) if stmt else Scope("block"))
            stmt = []
        elif t == "}":
            if stack:
                stack.pop()
            stmt = []
        elif t == ";":
            note(path, stmt, stack, aliases, found, holders, members)
            stmt = []
        elif t in ("public", "private", "protected") and not stmt:
            stmt.append(tok)
        elif t == ":" and len(stmt) == 1 and stmt[0].text in ("public", "private", "protected"):
            # An access specifier ends no declaration: the next one starts here.
            stmt = []
        else:
            stmt.append(tok)
    return found


def held_slot(stmt, holders):
    """(name, static, members) when the statement declares a variable of a
    class that holds function members, else None."""
    texts = [t.text for t in stmt]
    i = 0
    static = False
    while i < len(texts) and texts[i] in SPECIFIERS:
        static = static or texts[i] in ("static", "thread_local", "extern")
        i += 1
    if i + 1 < len(texts) and texts[i] in holders and definitions.is_ident(texts[i + 1]) \
            and (i + 2 == len(texts) or texts[i + 2] in ("=", "{")):
        return [texts[i + 1]], static, holders[texts[i]]
    return None


def note(path, stmt, stack, aliases, found, holders, members):
    if not stmt:
        return
    if stmt[0].text in ("public", "private", "protected") and len(stmt) > 1 and stmt[1].text == ":":
        stmt = stmt[2:]
    slot = statement_slot(stmt, aliases)
    held = None
    if slot is None:
        held = held_slot(stmt, holders)
        if held is None:
            return
        slot = held[:2]
    parts, static = slot
    top = stack[-1] if stack else Scope("namespace")
    if top.kind == "class" and not static and not top.once and held is None:
        members.setdefault(top.name, []).append(parts[-1])
    if top.kind == "namespace":
        if len(parts) > 1:
            return  # the definition of a static member counted where its class declares it
        process_wide = True
    elif top.kind == "class":
        process_wide = static or top.once
    else:
        process_wide = static
    if not process_wide:
        return
    classes = [s.name for s in stack if s.kind == "class"]
    if top.kind == "block":
        functions = [s.name for s in stack if s.kind == "block" and s.name]
        classes = classes + [(functions[-1] if functions else "") + "()"]
    if held is not None:
        for member in held[2]:
            found.append(Slot(path, "::".join(classes + parts + [member]), stmt[0].line))
        return
    found.append(Slot(path, "::".join(classes + parts), stmt[0].line))


def scan(root):
    files = []
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SUFFIXES):
                    full = os.path.join(dirpath, name)
                    with open(full, encoding="utf-8", errors="replace") as f:
                        files.append((os.path.relpath(full, root).replace(os.sep, "/"),
                                      definitions.tokens(f.read())))
    aliases = function_aliases([toks for _, toks in files])
    members = {}
    for path, toks in files:
        slots_of(path, toks, aliases, members=members)
    slots = []
    for path, toks in files:
        slots.extend(slots_of(path, toks, aliases, holders=members))
    return slots


def check(root):
    """The refusals, one line each."""
    return [f"{slot.path}:{slot.line}: {slot.name}: a process-wide std::function that is no row: "
            f"make it a member of a row (Utilites/Core/HubRow.h) filled by its owner, a direct "
            f"call where no tier is crossed, or remove it" for slot in scan(root)]


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--list", action="store_true", help="print every slot found")
    args = parser.parse_args(argv)
    if args.list:
        for slot in scan(args.root):
            print(slot.key())
        return 0
    errors = check(args.root)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"function_slots: {len(errors)} process-wide std::function(s) against the row rule", file=sys.stderr)
        return 1
    print("function_slots: every process-wide std::function is a row")
    return 0


if __name__ == "__main__":
    sys.exit(main())
