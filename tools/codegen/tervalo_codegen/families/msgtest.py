"""The message harness family: the builders of CMsgTest, one per request of
the run, from the message catalogue and the harness description.

Kinds it reads: `builder` (the harness description) and `message`/`record`
(the catalogue, read for the requests' classes and fields; records are
skipped).

    builder TM_Login number=2 only
        fill n64AccountID filler
        set szPassword Qw3rTy7uIo9pA
        set nComCore 2
        set m_vBaseAttr 785 at=2

- `number=N`: the catalogue number of the request made; it must be a
  request of the catalogue. `place=P`: where the run calls it (default N).
- `channel=C`: the queue's channel (default 0).
- `fill=none`: the builder writes nothing even when asked to fill.
  `run=plain`: the run calls it with false whatever it is given.
  `run=no`: the builder exists and the run skips it.
- without `only`, every field of the request (its own and its bases') gets
  the filler of its kind, then the `set` lines; with `only`, the `fill`
  members get the filler and the `set` members their value, and the other
  fields keep their defaults.
- `set F V`: a number, true/false, a text, or a list "a,b" for a list
  field; `at=I` writes one element of a fixed array.

The filler of each kind is fixed: 11 for 8-, 16- and 32-bit numbers, 100001
for 64-bit ones, true for flags, 1000.0 for floats, "Filler7" for texts,
[1, 2] for lists, the first two elements 1 and 2 of a fixed array, one entry
{100001: 11} for a map; record lists stay empty.

It emits Tervalo/Settings/CMsgTestBuilders.h/.cpp: the builders in the
order of their place, with their number, place, channel and marks.
"""

from __future__ import annotations

import re
from typing import Dict, List, Tuple

from ..description import DescriptionError, Entry, Member
from ..output import BANNER, cpp_string

KINDS = ("builder", "message", "record")

FOLDER = "Tervalo/Settings"
INTS = {"uint8", "int16", "uint16", "int32", "uint32"}
LONGS = {"int64", "uint64"}
TEXT = re.compile(r"^(text|text\(\d+\)|tailtext)$")
FIXED = re.compile(r"^(int16|int32|int64|uint8|uint16|uint32|uint64|float|bool)\[(\d+)\]$")
LIST = re.compile(r"^(int16|int32|int64|uint8|uint16|uint32|uint64|float|bool)\[\]$")
MAP = re.compile(r"^map<(int32|int64),(int32|int64|float)>$")
RECORDS = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*\[\d*\]$")
SCALAR_FILLER = {"bool": "true", "float": "1000.0f"}


def scalar_filler(kind: str) -> str:
    if kind in INTS:
        return "11"
    if kind in LONGS:
        return "100001"
    return SCALAR_FILLER[kind]


def filler_lines(name: str, kind: str) -> List[str]:
    """The statements that give field `name` of `kind` its filler; none for
    a kind that has no filler (record lists)."""
    if kind in INTS or kind in LONGS or kind in SCALAR_FILLER:
        return [f"msg->{name} = {scalar_filler(kind)};"]
    if TEXT.match(kind):
        return [f'msg->{name} = "Filler7";']
    m = FIXED.match(kind)
    if m:
        n = int(m.group(2))
        lines = []
        for i, v in enumerate(("1", "2")[:n]):
            lines.append(f"msg->{name}[{i}] = {v if m.group(1) != 'bool' else 'true'};")
        return lines
    m = LIST.match(kind)
    if m:
        return [f"msg->{name} = {{1, 2}};"]
    m = MAP.match(kind)
    if m:
        key = "100001" if m.group(1) == "int64" else "11"
        value = scalar_filler(m.group(2))
        return [f"msg->{name}.Set({key}, {value});"]
    if RECORDS.match(kind):
        return []
    raise DescriptionError("<catalogue>", 0, f"field {name} has a kind {kind!r} the harness cannot fill")


def value_lines(member: Member, kind: str) -> List[str]:
    name, value = member.name, member.type
    at = member.attrs.get("at")
    if at is not None:
        m = FIXED.match(kind)
        if not m or not at.isdigit() or int(at) >= int(m.group(2)):
            raise member.error(f"at={at} needs a fixed array field with that element ({name} is {kind})")
        return [f"msg->{name}[{at}] = {literal(member, m.group(1), value)};"]
    if LIST.match(kind):
        element = LIST.match(kind).group(1)
        items = [literal(member, element, v) for v in value.split(",")]
        return [f"msg->{name} = {{{', '.join(items)}}};"]
    if TEXT.match(kind):
        return [f"msg->{name} = {cpp_string(value)};"]
    if kind in INTS or kind in LONGS or kind in SCALAR_FILLER:
        return [f"msg->{name} = {literal(member, kind, value)};"]
    raise member.error(f"set cannot write {name} of kind {kind}")


def literal(member: Member, kind: str, value: str) -> str:
    if kind == "bool":
        if value not in ("true", "false"):
            raise member.error(f"{member.name} takes true or false, not {value!r}")
        return value
    if kind == "float":
        try:
            float(value)
        except ValueError:
            raise member.error(f"{member.name} takes a number, not {value!r}") from None
        return value + ("f" if "." in value else ".0f")
    if not re.match(r"^-?\d+$", value):
        raise member.error(f"{member.name} takes a whole number, not {value!r}")
    return value


class Builder:
    def __init__(self, e: Entry):
        self.entry = e
        self.name = e.name
        for a in e.attrs:
            if a not in ("number", "place", "channel", "fill", "run", "only"):
                raise e.error(f"builder {e.name} has no attribute {a!r}")
        try:
            self.number = int(e.attrs["number"])
            self.place = int(e.attrs.get("place", self.number))
            self.channel = int(e.attrs.get("channel", "0"))
        except (KeyError, ValueError):
            raise e.error(f"builder {e.name} needs a whole number=, and place=/channel= when given") from None
        self.fills = e.attrs.get("fill", "filler") != "none"
        if e.attrs.get("fill", "filler") not in ("filler", "none"):
            raise e.error("fill= takes none")
        self.run = e.attrs.get("run", "yes")
        if self.run not in ("yes", "plain", "no"):
            raise e.error("run= takes plain or no")
        self.only = "only" in e.attrs
        for m in e.members:
            if m.role not in ("fill", "set"):
                raise m.error(f"a builder member is fill or set, not {m.role!r}")


def catalogue(entries: List[Entry]) -> Dict[int, Entry]:
    requests = {}
    for e in entries:
        if e.kind == "message" and e.attrs.get("dir") == "request" and "number" in e.attrs:
            requests[int(e.attrs["number"])] = e
    return requests


def fields_of(e: Entry, by_name: Dict[str, Entry]) -> List[Tuple[str, str]]:
    """The typed fields of a message (JSON fields or binary body fields),
    its bases' first."""
    out: List[Tuple[str, str]] = []
    if e.base in by_name:
        out += fields_of(by_name[e.base], by_name)
    names = {n for n, _ in out}
    out += [(m.name, m.type) for m in e.members if m.role in ("field", "bin") and m.name not in names]
    return out


def body(b: Builder, message: Entry, fields: List[Tuple[str, str]]) -> List[str]:
    kinds = dict(fields)
    named = set()
    for m in b.entry.members:
        if m.name not in kinds:
            raise m.error(f"{message.name} has no field {m.name}")
        named.add(m.name)
    lines: List[str] = []
    if not b.fills:
        return lines
    for name, kind in fields:
        if b.only and name not in {m.name for m in b.entry.members if m.role == "fill"}:
            continue
        if not b.only and name in {m.name for m in b.entry.members if m.role == "set" and "at" not in m.attrs}:
            continue
        try:
            lines += filler_lines(name, kind)
        except DescriptionError as err:
            raise b.entry.error(err.message) from None
    for m in b.entry.members:
        if m.role == "set":
            lines += value_lines(m, kinds[m.name])
    return lines


def generate(entries: List[Entry], out) -> None:
    for e in entries:
        if e.kind not in KINDS:
            raise e.error(f"kind {e.kind!r} belongs to no harness entry (builder)")
    requests = catalogue(entries)
    by_name = {e.name: e for e in entries if e.kind == "message"}
    builders = [Builder(e) for e in entries if e.kind == "builder"]
    if not builders:
        raise DescriptionError("<none>", 0, "the harness needs its builder entries")
    seen: Dict[int, Builder] = {}
    for b in builders:
        if b.number not in requests:
            raise b.entry.error(f"request {b.number} of {b.name} is not in the message catalogue")
        if b.run != "no" and b.place in seen:
            raise b.entry.error(f"place {b.place} is already {seen[b.place].name}'s")
        if b.run != "no":
            seen[b.place] = b
    builders.sort(key=lambda b: (b.place, b.name))
    sources = ", ".join(sorted({b.entry.filename for b in builders} |
                               {requests[b.number].filename for b in builders}))
    banner = BANNER.format(source=sources)
    out.add(f"{FOLDER}/CMsgTestBuilders.h", "".join([
        banner, "#pragma once\n",
        "// The harness's builders in the order of their place in the run: each makes\n"
        "// its request, writes the fillers when asked (and when it fills at all),\n"
        "// and queues it.\n\n",
        "#include <cstdint>\n#include <span>\n\n",
        "struct MsgTestBuilder {\n    const char* name;\n    std::int32_t number;\n    std::int32_t place;\n",
        "    std::int32_t channel;\n    bool fills;       // writes something when asked to fill\n",
        "    bool runPlain;    // the run calls it with false\n    bool inRun;       // the run calls it at all\n",
        "    void (*build)(bool bRand);\n};\n\n",
        "std::span<const MsgTestBuilder> MsgTestBuilders();\n"]))
    c = [banner, f'#include "{FOLDER}/CMsgTestBuilders.h"\n\n', "#include <array>\n#include <memory>\n\n"]
    c += [f'#include "Tervalo/Messages/{n}.h"\n' for n in sorted({requests[b.number].name for b in builders})]
    c.append('#include "Utilites/Net/MsgMgr.h"\n#include "Utilites/Net/NetworkUtility.h"\n\n')
    c.append("namespace msgtestbuilders {\nnamespace {\n\n")
    for b in builders:
        message = requests[b.number]
        lines = body(b, message, fields_of(message, by_name))
        c.append(f"void {b.name}(bool bRand) {{\n")
        c.append(f"    auto msg = NetworkUtility::CreateMsg<{message.name}>({b.number});\n")
        c.append("    if (!msg) return;\n")
        if lines:
            c.append("    if (bRand) {\n")
            c += [f"        {line}\n" for line in lines]
            c.append("    }\n")
        else:
            c.append("    (void)bRand;\n")
        c.append(f"    MsgMgr::GetInstance().InsertMsg(std::move(msg), {b.channel}, true);\n}}\n\n")
    c.append(f"constexpr std::array<MsgTestBuilder, {len(builders)}> kBuilders{{{{\n")
    for b in builders:
        fills = "true" if b.fills and body(b, requests[b.number], fields_of(requests[b.number], by_name)) else "false"
        c.append(f"    {{{cpp_string(b.name)}, {b.number}, {b.place}, {b.channel}, {fills}, "
                 f"{'true' if b.run == 'plain' else 'false'}, {'false' if b.run == 'no' else 'true'}, &{b.name}}},\n")
    c.append("}};\n\n}  // namespace\n}  // namespace msgtestbuilders\n\n"
             "std::span<const MsgTestBuilder> MsgTestBuilders() { return msgtestbuilders::kBuilders; }\n")
    out.add(f"{FOLDER}/CMsgTestBuilders.cpp", "".join(c))
