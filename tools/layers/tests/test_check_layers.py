"""The layer check on small trees: each case adds one include to a tree that
passes and expects it taken, or refused with the reason."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import check_layers  # noqa: E402
import definitions  # noqa: E402

DECLARATIONS = {
    "Base/CMakeLists.txt": """
        # the modules, bottom first
        tervalo_add_layer(Base_core DIR core DEPS Threads::Threads)
        tervalo_add_layer(Base_scene DIR scene DEPS Base_core
          ZLIB::ZLIB)
        tervalo_add_group(Base DEPS Base_scene)
        tervalo_add_layer(Base_kit DIR kit TESTS_ONLY DEPS Base)
    """,
    "Low/CMakeLists.txt": "tervalo_add_layer(Low DEPS Base fmt::fmt)\n",
    "Side/CMakeLists.txt": "tervalo_add_layer(Side DEPS Low)\n",
    "Mid/CMakeLists.txt": "tervalo_add_layer(Mid DEPS Low)\n",
    "High/CMakeLists.txt": "tervalo_add_layer(High DEPS Mid)  # not Side\n",
}

HEADERS = ["Base/core/Clock.h", "Base/scene/Node.h", "Base/kit/Fixture.h", "Low/Sub/List.h", "Side/Map.h",
           "Mid/Net.h", "High/Game.h", "tests/Low/LowSupport.h", "tests/High/HighSupport.h", "app/main/App.h"]


class LayerCheck(unittest.TestCase):
    def check(self, file, include, generated=False):
        with tempfile.TemporaryDirectory() as root:
            gen = os.path.join(root, "build", "gen")
            for path, text in DECLARATIONS.items():
                self.write(root, path, text)
            for path in HEADERS:
                self.write(root, path, "#pragma once\n")
            written = include if include.startswith("<") else f'"{include}"'
            self.write(gen if generated else root, file, f'#pragma once\n  #  include {written}\n')
            return check_layers.Checker(root, gen).run()

    @staticmethod
    def write(root, path, text):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def test_includes_down_the_order_are_taken(self):
        cases = [
            ("High/Play.cpp", "High/Game.h"),          # its own layer
            ("High/Play.cpp", "Low/Sub/List.h"),       # through Mid
            ("High/Play.cpp", "Base/core/Clock.h"),    # through the group
            ("Base/scene/Node.cpp", "../core/Clock.h"),
            ("tests/High/PlayTest.cpp", "tests/Low/LowSupport.h"),
            ("tests/High/PlayTest.cpp", "Base/kit/Fixture.h"),
            ("tests/Low/ListTest.cpp", "LowSupport.h"),            # beside it
            ("app/main/App.cpp", "High/Game.h"),
            ("app/main/App.cpp", "App.h"),
            ("bench/ListBench.cpp", "Side/Map.h"),
            ("bench/ListBench.cpp", "Base/kit/Fixture.h"),
            ("tests/fuzz/fuzz_list.cpp", "Low/Sub/List.h"),
            ("tests/fuzz/fuzz_list.cpp", "tests/High/HighSupport.h"),
            ("tools/gen/Tool.cpp", "High/Game.h"),     # outside every layer
            ("High/Play.cpp", "<Low/Sub/List.h>"),
            ("Low/Sub/List.cpp", "<string>"),            # no file of the tree
        ]
        for file, include in cases:
            with self.subTest(file=file, include=include):
                self.assertEqual(self.check(file, include), [])

    def test_includes_against_the_order_are_refused_with_the_reason(self):
        cases = [
            ("Low/Sub/List.cpp", "High/Game.h", "layer Low includes High, which sits above it"),
            ("Base/core/Clock.cpp", "../scene/Node.h", "layer Base_core includes Base_scene, which sits above it"),
            ("High/Play.cpp", "Side/Map.h",
             "layer High includes Side, which it does not link (add it to the DEPS in High/CMakeLists.txt"),
            ("Base/scene/Node.cpp", "Base/kit/Fixture.h", "Base_scene includes Base_kit, which sits above it"),
            ("Mid/Net.cpp", "Base/kit/Fixture.h", "layer Mid includes the test kit Base_kit; only tests do"),
            ("Mid/Net.cpp", "tests/Low/LowSupport.h", "layer Mid includes a test folder"),
            ("Mid/Net.cpp", "app/main/App.h", "Mid includes the program folder app"),
            ("tests/Low/ListTest.cpp", "Mid/Net.h", "the tests of Low include Mid, which Low does not link (it sits"),
            ("tests/Low/ListTest.cpp", "tests/High/HighSupport.h", "the tests of Low include the tests of High"),
            ("tests/Low/ListTest.cpp", "../High/HighSupport.h", "the tests of Low include the tests of High"),
            ("app/main/App.cpp", "Base/kit/Fixture.h", "the program folder app includes the test kit Base_kit"),
            ("app/main/App.cpp", "tests/Low/LowSupport.h", "the program folder app includes a test folder"),
            ("bench/ListBench.cpp", "app/main/App.h", "the program folder bench includes the program folder app"),
            ("Low/Sub/List.cpp", "<High/Game.h>", "layer Low includes High, which sits above it"),
        ]
        for file, include, reason in cases:
            with self.subTest(file=file, include=include):
                errors = self.check(file, include)
                self.assertEqual(len(errors), 1, errors)
                written = include if include.startswith("<") else f'"{include}"'
                self.assertTrue(errors[0].startswith(f"{file}:2: #include {written}: "), errors[0])
                self.assertIn(reason, errors[0])

    def test_generated_sources_are_checked_as_if_in_the_tree(self):
        self.assertEqual(self.check("Mid/Gen/Msg.h", "Low/Sub/List.h", generated=True), [])
        errors = self.check("Mid/Gen/Msg.h", "High/Game.h", generated=True)
        self.assertEqual(len(errors), 1)
        self.assertIn("layer Mid includes High, which sits above it", errors[0])

    def test_the_command_fails_on_an_upward_include(self):
        with tempfile.TemporaryDirectory() as root:
            for path, text in DECLARATIONS.items():
                self.write(root, path, text)
            self.write(root, "Low/Up.h", '#include "High/Game.h"\n')
            script = os.path.join(os.path.dirname(HERE), "check_layers.py")
            run = subprocess.run([sys.executable, script, "--root", root], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
            self.assertIn('Low/Up.h:1: #include "High/Game.h": layer Low includes High, which sits above it',
                          run.stderr)
            os.remove(os.path.join(root, "Low/Up.h"))
            run = subprocess.run([sys.executable, script, "--root", root], capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)


class TierCheck(unittest.TestCase):
    """The folders inside one library: base, feature and the top."""
    TIERS = "# tiers\nHigh base Shared Common\nHigh top Hub\n"
    FILES = ["High/Shared/State.h", "High/Common/Text.h", "High/Hub/Main.h", "High/Fight/Round.h",
             "High/Items/Bag.h", "High/Items/Deep/Slot.h"]

    def check(self, file, include):
        with tempfile.TemporaryDirectory() as root:
            for path, text in DECLARATIONS.items():
                LayerCheck.write(root, path, text)
            LayerCheck.write(root, check_layers.TIERS_FILE, self.TIERS)
            for path in self.FILES:
                LayerCheck.write(root, path, "#pragma once\n")
            LayerCheck.write(root, file, f'#pragma once\n#include "{include}"\n')
            checker = check_layers.Checker(root)
            return checker.run()

    def test_includes_within_the_tiers_are_taken(self):
        cases = [
            ("High/Hub/Main.cpp", "High/Items/Bag.h"),       # the top includes anything
            ("High/Fight/Round.cpp", "High/Items/Bag.h"),    # feature to feature
            ("High/Fight/Round.cpp", "High/Shared/State.h"),  # feature to base
            ("High/Shared/State.cpp", "High/Common/Text.h"),  # base to base
            ("High/Items/Deep/Slot.cpp", "../Bag.h"),         # within a folder
            ("Mid/Net.cpp", "Low/Sub/List.h"),                # libraries without tiers
            ("tests/High/HubTest.cpp", "High/Hub/Main.h"),    # tests are outside the tiers
        ]
        for file, include in cases:
            with self.subTest(file=file, include=include):
                self.assertEqual(self.check(file, include), [])

    def test_includes_against_the_tiers_are_refused_with_the_reason(self):
        cases = [
            ("High/Fight/Round.cpp", "High/Hub/Main.h", "High/Fight includes High/Hub, the top that no folder"),
            ("High/Shared/State.cpp", "High/Hub/Main.h", "High/Shared includes High/Hub, the top"),
            ("High/Shared/State.cpp", "High/Items/Deep/Slot.h",
             "the base folder High/Shared includes the feature folder High/Items"),
            ("High/Common/Text.cpp", "../Fight/Round.h", "the base folder High/Common includes the feature"),
        ]
        for file, include, reason in cases:
            with self.subTest(file=file, include=include):
                errors = self.check(file, include)
                self.assertEqual(len(errors), 1, errors)
                self.assertTrue(errors[0].startswith(f'{file}:2: #include "{include}": '), errors[0])
                self.assertIn(reason, errors[0])



class DefinitionReading(unittest.TestCase):
    """What the scan takes for a class or an out-of-class member body."""

    def test_members_defined_out_of_their_class_are_found_and_nothing_else(self):
        text = r"""
            #include "Bag.h"  /* void Directive::f() {} runs on
               */
            #define BODY(x) void Macro::x() {}
            // void Comment::f() {}
            namespace game { namespace inner {
            struct EXPORT Bag : public Base<int, Slot> {
              public:
                void Count() const { if (x) { Local::y(); } }
                struct Slot { int Size(); };
                enum class Kind { A, B };
                int first{3};
              private: class Deep final {};
            };
            }
            const char* text = "void String::f() {}";
            auto raw = R"x(void Raw::f() { )x";
            auto call = [] { return Lambda::Make(); };
            int inner::Bag::total = 0;
            inner::Bag::Bag() : first{1}, next(2), Base<int, Slot>{} { int q{Body::x()}; }
            void inner::Bag::Slot::Size() const noexcept {}
            std::vector<inner::Bag::Slot> inner::Bag::Slots(std::function<void(Arg::T)> f) { return {}; }
            inner::Bag& inner::Bag::operator=(const Bag&) = default;
            bool inner::Bag::operator<(const Bag& o) const { return 1 < 2; }
            template <class M> void Box<M>::Run() {}
            MACRO_CALL(x)
            inner::Bag::~Bag() {}
            }
            namespace { struct Helper { void Help(); }; void Helper::Help() {} }
            static void Free(int a = Default::Value()) {}
            const char Table::names[] = {'a', '}'};
            enum class Kind : std::uint8_t { A };
        """
        reading = definitions.read(text)
        self.assertEqual([name for name, _ in reading.classes],
                         ["game::inner::Bag", "game::inner::Bag::Slot", "game::inner::Bag::Deep", "Helper"])
        self.assertEqual([(d.written(), d.line) for d in reading.definitions], [
            ("inner::Bag::total", 19), ("inner::Bag::Bag", 20), ("inner::Bag::Slot::Size", 21),
            ("inner::Bag::Slots", 22), ("inner::Bag::operator=", 23), ("inner::Bag::operator<", 24),
            ("Box::Run", 25), ("inner::Bag::~Bag", 27), ("Helper::Help", 29), ("Table::names", 31)])
        known = {"game::inner::Bag", "game::inner::Bag::Slot", "Helper"}
        self.assertEqual([definitions.resolve(d, known) for d in reading.definitions],
                         ["game::inner::Bag"] * 2 + ["game::inner::Bag::Slot"] + ["game::inner::Bag"] * 3
                         + [None, "game::inner::Bag", "Helper", None])


class DefinitionCheck(unittest.TestCase):
    """Member bodies keep the tiers of their class's header; every body
    elsewhere is refused."""
    TIERS = "High base Shared Common\nHigh top Hub\n"
    HEADERS = {
        "High/Shared/Bag.h": "#pragma once\nnamespace game {\nclass Bag {\n  void Add();\n  static int count;\n};\n}\n",
        "High/Fight/Round.h": "#pragma once\nstruct Round { void Play(); };\n",
        "High/Hub/Main.h": "#pragma once\nstruct Main { void Run(); };\n",
    }
    BAG_BODIES = '#include "High/Shared/Bag.h"\nnamespace game {\nvoid Bag::Add() {}\nint Bag::count = 0;\n}\n'

    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**DECLARATIONS, **self.HEADERS, **files}.items():
                LayerCheck.write(root, path, text)
            LayerCheck.write(root, check_layers.TIERS_FILE, self.TIERS)
            return check_layers.Checker(root).run()

    def test_bodies_where_the_header_may_include_are_taken(self):
        cases = [
            ("High/Shared/Bag.cpp", self.BAG_BODIES),                            # its own folder
            ("High/Common/BagTexts.cpp", self.BAG_BODIES),                       # another base folder
            ("High/Items/Rounds.cpp", "void Round::Play() {}\n"),                # a feature's in a feature
            ("High/Fight/Mains.cpp", "void Main::Run() {}\n"),                   # the top's anywhere
            ("High/Shared/Local.cpp", "namespace { struct Main { void Run(); }; }\nvoid Main::Run() {}\n"),
            ("High/Fight/Flow.cpp", "namespace other { void Bag::Add() {} }\n"),  # no such class
            ("High/Items/Fill.cpp", "void S_Record::Fill() {}\n"),            # a generated class, not read
        ]
        for file, text in cases:
            with self.subTest(file=file):
                self.assertEqual(self.check({file: text}), [])

    def test_bodies_against_the_tiers_are_refused(self):
        cases = [
            ("High/Items/BagRules.cpp", self.BAG_BODIES, 3, "Bag::Add",
             "a member of the base class game::Bag (High/Shared/Bag.h) defined in the feature folder High/Items"),
            ("High/Hub/Rounds.cpp", "void Round::Play() {}\n", 1, "Round::Play",
             "a member of the feature class Round (High/Fight/Round.h) defined in the top folder High/Hub"),
        ]
        for file, text, line, member, reason in cases:
            with self.subTest(file=file):
                errors = self.check({file: text})
                self.assertTrue(errors[0].startswith(f"{file}:{line}: {member}: "), errors[0])
                self.assertIn(reason, errors[0])
        self.assertEqual(len(self.check({"High/Items/BagRules.cpp": self.BAG_BODIES})), 2)

    def test_mutual_folder_pairs_are_counted(self):
        with tempfile.TemporaryDirectory() as root:
            for path, text in DECLARATIONS.items():
                LayerCheck.write(root, path, text)
            LayerCheck.write(root, check_layers.TIERS_FILE, self.TIERS)
            files = {"High/Fight/Round.h": '#include "High/Items/Bag.h"\n',
                     "High/Items/Bag.cpp": '#include "../Fight/Round.h"\n#include "High/Pets/Pet.h"\n',
                     "High/Pets/Pet.h": '#include "High/Shared/State.h"\n',
                     "High/Shared/State.h": "#pragma once\n", "High/Items/Bag.h": "#pragma once\n"}
            for path, text in files.items():
                LayerCheck.write(root, path, text)
            checker = check_layers.Checker(root)
            self.assertEqual(checker.run(), [])
            self.assertEqual(checker.mutual_pairs(), {"High": [("Fight", "Items")]})


if __name__ == "__main__":
    unittest.main()
