"""Reader of the project's data descriptions.

Every regular family of classes (protocol messages and server records, table
rows and tables, Common.xml sections, the screen registry, view classes) is
described in the same small line format, so one reader serves them all and a
family only interprets the kinds, roles and attributes it owns:

    # a comment runs to the end of the line
    <kind> <Name> [: <Base>] [attr=value ...]
        <role> <name> <type> [attr=value ...]

An entry line starts in the first column; its member lines are indented.
A value holding blanks, "#" or "=" is written in double quotes, with \\" and
\\\\ inside; a bare attribute name means "yes".  Attribute names are unique
per line, entry names unique per family (checked by the caller).
"""

from __future__ import annotations

import dataclasses
import re
from typing import Dict, List, Optional


class DescriptionError(Exception):
    """A fault in a description, reported with its file and line."""

    def __init__(self, filename: str, line: int, message: str):
        super().__init__(f"{filename}:{line}: {message}")
        self.filename = filename
        self.line = line
        self.message = message


@dataclasses.dataclass
class Member:
    role: str
    name: str
    type: str
    attrs: Dict[str, str]
    filename: str
    line: int

    def error(self, message: str) -> DescriptionError:
        return DescriptionError(self.filename, self.line, message)


@dataclasses.dataclass
class Entry:
    kind: str
    name: str
    base: Optional[str]
    attrs: Dict[str, str]
    members: List[Member]
    filename: str
    line: int

    def error(self, message: str) -> DescriptionError:
        return DescriptionError(self.filename, self.line, message)


_IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
# A member name may begin with a digit: widget object names do ("2DSprite_Guide").
# A family that makes a C++ name of it alone checks that name itself.
_MEMBER_NAME = re.compile(r"^[A-Za-z0-9_]+$")
_ATTR_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def _tokenize(text: str, filename: str, lineno: int) -> List[str]:
    """Splits a line into words and quoted values; drops a trailing comment."""
    tokens: List[str] = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c in " \t":
            i += 1
            continue
        if c == "#":
            break
        word = []
        while i < n and text[i] not in " \t":
            c = text[i]
            if c == "#":
                break
            if c == '"':
                i += 1
                closed = False
                while i < n:
                    c = text[i]
                    if c == "\\" and i + 1 < n and text[i + 1] in '"\\':
                        word.append(text[i + 1])
                        i += 2
                        continue
                    if c == '"':
                        closed = True
                        i += 1
                        break
                    word.append(c)
                    i += 1
                if not closed:
                    raise DescriptionError(filename, lineno, "unterminated quoted value")
                continue
            word.append(c)
            i += 1
        tokens.append("".join(word))
        if i < n and text[i] == "#":
            break
    return tokens


def _split_attr(token: str, filename: str, lineno: int):
    if "=" not in token:
        if not _ATTR_NAME.match(token):
            raise DescriptionError(filename, lineno, f"bad attribute {token!r}")
        return token, "yes"
    name, value = token.split("=", 1)
    if not _ATTR_NAME.match(name):
        raise DescriptionError(filename, lineno, f"bad attribute name {name!r}")
    return name, value


def _read_attrs(tokens: List[str], filename: str, lineno: int) -> Dict[str, str]:
    attrs: Dict[str, str] = {}
    for token in tokens:
        name, value = _split_attr(token, filename, lineno)
        if name in attrs:
            raise DescriptionError(filename, lineno, f"attribute {name!r} given twice")
        attrs[name] = value
    return attrs


def parse_text(text: str, filename: str = "<text>") -> List[Entry]:
    entries: List[Entry] = []
    current: Optional[Entry] = None
    for lineno, raw in enumerate(text.splitlines(), start=1):
        if raw.strip() == "" or raw.lstrip().startswith("#"):
            continue
        indented = raw[0] in " \t"
        tokens = _tokenize(raw, filename, lineno)
        if not tokens:
            continue
        if not indented:
            if len(tokens) < 2:
                raise DescriptionError(filename, lineno, "an entry needs a kind and a name")
            kind, name = tokens[0], tokens[1]
            if not _IDENT.match(kind) or not _IDENT.match(name):
                raise DescriptionError(filename, lineno, f"bad entry {kind!r} {name!r}")
            rest = tokens[2:]
            base = None
            if rest and rest[0] == ":":
                if len(rest) < 2 or not _IDENT.match(rest[1]):
                    raise DescriptionError(filename, lineno, "':' must be followed by a base name")
                base = rest[1]
                rest = rest[2:]
            current = Entry(kind, name, base, _read_attrs(rest, filename, lineno), [], filename, lineno)
            entries.append(current)
        else:
            if current is None:
                raise DescriptionError(filename, lineno, "a member line before any entry")
            if len(tokens) < 3:
                raise DescriptionError(filename, lineno, "a member needs a role, a name and a type")
            role, name, typ = tokens[0], tokens[1], tokens[2]
            if not _IDENT.match(role) or not _MEMBER_NAME.match(name):
                raise DescriptionError(filename, lineno, f"bad member {role!r} {name!r}")
            for other in current.members:
                if other.name == name and other.role == role:
                    raise DescriptionError(filename, lineno, f"{role} {name!r} given twice in {current.name}")
            current.members.append(
                Member(role, name, typ, _read_attrs(tokens[3:], filename, lineno), filename, lineno))
    return entries


def parse_file(path: str, display_name: Optional[str] = None) -> List[Entry]:
    with open(path, encoding="utf-8") as f:
        return parse_text(f.read(), display_name or path)
