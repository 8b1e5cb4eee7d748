import contextlib
import io
import json
import os
import tempfile
import unittest
import zipfile

from tervalo_codegen import screen_bundles
from tervalo_codegen.__main__ import run
from tervalo_codegen.description import DescriptionError, parse_file, parse_text
from tervalo_codegen.families import screens
from tervalo_codegen.output import OutputSet

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
DESCRIPTIONS = ["TervaloUtil/Screens/screens.desc", "TervaloUtil/Screens/views.desc"]
OVERRIDES = os.path.join(ROOT, "content", "ui", "screens")
DOCS = "TervaloUtil/Screens/Documents/"

SMALL = """\
screen None number=0 enum=eUI_None subsystem=-
screen Shop number=1 enum=eUI_Shop root=Shop controller=ShopLogic subsystem=26 registered view region=Module
screen Atlas number=2 enum=eUI_Atlas root=Atlas controller=AtlasLogic subsystem=9 registered region=Main
view ShopUI screen=Shop widgets=3 labels=off attach=add
    widget Shop object
    widget Button_Close button
    widget Label_Key input masked
"""


def generate_shipped() -> OutputSet:
    entries = []
    for d in DESCRIPTIONS:
        entries += parse_file(os.path.join(ROOT, d), d)
    out = OutputSet()
    screens.generate(entries, out)
    return out


def generate_text(text: str) -> OutputSet:
    out = OutputSet()
    screens.generate(parse_text(text, "f.desc"), out)
    return out


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def pack(out: OutputSet, overrides: str, folder: str):
    out.write(os.path.join(folder, "gen"), "screens")
    bundles = os.path.join(folder, "bundles")
    screen_bundles.pack(os.path.join(folder, "gen", DOCS), overrides, bundles)
    return bundles


class ShippedScreensTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = generate_shipped()
        cls.manifest = json.loads(cls.out.text("TervaloUtil/Screens/ScreenManifest.json"))
        cls.views = {v["class"]: v for v in cls.manifest["views"]}

    def test_the_counts_are_as_declared(self):
        m = self.manifest
        self.assertEqual(len(m["screens"]), 102)
        self.assertEqual(len(m["views"]), 99)
        self.assertEqual(sum(len(v["members"]) for v in m["views"]), 2280)
        for v in m["views"]:
            self.assertEqual(len(v["members"]), v["widgets"], v["class"])
        self.assertEqual(self.views["HeroDetailUI"]["widgets"], 284)
        self.assertEqual(self.views["GameMainUI"]["widgets"], 80)
        self.assertEqual(sum(1 for v in m["views"] if v["labelPass"]), 35)
        self.assertEqual(sum(len(v["members"]) for v in m["views"] if v["labelPass"]), 642)
        self.assertEqual([s["number"] for s in m["screens"] if s["view"] is None], [0, 14, 49])
        self.assertEqual([s["number"] for s in m["screens"] if not s["registered"]], [0, 83])
        documents = [p for p in self.out.paths() if p.startswith(DOCS)]
        self.assertEqual(len(documents), 102, "a document per screen and the main UI's")
        self.assertEqual(sum(1 for v in m["views"] if any(w["name"] == "Button_Close" for w in v["members"])), 68)

    def test_the_enumeration_holds_the_102_numbers(self):
        h = self.out.text("TervaloUtil/Screens/eAllUIs.h")
        lines = [l.strip() for l in h.splitlines() if l.strip().startswith("eUI_")]
        self.assertEqual(len(lines), 102)
        self.assertEqual((lines[0], lines[3], lines[-1]), ("eUI_None = 0,", "eUI_Shop = 3,", "eUI_SelectServer = 101,"))
        names = self.out.text("TervaloUtil/Screens/eAllUIs.cpp")
        self.assertLess(names.index('"eUI_TuJian"'), names.index('"eUI_Shop"'))

    def test_only_two_widgets_are_named_like_another_screens_root(self):
        self.assertEqual(self.manifest["rootNameClashes"], [
            {"view": "LoginUI", "widget": "Agreement", "screen": 63},
            {"view": "RegisterUI", "widget": "Waiting", "screen": 16}])
        # The root search meets those screens' roots first: their regions
        # come before the ones of Login and Register.
        regions = self.manifest["regions"]
        place = {s["number"]: regions.index(s["region"]) for s in self.manifest["screens"] if s["region"]}
        self.assertLess(max(place[63], place[16]), min(place[5], place[18]))

    def test_each_document_holds_every_widget_once_active_tagged_and_of_its_kind(self):
        components = {k.word: k.components for k in screens.WIDGET_KINDS.values()}
        masked = []
        alerts = []
        for s in self.manifest["screens"]:
            if s["root"] is None:
                continue
            doc = json.loads(self.out.text(f"{DOCS}{s['document']}.json"))
            self.assertEqual(doc["format"], "stage.nodes/1")
            root = doc["root"]
            self.assertEqual((root["name"], root["tag"]), (s["root"], "UI/" + s["name"]))
            # A button's red dot is its one child, hidden until something waits.
            widgets = [n for n in walk(root) if n["name"] != "tishi"]
            nodes = {n["name"]: n for n in widgets}
            self.assertEqual(len(nodes), len(widgets), s["name"])
            for n in walk(root):
                self.assertEqual((n["tag"], n["layer"], n["active"]), (root["tag"], 5, n["name"] != "tishi"))
            members = self.views[s["view"]]["members"] if s["view"] else []
            self.assertEqual(set(nodes) - {root["name"]}, {w["name"] for w in members} - {root["name"]}, s["name"])
            for w in members:
                node = nodes[w["name"]]
                dots = [c for c in node.get("children", []) if c["name"] == "tishi"]
                if dots:
                    alerts.append(f"{s['view']}.{w['name']}")
                    self.assertEqual(node["children"], dots, w["name"])
                self.assertEqual([c["type"] for c in node.get("components", [])], components[w["kind"]], w["name"])
                for c in node.get("components", []):
                    if c.get("settings", {}).get("inputType") == "password":
                        masked.append(f"{s['view']}.{w['name']}")
        self.assertEqual(sorted(masked), sorted(
            ["LoginRegisterUI.password", "LoginRegisterUI.password1", "ExchangeUI.Label_InputKey", "LoginUI.password"]
            + [f"BindAccountUI.Label_Input{n}" for n in
               ("Password", "PasswordAgain", "OldPassword", "NewPassword", "NewPasswordAgain")]))
        self.assertEqual(sorted(alerts), ["GameMainUI.Button_Achieve", "GameMainUI.Button_TuJian"])
        # Screens 14 and 49 have no view: a root alone.
        self.assertNotIn("children", json.loads(self.out.text(f"{DOCS}ui_ComAtlas.json"))["root"])

    def test_each_bundle_holds_its_document_named_with_the_screens_capitals_and_repeats_its_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            first = pack(self.out, OVERRIDES, os.path.join(tmp, "a"))
            second = pack(generate_shipped(), OVERRIDES, os.path.join(tmp, "b"))
            files = sorted(os.listdir(first))
            self.assertEqual(files, sorted(os.listdir(second)))
            self.assertEqual(len(files), 102)
            for s in self.manifest["screens"]:
                if s["root"] is None:
                    continue
                path = os.path.join(first, s["bundle"])
                carried = os.path.join(OVERRIDES, "carried", s["document"])
                extra = [os.path.splitext(fn)[0] for fn in os.listdir(carried)] if os.path.isdir(carried) else []
                with zipfile.ZipFile(path) as z:
                    self.assertEqual(sorted(z.namelist()), sorted([s["document"]] + extra))
                    info = z.getinfo(s["document"])
                    self.assertEqual(info.compress_type, zipfile.ZIP_STORED)
                    json.loads(z.read(info))
                with open(path, "rb") as a, open(os.path.join(second, s["bundle"]), "rb") as b:
                    self.assertEqual(a.read(), b.read(), s["bundle"])
            with zipfile.ZipFile(os.path.join(first, "ui_messagebox.bundle")) as z, \
                    open(os.path.join(OVERRIDES, "ui_MessageBox.json"), "rb") as f:
                self.assertEqual(z.read("ui_MessageBox"), f.read())
            with zipfile.ZipFile(os.path.join(first, "ui_rank.bundle")) as z:
                atlas = json.loads(z.read("Rank"))
                self.assertEqual(atlas["format"], "stage.atlas/1")
                self.assertEqual([sp["name"] for sp in atlas["sprites"]], ["RankNum1", "RankNum2", "RankNum3"])

    def test_the_main_document_names_every_screen_in_its_region_in_walk_order(self):
        doc = json.loads(self.out.text(f"{DOCS}ui_game_main.json"))
        root = doc["root"]
        self.assertEqual(root["name"], "ui_game_main")
        regions = self.manifest["regions"]
        self.assertEqual([c["name"] for c in root["children"]], regions)
        [container] = root["components"]
        self.assertEqual(container["type"], "UIGameMainUI")
        settings = container["settings"]
        self.assertEqual(list(settings), ["m_" + r + "UI" for r in regions])
        named = []
        for r in regions:
            region = settings["m_" + r + "UI"]
            self.assertEqual(region["m_ParentObj"], r)
            for entry in region["m_ChildUI"]:
                self.assertEqual(list(entry), ["ObjName"], "named only")
                named.append((r, entry["ObjName"]))
        expected = [(s["region"], s["name"]) for s in self.manifest["screens"] if s["root"] is not None]
        self.assertEqual(sorted(named), sorted(expected))
        self.assertEqual(len(named), 101)
        walk = [n for _, n in named]
        self.assertLess(max(walk.index("Agreement"), walk.index("Waiting")), min(walk.index("Login"), walk.index("Register")))

    def test_generation_repeats_its_text(self):
        again = generate_shipped()
        self.assertEqual(self.out.paths(), again.paths())
        for p in self.out.paths():
            self.assertEqual(self.out.text(p), again.text(p), p)


class OverrideTest(unittest.TestCase):
    def pack_with(self, name: str, doc: dict):
        with tempfile.TemporaryDirectory() as tmp:
            overrides = os.path.join(tmp, "overrides")
            os.mkdir(overrides)
            with open(os.path.join(overrides, name), "w", encoding="utf-8") as f:
                json.dump(doc, f)
            bundles = pack(generate_text(SMALL), overrides, tmp)
            with zipfile.ZipFile(os.path.join(bundles, "ui_shop.bundle")) as z:
                return json.loads(z.read("ui_Shop"))

    def test_a_screen_carries_the_files_of_its_folder_and_only_a_known_screen_may(self):
        with tempfile.TemporaryDirectory() as tmp:
            overrides = os.path.join(tmp, "overrides")
            os.makedirs(os.path.join(overrides, "carried", "ui_Shop"))
            with open(os.path.join(overrides, "carried", "ui_Shop", "ShopAtlas.json"), "w") as f:
                f.write('{"format": "stage.atlas/1"}')
            bundles = pack(generate_text(SMALL), overrides, os.path.join(tmp, "a"))
            with zipfile.ZipFile(os.path.join(bundles, "ui_shop.bundle")) as z:
                self.assertEqual(sorted(z.namelist()), ["ShopAtlas", "ui_Shop"])
                self.assertEqual(z.read("ShopAtlas"), b'{"format": "stage.atlas/1"}')
            os.rename(os.path.join(overrides, "carried", "ui_Shop"), os.path.join(overrides, "carried", "ui_Shpo"))
            with self.assertRaises(screen_bundles.PackError) as cm:
                pack(generate_text(SMALL), overrides, os.path.join(tmp, "b"))
            self.assertIn("no screen has the document ui_Shpo", str(cm.exception))

    def shop(self, input_settings):
        key = {"name": "Label_Key", "tag": "UI/Shop", "components": [{"type": "ui.input", "settings": input_settings}]}
        return {"format": "stage.nodes/1",
                "root": {"name": "Shop", "tag": "UI/Shop", "children": [{"name": "Panel", "children": [key]}]}}

    def test_a_hand_written_document_takes_the_defaults_place(self):
        doc = self.shop({"inputType": "password", "characterLimit": 16})
        self.assertEqual(self.pack_with("ui_Shop.json", doc), doc)

    def test_faults_of_a_hand_written_document_stop_the_packing(self):
        cases = [
            ("ui_Shop.json", self.shop({"inputType": "standard"}), "Label_Key (tag UI/Shop) must start masked"),
            ("ui_Shop.json", dict(self.shop({"inputType": "password"}), root={"name": "Shop2", "tag": "UI/Shop"}),
             "root's name must be 'Shop'"),
            ("ui_Shpo.json", self.shop({"inputType": "password"}), "no screen has the document ui_Shpo"),
            ("ui_Shop.json", {"format": "stage.nodes/2", "root": {}}, "not a stage.nodes/1 document"),
        ]
        for name, doc, words in cases:
            with self.subTest(words=words):
                with self.assertRaises(screen_bundles.PackError) as cm:
                    self.pack_with(name, doc)
                self.assertIn(name, str(cm.exception))
                self.assertIn(words, str(cm.exception))


class FaultTest(unittest.TestCase):
    def test_description_faults_name_file_and_line(self):
        cases = [
            (SMALL.replace("Button_Close button", "Button_Close buton"), 6, "unknown kind 'buton'"),
            (SMALL.replace("widget Label_Key input masked", "widget Shop object"), 7, "given twice"),
            (SMALL.replace("widgets=3", "widgets=4") + "    widget Label_key button field=m_Label_Key\n", 8,
             "field m_Label_Key is already declared"),
            (SMALL.replace("screen=Shop", "screen=Shops"), 4, "names no screen Shops"),
            (SMALL + "view AtlasUI screen=Atlas widgets=0 labels=on attach=add\n", 8, "screen Atlas has no view mark"),
            (SMALL.replace("widgets=3", "widgets=4"), 4, "declares 4 widgets but lists 3"),
            (SMALL.replace("enum=eUI_Shop", "enum=eUI_Store"), 2, "enum=eUI_Store breaks the naming rule"),
            (SMALL.replace("root=Shop", "root=ShopRoot"), 2, "root=ShopRoot breaks the naming rule"),
            (SMALL.replace("controller=ShopLogic", "controller=ShopCtrl"), 2, "controller=ShopCtrl breaks the naming rule"),
            (SMALL.replace("view ShopUI", "view StoreUI"), 4, "the view of Shop is ShopUI"),
            (SMALL.replace(" view region=Module", " region=Module"), 4, "screen Shop has no view mark"),
            (SMALL.replace(" registered region=Main", " registered view region=Main"), 3,
             "screen Atlas carries the view mark but no view describes it"),
            (SMALL + "screen Pet number=4 enum=eUI_Pet subsystem=27\n", 8, "3 is missing"),
            (SMALL.replace("screen None", "scren None"), 1, "belongs to no screens entry"),
            (SMALL.replace("masked", "masked=no"), 7, "masked is a mark without a value"),
            (SMALL.replace("widget Shop object", "widget Shop object masked"), 5, "only a text input is masked"),
            (SMALL.replace("widget Shop object", "widget Shop object alert"), 5, "only a button carries a red dot"),
            (SMALL.replace("region=Module", "region=Middle"), 2, "region= must be one of"),
        ]
        for text, line, words in cases:
            with self.subTest(words=words):
                with self.assertRaises(DescriptionError) as cm:
                    generate_text(text)
                self.assertTrue(str(cm.exception).startswith(f"f.desc:{line}: "), str(cm.exception))
                self.assertIn(words, cm.exception.message)

    def test_a_fault_stops_the_command_with_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "bad.desc"), "w", encoding="utf-8") as f:
                f.write(SMALL.replace("widgets=3", "widgets=2"))
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                rc = run(["--family", "screens", "--root", tmp, "--list", "bad.desc"])
            self.assertEqual(rc, 1)
            self.assertIn("bad.desc:4: ShopUI declares 2 widgets but lists 3", err.getvalue())

    def test_the_small_description_gives_its_view_and_documents(self):
        out = generate_text(SMALL)
        h = out.text("TervaloUtil/Screens/ShopUI.h")
        self.assertIn("stage::TextField* GetLabel_KeyObject() const;", h)
        self.assertIn("stage::ComponentRef<stage::PushButton> m_Button_Close;", h)
        src = out.text("TervaloUtil/Screens/ScreenViews_00.cpp")
        # The binding table is sorted by the names' FNV-1a hashes for its
        # binary search (the published vectors of the hash first).
        self.assertEqual([screens.name_hash(t) for t in ("", "a", "foobar")], [0x811c9dc5, 0xe40c292c, 0xbf9cf968])
        names = ("Shop", "Label_Key", "Button_Close")
        hashes = {n: screens.name_hash(n) for n in names}
        for n in names:
            self.assertIn(f'{{"{n}", {hashes[n]}u, WidgetKind::', src)
        order = sorted(names, key=lambda n: src.index(f'{{"{n}", '))
        self.assertEqual(order, sorted(names, key=hashes.get))
        self.assertIn("ui_Atlas.json", " ".join(out.paths()))
        self.assertNotIn("children", json.loads(out.text(f"{DOCS}ui_Atlas.json"))["root"])


if __name__ == "__main__":
    unittest.main()
