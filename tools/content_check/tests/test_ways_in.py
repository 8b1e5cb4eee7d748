"""The ways-in table on copies of it, each broken on purpose: the line the
check gives names the way and what is wrong, beside the bundled table's own
lines."""

import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import content_check  # noqa: E402
import ways_in  # noqa: E402

ROOT = content_check.make_content.ROOT
CONTENT = os.path.join(ROOT, "content")


def replace_line(start, new):
    """Replaces the table's line that begins with start (new None drops it)."""
    def change(lines):
        hits = [i for i, line in enumerate(lines) if line.startswith(start)]
        assert len(hits) == 1, start
        if new is None:
            del lines[hits[0]]
        else:
            lines[hits[0]] = new + "\n"
    return change


def unnumbered(line):
    return re.sub(r" line \d+ ", " ", line)


def append_line(new):
    return lambda lines: lines.append(new + "\n")


# name: (the change, the line it must add).
CASES = {
    "neither a row nor a reason": (replace_line("building,CangKu,", "building,CangKu,,"),
                                   "way: ways_in.csv line {n} building CangKu: neither a row that offers it nor a "
                                   "reason"),
    "a pending way": (replace_line("building,Mail,", "building,Mail,,pending"),
                      "way: ways_in.csv line {n} building Mail: pending: no row offers it yet"),
    "a missing row": (replace_line("building,Water,", "building,Water,Build:9199,"),
                      "way: ways_in.csv line {n} building Water: no Build row 9199"),
    "a row of another type": (replace_line("building,ShuJia,", "building,ShuJia,Build:1,"),
                              "way: ways_in.csv line {n} building ShuJia: Build row 1 is of m_strBuildType "
                              "'Intensify', not ShuJia"),
    "a building type the switch handles": (replace_line("building,Room,", None),
                                           "way: ways_in.csv building Room: the town's building switch "
                                           "(Tervalo/World/GameMainLogicBuild.cpp) handles it and the table does "
                                           "not list it"),
    "an operation type the code names": (replace_line("operation,Give,", None),
                                         "way: ways_in.csv operation Give: the code names it and the table does "
                                         "not list it"),
    "a hud button": (replace_line("button,Button_Store,", None),
                     "way: ways_in.csv button Button_Store: the shipped town HUD (ui/screens/ui_GameMain.json) has "
                     "it and the table does not list it"),
    "a type the code does not have": (append_line("building,Palace,,a made-up type"),
                                      "way: ways_in.csv line {n} building Palace: no such building in the code or "
                                      "the shipped screens"),
    "an operation row no one offers": (replace_line("operation,Talk,", "operation,Talk,NpcOperate:600 Npc:1803,"),
                                       "way: ways_in.csv line {n} operation Talk: Npc row 1803 offers none of 600"),
    "a node the screens lack": (replace_line("button,Button_Shop,", "button,Button_Shop,screen:GameMain/Button_Shops,"),
                                "way: ways_in.csv line {n} button Button_Shop: no node GameMain/Button_Shops in a "
                                "shipped screen"),
    "a table that is not there": (replace_line("item,Use,", "item,Use,Items:1259,"),
                                  "way: ways_in.csv line {n} item Use: no table Items for Items:1259"),
}


class WaysInTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baseline = set(ways_in.faults(ROOT, CONTENT))

    def check_with(self, change):
        with tempfile.TemporaryDirectory() as temp:
            path = os.path.join(temp, "ways_in.csv")
            shutil.copy(ways_in.TABLE, path)
            with open(path, encoding="utf-8") as f:
                lines = f.readlines()
            change(lines)
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(lines)
            return ways_in.faults(ROOT, CONTENT, path), lines

    def test_the_bundled_table_has_no_fault(self):
        self.assertEqual(set(), self.baseline)

    def test_a_pending_way_is_a_fault(self):
        got, lines = self.check_with(replace_line("item,OpenPouch,", "item,OpenPouch,,pending"))
        number = next(i + 1 for i, line in enumerate(lines) if line.startswith("item,OpenPouch,"))
        self.assertIn(f"way: ways_in.csv line {number} item OpenPouch: pending: no row offers it yet", got)

    def test_each_broken_way_is_named(self):
        for name, (change, want) in CASES.items():
            with self.subTest(name):
                got, lines = self.check_with(change)
                # The line number the way stands on in the changed copy.
                marker = want.split(" line {n} ")[-1].split(":")[0].replace(" ", ",", 1) + ","
                numbers = [i + 1 for i, line in enumerate(lines) if line.startswith(marker)]
                want = want.format(n=numbers[0] if numbers else 0)
                self.assertIn(want, got)
                # Nothing else changes (line numbers aside, which a dropped
                # or added line moves).
                added = {unnumbered(g) for g in got} - {unnumbered(b) for b in self.baseline}
                self.assertEqual({unnumbered(want)}, added)

    def test_the_content_check_reports_the_ways(self):
        self.assertLessEqual(self.baseline, set(content_check.check(ROOT)))

    def test_the_lists_come_from_the_code(self):
        self.assertEqual(21, len(ways_in.building_types(ROOT)))
        operations = ways_in.operation_types(ROOT)
        self.assertIn("SecretShop", operations)
        self.assertNotIn("Max", operations)


if __name__ == "__main__":
    unittest.main()
