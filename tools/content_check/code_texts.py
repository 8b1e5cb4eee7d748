"""The string-table texts the game's code reaches, read from the code itself.

A text is reached by
- a call of a text callee (a function whose argument is a text number:
  the table's own readers, and every wrapper the code defines around one,
  found by reading the wrappers' bodies) with a number the call names: an
  enumeration member, a constant of the code, a literal, or a base plus an
  offset (a family, whose offsets come from TEXT_FAMILIES);
- a reply table: a constant array of rows whose first field is a result
  code and whose other number fields are the texts shown for it.

Each reach is (where, number, how): how is "shown" for a text shown as it
stands, "formatted" for one a formatting call formats (its arguments are
counted by the format check), "family" for one of a family.
"""

import re

# The functions that read a text by its number as their first argument and
# give it back as it stands; wrappers of these (and of the formatting
# callees) are found in the code.
READERS = {"TableString", "TableStringView", "GetString"}

INT_TYPE = r"(?:const\s+)?(?:std::)?(?:u?int(?:8|16|32|64)?_t|int|unsigned|long)"
# A function definition with an integer first parameter: its name, the
# parameter, and where its body opens.
DEFINITION = re.compile(r"(?<![\w:.>])(\w+)\s*\(\s*" + INT_TYPE + r"\s+(\w+)\s*(?:=\s*\w+\s*)?(?:,[^;{})]*)?\)\s*"
                        r"(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?\{")
CALL = re.compile(r"(?<![\w.>])((?:\w+::)*\w+)\s*\(")
CONSTANT = re.compile(r"\b(?:static\s+)?(?:inline\s+)?constexpr\s+(?:std::)?(?:u?int(?:8|16|32|64)?_t|int)\s+"
                      r"(\w+)\s*(?:=\s*|\{\s*)(-?\d+)\s*\}?\s*;")
CONSTANT_LIST = re.compile(r"\bconstexpr\s+(?:std::)?(?:u?int(?:8|16|32|64)?_t|int)\s+"
                           r"((?:\w+\s*=\s*-?\d+\s*,\s*)+\w+\s*=\s*-?\d+)\s*;")
STRUCT = re.compile(r"\bstruct\s+(\w+)\s*\{([^{}]*)\}\s*;")
ARRAY = re.compile(r"\bconstexpr\s+std::array<\s*([\w:]+)\s*,\s*[\w:]+\s*>\s*(\w+)\s*\{")
FIELD = re.compile(r"^\s*([\w:<>, ]+?)\s+(\w+)\s*(?:=[^;]*)?;", re.M)
RESULT_FIELDS = {"nResult", "nRet", "nCode", "result"}


def last(name):
    return name.split("::")[-1]


def body_end(text, start):
    """The index just past the brace block opening at start."""
    depth, i, n = 0, start, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return n


def wrappers(code, callees):
    """The callees and every function the code defines that passes its first
    integer parameter on as the text number of one (to a fixed point)."""
    found = set(callees)
    definitions = []
    for rel, text in code:
        for m in DEFINITION.finditer(text):
            if m.group(1) in ("if", "for", "while", "switch", "return", "catch"):
                continue
            end = body_end(text, m.end() - 1)
            definitions.append((m.group(1), m.group(2), text[m.end():min(end, m.end() + 600)]))
    grew = True
    while grew:
        grew = False
        for name, param, body in definitions:
            if name in found:
                continue
            for c in CALL.finditer(body):
                if last(c.group(1)) in found and re.match(r"\s*(?:static_cast<\w+>\()?\s*" + param + r"\b\s*[,)]",
                                                          body[c.end():]):
                    found.add(name)
                    grew = True
                    break
    return found


_CONSTANTS = {}


def constants(code):
    """Read once for each code list in a process: see read_constants."""
    if id(code) not in _CONSTANTS:
        _CONSTANTS[id(code)] = (code, read_constants(code))
    return _CONSTANTS[id(code)][1]


def read_constants(code):
    """stem -> [(file, {name: value})] of the code's integer constants, and the names
    whose value is the same wherever the code defines them."""
    by_file, seen = {}, {}
    for rel, text in code:
        values = {m.group(1): int(m.group(2)) for m in CONSTANT.finditer(text)}
        for m in CONSTANT_LIST.finditer(text):
            values.update((k, int(v)) for k, v in re.findall(r"(\w+)\s*=\s*(-?\d+)", m.group(1)))
        if values:
            by_file.setdefault(rel.rsplit(".", 1)[0], []).append((rel, values))
        for k, v in values.items():
            seen.setdefault(k, set()).add(v)
    unique = {k: next(iter(v)) for k, v in seen.items() if len(v) == 1}
    return by_file, unique


class Values:
    """What a name means in one file: its own constants, its header's or
    source's, the members, and a constant defined once in the code."""

    def __init__(self, rel, by_file, unique, members):
        # by_file: the constants of each file, by the file's name without
        # its suffix (a source and its header).
        pair = by_file.get(rel.rsplit(".", 1)[0], [])
        self.scopes = [v for r, v in pair if r == rel] + [v for r, v in pair if r != rel]
        self.unique, self.members = unique, members

    def __call__(self, name):
        for scope in self.scopes:
            if name in scope:
                return scope[name]
        if name.startswith("eEnumType_") and name[10:] in self.members:
            return self.members[name[10:]][0]
        return self.unique.get(name)


def strip_casts(expr):
    expr = expr.strip()
    while True:
        m = re.fullmatch(r"static_cast<[\w:]+>\((.*)\)", expr, re.S) or re.fullmatch(r"\((.*)\)", expr, re.S)
        if not m or m.group(1).count("(") != m.group(1).count(")"):
            return expr
        expr = m.group(1).strip()


def number_of(expr, values):
    """A plain number of an expression: a literal or a known name."""
    expr = strip_casts(expr)
    if re.fullmatch(r"-?\d+", expr):
        return int(expr)
    if re.fullmatch(r"[\w:]+", expr):
        return values(last(expr))
    return None


def text_numbers(expr, values):
    """(number, offset expression or None) of each text an argument names;
    None when it names none the check can read."""
    expr = strip_casts(expr)
    top = split_top(expr, "?")
    if top is not None:
        out = []
        for part in split_top(top[1], ":") or []:
            got = text_numbers(part, values)
            if got is None:
                return None
            out += got
        return out
    n = number_of(expr, values)
    if n is not None:
        return [(n, None)]
    m = re.fullmatch(r"([\w:]+)\s*\+\s*(.+)", expr, re.S)
    if m:
        base = number_of(m.group(1), values)
        if base is not None and number_of(m.group(2), values) is None:
            return [(base, re.sub(r"\s+", " ", m.group(2)).strip())]
    return None


def split_top(expr, sep):
    """(before, after) of the first top-level sep, or None."""
    depth = 0
    for i, c in enumerate(expr):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == sep and depth == 0:
            return expr[:i], expr[i + 1:]
    return None


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def reply_rows(code, by_file, unique, members, split_args):
    """(where, number) of each text a reply table names."""
    structs = {}
    for rel, text in code:
        for m in STRUCT.finditer(text):
            fields = [(t.strip(), n) for t, n in FIELD.findall(m.group(2))]
            if fields and fields[0][1] in RESULT_FIELDS:
                structs[m.group(1)] = fields
    out = []
    for rel, text in code:
        values = Values(rel, by_file, unique, members)
        for m in ARRAY.finditer(text):
            fields = structs.get(last(m.group(1)))
            if not fields:
                continue
            outer = split_args(text, m.end() - 1)
            if not outer or len(outer) != 1:
                continue
            inner = outer[0]
            start = text.find(inner, m.end())
            for entry in split_args(inner, 0) or [] if inner.startswith("{") else []:
                where = f"{rel}:{line_of(text, start + max(inner.find(entry), 0))}"
                cells = split_args(entry, 0) if entry.startswith("{") else None
                for cell in (cells or [])[1:]:
                    pieces = split_args(cell, 0) if cell.startswith("{") else [cell]
                    if cell.startswith("{") and len(fields) > 1 and not fields[1][0].startswith("std::array"):
                        pieces = pieces[:1]  # a row type of its own: its text comes first
                    for piece in pieces or []:
                        n = number_of(piece, values)
                        if n is not None and n > 0:
                            out.append((where, n))
    return out


def reached(code, members, split_args, formatting, generic=frozenset()):
    """(where, number, offset or None, how) of each text the code reaches;
    how is "shown", "formatted" or "reply" (a reply table's, which the code
    may format); generic: the formatting callees whose one-argument form
    shows the text as it stands; and the count of calls whose number the
    check cannot read."""
    by_file, unique = constants(code)
    shown = wrappers(code, READERS)
    formats = wrappers(code, formatting)
    out, unread = [], 0
    for rel, text in code:
        values = Values(rel, by_file, unique, members)
        for m in CALL.finditer(text):
            name = last(m.group(1))
            how = "formatted" if name in formats else "shown" if name in shown else None
            if how is None:
                continue
            args = split_args(text, m.end() - 1)
            if how == "formatted" and name in generic and args is not None and len(args) == 1:
                how = "shown"  # the one-argument form gives the text as it stands
            if not args or re.fullmatch(INT_TYPE + r"\s+\w+(?:\s*=.*)?", args[0]):
                continue  # a call without arguments, or the wrapper's own declaration
            got = text_numbers(args[0], values)
            if got is None:
                unread += 1
                continue
            if how == "shown" and (len(args) > 1 or formatted_later(text, m.start())):
                how = "formatted"
            for number, offset in got:
                if number > 0:
                    out.append((f"{rel}:{line_of(text, m.start())}", number, offset, how))
    for where, number in reply_rows(code, by_file, unique, members, split_args):
        out.append((where, number, None, "reply"))
    return out, unread


def formatted_later(text, start):
    """Whether the text read at start is formatted after all: read inside a
    formatting call's arguments, or kept in a name that one is given in the
    lines just after."""
    line_start = text.rfind("\n", 0, start) + 1
    statement = text[max(text.rfind(";", 0, start), text.rfind("{", 0, start), line_start - 200) + 1:start]
    if re.search(r"Format\w*\s*\(", statement):
        return True
    m = re.search(r"(\w+)\s*(?:=|\{)\s*$", statement)
    if m:
        after = text[start:start + 600]
        if re.search(r"Format\w*\s*\((?:[^;]*?[(,]\s*)?" + re.escape(m.group(1)) + r"\b", after):
            return True
    return False
