"""The screen registry family: what AllUIDefines registers, from the screen
rows of the screens description.

Kinds it reads: `screen` (the rows of the screens family, see screens.py);
`view` entries may stand beside them and are skipped.

It emits, under Tervalo/UI/Registry:
- AllUIRegistration.h: the row (its number, its root name and the maker of
  its controller) and the list the registry reads;
- under Tervalo/GameFlow/Registry, AllUIRegistration.cpp: one row per
  registered screen in ascending number. It names every feature's
  controller, so it stands in the hub's folder, the one folder that may
  include them all;
- a stub header per registered controller that is not written by hand
  (`handwritten=<header>` on its row names the header of one that is): a
  default constructor handing its number to Logic, the base InitLogic, and
  the controller's own GetInstance.
"""

from __future__ import annotations

from typing import List

from ..description import DescriptionError, Entry
from ..output import BANNER, OutputSet, cpp_string
from .screens import Screen

KINDS = ("screen", "view")

FOLDER = "Tervalo/UI/Registry"
ROWS_FOLDER = "Tervalo/GameFlow/Registry"


def registered_screens(entries: List[Entry]) -> List[Screen]:
    rows = [Screen(e) for e in entries if e.kind == "screen"]
    for e in entries:
        if e.kind not in KINDS:
            raise e.error(f"kind {e.kind!r} belongs to no screen registry entry (screen)")
    if not rows:
        raise DescriptionError("<none>", 0, "the screen registry needs the screen rows")
    seen = {}
    for s in rows:
        if s.number in seen:
            raise s.entry.error(f"number {s.number} is already screen {seen[s.number].name}")
        seen[s.number] = s
    return sorted((s for s in rows if s.registered), key=lambda s: s.number)


def header_of(s: Screen) -> str:
    return s.handwritten or f"{FOLDER}/{s.controller}.h"


def stub(s: Screen, banner: str) -> str:
    c = s.controller
    return "".join([
        banner, "#pragma once\n\n", '#include "Tervalo/UI/Logic.h"\n', '#include "Tervalo/UI/LogicInstance.h"\n\n',
        f"// The controller of screen {s.number} {s.enum} (subsystem {s.subsystem}) until its own\n"
        "// is written: the base's InitLogic and operations.\n",
        f"class {c} : public Logic, public LogicInstance<{c}, {s.enum}> {{\npublic:\n",
        f"    {c}() : Logic({s.enum}) {{}}\n}};\n"])


def generate(entries: List[Entry], out: OutputSet) -> None:
    screens = registered_screens(entries)
    sources = ", ".join(sorted({s.entry.filename for s in screens}))
    banner = BANNER.format(source=sources)
    for s in screens:
        if not s.handwritten:
            out.add(header_of(s), stub(s, banner))
    out.add(f"{FOLDER}/AllUIRegistration.h", "".join([
        banner, "#pragma once\n",
        "// The screens the registry creates a controller for, in ascending number.\n\n",
        "#include <memory>\n#include <span>\n\n", '#include "TervaloUtil/Screens/eAllUIs.h"\n\n',
        "class Logic;\n\n",
        "struct AllUIRegistration {\n    eAllUIs number;\n    const char* root;\n",
        "    std::unique_ptr<Logic> (*create)();\n};\n\n",
        "// The rows, made in the hub's folder (they name every feature's controller).\n",
        "std::span<const AllUIRegistration> AllUIRegistrations();\n"]))
    c = [banner, f'#include "{FOLDER}/AllUIRegistration.h"\n\n', "#include <array>\n\n"]
    c += [f'#include "{h}"\n' for h in sorted({header_of(s) for s in screens})]
    c.append("\nnamespace {\n\ntemplate <class T>\nstd::unique_ptr<Logic> Make() {\n"
             "    return std::make_unique<T>();\n}\n\n")
    c.append(f"constexpr std::array<AllUIRegistration, {len(screens)}> kRows{{{{\n")
    c += [f"    {{{s.enum}, {cpp_string(s.root)}, &Make<{s.controller}>}},\n" for s in screens]
    c.append("}};\n\n}  // namespace\n\n"
             "std::span<const AllUIRegistration> AllUIRegistrations() { return kRows; }\n")
    out.add(f"{ROWS_FOLDER}/AllUIRegistration.cpp", "".join(c))
