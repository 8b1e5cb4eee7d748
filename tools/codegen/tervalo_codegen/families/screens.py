"""The screens family: the screens of eAllUIs and the views of their widgets.

Kinds and roles it reads (see tools/codegen/README.md for the whole format):

    screen <Name> number=N enum=eUI_<Name> [root=<Name>] [controller=<Name>Logic]
           subsystem=N|- [registered] [view] [region=<one of REGIONS>]
           [handwritten=<header of the controller>]
    view <Name>UI screen=<Name> widgets=N labels=on|off attach=add|get-or-add
        widget  <object name> <kind> [field=F] [accessor=A] [masked]
        unbound <field> component [holds=<class>]
        noop    <operation> bool param=<name>

A screen row keeps the naming rule: its enumerator, root object and
controller are made from its name, and the family refuses a row that breaks
it. A view belongs to the screen of its name, which must carry the view mark;
its widget lines stand in the order in which the view declares its fields.

It emits eAllUIs (the enumeration and the name of a number), one class per
view with a unity source per few views, the catalogue ScreenViews, a default
node-tree document per screen with a root ("ui_<Screen>") and the manifest of
every screen and widget (JSON, for the tests and the bundle step). The main
UI's document "ui_game_main" comes from the region column: its root carries
UIGameMainUI with the ten regions in their walk order, each region's parent a
child of the root, and every screen with a root a named-only entry of its
region, in screen order, so the container loads every screen's document.
"""

from __future__ import annotations

import json
import re
from typing import Dict, List, Optional

from ..description import DescriptionError, Entry, Member
from ..output import BANNER, OutputSet, cpp_string

KINDS = ("screen", "view")

FOLDER = "TervaloUtil/Screens"
DOCUMENTS = f"{FOLDER}/Documents"
MAIN_DOCUMENT = "ui_game_main"
MANIFEST = f"{FOLDER}/ScreenManifest.json"

# The regions of the main UI, in the order of every walk over them.
REGIONS = ("Module", "RightBottom", "LeftBottom", "LeftTop", "RightTop", "Bottom", "Top", "AllTips", "Main", "Center")

UI_LAYER = 5
DOCUMENT_FORMAT = "stage.nodes/1"

# Widgets per unity source: a handful of units keeps the build parallel
# without paying the toolkit headers a hundred times.
CHUNK_WIDGETS = 600


class WidgetKind:
    def __init__(self, word: str, enum: str, cpp: Optional[str], header: Optional[str], components: List[str]):
        self.word = word
        self.enum = enum
        self.cpp = cpp
        self.header = header
        self.components = components


WIDGET_KINDS: Dict[str, WidgetKind] = {k.word: k for k in (
    WidgetKind("object", "Object", None, None, []),
    WidgetKind("label", "Label", "stage::TextLabel", "Stage/ui/TextLabel.h", ["ui.label"]),
    WidgetKind("button", "Button", "stage::PushButton", "Stage/ui/PushButton.h", ["ui.button"]),
    WidgetKind("sprite", "Sprite", "stage::ImageSprite", "Stage/ui/ImageSprite.h", ["ui.sprite"]),
    WidgetKind("texture", "Texture", "stage::TextureImage", "Stage/ui/TextureImage.h", ["ui.texture"]),
    WidgetKind("grid", "Grid", "stage::GridLayout", "Stage/ui/GridLayout.h", ["ui.grid"]),
    WidgetKind("table", "Table", "stage::TableLayout", "Stage/ui/TableLayout.h", ["ui.table"]),
    WidgetKind("scroll", "Scroll", "stage::ScrollArea", "Stage/ui/ScrollArea.h", ["ui.panel", "ui.scroll"]),
    WidgetKind("toggle", "Toggle", "stage::CheckToggle", "Stage/ui/CheckToggle.h", ["ui.toggle"]),
    WidgetKind("slider", "Slider", "stage::ValueSlider", "Stage/ui/ValueSlider.h", ["ui.slider"]),
    WidgetKind("input", "Input", "stage::TextField", "Stage/ui/TextField.h", ["ui.input"]),
    WidgetKind("popup", "Popup", "stage::PopupList", "Stage/ui/PopupList.h", ["ui.popup"]),
    WidgetKind("viewport", "Viewport", "stage::UiViewport", "Stage/ui/UiViewport.h", ["ui.viewport"]),
)}

NOOP_TYPES = {"bool": "bool"}

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
INT = re.compile(r"^(0|[1-9][0-9]*)$")


def check_attrs(x, allowed) -> None:
    for k in x.attrs:
        if k not in allowed:
            what = f"a {x.role} line" if isinstance(x, Member) else f"a {x.kind} entry"
            raise x.error(f"unknown attribute {k!r} of {what}")


def flag(x, name: str) -> bool:
    v = x.attrs.get(name)
    if v is None:
        return False
    if v != "yes":
        raise x.error(f"{name} is a mark without a value")
    return True


def number(x, name: str) -> int:
    v = x.attrs.get(name)
    if v is None:
        raise x.error(f"{name}= is missing")
    if not INT.match(v) or int(v) > 0x7FFFFFFF:
        raise x.error(f"{name}={v} is not a number")
    return int(v)


def choice(x, name: str, values) -> str:
    v = x.attrs.get(name)
    if v not in values:
        raise x.error(f"{name}= must be one of {', '.join(values)}")
    return v


class Screen:
    ALLOWED = ("number", "enum", "root", "controller", "subsystem", "registered", "view", "region", "handwritten")

    def __init__(self, e: Entry):
        check_attrs(e, self.ALLOWED)
        if e.base or e.members:
            raise e.error("a screen row has no base and no member lines")
        self.entry = e
        self.name = e.name
        self.number = number(e, "number")
        self.enum = e.attrs.get("enum")
        self.root = e.attrs.get("root")
        self.controller = e.attrs.get("controller")
        self.subsystem = e.attrs.get("subsystem")
        self.registered = flag(e, "registered")
        self.has_view = flag(e, "view")
        self.region = e.attrs.get("region")
        # The header of a controller written by hand (the registry family).
        self.handwritten = e.attrs.get("handwritten")
        self.view: Optional[View] = None
        self._check_naming()
        if self.subsystem is None or not (self.subsystem == "-" or INT.match(self.subsystem)):
            raise e.error("subsystem= must be a number or -")
        if (self.registered or self.has_view) and (self.root is None or self.controller is None):
            raise e.error("a registered screen or one with a view needs its root and controller")
        if self.root is not None:
            if self.region not in REGIONS:
                raise e.error(f"region= must be one of {', '.join(REGIONS)}")
        elif self.region is not None:
            raise e.error("a screen without a root lies in no region")

    def _check_naming(self) -> None:
        rule = {"enum": "eUI_" + self.name, "root": self.name, "controller": self.name + "Logic"}
        if self.enum is None:
            raise self.entry.error("enum= is missing")
        for attr, expected in rule.items():
            value = self.entry.attrs.get(attr)
            if value is not None and value != expected:
                raise self.entry.error(f"{attr}={value} breaks the naming rule: screen {self.name} has {expected}")

    @property
    def tag(self) -> str:
        return "UI/" + self.name

    @property
    def document(self) -> str:
        return "ui_" + self.name

    @property
    def bundle(self) -> str:
        return "ui_" + self.name.lower() + ".bundle"


class Widget:
    ALLOWED = ("field", "accessor", "masked", "alert")

    def __init__(self, m: Member):
        check_attrs(m, self.ALLOWED)
        if m.type not in WIDGET_KINDS:
            raise m.error(f"unknown kind {m.type!r} ({', '.join(WIDGET_KINDS)})")
        self.member = m
        self.name = m.name
        self.kind = WIDGET_KINDS[m.type]
        self.field = m.attrs.get("field", "m_" + m.name)
        self.accessor = m.attrs.get("accessor", "Get" + m.name + "Object")
        self.masked = flag(m, "masked")
        if self.masked and self.kind.word != "input":
            raise m.error("only a text input is masked")
        self.alert = flag(m, "alert")
        if self.alert and self.kind.word != "button":
            raise m.error("only a button carries a red dot")
        for what in (self.field, self.accessor):
            if not IDENT.match(what):
                raise m.error(f"{what} is not a C++ name")

    @property
    def cpp_answer(self) -> str:
        return self.kind.cpp or "stage::SceneNode"

    @property
    def cpp_field(self) -> str:
        return f"stage::ComponentRef<{self.kind.cpp}>" if self.kind.cpp else "stage::NodeRef"

    def document_node(self, tag: str) -> dict:
        node = {"name": self.name, "tag": tag, "layer": UI_LAYER, "active": True}
        components = []
        for c in self.kind.components:
            comp = {"type": c}
            if self.masked and c == "ui.input":
                comp["settings"] = {"inputType": "password"}
            components.append(comp)
        if components:
            node["components"] = components
        if self.alert:
            # The red dot UICommon::ShowAlert lights: hidden until something waits.
            node["children"] = [{"name": "tishi", "tag": tag, "layer": UI_LAYER, "active": False,
                                 "components": [{"type": "ui.sprite", "settings": {"sprite": "tishi"}}]}]
        return node


class Unbound:
    def __init__(self, m: Member):
        check_attrs(m, ("holds",))
        if m.type != "component":
            raise m.error("an unbound field is a component")
        if not IDENT.match(m.name):
            raise m.error(f"{m.name} is not a C++ name")
        self.member = m
        self.field = m.name
        self.holds = m.attrs.get("holds")


class Noop:
    def __init__(self, m: Member):
        check_attrs(m, ("param",))
        if m.type not in NOOP_TYPES:
            raise m.error(f"a no-op operation takes one of {', '.join(NOOP_TYPES)}")
        if not IDENT.match(m.name):
            raise m.error(f"{m.name} is not a C++ name")
        param = m.attrs.get("param")
        if param is None or not IDENT.match(param):
            raise m.error("param= names the operation's argument")
        self.member = m
        self.name = m.name
        self.cpp_param = f"{NOOP_TYPES[m.type]} {param}"


class View:
    ALLOWED = ("screen", "widgets", "labels", "attach")

    def __init__(self, e: Entry):
        check_attrs(e, self.ALLOWED)
        if e.base:
            raise e.error("a view has no base in its description")
        self.entry = e
        self.name = e.name
        self.screen_name = e.attrs.get("screen")
        if self.screen_name is None:
            raise e.error("screen= is missing")
        self.declared = number(e, "widgets")
        self.label_pass = choice(e, "labels", ("on", "off")) == "on"
        self.get_or_add = choice(e, "attach", ("add", "get-or-add")) == "get-or-add"
        self.widgets: List[Widget] = []
        self.unbound: List[Unbound] = []
        self.noops: List[Noop] = []
        for m in e.members:
            if m.role == "widget":
                self.widgets.append(Widget(m))
            elif m.role == "unbound":
                self.unbound.append(Unbound(m))
            elif m.role == "noop":
                self.noops.append(Noop(m))
            else:
                raise m.error(f"unknown role {m.role!r} of a view line (widget, unbound, noop)")
        if self.declared != len(self.widgets):
            raise e.error(f"{self.name} declares {self.declared} widgets but lists {len(self.widgets)}")
        self._check_names()
        self.screen: Optional[Screen] = None

    def _check_names(self) -> None:
        objects: Dict[str, Member] = {}
        fields: Dict[str, Member] = {}
        operations: Dict[str, Member] = {}
        for w in self.widgets:
            if w.name in objects:
                raise w.member.error(f"widget {w.name} is already a widget of {self.name}")
            objects[w.name] = w.member
        for m, field in [(w.member, w.field) for w in self.widgets] + [(u.member, u.field) for u in self.unbound]:
            if field in fields:
                raise m.error(f"field {field} is already declared in {self.name}")
            fields[field] = m
        for m, op in [(w.member, w.accessor) for w in self.widgets] + [(n.member, n.name) for n in self.noops]:
            if op in operations or op in fields:
                raise m.error(f"{op} is already a member of {self.name}")
            operations[op] = m

    def widget(self, name: str) -> Optional[Widget]:
        return next((w for w in self.widgets if w.name == name), None)

    @property
    def header(self) -> str:
        return f"{FOLDER}/{self.name}.h"


class Model:
    def __init__(self, entries: List[Entry]):
        self.screens: List[Screen] = []
        self.views: List[View] = []
        names: Dict[str, Entry] = {}
        for e in entries:
            if e.kind not in KINDS:
                raise e.error(f"kind {e.kind!r} belongs to no screens entry (screen, view)")
            key = (e.kind, e.name)
            if key in names:
                raise e.error(f"{e.kind} {e.name} is described twice")
            names[key] = e
            if e.kind == "screen":
                self.screens.append(Screen(e))
            else:
                self.views.append(View(e))
        if not self.screens:
            raise DescriptionError("<none>", 0, "the screens family needs the screen rows")
        self._check_numbers()
        self._link_views()
        self.screens.sort(key=lambda s: s.number)
        self.views.sort(key=lambda v: v.screen.number)

    def _check_numbers(self) -> None:
        by_number: Dict[int, Screen] = {}
        for s in self.screens:
            if s.number in by_number:
                raise s.entry.error(f"number {s.number} is already screen {by_number[s.number].name}")
            by_number[s.number] = s
        for n in range(len(self.screens)):
            if n not in by_number:
                raise self.screens[-1].entry.error(f"the screen numbers run from 0 without a gap: {n} is missing")

    def _link_views(self) -> None:
        by_name = {s.name: s for s in self.screens}
        for v in self.views:
            s = by_name.get(v.screen_name)
            if s is None:
                raise v.entry.error(f"{v.name} names no screen {v.screen_name}")
            if not s.has_view:
                raise v.entry.error(f"screen {s.name} has no view mark")
            if v.name != s.name + "UI":
                raise v.entry.error(f"{v.name} breaks the naming rule: the view of {s.name} is {s.name}UI")
            if s.view is not None:
                raise v.entry.error(f"screen {s.name} already has the view {s.view.name}")
            s.view = v
            v.screen = s
        for s in self.screens:
            if s.has_view and s.view is None:
                raise s.entry.error(f"screen {s.name} carries the view mark but no view describes it")

    def root_name_clashes(self) -> List[dict]:
        """Widgets named like another screen's root, which a search by the
        root's name could meet before that root."""
        roots = {s.root: s for s in self.screens if s.root is not None}
        out = []
        for v in self.views:
            for w in v.widgets:
                other = roots.get(w.name)
                if other is not None and other is not v.screen:
                    out.append({"view": v.name, "widget": w.name, "screen": other.number})
        return out


class Emitter:
    def __init__(self, model: Model, out: OutputSet):
        self.model = model
        self.out = out
        self.screens_source = sorted({s.entry.filename for s in model.screens})
        self.views_source = sorted({v.entry.filename for v in model.views}) or self.screens_source

    def banner(self, sources: List[str]) -> str:
        return BANNER.format(source=", ".join(sources))

    def emit(self) -> None:
        self.enumeration()
        for v in self.model.views:
            self.out.add(v.header, self.view_header(v))
        self.view_sources()
        self.catalogue()
        for s in self.model.screens:
            if s.root is not None:
                self.out.add(f"{DOCUMENTS}/{s.document}.json", document(s))
        self.out.add(f"{DOCUMENTS}/{MAIN_DOCUMENT}.json", main_document(self.model.screens))
        self.out.add(MANIFEST, self.manifest())

    # --- eAllUIs
    def enumeration(self) -> None:
        screens = self.model.screens
        h = [self.banner(self.screens_source), "#pragma once\n",
             "// The screen numbers: eUI_None and one per screen of the game.\n\n",
             "#include <cstdint>\n#include <string>\n\n",
             "enum eAllUIs : std::int32_t {\n"]
        h += [f"    {s.enum} = {s.number},\n" for s in screens]
        h.append("};\n\n")
        h.append("// The enumerator's name (\"eUI_Shop\" for 3), or the decimal number for a\n"
                 "// value that has none, as the runtime writes an enumeration value.\n"
                 "std::string AllUIsName(std::int32_t value);\n")
        self.out.add(f"{FOLDER}/eAllUIs.h", "".join(h))
        c = [self.banner(self.screens_source), f'#include "{FOLDER}/eAllUIs.h"\n\n',
             "#include <array>\n#include <string_view>\n\n", "namespace {\n\n",
             f"constexpr std::array<std::string_view, {len(screens)}> kNames{{{{\n"]
        c += [f"    {cpp_string(s.enum)},\n" for s in screens]
        c.append("}};\n\n}  // namespace\n\n")
        c.append("std::string AllUIsName(std::int32_t value) {\n"
                 "    if (value >= 0 && static_cast<std::size_t>(value) < kNames.size()) {\n"
                 "        return std::string(kNames[static_cast<std::size_t>(value)]);\n    }\n"
                 "    return std::to_string(value);\n}\n")
        self.out.add(f"{FOLDER}/eAllUIs.cpp", "".join(c))

    # --- one view
    def view_header(self, v: View) -> str:
        s = v.screen
        types = sorted({w.kind.cpp for w in v.widgets if w.kind.cpp})
        h = [self.banner(self.views_source), "#pragma once\n\n", "#include <memory>\n\n",
             f'#include "{FOLDER}/ScreenView.h"\n\n',
             "namespace stage {\n"]
        h += [f"class {t.split('::')[1]};\n" for t in types]
        h.append("class SceneNode;\n}  // namespace stage\n\n")
        notes = [f"{len(v.widgets)} widgets"]
        if v.label_pass:
            notes.append("the label pass")
        h.append(f"// The view of screen {s.number} {s.enum}: the widgets tagged {cpp_string(s.tag)}, for\n"
                 f"// {s.controller} ({', '.join(notes)}).\n")
        h.append(f"class {v.name} : public ScreenView {{\npublic:\n")
        h.append("    static const Description kDescription;\n\n")
        h.append(f"    {v.name}();\n    ~{v.name}() override;\n")
        h.append(f"    // A new view on no node yet.\n    static std::shared_ptr<{v.name}> Create();\n")
        if v.get_or_add:
            h.append("    // The view already on the root, else a new one, which binds at once on an\n"
                     "    // active root; null when the root is destroyed.\n")
        else:
            h.append("    // A new view on the root, which binds at once on an active root; null when\n"
                     "    // the root is destroyed.\n")
        h.append(f"    static {v.name}* Attach(stage::SceneNode& root);\n")
        h.append("    // A fresh view for a copied template; it binds when its own node is created.\n"
                 "    std::shared_ptr<stage::NodeComponent> Clone() const override;\n\n")
        h += [f"    {w.cpp_answer}* {w.accessor}() const;\n" for w in v.widgets]
        if v.noops:
            h.append("\n    // Kept for the skin switch, which calls it; it changes nothing.\n")
            h += [f"    void {n.name}({n.cpp_param});\n" for n in v.noops]
        if v.unbound:
            h.append("\n    // Declared by the layout and never bound; nothing reads them.\n")
            for u in v.unbound:
                note = f"  // a {u.holds}" if u.holds else ""
                h.append(f"    stage::ComponentRefBase {u.field};{note}\n")
        h.append("\nprivate:\n    static const Widget kWidgets[];\n"
                 "    static void BindSlot(ScreenView& view, std::size_t slot, stage::SceneNode& node);\n"
                 "    static const void* ReadSlot(const ScreenView& view, std::size_t slot);\n\n")
        h += [f"    {w.cpp_field} {w.field};\n" for w in v.widgets]
        h.append("};\n")
        return "".join(h)

    def view_definitions(self, v: View) -> str:
        s = v.screen
        slots = {w.name: i for i, w in enumerate(v.widgets)}
        # constinit: the tables are data in the program image, never built at start-up.
        c = [f"// --- {v.name}\n\n", f"constinit const ScreenView::Widget {v.name}::kWidgets[] = {{\n"]
        # By hash, then by name: the order of ScreenView::FindWidget.
        for w in sorted(v.widgets, key=lambda w: (name_hash(w.name), w.name)):
            c.append(f"    {{{cpp_string(w.name)}, {name_hash(w.name)}u, WidgetKind::{w.kind.enum}, {slots[w.name]}}},\n")
        c.append("};\n\n")
        c.append(f"constinit const ScreenView::Description {v.name}::kDescription{{\n"
                 f"    {cpp_string(v.name)}, {cpp_string(s.tag)}, {'true' if v.label_pass else 'false'}, "
                 f"kWidgets, &BindSlot, &ReadSlot}};\n\n")
        c.append(f"void {v.name}::BindSlot(ScreenView& view, std::size_t slot, stage::SceneNode& node) {{\n"
                 f"    auto& v = static_cast<{v.name}&>(view);\n    switch (slot) {{\n")
        for i, w in enumerate(v.widgets):
            c.append(f"        case {i}: return screenview::Store<WidgetKind::{w.kind.enum}>(v.{w.field}, node);\n")
        c.append("    }\n}\n\n")
        c.append(f"const void* {v.name}::ReadSlot(const ScreenView& view, std::size_t slot) {{\n"
                 f"    const auto& v = static_cast<const {v.name}&>(view);\n    switch (slot) {{\n")
        for i, w in enumerate(v.widgets):
            c.append(f"        case {i}: return screenview::Answer<WidgetKind::{w.kind.enum}>(v.{w.accessor}());\n")
        c.append("    }\n    return nullptr;\n}\n\n")
        c.append(f"{v.name}::{v.name}() : ScreenView(kDescription) {{}}\n\n")
        c.append(f"{v.name}::~{v.name}() = default;\n\n")
        # The one place that makes this view: Attach, Clone and the component factory.
        c.append(f"std::shared_ptr<{v.name}> {v.name}::Create() {{ return std::make_shared<{v.name}>(); }}\n\n")
        c.append(f"std::shared_ptr<stage::NodeComponent> {v.name}::Clone() const {{ return CloneInto(Create()); }}\n\n")
        attach = "GetOrAttach" if v.get_or_add else "AttachNew"
        c.append(f"{v.name}* {v.name}::Attach(stage::SceneNode& root) {{ return {attach}<{v.name}>(root); }}\n\n")
        c.append(f"namespace screenview {{\n\n"
                 f"ScreenView* Attach{v.name}(stage::SceneNode& root) {{ return {v.name}::Attach(root); }}\n\n"
                 f"std::shared_ptr<stage::NodeComponent> Make{v.name}() {{ return {v.name}::Create(); }}\n\n"
                 f"}}  // namespace screenview\n\n")
        for w in v.widgets:
            c.append(f"{w.cpp_answer}* {v.name}::{w.accessor}() const {{ return {w.field}.Get(); }}\n")
        for n in v.noops:
            c.append(f"\nvoid {v.name}::{n.name}({n.cpp_param.split(' ')[0]}) {{}}\n")
        c.append("\n")
        return "".join(c)

    def view_sources(self) -> None:
        chunks: List[List[View]] = [[]]
        count = 0
        for v in self.model.views:
            if chunks[-1] and count + len(v.widgets) > CHUNK_WIDGETS:
                chunks.append([])
                count = 0
            chunks[-1].append(v)
            count += len(v.widgets)
        for i, part in enumerate(chunks):
            if not part:
                continue
            c = [self.banner(self.views_source), "// The views of this unit and their binding tables.\n"]
            c += [f'#include "{v.header}"\n' for v in part]
            c.append(f'\n#include "{FOLDER}/ScreenViewSupport.h"\n\n')
            c += [self.view_definitions(v) for v in part]
            self.out.add(f"{FOLDER}/ScreenViews_{i:02d}.cpp", "".join(c).rstrip("\n") + "\n")

    # --- the catalogue
    def catalogue(self) -> None:
        views = self.model.views
        src = sorted(set(self.screens_source) | set(self.views_source))
        h = [self.banner(src), "#pragma once\n\n", "#include <cstdint>\n#include <memory>\n#include <span>\n\n",
             f'#include "{FOLDER}/ScreenView.h"\n\n',
             "namespace stage {\nclass ComponentFactory;\nclass SceneNode;\n}  // namespace stage\n\n",
             "struct ScreenViewType {\n    std::int32_t screen;  // eAllUIs\n"
             "    const ScreenView::Description* description;\n"
             "    // The view's Attach, which adds or gets or adds as the view does.\n"
             "    ScreenView* (*attach)(stage::SceneNode& root);\n"
             "    // A new, unattached view (the component factory's maker).\n"
             "    std::shared_ptr<stage::NodeComponent> (*make)();\n};\n\n",
             "class ScreenViews {\npublic:\n",
             f"    // The {len(views)} views in screen order.\n",
             "    static std::span<const ScreenViewType> All();\n",
             "    // The view of a screen number; null for a screen without one.\n",
             "    static const ScreenViewType* Find(std::int32_t screen);\n",
             "    // Each view under its class name, so that a document can carry one;\n"
             "    // registering again changes nothing.\n",
             "    static void Register(stage::ComponentFactory& factory);\n};\n"]
        self.out.add(f"{FOLDER}/ScreenViews.h", "".join(h))
        c = [self.banner(src), f'#include "{FOLDER}/ScreenViews.h"\n\n', "#include <algorithm>\n#include <string>\n\n",
             '#include "Stage/scene/ComponentFactory.h"\n']
        c += [f'#include "{v.header}"\n' for v in sorted(views, key=lambda v: v.header)]
        # The makers are defined with each view, so that this unit instantiates nothing per view.
        c.append("\nnamespace screenview {\n\n")
        for v in views:
            c.append(f"ScreenView* Attach{v.name}(stage::SceneNode& root);\n"
                     f"std::shared_ptr<stage::NodeComponent> Make{v.name}();\n")
        c.append("\n}  // namespace screenview\n")
        c.append(f"\nnamespace {{\n\nconstexpr ScreenViewType kViews[] = {{\n")
        c += [f"    {{{v.screen.number}, &{v.name}::kDescription, &screenview::Attach{v.name}, "
              f"&screenview::Make{v.name}}},\n" for v in views]
        c.append("};\n\n}  // namespace\n\n")
        c.append("std::span<const ScreenViewType> ScreenViews::All() { return kViews; }\n\n")
        c.append("const ScreenViewType* ScreenViews::Find(std::int32_t screen) {\n"
                 "    const auto it = std::lower_bound(std::begin(kViews), std::end(kViews), screen,\n"
                 "                                     [](const ScreenViewType& t, std::int32_t n) { return t.screen < n; });\n"
                 "    return (it != std::end(kViews) && it->screen == screen) ? &*it : nullptr;\n}\n\n")
        c.append("void ScreenViews::Register(stage::ComponentFactory& factory) {\n"
                 "    for (const ScreenViewType& t : kViews) {\n"
                 "        const std::string name(t.description->className);\n"
                 "        if (!factory.Has(name)) factory.Register(name, t.make);\n"
                 "    }\n}\n")
        self.out.add(f"{FOLDER}/ScreenViews.cpp", "".join(c))

    # --- the manifest
    def manifest(self) -> str:
        m = self.model
        screens = []
        for s in m.screens:
            row = {"number": s.number, "name": s.name, "enum": s.enum, "root": s.root, "controller": s.controller,
                   "subsystem": s.subsystem, "registered": s.registered, "region": s.region,
                   "view": s.view.name if s.view else None}
            if s.root is not None:
                row.update({"tag": s.tag, "document": s.document, "bundle": s.bundle})
            screens.append(row)
        views = []
        for v in m.views:
            views.append({
                "class": v.name, "screen": v.screen.number, "tag": v.screen.tag, "widgets": v.declared,
                "labelPass": v.label_pass, "attach": "get-or-add" if v.get_or_add else "add",
                "members": [{"name": w.name, "kind": w.kind.word, "field": w.field, "accessor": w.accessor,
                             "masked": w.masked} for w in v.widgets],
                "unbound": [u.field for u in v.unbound],
                "noops": [n.name for n in v.noops],
            })
        return "".join([
            "{\n",
            f' "source": {line(sorted(set(self.screens_source) | set(self.views_source)))},\n',
            f' "regions": {line(list(REGIONS))},\n',
            ' "screens": [\n', ",\n".join(f"  {line(s)}" for s in screens), "\n ],\n",
            ' "views": [\n', ",\n".join(view_lines(v) for v in views), "\n ],\n",
            ' "rootNameClashes": [\n', ",\n".join(f"  {line(c)}" for c in m.root_name_clashes()), "\n ]\n",
            "}\n"])


def line(x) -> str:
    return json.dumps(x, ensure_ascii=False, separators=(", ", ": "))


def view_lines(v: dict) -> str:
    """A view of the manifest with one member a line."""
    head = ", ".join(f"{line(k)}: {line(val)}" for k, val in v.items() if k != "members")
    members = ",\n".join(f"    {line(m)}" for m in v["members"])
    return f'  {{{head},\n   "members": [\n{members}\n   ]}}'


def name_hash(name: str) -> int:
    """WidgetNameHash of ScreenView.h: the 32-bit FNV-1a hash of the UTF-8 bytes."""
    h = 2166136261
    for b in name.encode("utf-8"):
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def document(s: Screen) -> str:
    """The default document of a screen: its root, tagged, and one active
    child per other widget of its view, flat, every node on the UI layer."""
    v = s.view
    root_widget = v.widget(s.root) if v else None
    root = {"name": s.root, "tag": s.tag, "layer": UI_LAYER, "active": True}
    if root_widget is not None and "components" in root_widget.document_node(s.tag):
        root["components"] = root_widget.document_node(s.tag)["components"]
    children = [w.document_node(s.tag) for w in (v.widgets if v else []) if w is not root_widget]

    head = ", ".join(f"{line(k)}: {line(val)}" for k, val in root.items())
    text = ["{\n", f'  "format": {line(DOCUMENT_FORMAT)},\n', '  "root": {\n', f"    {head}"]
    if children:
        text.append(',\n    "children": [\n')
        text.append(",\n".join(f"      {line(c)}" for c in children))
        text.append("\n    ]")
    text.append("\n  }\n}\n")
    return "".join(text)


# The centre effects sit in the Center region: their component, the effect
# control under it, and the resources and show times of the five types.
CENTER_EFFECT = {
    "name": "CenterEffect", "layer": UI_LAYER, "active": True,
    "components": [{"type": "CenterEffectUI", "settings": {
        "m_cen_effect": "Center/CenterEffect/Effect",
        "m_strResNameList": ["ui_eff_player_levelup", "ui_eff_intensify_succeed", "ui_eff_hero_star",
                             "ui_eff_levelup_succeed", "ui_eff_relive_succeed"],
        "m_fEffectShowTime": [3.0, 2.0, 2.5, 2.0, 2.0],
        "m_strNpcSelEffName": "ui_eff_npc_select"}}],
    # The effect control draws its loaded effect under its own node.
    "children": [{"name": "Effect", "layer": UI_LAYER, "active": False,
                  "components": [{"type": "UIEffectCtrl", "settings": {"tex": "Center/CenterEffect/Effect"}}]}],
}


def region_node(region: str) -> dict:
    node = {"name": region, "layer": UI_LAYER, "active": True}
    if region == "Center":
        node["children"] = [CENTER_EFFECT]
    return node


def main_document(screens: List[Screen]) -> str:
    """The main UI: the container's regions by field name (m_<Region>UI), each
    region's parent the root's child named after the region."""
    regions = {r: [] for r in REGIONS}
    for s in screens:
        if s.root is not None:
            regions[s.region].append({"ObjName": s.name})
    settings = []
    for r in REGIONS:
        entries = ",\n".join(f"            {line(e)}" for e in regions[r])
        settings.append(f'          {line("m_" + r + "UI")}: {{"m_ParentObj": {line(r)}, "m_ChildUI": [\n'
                        f"{entries}\n          ]}}")
    children = [f"      {line(region_node(r))}" for r in REGIONS]
    root = line({"name": MAIN_DOCUMENT, "layer": UI_LAYER, "active": True})[1:-1]
    return "".join([
        "{\n", f'  "format": {line(DOCUMENT_FORMAT)},\n', '  "root": {\n', f"    {root},\n",
        '    "components": [\n      {"type": "UIGameMainUI", "settings": {\n', ",\n".join(settings),
        "\n      }}\n    ],\n", '    "children": [\n', ",\n".join(children), "\n    ]\n  }\n}\n"])


def generate(entries: List[Entry], out: OutputSet) -> None:
    Emitter(Model(entries), out).emit()
