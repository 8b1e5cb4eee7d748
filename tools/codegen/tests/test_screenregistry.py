import os
import unittest

from tervalo_codegen.description import DescriptionError, parse_file, parse_text
from tervalo_codegen.families import screenregistry
from tervalo_codegen.output import OutputSet

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
FOLDER = "Tervalo/UI/Registry/"
ROWS = "Tervalo/GameFlow/Registry/AllUIRegistration.cpp"

SMALL = """\
screen None number=0 enum=eUI_None subsystem=-
screen Shop number=1 enum=eUI_Shop root=Shop controller=ShopLogic subsystem=26 registered region=Module
screen Gift number=2 enum=eUI_Gift subsystem=-
screen Login number=3 enum=eUI_Login root=Login controller=LoginLogic subsystem=12 registered region=Main handwritten=Tervalo/Login/LoginLogic.h
"""


def generate(text: str) -> OutputSet:
    out = OutputSet()
    screenregistry.generate(parse_text(text, "f.desc"), out)
    return out


class ScreenRegistryTest(unittest.TestCase):
    def test_the_shipped_rows_register_100_controllers_with_a_stub_each(self):
        entries = parse_file(os.path.join(ROOT, "TervaloUtil/Screens/screens.desc"), "screens.desc")
        out = OutputSet()
        screenregistry.generate(entries, out)
        stubs = [p for p in out.paths() if p.endswith("Logic.h")]
        handwritten = sum(1 for s in screenregistry.registered_screens(entries) if s.entry.attrs.get("handwritten"))
        self.assertEqual(len(stubs), 100 - handwritten)
        rows = out.text(ROWS)
        self.assertEqual(rows.count("&Make<"), 100)
        self.assertIn('{eUI_Waiting, "Waiting", &Make<WaitingLogic>},', rows)
        self.assertIn('{eUI_CreateGift, "CreateGift", &Make<CreateGiftLogic>},', rows)
        self.assertNotIn("eUI_SideBarReward", rows)
        self.assertLess(rows.index("eUI_Achievement,"), rows.index("eUI_SelectServer,"))

    def test_a_stub_hands_its_number_to_the_base_and_a_handwritten_controller_gets_none(self):
        out = generate(SMALL)
        self.assertEqual(out.paths(), [ROWS, FOLDER + "AllUIRegistration.h", FOLDER + "ShopLogic.h"])
        stub = out.text(FOLDER + "ShopLogic.h")
        self.assertIn("class ShopLogic : public Logic, public LogicInstance<ShopLogic, eUI_Shop> {", stub)
        self.assertIn("ShopLogic() : Logic(eUI_Shop) {}", stub)
        rows = out.text(ROWS)
        self.assertIn('#include "Tervalo/Login/LoginLogic.h"', rows)
        self.assertIn('{eUI_Login, "Login", &Make<LoginLogic>},', rows)
        self.assertNotIn("Gift", rows)

    def test_faults_are_refused_with_their_line(self):
        with self.assertRaisesRegex(DescriptionError, "number 1 is already screen Shop"):
            generate(SMALL + "screen Bag number=1 enum=eUI_Bag subsystem=-\n")
        with self.assertRaisesRegex(DescriptionError, "belongs to no screen registry entry"):
            generate(SMALL + "table T number=1\n")
        with self.assertRaisesRegex(DescriptionError, "breaks the naming rule"):
            generate("screen Shop number=1 enum=eUI_Shop root=Shop controller=BagLogic subsystem=1 registered "
                     "region=Main\n")


if __name__ == "__main__":
    unittest.main()
