"""Part of the protocol family: the walk over every value of a message or
record, for tests and tools that fill or compare messages of any class.

It is test support, not part of the client: one header under
tests/Tervalo/Messages, with a free `msgtest::VisitValues(Class&,
MsgValueVisitor&)` per class and `msgtest::VisitMsgValues(number, msg, v)`
by catalogue number. The hand-written records (external=yes) bring their own
walk in tests/Tervalo/Messages/FightRecordValues.h.
"""

from __future__ import annotations

from typing import List

from ..output import BANNER, cpp_string

VALUES_HEADER = "tests/Tervalo/Messages/MsgValueVisits.h"


def b(v: bool) -> str:
    return "true" if v else "false"


def walk(k) -> str:
    """The body of the walk of class k over the object `m`."""
    lines: List[str] = []
    if k.base is not None:
        lines.append(f"    VisitValues(static_cast<{k.base.name}&>(m), v);\n")
    filled_by = {s.field: s for s in k.slots if s.field}
    for s in k.slots:
        n = cpp_string(s.name)
        member = f"m.{s.name}"
        if not s.is_list and not s.record:
            lines.append(f"    v.Value({n}, {member});\n")
            continue
        lines.append(f"    if (v.Present({n}, {member}.has_value())) {{\n        if (!{member}) {member}.emplace();\n")
        if s.is_list:
            lines.append(f"        {member}->resize(v.Count({n}, {member}->size(), {s.limit() or 0}, "
                         f"{b(s.size is not None)}));\n")
            each = "VisitValues(element, v);" if s.record else f"v.Value({n}, element);"
            lines.append(f"        for (auto& element : *{member}) {each}\n")
        else:
            lines.append(f"        VisitValues(*{member}, v);\n")
        lines.append(f"    }} else {{\n        {member}.reset();\n    }}\n")
    for bf in k.bins:
        if bf.shared is not None or bf.shared_slot is not None or bf.kind == "pad":
            continue
        n = cpp_string(bf.name)
        member = f"m.{bf.name}"
        if bf.kind in ("scalar", "text", "tailtext", "bytes"):
            lines.append(f"    v.Value({n}, {member});\n")
        elif bf.kind == "array":
            lines.append(f"    for (auto& element : {member}) v.Value({n}, element);\n")
        elif bf.kind == "record":
            lines.append(f"    VisitValues({member}, v);\n")
        elif bf.kind == "recordarray":
            lines.append(f"    for (auto& element : {member}) VisitValues(element, v);\n")
    for f in k.fields:
        lines += field_walk(f, filled_by.get(f.name))
    return "".join(lines)


def field_walk(f, s) -> List[str]:
    n = cpp_string(f.name)
    member = f"m.{f.name}"
    if f.kind == "scalar":
        return [f"    v.Value({n}, {member});\n"]
    if f.kind == "map" and f.record:
        if not (s and s.keyby):
            return []  # filled and read by the class's own hand-written conversion
        return [f"    {{\n        std::vector<{f.record}> records;\n"
                f"        for (const auto& entry : {member}) records.push_back(entry.second);\n"
                f"        records.resize(v.Count({n}, records.size(), 0, false));\n"
                f"        {member}.Clear();\n"
                f"        for (auto& element : records) {{\n"
                f"            VisitValues(element, v);\n            {member}.TryAdd(element.{s.keyby}, element);\n"
                f"        }}\n    }}\n"]
    if f.kind == "map":
        if not (f.key_type == "int32" and f.element in ("int32", "float") and s and s.pairs):
            return []  # filled and read by the class's own hand-written conversion
        value = "float" if f.element == "float" else "int32_t"
        return [f"    {{\n        std::vector<std::pair<int32_t, {value}>> pairs({member}.begin(), {member}.end());\n"
                f"        pairs.resize(v.Count({n}, pairs.size(), 0, false));\n"
                f"        {member}.Clear();\n"
                f"        for (auto& [key, value] : pairs) {{\n"
                f"            v.Value({n}, key);\n            v.Value({n}, value);\n"
                f"            {member}.Set(key, value);\n        }}\n    }}\n"]
    lines = []
    if f.kind in ("list", "recordlist"):
        limit = (s.limit() or 0) if s else 0
        exact = bool(s and s.size)
        lines.append(f"    {member}.resize(v.Count({n}, {member}.size(), {limit}, {b(exact)}));\n")
    each = "VisitValues(element, v);" if f.record else f"v.Value({n}, element);"
    lines.append(f"    for (auto& element : {member}) {each}\n")
    return lines


def values_header(model) -> str:
    classes = [r for r in model.record_order if not r.external] + sorted(model.messages, key=lambda m: m.number)
    src = sorted({k.entry.filename for k in classes})
    text = [BANNER.format(source=", ".join(src)), "#pragma once\n\n",
            "#include <cstdint>\n#include <utility>\n#include <vector>\n\n",
            ]
    local = {k.header for k in classes} | {"Utilites/Net/MsgBase.h", "tests/Tervalo/Messages/FightRecordValues.h",
                                           "tests/Tervalo/Messages/MsgValueVisitor.h"}
    text += [f"#include \"{h}\"\n" for h in sorted(local)]
    text.append("\n// Every value of an object of a described class (its slots, binary fields and typed\n"
                "// fields, nested records included), in member order.\nnamespace msgtest {\n\n")
    text += [f"inline void VisitValues({k.name}& m, MsgValueVisitor& v);\n" for k in classes]
    for k in classes:
        body = walk(k)
        if body:
            text.append(f"\ninline void VisitValues({k.name}& m, MsgValueVisitor& v) {{\n{body}}}\n")
        else:
            text.append(f"\ninline void VisitValues({k.name}&, MsgValueVisitor&) {{}}\n")
    text.append("\ntemplate <class T>\ninline bool VisitAs(MsgBase& msg, MsgValueVisitor& v) {\n"
                "    auto* typed = dynamic_cast<T*>(&msg);\n    if (typed == nullptr) return false;\n"
                "    VisitValues(*typed, v);\n    return true;\n}\n\n"
                "// The walk of the class of a catalogue number; false for a number without a\n"
                "// class, or an object of another class.\n"
                "inline bool VisitMsgValues(int number, MsgBase& msg, MsgValueVisitor& v) {\n"
                "    switch (number) {\n")
    for m in model.by_number.values():
        text.append(f"    case {m.number}: return VisitAs<{m.name}>(msg, v);\n")
    text.append("    default: return false;\n    }\n}\n\n}  // namespace msgtest\n")
    return "".join(text)
