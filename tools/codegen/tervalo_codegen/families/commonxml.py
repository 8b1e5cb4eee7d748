"""The commonxml family: the plain sections of the game-rules file Common.xml.

Kinds and roles it reads (see tools/codegen/README.md for the whole format):

    section <Name> [element=<tag>] [into=<record>]
    child   <Name> : <Parent> element=<tag> [into=<record>] [read=<Hook>]

    attr  <field> <kind> xml=<attribute> [default=V] [into=<record>] [note="..."]
          [set=nonzero|positive] [keep=all|positive] [absent=skip] [call=<Hook>]
    check <name> int xml=<attribute>
    value <name> <int|float|text> xml=<attribute>
    call  <Hook> hook [args=a,b] [at=<attribute>]

A `section` is a child element of the root, found by its exact tag (the entry
name unless element= says otherwise); a `child` is an element inside its
parent entry's element. An entry reads its members in description order:
attributes into fields, checked attributes, values into locals handed to a
hook of CommonXML, and hook calls; then the element's children in document
order, each by the child entry of its tag (other tags are skipped). The first
failure stops the whole reading with the reader's one message.

It emits `CommonXMLFields` (the scalar fields with their defaults, the base of
the hand-written `CommonXML`) and `CommonXMLSections` (the readers, the tag
dispatch and the list of every configured attribute).
"""

from __future__ import annotations

import re
from typing import Dict, List, Optional

from ..description import DescriptionError, Entry, Member
from ..output import BANNER, OutputSet, cpp_string

KINDS = ("section", "child")

FOLDER = "HaldenEngine/CommonXML"

# Scalar kinds: (C++ type of a declared field, reader call, how the field list writes it).
SCALAR_KINDS = {
    "int": ("int32_t", "Int", "stage::IntegerToString({v})"),
    "float": ("float", "Float", "stage::FloatToString({v})"),
    "text": ("std::string", "Text", "std::string({v})"),
    "flag": ("bool", "Flag", "std::string(({v}) ? \"true\" : \"false\")"),
    "percent": ("float", "Percent", "stage::FloatToString({v})"),
    "round2": ("float", "Round2", "stage::FloatToString({v})"),
    "vector": ("stage::Vector3", "Vector", "CommonXMLSections::VectorText({v})"),
}
# Kinds that fill a hand-written container (or hand each entry to a hook).
LIST_KINDS = {
    "pairs": "PairsLenient",
    "pairs_positive": "PairsPositive",
    "ids": "Ids",
    "vectors": "Vectors",
}
VALUE_TYPES = {
    "int": ("int32_t", " = 0", "Int"),
    "float": ("float", " = 0.0f", "Float"),
    "text": ("stage::NullableString", "", "NullableText"),
}

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
TAG = re.compile(r"^[A-Za-z_][A-Za-z0-9_.-]*$")


def check_attrs(m, allowed) -> None:
    for k in m.attrs:
        if k not in allowed:
            raise m.error(f"unknown attribute {k!r} of a {getattr(m, 'role', None) or m.kind} line")


class Attr:
    """An attribute read into a field (declared here, in a record, or a hand-written container)."""

    ALLOWED = ("xml", "default", "into", "note", "set", "keep", "absent", "call")

    def __init__(self, member: Member, entry: "Node"):
        check_attrs(member, self.ALLOWED)
        self.member = member
        self.entry = entry
        self.name = member.name
        self.kind = member.type
        a = member.attrs
        self.xml = a.get("xml")
        if not self.xml:
            raise member.error(f"attr {self.name} has no xml= attribute name")
        if self.kind not in SCALAR_KINDS and self.kind not in LIST_KINDS:
            raise member.error(f"unknown kind {self.kind!r} ({', '.join(list(SCALAR_KINDS) + list(LIST_KINDS))})")
        self.into = a.get("into", entry.into)
        if self.into is not None and not IDENT.match(self.into):
            raise member.error(f"into={self.into!r} is not a field name")
        self.note = a.get("note", "")
        self.call = a.get("call")
        self.default = a.get("default")
        self.set = a.get("set")
        self.keep = a.get("keep")
        self.absent = a.get("absent")
        if self.kind == "flag":
            if self.set not in ("nonzero", "positive"):
                raise member.error("a flag says set=nonzero or set=positive")
        elif self.set is not None:
            raise member.error("set= belongs to a flag")
        if self.kind == "ids":
            if self.keep not in ("all", "positive"):
                raise member.error("an id list says keep=all or keep=positive")
        elif self.keep is not None:
            raise member.error("keep= belongs to an id list")
        if self.absent is not None and (self.kind != "ids" or self.absent != "skip"):
            raise member.error("absent=skip belongs to an id list read only when present and not empty")
        if self.call is not None:
            if self.kind != "pairs":
                raise member.error("call= hands the pairs of a lenient pair list to a hook")
            if not IDENT.match(self.call):
                raise member.error(f"call={self.call!r} is not a hook name")
            if self.into is not None:
                raise member.error("a pair list goes into a field or to a hook, not both")
        if self.kind in LIST_KINDS:
            if self.default is not None:
                raise member.error("a list starts empty; it takes no default")
        elif self.into is None:
            if self.default is None and self.kind not in ("text", "vector"):
                raise member.error(f"attr {self.name} needs a default")
        if self.default is not None:
            self.default_cpp()  # checks the form

    @property
    def declared(self) -> bool:
        """A scalar field that CommonXMLFields declares."""
        return self.kind in SCALAR_KINDS and self.into is None

    @property
    def target(self) -> str:
        return f"x.{self.into}.{self.name}" if self.into else f"x.{self.name}"

    @property
    def field_name(self) -> str:
        return f"{self.into}.{self.name}" if self.into else self.name

    def default_text(self) -> str:
        if self.kind in LIST_KINDS:
            return ""
        if self.default is not None:
            return self.default
        return {"text": "", "vector": "0*0*0"}.get(self.kind, "")

    def default_cpp(self) -> str:
        v = self.default
        k = self.kind
        if k == "text":
            return cpp_string(v or "")
        if k == "flag":
            if v not in ("true", "false"):
                raise self.member.error(f"default {v!r} of a flag is true or false")
            return v
        if k == "vector":
            parts = (v or "0*0*0").split("*")
            if len(parts) != 3 or not all(re.match(r"^-?\d+$", p) for p in parts):
                raise self.member.error(f"default {v!r} of a vector is three integers joined by '*'")
            return "{" + ", ".join(p + ".0f" for p in parts) + "}"
        if k in ("float", "percent", "round2"):
            if not re.match(r"^-?\d+(\.\d+)?$", v):
                raise self.member.error(f"default {v!r} is not a decimal number")
            return v + ("f" if "." in v else ".0f")
        if not re.match(r"^-?\d+$", v) or not (-2**31 <= int(v) < 2**31):
            raise self.member.error(f"default {v!r} is not a 32-bit integer")
        return v if int(v) != -2**31 else "INT32_MIN"

    def read_code(self) -> str:
        x = cpp_string(self.xml)
        if self.kind in SCALAR_KINDS:
            fn = SCALAR_KINDS[self.kind][1]
            if self.kind == "flag":
                rule = "CommonXMLReader::FlagRule::NonZero" if self.set == "nonzero" else "CommonXMLReader::FlagRule::Positive"
                return f"    if (!r.Flag(e, {x}, {rule}, {self.target})) return false;\n"
            if self.kind == "text":
                return f"    r.Text(e, {x}, {self.target});\n"
            return f"    if (!r.{fn}(e, {x}, {self.target})) return false;\n"
        fn = LIST_KINDS[self.kind]
        if self.kind == "pairs" and self.call:
            return (f"    if (!r.{fn}(e, {x}, [&](int32_t a, int32_t b) {{ return x.{self.call}(r, a, b); }})) "
                    "return false;\n")
        if self.kind == "ids":
            keep = "CommonXMLReader::IdKeep::All" if self.keep == "all" else "CommonXMLReader::IdKeep::Positive"
            absent = "CommonXMLReader::IdAbsent::Skip" if self.absent == "skip" else "CommonXMLReader::IdAbsent::Fail"
            return f"    if (!r.{fn}(e, {x}, {keep}, {absent}, {self.target})) return false;\n"
        return f"    if (!r.{fn}(e, {x}, {self.target})) return false;\n"


class Check:
    def __init__(self, member: Member, entry: "Node"):
        check_attrs(member, ("xml",))
        self.member = member
        self.name = member.name
        if member.type != "int":
            raise member.error("a checked attribute is an int")
        self.xml = member.attrs.get("xml")
        if not self.xml:
            raise member.error(f"check {self.name} has no xml= attribute name")

    def read_code(self) -> str:
        return f"    if (!r.Check(e, {cpp_string(self.xml)})) return false;\n"


class Value:
    def __init__(self, member: Member, entry: "Node"):
        check_attrs(member, ("xml",))
        self.member = member
        self.name = member.name
        self.type = member.type
        if self.type not in VALUE_TYPES:
            raise member.error(f"a value is {', '.join(VALUE_TYPES)}, not {self.type!r}")
        self.xml = member.attrs.get("xml")
        if not self.xml:
            raise member.error(f"value {self.name} has no xml= attribute name")
        self.used = False

    def read_code(self) -> str:
        t, init, fn = VALUE_TYPES[self.type]
        x = cpp_string(self.xml)
        if self.type == "text":
            return f"    {t} {self.name};\n    r.{fn}(e, {x}, {self.name});\n"
        return f"    {t} {self.name}{init};\n    if (!r.{fn}(e, {x}, {self.name})) return false;\n"


class Call:
    def __init__(self, member: Member, entry: "Node", values: List[Value]):
        check_attrs(member, ("args", "at"))
        self.member = member
        self.name = member.name
        if member.type != "hook":
            raise member.error("a call line reads 'call <Hook> hook'")
        self.at = member.attrs.get("at")
        by_name = {v.name: v for v in values}
        if "args" in member.attrs:
            names = [a for a in member.attrs["args"].split(",") if a]
            for n in names:
                if n not in by_name:
                    raise member.error(f"argument {n!r} is no value read before this call")
            self.args = [by_name[n] for n in names]
        else:
            self.args = [v for v in values if not v.used]
        for v in self.args:
            v.used = True

    def read_code(self) -> str:
        out = ""
        if self.at:
            out += f"    r.At({cpp_string(self.at)});\n"
        args = "".join(", " + v.name for v in self.args)
        return out + f"    if (!x.{self.name}(r{args})) return false;\n"


class Node:
    def __init__(self, entry: Entry):
        self.entry = entry
        self.name = entry.name
        self.kind = entry.kind
        check_attrs(entry, ("element", "into", "read") if entry.kind == "child" else ("element", "into"))
        self.tag = entry.attrs.get("element", entry.name if entry.kind == "section" else None)
        if self.tag is None:
            raise entry.error("a child names its element with element=")
        if not TAG.match(self.tag):
            raise entry.error(f"element {self.tag!r} is not an XML name")
        if entry.kind == "section" and entry.base is not None:
            raise entry.error("a section is a child of the root; a nested element is a 'child' entry")
        if entry.kind == "child" and entry.base is None:
            raise entry.error("a child names its parent entry: 'child <Name> : <Parent>'")
        self.into = entry.attrs.get("into")
        self.read = entry.attrs.get("read")
        if self.read is not None and (not IDENT.match(self.read) or entry.members):
            raise entry.error("read=<Hook> hands the whole element to a hook and has no member lines")
        self.parent: Optional[Node] = None
        self.children: List[Node] = []
        self.steps: List[object] = []
        values: List[Value] = []
        for m in entry.members:
            if m.role == "attr":
                self.steps.append(Attr(m, self))
            elif m.role == "check":
                self.steps.append(Check(m, self))
            elif m.role == "value":
                if any(v.name == m.name for v in values):
                    raise m.error(f"value {m.name!r} given twice")
                v = Value(m, self)
                values.append(v)
                self.steps.append(v)
            elif m.role == "call":
                self.steps.append(Call(m, self, values))
            else:
                raise m.error(f"unknown member role {m.role!r} (attr, check, value, call)")
        for v in values:
            if not v.used:
                raise v.member.error(f"value {v.name!r} is read but handed to no call")

    @property
    def path(self) -> str:
        return self.tag if self.parent is None else f"{self.parent.path}/{self.tag}"

    @property
    def function(self) -> str:
        return f"Read_{self.name}"

    def attrs(self) -> List[Attr]:
        return [s for s in self.steps if isinstance(s, Attr)]


class Model:
    def __init__(self, entries: List[Entry]):
        self.nodes: Dict[str, Node] = {}
        self.order: List[Node] = []
        for e in entries:
            if e.kind not in KINDS:
                raise e.error(f"unknown kind {e.kind!r} for the commonxml family ({', '.join(KINDS)})")
            if e.name in self.nodes:
                raise e.error(f"entry {e.name} given twice")
            n = Node(e)
            self.nodes[e.name] = n
            self.order.append(n)
        self.sections: List[Node] = []
        for n in self.order:
            if n.kind == "section":
                self.sections.append(n)
                continue
            parent = self.nodes.get(n.entry.base)
            if parent is None:
                raise n.entry.error(f"parent entry {n.entry.base!r} is not described (before or after)")
            if parent.read is not None:
                raise n.entry.error(f"{parent.name} hands its element to a hook; it has no child entries")
            n.parent = parent
            parent.children.append(n)
        for n in self.order:
            # A child of its own descendant would never be reached from the root.
            seen = set()
            p = n
            while p is not None:
                if p.name in seen:
                    raise n.entry.error(f"{n.name} is its own ancestor")
                seen.add(p.name)
                p = p.parent
        tags: Dict[str, Node] = {}
        for s in self.sections:
            if s.tag in tags:
                raise s.entry.error(f"section element {s.tag!r} is read by {tags[s.tag].name} already")
            tags[s.tag] = s
        for n in self.order:
            seen_tags: Dict[str, Node] = {}
            for c in n.children:
                if c.tag in seen_tags:
                    raise c.entry.error(f"{n.name} has a child element {c.tag!r} already ({seen_tags[c.tag].name})")
                seen_tags[c.tag] = c
        # One declaration per field; a field read by two sections must start alike.
        self.fields: Dict[str, Attr] = {}
        self.field_order: List[Attr] = []
        for n in self.order:
            for a in n.attrs():
                if not a.declared:
                    continue
                prev = self.fields.get(a.name)
                if prev is None:
                    self.fields[a.name] = a
                    self.field_order.append(a)
                    continue
                if prev.kind != a.kind or prev.default_cpp() != a.default_cpp():
                    raise a.member.error(f"field {a.name} is read by {prev.entry.name} with another kind or default")

    def walk(self) -> List[Node]:
        """Every entry, depth first from the sections in description order."""
        out: List[Node] = []

        def visit(n: Node) -> None:
            out.append(n)
            for c in n.children:
                visit(c)
        for s in self.sections:
            visit(s)
        return out


class Emitter:
    def __init__(self, model: Model, out: OutputSet, source: str):
        self.model = model
        self.out = out
        self.source = source

    def emit(self) -> None:
        self.fields_header()
        self.sections_header()
        self.sections_source()

    def fields_header(self) -> None:
        lines = [BANNER.format(source=self.source), "#pragma once\n\n",
                 "#include <cstdint>\n#include <string>\n\n#include \"Stage/math/Vectors.h\"\n\n",
                 "// The scalar game rules of Common.xml with the values they hold until the\n",
                 "// file sets them. CommonXML derives from this and adds the containers,\n",
                 "// records and lookups.\n",
                 "struct CommonXMLFields {\n"]
        current = None
        for a in self.model.field_order:
            if a.entry is not current:
                current = a.entry
                lines.append(f"\n    // {cpp_comment_path(current)}\n")
            t = SCALAR_KINDS[a.kind][0]
            if a.default is None and a.kind == "text":
                init = ""
            elif a.kind == "vector":
                init = a.default_cpp()
            else:
                init = " = " + a.default_cpp()
            note = f": {a.note}" if a.note else ""
            lines.append(f"    {t} {a.name}{init};  // \"{a.xml}\"{note_suffix(a)}{note}\n")
        lines.append("};\n")
        self.out.add(f"{FOLDER}/CommonXMLFields.h", "".join(lines))

    def sections_header(self) -> None:
        n_sections = len(self.model.sections)
        text = BANNER.format(source=self.source) + f"""#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "Stage/math/Vectors.h"
#include "Utilites/Text/XML.h"

class CommonXML;
class CommonXMLReader;

// One configured attribute of Common.xml and the field it fills.
struct CommonXMLField {{
    std::string_view section;      // element path from the root's child: "item/quality"
    std::string_view attribute;    // the XML attribute
    std::string_view kind;         // int, float, text, flag, percent, round2, vector, pairs, ...
    std::string_view field;        // "m_nReliveDiamond", "m_sTHouseCfg.nMapID"
    std::string_view defaultText;  // the field's value before the file sets it, as Value writes it
    // The field's value as text (integers in decimal, floats as the runtime
    // writes them, flags "true"/"false", vectors "x*y*z"); null for lists and
    // for values handed to hooks.
    std::string (*Value)(const CommonXML&);
}};

// The readers of the {n_sections} sections and the list of every configured attribute.
class CommonXMLSections {{
public:
    static constexpr std::size_t kSectionCount = {n_sections};

    // True when the tag (compared exactly) names a section.
    static bool IsSection(std::string_view tag);
    // Reads one child element of the root with the reader of its tag; an
    // element of another tag is skipped. False when the reading failed: the
    // reader holds the one message and the values read before it stay.
    static bool Read(CommonXML& x, CommonXMLReader& r, const XML::Element& element);

    static std::span<const std::string_view> SectionTags();
    // In description order: the attributes of each entry, its children's after it.
    static std::span<const CommonXMLField> Fields();

    static std::string VectorText(const stage::Vector3& v);
}};
"""
        self.out.add(f"{FOLDER}/CommonXMLSections.h", text)

    def reader(self, n: Node) -> str:
        lines = [f"// {cpp_comment_path(n)}\n",
                 f"bool {n.function}(CommonXML& x, CommonXMLReader& r, const XML::Element& e) {{\n"]
        if n.read:
            lines.append(f"    return x.{n.read}(r, e);\n}}\n\n")
            return "".join(lines)
        uses_x = bool(n.children) or any(
            isinstance(s, (Attr, Call)) for s in n.steps)
        if not uses_x:
            lines.append("    (void)x;\n")
        if not n.steps and not n.children:
            lines.append("    (void)r;\n    (void)e;\n")
        for s in n.steps:
            lines.append(s.read_code())
        if n.children:
            lines.append("    for (const XML::Element& c : e.children) {\n")
            first = True
            for c in n.children:
                kw = "if" if first else "} else if"
                first = False
                lines.append(f"        {kw} (c.tag == {cpp_string(c.tag)}) {{\n"
                             f"            CommonXMLReader::Scope scope(r, c.tag);\n"
                             f"            if (!{c.function}(x, r, c)) return false;\n")
            lines.append("        }\n    }\n")
        lines.append("    return true;\n}\n\n")
        return "".join(lines)

    def sections_source(self) -> None:
        m = self.model
        nodes = m.walk()
        c = [BANNER.format(source=self.source),
             '#include "HaldenEngine/CommonXML/CommonXMLSections.h"\n\n',
             "#include <algorithm>\n#include <array>\n#include <cstdint>\n#include <exception>\n\n",
             '#include "HaldenEngine/CommonXML/CommonXML.h"\n',
             '#include "HaldenEngine/CommonXML/CommonXMLReader.h"\n',
             '#include "Stage/runtime/NumberText.h"\n\n',
             "// CommonXML names this struct a friend: the readers reach its hooks,\n",
             "// which only reading needs.\n",
             "struct CommonXMLSectionReaders {\n"]
        # Declarations first, so that a child may be described before or after its parent.
        for n in nodes:
            c.append(f"    static bool {n.function}(CommonXML& x, CommonXMLReader& r, const XML::Element& e);\n")
        c.append("};\n\n")
        for n in nodes:
            c.append(self.reader(n).replace(f"bool {n.function}(", f"bool CommonXMLSectionReaders::{n.function}(", 1))
        # The tag table, sorted for a binary search.
        c.append("namespace {\n\n")
        c.append("using SectionReader = bool (*)(CommonXML&, CommonXMLReader&, const XML::Element&);\n\n")
        c.append("struct SectionEntry {\n    std::string_view tag;\n    SectionReader read;\n};\n\n")
        ordered = sorted(m.sections, key=lambda s: s.tag.encode("utf-8"))
        c.append(f"constexpr std::array<SectionEntry, {len(ordered)}> kSections{{{{\n")
        for s in ordered:
            c.append(f"    {{{cpp_string(s.tag)}, &CommonXMLSectionReaders::{s.function}}},\n")
        c.append("}};\n\n")
        c.append(f"constexpr std::array<std::string_view, {len(m.sections)}> kSectionTags{{{{\n")
        for s in m.sections:
            c.append(f"    {cpp_string(s.tag)},\n")
        c.append("}};\n\n")
        fields = [(n, a) for n in nodes for a in n.attrs()]
        c.append(f"const std::array<CommonXMLField, {len(fields)}> kFields{{{{\n")
        for n, a in fields:
            if a.kind in SCALAR_KINDS:
                getter = SCALAR_KINDS[a.kind][2].format(v=a.target)
                value = f"[](const CommonXML& x) {{ return {getter}; }}"
            else:
                value = "nullptr"
            c.append(f"    {{{cpp_string(n.path)}, {cpp_string(a.xml)}, {cpp_string(a.kind)}, "
                     f"{cpp_string(a.field_name)}, {cpp_string(a.default_text())},\n     {value}}},\n")
        c.append("}};\n\n")
        c.append("const SectionEntry* FindSection(std::string_view tag) {\n"
                 "    const auto it = std::lower_bound(kSections.begin(), kSections.end(), tag,\n"
                 "                                     [](const SectionEntry& s, std::string_view t) { return s.tag < t; });\n"
                 "    return (it != kSections.end() && it->tag == tag) ? &*it : nullptr;\n}\n\n")
        c.append("}  // namespace\n\n")
        c.append("bool CommonXMLSections::IsSection(std::string_view tag) { return FindSection(tag) != nullptr; }\n\n")
        c.append("bool CommonXMLSections::Read(CommonXML& x, CommonXMLReader& r, const XML::Element& element) {\n"
                 "    const SectionEntry* s = FindSection(element.tag);\n"
                 "    if (s == nullptr) return true;\n"
                 "    CommonXMLReader::Scope scope(r, element.tag);\n"
                 "    try {\n"
                 "        return s->read(x, r, element);\n"
                 "    } catch (const std::exception& ex) {\n"
                 "        // A fault that no reader foresaw still ends the reading as its one failure.\n"
                 "        return r.Fail(ex.what());\n"
                 "    }\n}\n\n")
        c.append("std::span<const std::string_view> CommonXMLSections::SectionTags() { return kSectionTags; }\n\n")
        c.append("std::span<const CommonXMLField> CommonXMLSections::Fields() { return kFields; }\n\n")
        c.append("std::string CommonXMLSections::VectorText(const stage::Vector3& v) {\n"
                 "    return stage::FloatToString(v.x) + \"*\" + stage::FloatToString(v.y) + \"*\" + stage::FloatToString(v.z);\n}\n")
        self.out.add(f"{FOLDER}/CommonXMLSections.cpp", "".join(c))


def cpp_comment_path(n: Node) -> str:
    kind = "Section" if n.parent is None else "Element"
    return f"{kind} \"{n.path}\"."


def note_suffix(a: Attr) -> str:
    return {"percent": ", per cent", "round2": ", two places", "flag": f", set when {a.set}"}.get(a.kind, "")


def generate(entries: List[Entry], out: OutputSet) -> None:
    if not entries:
        raise DescriptionError("<none>", 0, "the commonxml family needs a description")
    sources = sorted({e.filename for e in entries})
    Emitter(Model(entries), out, ", ".join(sources)).emit()
