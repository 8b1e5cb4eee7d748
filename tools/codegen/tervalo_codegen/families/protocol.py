"""The protocol family: message classes and the server records inside them.

Kinds and roles it reads (see tools/codegen/README.md for the whole format):

    message <Class> : <MsgJason|MsgBase|OtherMessage> number=N dir=request|reply
        [stamp=N] [factory=no] [receive=yes|no] [states=0,1,3,4+|none]
        [route=Owner.Handler] [routeresult=false] [routeneeds=mainrole]
        [routearg=...] [hold=loading] [process=own] [fightkey=member[.member]]
        [handwritten=A,B]
    record <Class> [: <OtherRecord>] [handwritten=A,B]

    slot  <name> <text|number|int32[]|int64[]|text[]|Record|Record[]>
          key=K [order=N] [field=F] [create=yes]
    field <name> <bool|uint8|int16|uint16|int32|uint32|int64|uint64|float|text> [default=V]
    bin   <name> <bool|uint8|int16|uint16|int32|uint32|int64|uint64|float|
                  text(N)|bytes(N)|bytes(field)|tailtext> [reserve=N]

It emits one header per class, the implementation files in chunks, the
factory `NetworkMsg` (every object made by number), the catalogue
`MsgCatalogue` (body kind, registration, game-state filter), the routing
table `JasonMsgRoutes`, the typed adapters of the routes
(`protocol_routes`), the fight keys `MsgFightKeys`, the member-name table
`JsonMemberNames` and, as test support, the walk over every value of a class
(`protocol_values`).
"""

from __future__ import annotations

import re
from typing import Dict, List, Optional, Tuple

from ..description import DescriptionError, Entry, Member
from ..output import BANNER, OutputSet, cpp_string
from . import protocol_routes, protocol_values

KINDS = ("message", "record")

MESSAGE_DIR = "Tervalo/Messages"
RECORD_DIR = "Tervalo/Records"
CHUNK = 32

CLIENT_RANGE = (2, 402)
SERVER_RANGE = (1002, 2720)

SCALARS = {
    "bool": ("bool", "false"),
    "uint8": ("uint8_t", "0"),
    "int16": ("int16_t", "0"),
    "uint16": ("uint16_t", "0"),
    "int32": ("int32_t", "0"),
    "uint32": ("uint32_t", "0"),
    "int64": ("int64_t", "0"),
    "uint64": ("uint64_t", "0"),
    "float": ("float", "0.0f"),
    "text": ("stage::NullableString", None),
}

# Typed list fields, filled from the array slot of the same element type.
INTEGRAL_TYPES = ("uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64")

LIST_FIELDS = {
    "int32[]": "std::vector<int32_t>",
    "int64[]": "std::vector<int64_t>",
    "text[]": "std::vector<stage::NullableString>",
}

# How the binary codec reads and writes each scalar through IntptrToObject:
# (C++ type, read expression, write statement, width in bytes).
BINARY_SCALARS = {
    "bool": ("bool", "IntptrToObject::GetByte({c}) != 0", "IntptrToObject::SetByte({c}, {v} ? 1 : 0)", 1),
    "uint8": ("uint8_t", "IntptrToObject::GetByte({c})", "IntptrToObject::SetByte({c}, {v})", 1),
    "int16": ("int16_t", "IntptrToObject::GetShort({c})", "IntptrToObject::SetShort({c}, {v})", 2),
    "uint16": ("uint16_t", "static_cast<uint16_t>(IntptrToObject::GetShort({c}))",
               "IntptrToObject::SetShort({c}, static_cast<int16_t>({v}))", 2),
    "int32": ("int32_t", "IntptrToObject::GetInt({c})", "IntptrToObject::SetInt({c}, {v})", 4),
    "uint32": ("uint32_t", "IntptrToObject::GetUInt({c})", "IntptrToObject::SetUInt({c}, {v})", 4),
    "int64": ("int64_t", "IntptrToObject::GetInt64({c})", "IntptrToObject::SetInt64({c}, {v})", 8),
    "uint64": ("uint64_t", "static_cast<uint64_t>(IntptrToObject::GetInt64({c}))",
               "IntptrToObject::SetInt64({c}, static_cast<int64_t>({v}))", 8),
    "float": ("float", "IntptrToObject::GetFloat({c})", "IntptrToObject::SetFloat({c}, {v})", 4),
}

KEY_RE = re.compile(r"^(\d+)[0-9A-Z]{2}$")
SLOT_RE = re.compile(r"^strJ(\d+)$")
ROUTE_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*\.[A-Za-z_][A-Za-z0-9_]*$")
FIGHT_KEY_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?$")
HANDWRITTEN = {"Init", "Write", "WriteJson", "InitJson", "ProcessMsg", "Constructor", "InitData", "InitLocalData"}
METHOD_RE = re.compile(r"^([A-Za-z_][A-Za-z0-9_:<>, ]*?)\s*\((.*)\)\s*(const)?$")
IDENT_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class Slot:
    def __init__(self, member: Member, owner: "Klass"):
        self.member = member
        self.owner = owner
        self.name = member.name
        self.type = member.type
        self.key = member.attrs.get("key")
        if self.key is None:
            raise member.error(f"slot {self.name} has no key")
        m = KEY_RE.match(self.key)
        if not m:
            raise member.error(f"key {self.key!r} is not a number and two capitals or digits")
        self.key_number = int(m.group(1))
        sm = SLOT_RE.match(self.name)
        if sm and int(sm.group(1)) != self.key_number:
            raise member.error(f"slot {self.name} carries key {self.key} of another slot number")
        order = member.attrs.get("order", str(self.key_number))
        if not re.match(r"^-?\d+$", order):
            raise member.error(f"order {order!r} is not a number")
        self.order = int(order)
        self.field = member.attrs.get("field")
        self.create = member.attrs.get("create", "no") in ("yes", "absent")
        t = self.type
        self.is_list = t.endswith("[]")
        self.element = t[:-2] if self.is_list else t
        self.record: Optional[str] = None
        if self.element in ("text", "number", "int32", "int64"):
            if self.element == "number" and self.is_list:
                raise member.error("a list of numbers is int32[] or int64[]")
            if self.element in ("int32", "int64") and not self.is_list:
                raise member.error(f"a single number slot is 'number', not {t!r}")
        else:
            self.record = self.element
        if self.field and self.record and not self.is_list:
            raise member.error("a record member is its own typed value; only a record list fills a field")
        if self.create and not (self.record or self.is_list):
            raise member.error("create=yes is for record members and lists")
        # List rules: at most `max` elements are read (and written); `size`
        # makes the written array exactly that long (padded with 0 or null);
        # `empty=unset` leaves the slot unset for an empty list (records do so
        # by default, messages send an empty array); `keep` takes only the
        # elements above 0 (keep=positive) or whose field is above 0; `scale`
        # carries a float as the whole number of value times scale.
        self.max = self._count("max")
        self.size = self._count("size")
        self.empty = member.attrs.get("empty")
        if self.empty not in (None, "unset", "array"):
            raise member.error("empty is unset or array")
        self.keep = member.attrs.get("keep")
        # pairs: an int32 array of consecutive (key, value) pairs filling a
        # map<int32,int32> field; a repeated key keeps the first value (add) or
        # takes the later one (set).
        self.pairs = member.attrs.get("pairs")
        # keyby: a record array filling a map of records, keyed by the named
        # integer field of each element; a repeated key keeps the first entry.
        self.keyby = member.attrs.get("keyby")
        if self.keyby is not None and not (self.record and self.is_list and self.field):
            raise member.error("keyby keys the records of a record array slot that fills a map field")
        # valueby: with keyby, the map holds one field of each record (a
        # map<K,V> carried as key/value records) instead of the records.
        self.valueby = member.attrs.get("valueby")
        if self.valueby is not None and self.keyby is None:
            raise member.error("valueby names the value field of records keyed by keyby")
        self.create_absent = member.attrs.get("create") == "absent"
        if self.create_absent and not (self.record and self.is_list and self.size and not self.field):
            raise member.error("create=absent makes size absent entries of a record array slot of its own")
        if self.pairs not in (None, "add", "set"):
            raise member.error("pairs is add (the first value of a key stays) or set (a later one wins)")
        if self.pairs and self.type != "int32[]":
            raise member.error("pairs come in an int32 array")
        scale = member.attrs.get("scale")
        self.scale: Optional[int] = None
        if scale is not None:
            if not re.match(r"^[1-9]\d*$", scale):
                raise member.error(f"scale {scale!r} is a positive whole number")
            self.scale = int(scale)
        if (self.max or self.size or self.empty or self.keep) and not self.is_list:
            raise member.error("max, size, empty and keep are list rules")
        if self.keep and not (self.field or self.record):
            raise member.error("keep filters what a list slot puts into its field")
        for k in member.attrs:
            if k not in ("key", "order", "field", "create", "max", "size", "empty", "keep", "scale", "pairs",
                         "keyby", "valueby"):
                raise member.error(f"unknown slot attribute {k!r}")

    def _count(self, name: str) -> Optional[int]:
        v = self.member.attrs.get(name)
        if v is None:
            return None
        if not re.match(r"^[1-9]\d*$", v) or int(v) > 65535:
            raise self.member.error(f"{name} {v!r} is an element count from 1 to 65535")
        return int(v)

    def limit(self) -> Optional[int]:
        """The most elements the slot takes."""
        if self.max and self.size:
            return min(self.max, self.size)
        return self.max or self.size

    def cpp_type(self) -> str:
        if self.record:
            inner = self.record
            # A record array keeps an absent entry (JSON null) at its index.
            return f"std::optional<std::vector<std::optional<{inner}>>>" if self.is_list else f"std::optional<{inner}>"
        if self.element == "text":
            return "std::optional<std::vector<stage::NullableString>>" if self.is_list else "stage::NullableString"
        if self.element == "number":
            return "int32_t"
        return f"std::optional<std::vector<{self.element}_t>>"

    def initializer(self) -> str:
        return " = 0" if self.element == "number" and not self.is_list else ""


class Field:
    """A typed field: a scalar, a list (`int32[]`), a fixed array (`int32[10]`),
    a record (`S_Item`, converted by hand), a list of records (`S_Item[]`) or
    a fixed array of records (`S_Item[9]`)."""

    def __init__(self, member: Member, owner: "Klass"):
        self.member = member
        self.owner = owner
        self.name = member.name
        self.type = member.type
        self.count: Optional[int] = None
        self.element: Optional[str] = None
        self.record: Optional[str] = None
        t = self.type
        m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\[(\d*)\]$", t)
        mm = re.match(r"^map<([a-z0-9]+),([A-Za-z_][A-Za-z0-9_]*)>$", t)
        self.key_type: Optional[str] = None
        if t in SCALARS:
            self.kind = "scalar"
        elif mm:
            # An insertion-ordered map; its slot conversion is written by hand.
            self.kind = "map"
            self.key_type = mm.group(1)
            if self.key_type not in INTEGRAL_TYPES:
                raise member.error(f"a map key is an integer type, not {self.key_type!r}")
            v = mm.group(2)
            if v in SCALARS:
                if v == "text":
                    raise member.error("a map value is a number, a flag or a record")
                self.element = v
            else:
                self.record = v
        elif m:
            elem, n = m.group(1), m.group(2)
            if n:
                self.count = int(n)
                if not (0 < self.count <= 65535):
                    raise member.error(f"an array of {self.count} elements does not fit a frame")
            if elem in SCALARS:
                if n and elem == "text":
                    raise member.error("a fixed array holds numbers or flags; texts are a list (text[])")
                if not n and elem == "bool":
                    raise member.error("a list of flags is a fixed array (bool[N])")
                self.kind = "array" if n else "list"
                self.element = elem
            else:
                self.kind = "recordarray" if n else "recordlist"
                self.record = elem
        elif IDENT_RE.match(t):
            # One nested record, held by value; the slots that carry it are
            # converted by the class's hand-written InitJson and WriteJson.
            self.kind = "record"
            self.record = t
        else:
            raise member.error(f"unknown field type {self.type!r}")
        self.default = member.attrs.get("default")
        if self.default is not None and self.kind != "scalar":
            raise member.error("a list or array field starts empty or zero")
        if self.default is not None and not (self.type == "text" and self.default == "null"):
            self.default_cpp()
        for k in member.attrs:
            if k != "default":
                raise member.error(f"unknown field attribute {k!r}")

    @property
    def is_list(self) -> bool:
        return self.kind not in ("scalar", "record")

    def cpp_type(self) -> str:
        if self.kind == "scalar":
            return SCALARS[self.type][0]
        if self.kind == "record":
            return self.record
        if self.kind == "list":
            return f"std::vector<{SCALARS[self.element][0]}>"
        if self.kind == "array":
            return f"std::array<{SCALARS[self.element][0]}, {self.count}>"
        if self.kind == "recordlist":
            return f"std::vector<{self.record}>"
        if self.kind == "map":
            value = self.record or SCALARS[self.element][0]
            return f"stage::OrderedMap<{SCALARS[self.key_type][0]}, {value}>"
        return f"std::array<{self.record}, {self.count}>"

    def initializer(self) -> str:
        if self.kind == "array":
            return "{}"
        if self.kind != "scalar":
            return ""
        init = SCALARS[self.type][1]
        return f" = {init}" if init is not None else ""

    def ctor_value(self) -> Optional[str]:
        """What the constructor sets, if anything: the default, or "" for a text."""
        if self.kind != "scalar":
            return None
        if self.type == "text":
            if self.default == "null":
                return None
            return self.default_cpp() if self.default is not None else '""'
        return self.default_cpp() if self.default is not None else None

    def default_cpp(self) -> str:
        v = self.default
        t = self.type
        if t == "text":
            return '"' + v.replace("\\", "\\\\").replace('"', '\\"') + '"'
        if t == "bool":
            if v not in ("true", "false"):
                raise self.member.error(f"default {v!r} of a bool is true or false")
            return v
        if t == "float":
            if not re.match(r"^-?\d+(\.\d+)?([eE][-+]?\d+)?$", v):
                raise self.member.error(f"default {v!r} is not a number")
            return v + ("f" if ("." in v or "e" in v or "E" in v) else ".0f")
        if not re.match(r"^-?\d+$", v):
            raise self.member.error(f"default {v!r} is not an integer")
        if t.startswith("uint") and v.startswith("-"):
            raise self.member.error(f"default {v!r} of an unsigned field is negative")
        suffix = {"int64": "LL", "uint64": "ULL", "uint32": "u"}.get(t, "")
        if t == "int64" and v == "-9223372036854775808":
            return "INT64_MIN"
        return v + suffix


class Method:
    """A member function written by hand beside the description, declared by
    the generated class: `method SetData "void(int32_t nType, int32_t nValue)"`."""

    def __init__(self, member: Member, owner: "Klass"):
        self.member = member
        self.name = member.name
        m = METHOD_RE.match(member.type)
        if not IDENT_RE.match(self.name) or not m:
            raise member.error(f"method {self.name}: {member.type!r} is not \"<result>(<parameters>) [const]\"")
        self.result, self.params, self.const = m.group(1), m.group(2), bool(m.group(3))
        if member.attrs:
            raise member.error(f"unknown method attribute {sorted(member.attrs)[0]!r}")

    def declaration(self) -> str:
        return f"    {self.result} {self.name}({self.params}){' const' if self.const else ''};\n"


class BinField:
    """One field of a binary body, in wire order. When the class also declares a
    typed field of the same name (a record with a JSON and a binary form), the
    line gives that field's wire form and declares no member of its own."""

    def __init__(self, member: Member, owner: "Klass"):
        self.member = member
        self.owner = owner
        self.name = member.name
        t = member.type
        self.type = t
        self.width: Optional[int] = None
        self.count: Optional[int] = None
        self.element: Optional[str] = None
        self.record: Optional[str] = None
        self.length_field: Optional[str] = None
        self.shared: Optional[Field] = None
        self.shared_slot: Optional[Slot] = None
        self.reserve = member.attrs.get("reserve")
        if self.reserve is not None and not re.match(r"^\d+$", self.reserve):
            raise member.error(f"reserve {self.reserve!r} is not a byte count")
        if t in BINARY_SCALARS:
            self.kind = "scalar"
            return
        if t == "tailtext":
            self.kind = "tailtext"
            return
        m = re.match(r"^pad\((\d+)\)$", t)
        if m:
            # Reserved bytes: skipped when read, zeros when written, no member.
            self.kind = "pad"
            self.width = int(m.group(1))
            if self.width < 1 or self.width > 65535 - 17:
                raise member.error(f"width {self.width} does not fit a frame")
            return
        m = re.match(r"^(text|bytes)\(([A-Za-z0-9_]+)\)$", t)
        if m:
            self.kind = m.group(1)
            arg = m.group(2)
            if re.match(r"^\d+$", arg):
                self.width = int(arg)
                if self.width < 1 or self.width > 65535 - 17:
                    raise member.error(f"width {self.width} does not fit a frame")
            elif self.kind == "bytes":
                self.length_field = arg
            else:
                raise member.error("a fixed text has a byte width")
            return
        m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\[(\d+)\]$", t)
        if m:
            self.count = int(m.group(2))
            if not (0 < self.count <= 65535):
                raise member.error(f"an array of {self.count} elements does not fit a frame")
            if m.group(1) in BINARY_SCALARS:
                self.kind = "array"
                self.element = m.group(1)
            else:
                self.kind = "recordarray"
                self.record = m.group(1)
            return
        if re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", t) and t not in SCALARS:
            self.kind = "record"
            self.record = t
            return
        raise member.error(f"unknown binary type {t!r}")

    def cpp_type(self) -> str:
        if self.kind == "scalar":
            return BINARY_SCALARS[self.type][0]
        if self.kind == "bytes":
            return "std::vector<uint8_t>"
        if self.kind == "array":
            return f"std::array<{BINARY_SCALARS[self.element][0]}, {self.count}>"
        if self.kind == "record":
            return self.record
        if self.kind == "recordarray":
            return f"std::array<{self.record}, {self.count}>"
        return "std::string"

    def initializer(self) -> str:
        if self.kind == "scalar":
            return " = false" if self.type == "bool" else (" = 0.0f" if self.type == "float" else " = 0")
        if self.kind == "array":
            return "{}"
        return ""

    def check_shared(self, f: "Field") -> None:
        ok = (self.kind == "scalar" and f.type == self.type) or (
            self.kind in ("text", "tailtext") and f.type == "text") or (
            self.kind == "array" and f.kind == "array" and f.element == self.element and f.count == self.count) or (
            self.kind == "recordarray" and f.kind == "recordarray" and f.record == self.record
            and f.count == self.count)
        if not ok:
            raise self.member.error(f"binary {self.type} cannot carry field {f.name} ({f.type})")
        self.shared = f

    def check_shared_slot(self, s: "Slot") -> None:
        """A record member or record list that the JSON form reads as a slot and
        the binary form reads in place: one record, or exactly `count` records."""
        if s.record and not s.is_list and self.kind == "record" and self.record == s.record:
            self.kind = "slotrecord"
        elif s.record and s.is_list and self.kind == "recordarray" and self.record == s.record:
            self.kind = "slotrecords"
        else:
            raise self.member.error(f"{self.name} is a slot and a binary field")
        self.shared_slot = s

    # --- code
    def read(self, c: str) -> str:
        n = self.name
        if self.kind == "scalar":
            return f"    {n} = {BINARY_SCALARS[self.type][1].format(c=c)};\n"
        if self.kind == "text":
            return f"    {n} = IntptrToObject::GetString({c}, {self.width});\n"
        if self.kind == "bytes":
            count = str(self.width) if self.width else f"static_cast<int64_t>({self.length_field})"
            return f"    BinaryBody::GetByteBlock({c}, {count}, {n});\n"
        if self.kind == "array":
            return f"    for (auto& value : {n}) value = {BINARY_SCALARS[self.element][1].format(c=c)};\n"
        if self.kind == "record":
            return f"    {n}.Init({c});\n"
        if self.kind == "recordarray":
            return f"    for (auto& element : {n}) element.Init({c});\n"
        if self.kind == "pad":
            return f"    {c}.Advance({self.width});\n"
        if self.kind == "slotrecord":
            return f"    {n}.emplace();\n    {n}->Init({c});\n"
        if self.kind == "slotrecords":
            # Exactly count records, each a new one.
            return (f"    {n}.emplace({self.count});\n"
                    f"    for (auto& element : *{n}) element.emplace().Init({c});\n")
        # A trailing text takes what the frame's length leaves after the fields
        # before it: the body cursor ends where the frame does.
        return f"    BinaryBody::GetTrailingText({c}, static_cast<int64_t>({c}.Remaining()), {n});\n"

    def write(self, c: str) -> str:
        n = self.name
        if self.kind == "scalar":
            return f"    {BINARY_SCALARS[self.type][2].format(c=c, v=n)};\n"
        if self.kind == "text":
            return f"    IntptrToObject::SetString({c}, {self.width}, {n});\n"
        if self.kind == "bytes":
            count = str(self.width) if self.width else f"static_cast<int64_t>({self.length_field})"
            return f"    BinaryBody::PutByteBlock({c}, {count}, {n});\n"
        if self.kind == "array":
            return f"    for (auto value : {n}) {BINARY_SCALARS[self.element][2].format(c=c, v='value')};\n"
        if self.kind == "record":
            return f"    {n}.Write({c});\n"
        if self.kind == "recordarray":
            return f"    for (const auto& element : {n}) element.Write({c});\n"
        if self.kind == "pad":
            return f"    BinaryBody::PutByteBlock({c}, {self.width}, {{}});\n"
        if self.kind == "slotrecord":
            return f"    ({n} ? *{n} : {self.record}()).Write({c});\n"
        if self.kind == "slotrecords":
            # Exactly count records; missing places and absent entries are
            # written as blank ones.
            return (f"    for (std::size_t i = 0; i < {self.count}; ++i) {{\n"
                    f"        const auto* element = {n} && i < {n}->size() && (*{n})[i] ? &*(*{n})[i] : nullptr;\n"
                    f"        (element ? *element : {self.record}()).Write({c});\n"
                    f"    }}\n")
        return f"    BinaryBody::PutTrailingText({c}, {n});\n"


class Klass:
    def __init__(self, entry: Entry):
        self.entry = entry
        self.name = entry.name
        self.kind = entry.kind
        self.base_name = entry.base
        self.base: Optional[Klass] = None
        self.attrs = entry.attrs
        self.slots: List[Slot] = []
        self.fields: List[Field] = []
        self.bins: List[BinField] = []
        self.methods: List[Method] = []
        # A record written wholly by hand (<folder>/<Name>.h, Tervalo/Records
        # for external=yes): the generator makes nothing for it and trusts it
        # to offer what a binary record offers (Init and Write) when it is
        # used as a binary field.
        external = entry.attrs.get("external", "no") if entry.kind == "record" else "no"
        self.external = external != "no"
        self.external_dir = RECORD_DIR if external == "yes" else external
        if self.external and not re.match(r"^[A-Za-z]\w*(/\w+)*$", self.external_dir):
            raise entry.error("external= is yes or the folder of the record's header")
        if self.external and entry.members:
            raise entry.error("an external record is written by hand and describes no members")
        self.handwritten = set(filter(None, entry.attrs.get("handwritten", "").split(",")))
        for h in self.handwritten:
            if h not in HANDWRITTEN:
                raise entry.error(f"handwritten {h!r} is none of {sorted(HANDWRITTEN)}")
        for m in entry.members:
            if m.role == "slot":
                self.slots.append(Slot(m, self))
            elif m.role == "field":
                self.fields.append(Field(m, self))
            elif m.role == "bin":
                self.bins.append(BinField(m, self))
            elif m.role == "method":
                self.methods.append(Method(m, self))
            else:
                raise m.error(f"unknown member role {m.role!r} (slot, field, bin, method)")
        # The client-side class that a hand-written InitLocalData takes.
        self.local = entry.attrs.get("local")
        if ("InitLocalData" in self.handwritten) != (self.local is not None):
            raise entry.error("handwritten=InitLocalData names its client class with local=<Class>, and only then")
        if self.local is not None and not IDENT_RE.match(self.local):
            raise entry.error(f"local {self.local!r} is a class name")

    # --- inheritance helpers
    def chain(self) -> List["Klass"]:
        """This class and its bases, the root first."""
        out = []
        k: Optional[Klass] = self
        while k is not None:
            out.append(k)
            k = k.base
        return list(reversed(out))

    def wire_slots(self) -> List[Slot]:
        out: List[Slot] = []
        for k in self.chain():
            out += sorted(k.slots, key=lambda s: (s.order, s.name.encode("utf-8")))
        return out

    def all_bins(self) -> List[BinField]:
        out: List[BinField] = []
        for k in self.chain():
            out += k.bins
        return out

    @property
    def json(self) -> bool:
        return self.root_base() == "MsgJason" or (self.kind == "record" and not self.external)

    def root_base(self) -> str:
        k = self
        while k.base is not None:
            k = k.base
        return k.base_name or ""

    def cpp_base(self) -> Optional[str]:
        return self.base.name if self.base else self.base_name

    @property
    def header(self) -> str:
        if self.kind == "message":
            return f"{MESSAGE_DIR}/{self.name}.h"
        return f"{self.external_dir if self.external else RECORD_DIR}/{self.name}.h"


class Message(Klass):
    def __init__(self, entry: Entry):
        super().__init__(entry)
        a = entry.attrs
        if "number" not in a or not re.match(r"^\d+$", a["number"]):
            raise entry.error("a message needs number=N")
        self.number = int(a["number"])
        if not (0 < self.number < 32768):
            raise entry.error("a message number is a positive 16-bit value")
        self.stamp = int(a.get("stamp", a["number"]))
        self.direction = a.get("dir")
        if self.direction not in ("request", "reply"):
            raise entry.error("dir is request or reply")
        self.factory = a.get("factory", "yes") == "yes"
        if self.factory and not (in_range(self.number, CLIENT_RANGE) or in_range(self.number, SERVER_RANGE)):
            raise entry.error(f"number {self.number} lies outside both factory ranges; say factory=no")
        self.receive = a.get("receive", "yes" if (self.direction == "reply" and self.factory) else "no") == "yes"
        if self.receive and not self.factory:
            raise entry.error("a number is registered for receiving only when the factory knows it")
        self.state_mask = parse_states(a.get("states", "4+"), entry)
        self.route = a.get("route")
        if self.route is not None and self.route != "ignore" and not ROUTE_RE.match(self.route):
            raise entry.error(f"route {self.route!r} is Owner.Handler or ignore")
        self.route_false = a.get("routeresult", "handler") == "false"
        self.route_needs = a.get("routeneeds", "")
        if self.route_needs not in ("", "mainrole"):
            raise entry.error("routeneeds is mainrole")
        self.route_arg = a.get("routearg", "")
        self.hold = a.get("hold", "")
        if self.hold not in ("", "loading"):
            raise entry.error("hold is loading")
        self.own_process = a.get("process", "") == "own"
        self.fight_key = a.get("fightkey")
        if self.fight_key is not None and not FIGHT_KEY_RE.match(self.fight_key):
            raise entry.error(f"fightkey {self.fight_key!r} is a member or record.member")
        for k in a:
            if k not in ("number", "stamp", "dir", "factory", "receive", "states", "route", "routeresult",
                         "routeneeds", "routearg", "hold", "process", "handwritten", "fightkey"):
                raise entry.error(f"unknown message attribute {k!r}")


class Record(Klass):
    def __init__(self, entry: Entry):
        super().__init__(entry)
        for k in entry.attrs:
            if k not in ("handwritten", "external", "local"):
                raise entry.error(f"unknown record attribute {k!r}")
        if "InitData" in self.handwritten and not self.fields:
            raise entry.error("InitData copies typed fields; this record has none")


def in_range(n: int, r: Tuple[int, int]) -> bool:
    return r[0] <= n <= r[1]


INTEGRAL = ("uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64")


def slot_fills(s: Slot, f: Field) -> bool:
    """Whether slot s can carry field f."""
    if (f.kind == "map") != bool(s.pairs or s.keyby):
        return False
    if f.kind == "map":
        if s.keyby and s.valueby:
            return f.record is None
        if s.keyby:
            return f.record == s.record
        # Pairs fill a map of int32 to int32, or to float carried times `scale`.
        if f.key_type != "int32":
            return False
        return (f.element == "int32" and s.scale is None) or (f.element == "float" and s.scale is not None)
    if s.record:
        return s.is_list and f.kind == "recordlist" and f.record == s.record
    if not s.is_list:
        if s.element == "number":
            return f.kind == "scalar" and (f.type in INTEGRAL or f.type == "bool")
        return f.kind == "scalar"
    if f.kind not in ("list", "array"):
        return False
    if s.element == "text":
        return True
    if f.element == "float":
        return s.scale is not None
    if s.element == "int64":
        return f.element in ("int64", "uint64")
    return f.element in INTEGRAL


def parse_states(text: str, entry: Entry) -> int:
    """Bits 0 to 3: the states of the same number; bit 4: every state from 4 on."""
    if text == "none":
        return 0
    mask = 0
    for part in text.split(","):
        if part in ("0", "1", "2", "3"):
            mask |= 1 << int(part)
        elif part == "4+":
            mask |= 1 << 4
        else:
            raise entry.error(f"states {text!r}: each part is 0, 1, 2, 3 or 4+")
    return mask


# ----------------------------------------------------------------------------
# Model building and checks


class Model:
    def __init__(self, entries: List[Entry]):
        self.classes: Dict[str, Klass] = {}
        self.messages: List[Message] = []
        self.records: List[Record] = []
        for e in entries:
            if e.kind not in KINDS:
                raise e.error(f"kind {e.kind!r} belongs to no protocol entry (message, record)")
            if e.name in self.classes:
                raise e.error(f"{e.name} is described twice")
            k = Message(e) if e.kind == "message" else Record(e)
            self.classes[e.name] = k
            (self.messages if e.kind == "message" else self.records).append(k)
        for k in self.classes.values():
            self._link(k)
        for k in self.classes.values():
            self._check(k)
        numbers: Dict[int, Message] = {}
        for m in self.messages:
            if m.number in numbers:
                raise m.entry.error(f"number {m.number} is already {numbers[m.number].name}")
            numbers[m.number] = m
        self.by_number = dict(sorted(numbers.items()))
        self.record_order = self._record_order()

    def _link(self, k: Klass) -> None:
        b = k.base_name
        if k.kind == "message":
            if b is None:
                raise k.entry.error("a message derives from MsgJason, MsgBase or another message")
            if b in ("MsgJason", "MsgBase"):
                return
            base = self.classes.get(b)
            if base is None or base.kind != "message":
                raise k.entry.error(f"base {b} is not a described message")
            k.base = base
        elif b is not None:
            base = self.classes.get(b)
            if base is None or base.kind != "record":
                raise k.entry.error(f"base {b} is not a described record")
            k.base = base
        seen = set()
        x: Optional[Klass] = k
        while x is not None:
            if x.name in seen:
                raise k.entry.error("the bases of this class form a cycle")
            seen.add(x.name)
            x = x.base

    def _check(self, k: Klass) -> None:
        if k.kind == "message" and k.json and k.bins:
            raise k.bins[0].member.error("a JSON class has slots, not binary fields")
        if not k.json and k.slots:
            raise k.slots[0].member.error("a binary class has binary fields, not slots")
        keys: Dict[str, Slot] = {}
        for s in [s for c in k.chain() for s in c.slots]:
            if s.key in keys:
                raise s.member.error(f"key {s.key} is already used by {keys[s.key].name} in {k.name}")
            keys[s.key] = s
            if s.record:
                r = self.classes.get(s.record)
                if r is None or r.kind != "record":
                    raise s.member.error(f"{s.record} is not a described record")
                if r.external:
                    raise s.member.error(f"{s.record} has no JSON form")
        fields = {f.name: f for c in k.chain() for f in c.fields}
        for f in k.fields:
            if f.record:
                r = self.classes.get(f.record)
                if r is None or r.kind != "record":
                    raise f.member.error(f"{f.record} is not a described record")
        for s in k.slots:
            if s.field and s.field not in fields:
                raise s.member.error(f"field {s.field} is not declared")
            if s.field:
                f = fields[s.field]
                if not slot_fills(s, f):
                    raise s.member.error(f"slot {s.name} ({s.type}) cannot fill field {f.name} ({f.type})")
            if s.scale and not (s.field and fields[s.field].element == "float" and s.element in ("int32", "int64")):
                raise s.member.error("scale carries a float field in a number array")
            if s.keep and s.record:
                r = self.classes[s.record]
                kf = {f.name: f for c in r.chain() for f in c.fields}.get(s.keep)
                if kf is None or kf.kind != "scalar" or kf.type in ("text", "bool", "float"):
                    raise s.member.error(f"keep={s.keep}: {s.record} has no integer field of that name")
            elif s.keep and s.keep != "positive":
                raise s.member.error("keep is positive, or a field of the listed record")
            if s.keyby:
                self._check_record_field(s, "keyby", s.keyby, fields[s.field].key_type)
            if s.valueby:
                self._check_record_field(s, "valueby", s.valueby, fields[s.field].element)
        slot_names = {s.name: s for s in k.slots}
        for f in k.fields:
            if f.name in slot_names:
                raise f.member.error(f"{f.name} is a slot and a field")
        for b in k.bins:
            if b.name in slot_names:
                b.check_shared_slot(slot_names[b.name])
            if b.name in fields:
                b.check_shared(fields[b.name])
            if b.record:
                r = self.classes.get(b.record)
                if r is None or r.kind != "record" or not (r.all_bins() or r.external):
                    raise b.member.error(f"{b.record} is not a described record with a binary form")
            if b.kind == "tailtext" and k.kind == "record":
                raise b.member.error("a record has no trailing text; its frame is its message's")
        bins = {b.name: b for b in k.all_bins()}
        seen_bins = set()
        for b in k.all_bins():
            if b.length_field:
                lf = bins.get(b.length_field)
                if lf is None or lf.name not in seen_bins or lf.kind != "scalar" or lf.type not in (
                        "uint8", "int16", "uint16", "int32", "uint32"):
                    raise b.member.error(f"length {b.length_field} must be an integer field read before {b.name}")
            if b.kind == "tailtext" and b is not k.all_bins()[-1]:
                raise b.member.error("a trailing text is the last field")
            seen_bins.add(b.name)
        if k.kind == "message" and k.base is not None and k.base.kind == "message":
            if k.json != k.base.json:
                raise k.entry.error("a derived message keeps its base's body kind")
        if k.kind == "message" and k.fight_key:  # type: ignore[attr-defined]
            self._check_fight_key(k)

    def _check_record_field(self, s: Slot, attr: str, name: str, wanted: str) -> None:
        """attr=name names a scalar field of type `wanted` of the slot's record."""
        r = self.classes[s.record]
        f = {f.name: f for c in r.chain() for f in c.fields}.get(name)
        if f is None or f.kind != "scalar" or f.type != wanted:
            raise s.member.error(f"{attr}={name}: {s.record} has no {wanted} field of that name")

    @staticmethod
    def _int64_member(k: Klass, name: str) -> bool:
        return any(f.name == name and f.type == "int64" for c in k.chain() for f in c.fields) or any(
            b.name == name and b.kind == "scalar" and b.type == "int64" for b in k.all_bins())

    def _check_fight_key(self, m: "Message") -> None:
        """fightkey= names an int64 member of the message, or one of a record it holds."""
        parts = m.fight_key.split(".")
        if len(parts) == 1:
            if not self._int64_member(m, parts[0]):
                raise m.entry.error(f"fightkey {parts[0]} is not an int64 field of {m.name}")
            return
        holder = next((b for b in m.all_bins() if b.name == parts[0] and b.kind == "record"), None)
        if holder is None:
            raise m.entry.error(f"fightkey {m.fight_key}: {parts[0]} is not a record of {m.name}")
        record = self.classes[holder.record]
        # A hand-written record is checked by the compiler alone.
        if not record.external and not self._int64_member(record, parts[1]):
            raise m.entry.error(f"fightkey {m.fight_key}: {record.name} has no int64 field {parts[1]}")

    def _record_order(self) -> List[Record]:
        """Records in an order where every record follows the ones it holds."""
        out: List[Record] = []
        state: Dict[str, int] = {}

        def visit(r: Record, path: List[str]) -> None:
            st = state.get(r.name, 0)
            if st == 2:
                return
            if st == 1:
                raise r.entry.error("records hold each other in a cycle: " + " -> ".join(path + [r.name]))
            state[r.name] = 1
            deps = ([s.record for s in r.slots if s.record] + [b.record for b in r.bins if b.record]
                    + [f.record for f in r.fields if f.record] + ([r.base.name] if r.base else []))
            for d in deps:
                visit(self.classes[d], path + [r.name])  # type: ignore[arg-type]
            state[r.name] = 2
            out.append(r)

        for r in sorted(self.records, key=lambda r: r.name):
            visit(r, [])
        return out


# ----------------------------------------------------------------------------
# C++ emission


def member_ref(k: Klass, owner: Klass, name: str) -> str:
    """How code of class k names a member that `owner` declares."""
    if owner is k:
        return name
    return f"this->{owner.name}::{name}"


class Emitter:
    def __init__(self, model: Model, out: OutputSet):
        self.model = model
        self.out = out

    # --- class headers
    def includes_for(self, k: Klass) -> List[str]:
        inc = set()
        if k.kind == "message":
            inc.add(k.base.header if k.base else f"Utilites/Net/{k.base_name}.h")
        elif k.base:
            inc.add(k.base.header)
        for s in k.slots:
            if s.record:
                inc.add(self.model.classes[s.record].header)
        for b in k.bins:
            if b.record:
                inc.add(self.model.classes[b.record].header)
        for f in k.fields:
            if f.record:
                inc.add(self.model.classes[f.record].header)
        return sorted(inc)

    def header(self, k: Klass) -> str:
        lines = [BANNER.format(source=k.entry.filename), "#pragma once\n\n"]
        std = ["<cstdint>", "<string>"]
        if (any(s.is_list or s.record for s in k.slots) or any(b.kind == "bytes" for b in k.bins)
                or any(f.kind in ("list", "recordlist") for f in k.fields)):
            std.append("<vector>")
        if any(s.is_list or s.record for s in k.slots):
            std.append("<optional>")
        # A hand-written method may take a slot's form.
        signatures = " ".join(mt.result + " " + mt.params for mt in k.methods)
        for token, header in (("std::optional", "<optional>"), ("std::vector", "<vector>")):
            if token in signatures and header not in std:
                std.append(header)
        if any(b.kind in ("array", "recordarray") for b in k.bins) or any(
                f.kind in ("array", "recordarray") for f in k.fields):
            std.append("<array>")
        if k.json:
            std.append("<nlohmann/json_fwd.hpp>")
        lines.append("".join(f"#include {h}\n" for h in sorted(std)))
        lines.append("\n")
        local = ['"Stage/runtime/NullableString.h"']
        if any(f.kind == "map" for f in k.fields):
            local.append('"Stage/runtime/OrderedMap.h"')
        if k.json:
            local.append('"Utilites/Json/JsonReadContext.h"')
        local += [f'"{h}"' for h in self.includes_for(k)]
        if k.bins or (k.kind == "message" and not k.json):
            local.append('"Utilites/Streams/NativeCursor.h"')
        lines.append("".join(f"#include {h}\n" for h in sorted(set(local))))
        lines.append("\n")
        if k.local:
            lines.append(f"class {k.local};\n\n")
        lines.append(self.class_comment(k))
        base = k.cpp_base()
        lines.append(f"class {k.name}" + (f" : public {base}" if base else "") + " {\npublic:\n")
        body: List[str] = []
        if k.kind == "message":
            body.append(f"    static constexpr int kMsgType = {k.number};\n\n")  # type: ignore[attr-defined]
        body.append(f"    {k.name}();\n")
        if k.json:
            body.append(f"    // As the JSON reader builds it: no constructor defaults, every slot unset.\n")
            body.append(f"    explicit {k.name}(JsonRaw);\n")
        if k.kind == "record":
            body.append(f"    virtual ~{k.name}() = default;\n")
            body.append(f"    {k.name}(const {k.name}&) = default;\n")
            body.append(f"    {k.name}({k.name}&&) = default;\n")
            body.append(f"    {k.name}& operator=(const {k.name}&) = default;\n")
            body.append(f"    {k.name}& operator=({k.name}&&) = default;\n")
        body.append("\n")
        ov = " override" if (k.kind == "message" or k.base) else ""
        virt = "" if ov else "virtual "
        if k.kind == "message":
            body.append(f"    using {base}::Init;\n")
            body.append("    void Init(int iMsgLength) override;\n")
            if not k.json and (k.bins or {"Init", "Write"} & k.handwritten):
                body.append("    bool Init(NativeCursor& ptr) override;\n")
                body.append("    bool Write(NativeCursor& ptr) override;\n")
            if self.has_process(k):
                body.append("    bool ProcessMsg() override;\n")
            body.append("    const char* GetClassName() const override;\n")
        if k.kind == "record" and k.bins:
            bov = " override" if self.binary_base(k) else ""
            bvirt = "" if bov else "virtual "
            body.append("    // The binary form, at the cursor's position; false when the bytes ran out.\n")
            body.append(f"    {bvirt}bool Init(NativeCursor& ptr){bov};\n")
            body.append(f"    {bvirt}bool Write(NativeCursor& ptr) const{bov};\n")
        if k.json:
            body.append(f"    {virt}void WriteJson(){ov};\n")
            body.append(f"    {virt}void InitJson(){ov};\n")
            body.append(f"    {virt}void WriteJsonBody(std::string& out) const{ov};\n")
            body.append(f"    {virt}bool ReadJsonBody(const nlohmann::json& body, JsonReadContext& context){ov};\n")
            body.append(f"    {virt}bool ReadJsonDom(const simdjson::dom::element& body, JsonReadContext& context){ov};\n")
        if k.kind == "record" and k.fields and "InitData" in k.handwritten:
            body.append("    // A copy of another record, written beside the description.\n")
        elif k.kind == "record" and k.fields:
            body.append(f"    // Every typed field of another record, nested records and lists copied; the slots\n"
                        f"    // stay as they are.\n")
        if k.kind == "record" and k.fields:
            body.append(f"    void InitData(const {k.name}& other);\n")
        if k.local:
            body.append(f"    // The typed fields from the client-side object; nothing when it is null.\n")
            body.append(f"    void InitLocalData(const {k.local}* obj);\n")
        if k.methods:
            body.append("\n")
            body += [mt.declaration() for mt in k.methods]
        if k.json and ({"InitJson", "WriteJson"} & k.handwritten or
                       (k.kind == "record" and k.fields and "InitData" in k.handwritten)):
            body.append("\n    // The regular conversions and copy, for the hand-written ones to run.\n")
            if "WriteJson" in k.handwritten:
                body.append("    void WriteJsonFields();\n")
            if "InitJson" in k.handwritten:
                body.append("    void InitJsonFields();\n")
            if "InitData" in k.handwritten and k.kind == "record" and k.fields:
                body.append(f"    void InitDataFields(const {k.name}& other);\n")
        if k.slots:
            body.append("\n    // Body members in slot order, with their wire names.\n")
            for s in k.slots:
                body.append(f"    {s.cpp_type()} {s.name}{s.initializer()};  // {cpp_string(s.key)}"
                            + (f" order {s.order}" if s.order != s.key_number else "") + "\n")
        own_bins = [b for b in k.bins if b.shared is None and b.shared_slot is None and b.kind != "pad"]
        if own_bins:
            body.append("\n    // Body fields in wire order.\n")
            for b in own_bins:
                note = f"  // {b.type}" if b.kind not in ("scalar", "array", "record", "recordarray") else ""
                body.append(f"    {b.cpp_type()} {b.name}{b.initializer()};{note}\n")
        if k.fields:
            body.append("\n    // Typed fields.\n")
            for f in k.fields:
                body.append(f"    {f.cpp_type()} {f.name}{f.initializer()};\n")
        lines += body
        lines.append("};\n")
        return "".join(lines)

    @staticmethod
    def binary_base(k: Klass) -> bool:
        return any(c.bins for c in k.chain()[:-1])

    def class_comment(self, k: Klass) -> str:
        if k.kind == "record":
            text = f"// Record inside JSON bodies; members in wire order: {self.wire_list(k)}."
            if k.bins:
                text += " Binary form: " + ", ".join(f"{b.name} {b.type}" for b in k.bins) + "."
            return wrap_comment(text)
        m: Message = k  # type: ignore[assignment]
        kind = "JSON" if k.json else "binary"
        parts = [f"// {m.number}, {m.direction}, {kind} body"]
        if m.stamp != m.number:
            parts.append(f"stamps {m.stamp}")
        if not m.factory:
            parts.append("not made by number")
        text = ", ".join(parts) + "."
        if k.json and k.wire_slots():
            text += f" Wire order: {self.wire_list(k)}."
        return wrap_comment(text)

    def wire_list(self, k: Klass) -> str:
        return " ".join(s.key for s in k.wire_slots()) or "none"

    def has_process(self, k: Klass) -> bool:
        if "ProcessMsg" in k.handwritten:
            return True
        return not k.own_process  # type: ignore[attr-defined]

    # --- class implementation
    def implementation(self, k: Klass) -> str:
        out: List[str] = [f"// ---- {k.name}\n\n"]
        hw = k.handwritten
        base = k.cpp_base()
        if "Constructor" not in hw:
            ctor_body = []
            for c in [k]:
                for f in c.fields:
                    value = f.ctor_value()
                    if value is not None:
                        ctor_body.append(f"    {f.name} = {value};\n")
                for s in c.slots:
                    if s.create:
                        ctor_body.append(f"    {s.name}.emplace({created(s)});\n")
                for b in c.bins:
                    if b.reserve:
                        ctor_body.append(f"    {b.name}.reserve({b.reserve});\n")
            out.append(f"{k.name}::{k.name}()" + (" {}\n\n" if not ctor_body else " {\n" + "".join(ctor_body) + "}\n\n"))
        if k.json:
            init = f" : {base}(JsonRaw{{}})" if base else ""
            out.append(f"{k.name}::{k.name}(JsonRaw){init} {{}}\n\n")
        if k.kind == "message":
            m: Message = k  # type: ignore[assignment]
            # For a binary class a hand-written Init is its body reader; the
            # stamp is always the regular one.
            if "Init" not in hw or not k.json:
                out.append(f"void {k.name}::Init(int iMsgLength) {{ m_sMsgHead.Init({m.stamp}, iMsgLength); }}\n\n")
            out.append(f"const char* {k.name}::GetClassName() const {{ return {cpp_string(k.name)}; }}\n\n")
            if self.has_process(k) and "ProcessMsg" not in hw:
                if m.direction == "reply":
                    out.append(f"bool {k.name}::ProcessMsg() {{ return JasonMsgProcess::Instance().ProcessJasonMsg(this); }}\n\n")
                else:
                    out.append(f"bool {k.name}::ProcessMsg() {{ return true; }}\n\n")
            if not k.json and k.bins:
                if "Init" not in hw:
                    out.append(self.binary_read(m))
                if "Write" not in hw:
                    out.append(self.binary_write(m))
        if k.kind == "record" and k.bins:
            out.append(self.record_binary(k))
        if k.kind == "record" and k.fields:
            # A hand-written copy can still copy the typed fields the regular way.
            copy = self.init_data(k)
            out.append(copy if "InitData" not in hw else copy.replace("::InitData(", "::InitDataFields(", 1))
        if k.json:
            # A hand-written conversion can still run the regular part of it.
            write = self.write_json(k)
            out.append(write if "WriteJson" not in hw else write.replace(f" {k.name}::WriteJson()", f" {k.name}::WriteJsonFields()", 1))
            init = self.init_json(k)
            out.append(init if "InitJson" not in hw else init.replace(f" {k.name}::InitJson()", f" {k.name}::InitJsonFields()", 1))
            out.append(self.write_body(k))
            out.append(self.read_body(k))
            out.append(self.read_dom(k))
        return "".join(out)

    @staticmethod
    def init_data(k: Klass) -> str:
        lines = [f"void {k.name}::InitData(const {k.name}& other) {{\n"]
        if k.base and any(c.fields for c in k.base.chain()):
            lines.append(f"    {k.base.name}::InitData(other);\n")
        lines += [f"    {f.name} = other.{f.name};\n" for f in k.fields]
        lines.append("}\n\n")
        return "".join(lines)

    @staticmethod
    def field_map(k: Klass) -> Dict[str, Field]:
        return {f.name: f for c in k.chain() for f in c.fields}

    def write_json(self, k: Klass) -> str:
        lines = []
        base = k.cpp_base()
        fields = self.field_map(k)
        if base and base not in ("MsgJason",):
            lines.append(f"    {base}::WriteJson();\n")
        for s in k.slots:
            if s.field:
                lines.append(write_conversion(s, fields[s.field], k.kind == "record"))
        for s in k.slots:
            if s.record and s.is_list and s.max and not s.field:
                lines.append(f"    if ({s.name} && {s.name}->size() > {s.max}) {s.name}->resize({s.max});\n")
            if s.record and s.is_list:
                lines.append(f"    if ({s.name}) {{\n        for (auto& element : *{s.name}) {{\n"
                             f"            if (element) element->WriteJson();\n        }}\n    }}\n")
            elif s.record:
                lines.append(f"    if ({s.name}) {s.name}->WriteJson();\n")
        if not lines:
            return f"void {k.name}::WriteJson() {{}}\n\n"
        return f"void {k.name}::WriteJson() {{\n" + "".join(lines) + "}\n\n"

    def init_json(self, k: Klass) -> str:
        lines = []
        base = k.cpp_base()
        fields = self.field_map(k)
        if base and base not in ("MsgJason",):
            lines.append(f"    {base}::InitJson();\n")
        for s in k.slots:
            if s.create:
                # Made when the body lacks it, as the constructor would have.
                lines.append(f"    if (!{s.name}) {s.name}.emplace({created(s)});\n")
            if s.field:
                lines.append(read_conversion(s, fields[s.field]))
            elif s.record and s.is_list:
                if s.limit():
                    lines.append(f"    if ({s.name}) {{\n"
                                 f"        const std::size_t n = std::min<std::size_t>({s.name}->size(), {s.limit()});\n"
                                 f"        for (std::size_t i = 0; i < n; ++i) {{\n"
                                 f"            if ((*{s.name})[i]) (*{s.name})[i]->InitJson();\n"
                                 f"        }}\n"
                                 f"    }}\n")
                else:
                    lines.append(f"    if ({s.name}) {{\n        for (auto& element : *{s.name}) {{\n"
                                 f"            if (element) element->InitJson();\n        }}\n    }}\n")
            elif s.record:
                lines.append(f"    if ({s.name}) {s.name}->InitJson();\n")
        if not lines:
            return f"void {k.name}::InitJson() {{}}\n\n"
        return f"void {k.name}::InitJson() {{\n" + "".join(lines) + "}\n\n"

    def write_body(self, k: Klass) -> str:
        slots = k.wire_slots()
        if not slots:
            return f"void {k.name}::WriteJsonBody(std::string& out) const {{ out += \"{{}}\"; }}\n\n"
        lines = [f"void {k.name}::WriteJsonBody(std::string& out) const {{\n"]
        for i, s in enumerate(slots):
            lead = "{" if i == 0 else ","
            lines.append(f"    out += {cpp_string(lead + chr(34) + s.key + chr(34) + ':')};\n")
            lines.append(f"    JsonBodyWriter::{writer_call(s)}(out, {member_ref(k, s.owner, s.name)});\n")
        lines.append("    out += '}';\n}\n\n")
        return "".join(lines)

    def read_body(self, k: Klass) -> str:
        own = k.slots
        base = k.cpp_base()
        calls = []
        if base and base not in ("MsgJason",):
            calls.append(f"{base}::ReadJsonBody(body, context)")
        for s in sorted(own, key=lambda s: (s.order, s.name.encode("utf-8"))):
            calls.append(f"JsonBodyReader::{reader_call(s)}(body, {cpp_string(s.key)}, {s.name}, context)")
        if not calls:
            return (f"bool {k.name}::ReadJsonBody(const nlohmann::json& body, JsonReadContext& context) {{\n"
                    f"    return JsonBodyReader::IsObject(body, context);\n}}\n\n")
        if not (base and base not in ("MsgJason",)):
            calls.insert(0, "JsonBodyReader::IsObject(body, context)")
        joined = "\n        && ".join(calls)
        return (f"bool {k.name}::ReadJsonBody(const nlohmann::json& body, JsonReadContext& context) {{\n"
                f"    const JsonReadContext::Reading reading(context, {cpp_string(k.name)});\n"
                f"    return {joined};\n}}\n\n")

    def read_dom(self, k: Klass) -> str:
        """ReadJsonBody over a simdjson document: the same members in the same
        order, gathered from the object in one walk first."""
        own = sorted(k.slots, key=lambda s: (s.order, s.name.encode("utf-8")))
        base = k.cpp_base()
        derived = bool(base and base not in ("MsgJason",))
        head = f"bool {k.name}::ReadJsonDom(const simdjson::dom::element& body, JsonReadContext& context) {{\n"
        if not own and not derived:
            return head + "    return JsonDomReader::IsObject(body, context);\n}\n\n"
        lines = [head, f"    const JsonReadContext::Reading reading(context, {cpp_string(k.name)});\n"]
        first = f"{base}::ReadJsonDom(body, context)" if derived else "JsonDomReader::IsObject(body, context)"
        if not own:
            return "".join(lines) + f"    return {first};\n}}\n\n"
        keys = ", ".join(cpp_string(s.key) for s in own)
        lines.append(f"    if (!{first}) return false;\n")
        lines.append(f"    static constexpr std::array<std::string_view, {len(own)}> kKeys{{{{{keys}}}}};\n")
        lines.append("    const JsonDomMembers<kKeys.size()> m(body, kKeys);\n")
        calls = [f"JsonDomReader::{reader_call(s)}(m[{i}], {cpp_string(s.key)}, {s.name}, context)"
                 for i, s in enumerate(own)]
        lines.append("    return " + "\n        && ".join(calls) + ";\n}\n\n")
        return "".join(lines)

    def binary_read(self, m: Message) -> str:
        lines = [f"bool {m.name}::Init(NativeCursor& ptr) {{\n",
                 "    const std::size_t frameStart = ptr.Position();\n",
                 f"    if (!{m.cpp_base()}::Init(ptr)) return false;\n",
                 "    NativeCursor body = FrameBody(ptr, frameStart);\n"]
        lines += [b.read("body") for b in m.bins]
        lines.append("    return EndRead(ptr, body);\n}\n\n")
        return "".join(lines)

    def binary_write(self, m: Message) -> str:
        lines = [f"bool {m.name}::Write(NativeCursor& ptr) {{\n",
                 f"    if (!{m.cpp_base()}::Write(ptr)) return EndWrite(ptr);\n"]
        lines += [b.write("ptr") for b in m.bins]
        lines.append("    return EndWrite(ptr);\n}\n\n")
        return "".join(lines)

    def record_binary(self, r: Klass) -> str:
        base = r.cpp_base() if self.binary_base(r) else None
        read = [f"bool {r.name}::Init(NativeCursor& ptr) {{\n"]
        if base:
            read.append(f"    {base}::Init(ptr);\n")
        read += [b.read("ptr") for b in r.bins]
        read.append("    return !ptr.Failed();\n}\n\n")
        write = [f"bool {r.name}::Write(NativeCursor& ptr) const {{\n"]
        if base:
            write.append(f"    {base}::Write(ptr);\n")
        write += [b.write("ptr") for b in r.bins]
        write.append("    return !ptr.Failed();\n}\n\n")
        hw = r.handwritten
        return ("".join(read) if "Init" not in hw else "") + ("".join(write) if "Write" not in hw else "")

    # --- files
    def emit(self) -> None:
        model = self.model
        for k in model.classes.values():
            if not k.external:
                self.out.add(k.header, self.header(k))
        self.chunks([r for r in model.record_order if not r.external], RECORD_DIR, "Records")
        self.chunks(sorted(model.messages, key=lambda m: m.number), MESSAGE_DIR, "Messages")
        self.factory()
        self.catalogue()
        self.routes()
        self.member_names()
        self.fight_keys()
        protocol_routes.emit(model, self.out)
        self.out.add(protocol_values.VALUES_HEADER, protocol_values.values_header(model))

    def chunks(self, classes: List[Klass], folder: str, stem: str) -> None:
        for i in range(0, len(classes), CHUNK):
            part = classes[i:i + CHUNK]
            src = sorted({c.entry.filename for c in part})
            text = [BANNER.format(source=", ".join(src)), "\n"]
            inc = {'"Utilites/Net/JasonMsgProcess.h"', '"Utilites/Json/JsonBodyReader.h"', '"Utilites/Json/JsonBodyWriter.h"',
                   '"Utilites/Json/JsonDomReader.h"', '"Stage/runtime/NumberText.h"', '<algorithm>', '<array>',
                   '<string_view>'}
            if any(f.kind == "map" for c in part for f in c.fields):
                inc.add('"Utilites/Json/JsonSlotList.h"')
            inc |= {f'"{c.header}"' for c in part}
            if any(c.bins for c in part):
                inc.add('"Utilites/Net/BinaryBody.h"')
                inc.add('"Utilites/Streams/IntptrToObject.h"')
            if folder == MESSAGE_DIR:
                inc.add(f'"{MESSAGE_DIR}/NetworkMsgMakers.h"')
            std_inc = sorted(h for h in inc if h.startswith("<"))
            text.append("".join(f"#include {h}\n" for h in std_inc) + "\n")
            text.append("".join(f"#include {h}\n" for h in sorted(inc) if not h.startswith("<")))
            text.append("\n")
            for c in part:
                text.append(self.implementation(c))
                if c.kind == "message":
                    text.append(self.makers(c))
            self.out.add(f"{folder}/{stem}_{i // CHUNK:02d}.cpp", "".join(text).rstrip("\n") + "\n")

    @staticmethod
    def makers(m: Klass) -> str:
        """The factory's makers of a class, beside its implementation, so that the
        factory itself needs no class header."""
        n = m.number  # type: ignore[attr-defined]
        out = f"std::unique_ptr<MsgBase> NetworkMsgMakers::Make{n}() {{ return std::make_unique<{m.name}>(); }}\n"
        if m.json:
            out += (f"std::unique_ptr<MsgJason> NetworkMsgMakers::MakeRaw{n}() "
                    f"{{ return std::make_unique<{m.name}>(JsonRaw{{}}); }}\n")
        return out + "\n"

    def factory(self) -> None:
        msgs = list(self.model.by_number.values())
        src = sorted({m.entry.filename for m in msgs})
        h = [BANNER.format(source=", ".join(src)),
             "#pragma once\n\n#include <memory>\n\n#include \"Utilites/Net/MsgBase.h\"\n#include \"Utilites/Net/MsgJason.h\"\n\n",
             "// The only place that makes message objects by number. Every call makes a new\n"
             "// object; the caller owns it.\n",
             "class NetworkMsg {\npublic:\n",
             "    using RawMaker = std::unique_ptr<MsgJason> (*)();\n\n",
             f"    // {CLIENT_RANGE[0]} to {CLIENT_RANGE[1]}: GetClientMsg; {SERVER_RANGE[0]} to {SERVER_RANGE[1]}: "
             "GetServerMsg; any other number: nothing, and nothing logged.\n",
             "    static std::unique_ptr<MsgBase> GetMsgByType(int type);\n",
             "    // A number of the range without a class logs \"not find msg,type=\" and the number.\n",
             "    static std::unique_ptr<MsgBase> GetClientMsg(int type);\n",
             "    static std::unique_ptr<MsgBase> GetServerMsg(int type);\n\n",
             "    // Every class of the catalogue by its number, with its constructor, also the\n"
             "    // ones GetMsgByType does not make; null for a number without a class.\n",
             "    static std::unique_ptr<MsgBase> Create(int number);\n",
             "    // As the JSON reader builds it: no constructor defaults, every slot unset.\n"
             "    // Null for a binary class or a number without a class.\n",
             "    static std::unique_ptr<MsgJason> CreateRaw(int number);\n",
             "    // The maker behind CreateRaw, for a reader bound to one number.\n",
             "    static RawMaker RawMakerOf(int number);\n};\n"]
        self.out.add(f"{MESSAGE_DIR}/NetworkMsg.h", "".join(h))
        mk = ["#pragma once\n\n#include <memory>\n\n#include \"Utilites/Net/MsgBase.h\"\n#include \"Utilites/Net/MsgJason.h\"\n\n",
              "// The makers behind NetworkMsg, one per class by number, each written beside\n"
              "// its class's implementation. Only NetworkMsg calls them.\n",
              "namespace NetworkMsgMakers {\n\n"]
        for m in msgs:
            mk.append(f"std::unique_ptr<MsgBase> Make{m.number}();\n")
            if m.json:
                mk.append(f"std::unique_ptr<MsgJason> MakeRaw{m.number}();\n")
        mk.append("\n}  // namespace NetworkMsgMakers\n")
        self.out.add(f"{MESSAGE_DIR}/NetworkMsgMakers.h", BANNER.format(source=", ".join(src)) + "".join(mk))
        c = [BANNER.format(source=", ".join(src)),
             "#include \"Tervalo/Messages/NetworkMsg.h\"\n\n#include <algorithm>\n#include <string>\n\n",
             "#include \"Tervalo/Messages/NetworkMsgMakers.h\"\n#include \"Utilites/Logging/DebugCustom.h\"\n"]
        c.append("\nnamespace {\n\nusing namespace NetworkMsgMakers;\n\n"
                 "struct Maker {\n    int number;\n    bool inFactory;  // made by GetMsgByType\n"
                 "    std::unique_ptr<MsgBase> (*create)();\n    NetworkMsg::RawMaker createRaw;\n};\n\n"
                 "constexpr Maker kMakers[] = {\n")
        for m in msgs:
            raw = f"&MakeRaw{m.number}" if m.json else "nullptr"
            c.append(f"    {{{m.number}, {b(m.factory)}, &Make{m.number}, {raw}}},  // {m.name}\n")
        c.append("};\n\n"
                 "const Maker* Find(int number) {\n"
                 "    auto it = std::lower_bound(std::begin(kMakers), std::end(kMakers), number,\n"
                 "                               [](const Maker& m, int n) { return m.number < n; });\n"
                 "    return (it != std::end(kMakers) && it->number == number) ? &*it : nullptr;\n}\n\n"
                 "// Unsigned comparisons keep each range test to one.\n"
                 "bool InRange(int type, unsigned first, unsigned last) {\n"
                 "    return static_cast<unsigned>(type) - first <= last - first;\n}\n\n"
                 "std::unique_ptr<MsgBase> FromRange(int type, unsigned first, unsigned last) {\n"
                 "    const Maker* maker = InRange(type, first, last) ? Find(type) : nullptr;\n"
                 "    if (maker != nullptr && maker->inFactory) return maker->create();\n"
                 "    DebugCustom::LogError(\"not find msg,type=\" + std::to_string(type));\n"
                 "    return nullptr;\n}\n\n}  // namespace\n\n")
        c.append("std::unique_ptr<MsgBase> NetworkMsg::GetMsgByType(int type) {\n"
                 f"    if (InRange(type, {CLIENT_RANGE[0]}u, {CLIENT_RANGE[1]}u)) return GetClientMsg(type);\n"
                 f"    if (InRange(type, {SERVER_RANGE[0]}u, {SERVER_RANGE[1]}u)) return GetServerMsg(type);\n"
                 "    return nullptr;\n}\n\n"
                 "std::unique_ptr<MsgBase> NetworkMsg::GetClientMsg(int type) {\n"
                 f"    return FromRange(type, {CLIENT_RANGE[0]}u, {CLIENT_RANGE[1]}u);\n}}\n\n"
                 "std::unique_ptr<MsgBase> NetworkMsg::GetServerMsg(int type) {\n"
                 f"    return FromRange(type, {SERVER_RANGE[0]}u, {SERVER_RANGE[1]}u);\n}}\n\n"
                 "std::unique_ptr<MsgBase> NetworkMsg::Create(int number) {\n"
                 "    const Maker* maker = Find(number);\n"
                 "    return maker != nullptr ? maker->create() : nullptr;\n}\n\n"
                 "std::unique_ptr<MsgJason> NetworkMsg::CreateRaw(int number) {\n"
                 "    const RawMaker make = RawMakerOf(number);\n"
                 "    return make != nullptr ? make() : nullptr;\n}\n\n"
                 "NetworkMsg::RawMaker NetworkMsg::RawMakerOf(int number) {\n"
                 "    const Maker* maker = Find(number);\n"
                 "    return maker != nullptr ? maker->createRaw : nullptr;\n}\n")
        self.out.add(f"{MESSAGE_DIR}/NetworkMsg.cpp", "".join(c))

    def catalogue(self) -> None:
        msgs = list(self.model.by_number.values())
        src = sorted({m.entry.filename for m in msgs})
        registered = [m for m in msgs if m.receive]
        h = [BANNER.format(source=", ".join(src)),
             "#pragma once\n\n#include <cstdint>\n#include <span>\n\n",
             "enum class MsgDirection : uint8_t { Request, Reply };\n\n",
             "struct MsgCatalogueEntry {\n"
             "    int number;\n"
             "    const char* className;\n"
             "    MsgDirection direction;\n"
             "    bool json;        // JSON body; false: binary body\n"
             "    bool inFactory;   // made by NetworkMsg::GetMsgByType\n"
             "    bool registered;  // gets a receive handler at network start-up\n"
             "    int stampedType;  // the number the class writes into its header\n"
             "    uint8_t stateMask;  // bits 0-3: passes in game states 0-3; bit 4: passes from state 4 on\n"
             "};\n\n",
             "// Every message class by number, with the facts the message layer needs\n"
             "// about it: body kind, receive registration and the game-state filter. The\n"
             "// objects themselves come from NetworkMsg.\n",
             "class MsgCatalogue {\npublic:\n",
             "    // Sorted by number.\n",
             "    static std::span<const MsgCatalogueEntry> Entries();\n",
             "    static const MsgCatalogueEntry* Find(int number);\n",
             "    // False for the numbers of the binary classes, true for every other number.\n",
             "    static bool IsJasonMsg(int nMsgType);\n",
             f"    // The {len(registered)} numbers that get a receive handler, ascending.\n",
             "    static std::span<const int> RegisteredNumbers();\n",
             "    // Whether a received number may be processed in a game state. A number\n"
             "    // without an entry passes from state 4 on; the ping reply never does.\n",
             "    static bool PassesStateFilter(int nMsgType, int nGameState);\n",
             "};\n"]
        self.out.add(f"{MESSAGE_DIR}/MsgCatalogue.h", "".join(h))
        c = [BANNER.format(source=", ".join(src)), "#include \"Tervalo/Messages/MsgCatalogue.h\"\n\n#include <algorithm>\n\n",
             "namespace {\n\nconstexpr MsgCatalogueEntry kEntries[] = {\n"]
        for m in msgs:
            d = "MsgDirection::Request" if m.direction == "request" else "MsgDirection::Reply"
            c.append(f"    {{{m.number}, {cpp_string(m.name)}, {d}, {b(m.json)}, {b(m.factory)}, {b(m.receive)}, "
                     f"{m.stamp}, 0x{m.state_mask:02x}}},\n")
        c.append("};\n\nconstexpr int kRegistered[] = {\n")
        for i in range(0, len(registered), 12):
            c.append("    " + ", ".join(str(m.number) for m in registered[i:i + 12]) + ",\n")
        c.append("};\n\n")
        binary = [m.number for m in msgs if not m.json]
        c.append("constexpr int kBinary[] = {\n")
        for i in range(0, len(binary), 12):
            c.append("    " + ", ".join(str(n) for n in binary[i:i + 12]) + ",\n")
        c.append("};\n\n}  // namespace\n\n")
        c.append("std::span<const MsgCatalogueEntry> MsgCatalogue::Entries() { return kEntries; }\n\n"
                 "const MsgCatalogueEntry* MsgCatalogue::Find(int number) {\n"
                 "    auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), number,\n"
                 "                               [](const MsgCatalogueEntry& e, int n) { return e.number < n; });\n"
                 "    return (it != std::end(kEntries) && it->number == number) ? &*it : nullptr;\n}\n\n"
                 "bool MsgCatalogue::IsJasonMsg(int nMsgType) {\n"
                 "    return !std::binary_search(std::begin(kBinary), std::end(kBinary), nMsgType);\n}\n\n"
                 "std::span<const int> MsgCatalogue::RegisteredNumbers() { return kRegistered; }\n\n"
                 "bool MsgCatalogue::PassesStateFilter(int nMsgType, int nGameState) {\n"
                 "    if (nGameState < 0) return false;\n"
                 "    const MsgCatalogueEntry* entry = Find(nMsgType);\n"
                 "    const uint8_t mask = entry ? entry->stateMask : 0x10;\n"
                 "    const int bit = nGameState < 4 ? nGameState : 4;\n"
                 "    return (mask >> bit) & 1u;\n}\n")
        self.out.add(f"{MESSAGE_DIR}/MsgCatalogue.cpp", "".join(c))

    def routes(self) -> None:
        msgs = [m for m in self.model.by_number.values() if m.route]
        src = sorted({m.entry.filename for m in self.model.messages})
        handlers = sorted({m.route for m in msgs if m.route != "ignore"})
        held = [m for m in self.model.by_number.values() if m.hold == "loading"]
        h = [BANNER.format(source=", ".join(src)),
             "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n#include <memory>\n#include <span>\n\n",
             "class MsgBase;\n\n",
             "// The feature handler that a received reply is routed to.\n",
             "enum class JasonMsgHandler : uint8_t {\n",
             "    Ignore,  // accepted and dropped without a log line\n"]
        for hd in handlers:
            h.append(f"    {hd.replace('.', '_')},\n")
        h.append("};\n\n")
        h.append(f"inline constexpr std::size_t kJasonMsgHandlerCount = {len(handlers) + 1};\n\n")
        h.append("struct JasonMsgRoute {\n"
                 "    int number;\n"
                 "    JasonMsgHandler handler;\n"
                 "    bool alwaysFalse;     // the route returns false whatever the handler gives\n"
                 "    bool needsMainRole;   // routed only while the main role exists, else false\n"
                 "    const char* argument;  // the argument the handler is called with, or \"\"\n"
                 "};\n\n")
        h.append("// The routing table of received replies, by number.\n"
                 "class JasonMsgRoutes {\npublic:\n"
                 "    // Sorted by number.\n"
                 "    static std::span<const JasonMsgRoute> All();\n"
                 "    // Null for a number without a route (logged as unrouted by the router).\n"
                 "    static const JasonMsgRoute* Find(int number);\n"
                 "    // \"Owner.Handler\", as the handler is named in the description.\n"
                 "    static const char* HandlerName(JasonMsgHandler handler);\n"
                 "    // Replies held back while the game loads a world.\n"
                 "    static bool IsHeldWhileLoading(int number);\n"
                 "    // A copy of a held reply, as its class, to keep past its frame; null for\n"
                 "    // a number that is not held or an object of another class than its number's.\n"
                 "    static std::unique_ptr<MsgBase> CopyHeld(const MsgBase& msg);\n"
                 "};\n")
        self.out.add(f"{MESSAGE_DIR}/JasonMsgRoutes.h", "".join(h))
        c = [BANNER.format(source=", ".join(src)),
             "#include \"Tervalo/Messages/JasonMsgRoutes.h\"\n\n#include <algorithm>\n\n"]
        c += [f"#include \"{m.header}\"\n" for m in sorted(held, key=lambda m: m.header)]
        c.append("\nnamespace {\n\nconstexpr JasonMsgRoute kRoutes[] = {\n")
        for m in msgs:
            hd = "Ignore" if m.route == "ignore" else m.route.replace(".", "_")
            c.append(f"    {{{m.number}, JasonMsgHandler::{hd}, {b(m.route_false or m.route == 'ignore')}, "
                     f"{b(m.route_needs == 'mainrole')}, {cpp_string(m.route_arg)}}},\n")
        c.append("};\n\nconstexpr int kHeld[] = {" + ", ".join(str(m.number) for m in held) + "};\n\n")
        c.append("template <class T>\nstd::unique_ptr<MsgBase> CopyAs(const MsgBase& msg) {\n"
                 "    const auto* typed = dynamic_cast<const T*>(&msg);\n"
                 "    return typed != nullptr ? std::make_unique<T>(*typed) : nullptr;\n}\n\n}  // namespace\n\n")
        c.append("std::span<const JasonMsgRoute> JasonMsgRoutes::All() { return kRoutes; }\n\n"
                 "const JasonMsgRoute* JasonMsgRoutes::Find(int number) {\n"
                 "    auto it = std::lower_bound(std::begin(kRoutes), std::end(kRoutes), number,\n"
                 "                               [](const JasonMsgRoute& r, int n) { return r.number < n; });\n"
                 "    return (it != std::end(kRoutes) && it->number == number) ? &*it : nullptr;\n}\n\n"
                 "const char* JasonMsgRoutes::HandlerName(JasonMsgHandler handler) {\n    switch (handler) {\n"
                 "    case JasonMsgHandler::Ignore: return \"ignore\";\n")
        for hd in handlers:
            c.append(f"    case JasonMsgHandler::{hd.replace('.', '_')}: return {cpp_string(hd)};\n")
        c.append("    }\n    return \"\";\n}\n\n"
                 "bool JasonMsgRoutes::IsHeldWhileLoading(int number) {\n"
                 "    return std::find(std::begin(kHeld), std::end(kHeld), number) != std::end(kHeld);\n}\n\n"
                 "std::unique_ptr<MsgBase> JasonMsgRoutes::CopyHeld(const MsgBase& msg) {\n"
                 "    switch (msg.m_sMsgHead.m_stMsgType) {\n")
        for m in held:
            c.append(f"    case {m.number}: return CopyAs<{m.name}>(msg);\n")
        c.append("    default: return nullptr;\n    }\n}\n")
        self.out.add(f"{MESSAGE_DIR}/JasonMsgRoutes.cpp", "".join(c))

    def fight_keys(self) -> None:
        keyed = [m for m in self.model.by_number.values() if m.fight_key]
        src = sorted({m.entry.filename for m in self.model.messages})
        h = [BANNER.format(source=", ".join(src)),
             "#pragma once\n\n#include <cstdint>\n\nclass MsgBase;\n\n",
             "// The fight key that requests carry (fightkey= in the descriptions): "
             + ", ".join(f"{m.number} {m.fight_key}" for m in keyed) + ".\n",
             "class MsgFightKeys {\npublic:\n",
             "    // Whether messages of the number carry a fight key.\n",
             "    static bool Carries(int number);\n",
             "    // The fight key of an object of one of those classes; null for any other object.\n",
             "    static int64_t* Of(MsgBase& msg);\n};\n"]
        self.out.add(f"{MESSAGE_DIR}/MsgFightKeys.h", "".join(h))
        c = [BANNER.format(source=", ".join(src)), "#include \"Tervalo/Messages/MsgFightKeys.h\"\n\n"]
        c += [f"#include \"{m.header}\"\n" for m in sorted(keyed, key=lambda m: m.header)]
        c.append("\nbool MsgFightKeys::Carries(int number) {\n    switch (number) {\n")
        c += [f"    case {m.number}:\n" for m in keyed]
        c.append("        return true;\n" if keyed else "")
        c.append("    default:\n        return false;\n    }\n}\n\n"
                 "int64_t* MsgFightKeys::Of(MsgBase&" + (" msg" if keyed else "") + ") {\n")
        for m in keyed:
            c.append(f"    if (auto* typed = dynamic_cast<{m.name}*>(&msg)) return &typed->{m.fight_key};\n")
        c.append("    return nullptr;\n}\n")
        self.out.add(f"{MESSAGE_DIR}/MsgFightKeys.cpp", "".join(c))

    def member_names(self) -> None:
        classes = sorted((k for k in self.model.classes.values() if k.json), key=lambda k: k.name)
        src = sorted({k.entry.filename for k in classes})
        h = [BANNER.format(source=", ".join(src)),
             "#pragma once\n\n#include <span>\n#include <string_view>\n\n",
             "struct JsonMemberName {\n"
             "    const char* declaredBy;  // the class that declares the member\n"
             "    const char* member;\n"
             "    const char* key;         // the wire name\n"
             "    int order;               // members are written by order, ties by member name\n"
             "};\n\n",
             "// The wire names of every JSON message and record class, in wire order\n"
             "// (the members of a base class first).\n",
             "class JsonMemberNames {\npublic:\n",
             "    // Empty for a class that is not described or has no members.\n",
             "    static std::span<const JsonMemberName> Of(std::string_view className);\n",
             "    // Every described JSON class, in ordinal order of its name.\n",
             "    static std::span<const std::string_view> Classes();\n",
             "};\n"]
        self.out.add(f"{MESSAGE_DIR}/JsonMemberNames.h", "".join(h))
        c = [BANNER.format(source=", ".join(src)),
             "#include \"Tervalo/Messages/JsonMemberNames.h\"\n\n#include <algorithm>\n\n",
             "namespace {\n\n"]
        offsets = []
        c.append("constexpr JsonMemberName kMembers[] = {\n")
        pos = 0
        for k in classes:
            ws = k.wire_slots()
            offsets.append((k.name, pos, len(ws)))
            for s in ws:
                c.append(f"    {{{cpp_string(s.owner.name)}, {cpp_string(s.name)}, {cpp_string(s.key)}, {s.order}}},\n")
            pos += len(ws)
        if pos == 0:
            c.append("    {\"\", \"\", \"\", 0},\n")
        c.append("};\n\nstruct ClassRange {\n    std::string_view name;\n    int first;\n    int count;\n};\n\n")
        c.append("constexpr ClassRange kClasses[] = {\n")
        for name, first, count in offsets:
            c.append(f"    {{{cpp_string(name)}, {first}, {count}}},\n")
        c.append("};\n\nconstexpr std::string_view kClassNames[] = {\n")
        for name, _, _ in offsets:
            c.append(f"    {cpp_string(name)},\n")
        c.append("};\n\n}  // namespace\n\n")
        c.append("std::span<const JsonMemberName> JsonMemberNames::Of(std::string_view className) {\n"
                 "    auto it = std::lower_bound(std::begin(kClasses), std::end(kClasses), className,\n"
                 "                               [](const ClassRange& r, std::string_view n) { return r.name < n; });\n"
                 "    if (it == std::end(kClasses) || it->name != className || it->count == 0) return {};\n"
                 "    return std::span<const JsonMemberName>(kMembers + it->first, static_cast<size_t>(it->count));\n}\n\n"
                 "std::span<const std::string_view> JsonMemberNames::Classes() { return kClassNames; }\n")
        self.out.add(f"{MESSAGE_DIR}/JsonMemberNames.cpp", "".join(c))


def b(v: bool) -> str:
    return "true" if v else "false"


def slot_element_cpp(s: Slot) -> str:
    return {"text": "stage::NullableString", "int32": "int32_t", "int64": "int64_t"}[s.element]


def write_element(s: Slot, f: Field, value: str) -> str:
    """The slot element that carries one field element."""
    if s.element == "text":
        return f"JasonMsgProcess::WriteJasonParse({value})"
    if f.element == "float":
        cast = "FloatToInt32" if s.element == "int32" else "FloatToInt64"
        return f"stage::{cast}({value} * {s.scale}.0f)"
    return f"static_cast<{slot_element_cpp(s)}>({value})"


def read_element(s: Slot, f: Field, source: str, target: str) -> str:
    """Statement that sets target (a field element) from source (a slot element)."""
    if s.element == "text":
        return f"JasonMsgProcess::ReadJasonParse({source}, {target});"
    if f.element == "float":
        return f"{target} = static_cast<float>({source}) / {s.scale}.0f;"
    return f"{target} = static_cast<{SCALARS[f.element][0]}>({source});"


def write_conversion(s: Slot, f: Field, record: bool) -> str:
    """WriteJson: the typed field into its slot."""
    if not s.is_list:
        if s.element == "number":
            value = f"{f.name} ? 1 : 0" if f.type == "bool" else f"static_cast<int32_t>({f.name})"
            return f"    {s.name} = {value};\n"
        return f"    JasonMsgProcess::WriteJasonSlot({s.name}, {f.name});\n"
    unset = (s.empty or ("unset" if record else "array")) == "unset"
    # An empty keyed or float map leaves what the slot held, as an empty list does.
    guard = f"if (!{f.name}.Empty()) " if unset else ""
    if f.kind == "map" and s.valueby:
        return (f"    {guard}{s.name} = JsonSlotList::ValueRecords({f.name}, &{s.record}::{s.keyby}, "
                f"&{s.record}::{s.valueby});\n")
    if f.kind == "map" and s.keyby:
        return f"    {guard}{s.name} = JsonSlotList::Records({f.name}, false);\n"
    if f.kind == "map" and s.scale:
        return f"    {guard}{s.name} = JsonSlotList::Pairs({f.name}, {s.scale}, false);\n"
    if f.kind == "map":
        return f"    {s.name} = JsonSlotList::Pairs({f.name}, {b(unset)});\n"
    if f.kind in ("list", "recordlist") and f.element == s.element and not (s.limit() or s.scale) \
            and (f.kind == "list" or f.record == s.record):
        # A list goes out as an array of exactly its length.
        if unset:
            return f"    if (!{f.name}.empty()) {s.name} = {f.name};\n"
        return f"    {s.name} = {f.name};\n"
    guard = f"if (!{f.name}.empty()) " if unset and f.kind != "array" else ""
    if s.size:
        count = str(s.size)
    elif s.max:
        count = f"std::min<std::size_t>({f.name}.size(), {s.max})"
    else:
        count = f"{f.name}.size()"
    if s.record:
        elem = f"std::optional<{s.record}>"
        put = f"{f.name}[i]"
        pad = f"{s.record}()"
    else:
        elem = slot_element_cpp(s)
        put = write_element(s, f, f"{f.name}[i]")
        pad = "stage::NullableString()" if s.element == "text" else "0"
    return (f"    {guard}{{\n"
            f"        const std::size_t n = {count};\n"
            f"        std::vector<{elem}> out;\n"
            f"        out.reserve(n);\n"
            f"        for (std::size_t i = 0; i < n; ++i) out.push_back(i < {f.name}.size() ? {put} : {pad});\n"
            f"        {s.name} = std::move(out);\n"
            f"    }}\n")


def read_conversion(s: Slot, f: Field) -> str:
    """InitJson: the slot into its typed field."""
    if not s.is_list:
        if s.element == "number":
            value = f"{s.name} > 0" if f.type == "bool" else f"static_cast<{SCALARS[f.type][0]}>({s.name})"
            return f"    {f.name} = {value};\n"
        return f"    JasonMsgProcess::ReadJasonParse({s.name}, {f.name});\n"
    what = cpp_string(s.owner.name + '.' + f.name)
    if f.kind == "map" and s.keyby:
        return (f"    {f.name}.Clear();\n"
                f"    if ({s.name}) {{\n        for (auto& element : *{s.name}) {{\n"
                f"            if (!element) continue;\n"
                f"            element->InitJson();\n"
                f"            JsonSlotList::AddKeyed({f.name}, element->{s.keyby}, "
                f"{'element->' + s.valueby if s.valueby else '*element'}, {what});\n"
                f"        }}\n    }}\n")
    if f.kind == "map":
        scale = f"{s.scale}, " if s.scale else ""
        return (f"    JsonSlotList::ReadPairs({s.name}, {f.name}, {b(s.pairs == 'set')}, {b(s.keep == 'positive')}, "
                f"{scale}{what});\n")
    if f.kind == "list" and f.element == s.element and not (s.limit() or s.keep):
        return f"    if ({s.name}) {f.name}.insert({f.name}.end(), {s.name}->begin(), {s.name}->end());\n"
    limit = s.limit()
    if f.kind == "array":
        limit = min(limit, f.count) if limit else f.count
    n = f"std::min<std::size_t>({s.name}->size(), {limit})" if limit else f"{s.name}->size()"
    lines = []
    if f.kind != "array":
        lines.append(f"    {f.name}.clear();\n")
    lines.append(f"    if ({s.name}) {{\n        const std::size_t n = {n};\n"
                 f"        for (std::size_t i = 0; i < n; ++i) {{\n")
    if f.kind == "recordlist":
        # Absent entries hold no record for the list.
        lines.append(f"            auto& element = (*{s.name})[i];\n            if (!element) continue;\n"
                     f"            element->InitJson();\n")
        if s.keep:
            lines.append(f"            if (!(element->{s.keep} > 0)) continue;\n")
        lines.append(f"            {f.name}.push_back(*element);\n")
    elif f.kind == "array":
        lines.append(f"            {read_element(s, f, f'(*{s.name})[i]', f'{f.name}[i]')}\n")
    else:
        lines.append(f"            {SCALARS[f.element][0]} value{{}};\n"
                     f"            {read_element(s, f, f'(*{s.name})[i]', 'value')}\n")
        if s.keep:
            lines.append("            if (!(value > 0)) continue;\n")
        lines.append(f"            {f.name}.push_back(value);\n")
    lines.append("        }\n    }\n")
    return "".join(lines)


def created(s: Slot) -> str:
    """What create=yes makes: a record array of `size` blank records (of `size`
    absent entries with create=absent), a list of `size` zeros, or an empty one."""
    if not s.size:
        return ""
    if s.create_absent:
        return str(s.size)
    if s.record and s.is_list:
        return f"std::size_t{{{s.size}}}, {s.record}()"
    return str(s.size)


def writer_call(s: Slot) -> str:
    if s.record:
        return "RecordList" if s.is_list else "Record"
    if s.element == "text":
        return "TextList" if s.is_list else "Text"
    if s.element == "number":
        return "Number"
    return "Int32List" if s.element == "int32" else "Int64List"


def reader_call(s: Slot) -> str:
    return writer_call(s)


def wrap_comment(text: str, width: int = 100) -> str:
    words = text.split(" ")
    lines = []
    cur = ""
    for w in words:
        if cur and len(cur) + 1 + len(w) > width - 3:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + " " + w) if cur else w
    if cur:
        lines.append(cur)
    out = []
    for i, line in enumerate(lines):
        line = line[3:] if i == 0 and line.startswith("// ") else line
        out.append("// " + line + "\n")
    return "".join(out)


def generate(entries: List[Entry], out: OutputSet) -> None:
    model = Model(entries)
    Emitter(model, out).emit()
