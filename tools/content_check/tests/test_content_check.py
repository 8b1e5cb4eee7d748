"""The content check on copies of the bundled content: each reference kind
removed or broken on purpose gives a fault naming the row, and nothing else
changes."""

import contextlib
import csv
import io
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import content_check  # noqa: E402

ROOT = content_check.make_content.ROOT
CONTENT = os.path.join(ROOT, "content")


def edit_csv(content, table, change):
    """Rewrites content/source/csv/<table>.csv: change(rows) edits the data
    rows (lists of cells by column name) in place."""
    path = os.path.join(content, "source", "csv", table + ".csv")
    with open(path, encoding="utf-8", newline="") as f:
        lines = list(csv.reader(f))
    header, data = lines[:3], [dict(zip(lines[0], r)) for r in lines[3:]]
    change(data)
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerows(header)
    writer.writerows([[row.get(c, "") for c in lines[0]] for row in data])
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())


def drop_row(table, key_column, key):
    def change(rows):
        before = len(rows)
        rows[:] = [r for r in rows if r.get(key_column) != key]
        assert len(rows) == before - 1, (table, key)
    return lambda content: edit_csv(content, table, change)


def set_cell(table, key_column, key, column, value):
    def change(rows):
        hits = [r for r in rows if r.get(key_column) == key]
        assert len(hits) == 1, (table, key)
        hits[0][column] = value
    return lambda content: edit_csv(content, table, change)


def remove_file(*parts):
    return lambda content: os.remove(os.path.join(content, *parts))


def replace_in(text, new, *parts):
    def change(content):
        path = os.path.join(content, *parts)
        with open(path, encoding="utf-8") as f:
            body = f.read()
        assert text in body, (parts, text)
        with open(path, "w", encoding="utf-8") as f:
            f.write(body.replace(text, new, 1))
    return change


# name: (the change, the fault line it must add).
CASES = {
    "named text": (drop_row("String", "m_nID", "12"), "string: String.csv: no row 12 (eEnumType_Missing, named at "),
    "unknown member": (set_cell("String", "m_nID", "13", "m_strEnumType", "EquipLevelX"),
                       "string: String.csv row 13 column m_strEnumType: no eString_EnumType member named EquipLevelX"),
    "member of another number": (set_cell("String", "m_nID", "49", "m_strEnumType", "EquipLevel"),
                                 "string: String.csv row 49 column m_strEnumType: member EquipLevel is number 13"),
    "item": (drop_row("Item", "m_nID", "3001"), "row: Intensify.csv row 1 column m_nNeedItem: no Item row 3001"),
    "reward item": (drop_row("Item", "m_nID", "1001"), "row: Cart.csv row 1 column m_strReward: no Item row 1001"),
    "reward after a need": (drop_row("Item", "m_nID", "1001"),
                            "row: TuJianReward.csv row 1 column m_strHeroReward: no Item row 1001"),
    "hero": (drop_row("Hero", "m_nID", "1"), "row: TuJian.csv row 7001 column m_nItemID: no Hero row 1"),
    "quality": (drop_row("Quality", "m_nQuality", "2"), "row: Skill.csv row 101 column m_nQuality: no Quality row 2"),
    "skill": (drop_row("Skill", "m_nID", "101"), "row: Monster.csv row 101 column m_strSkillID: no Skill row 101"),
    "npc": (drop_row("Npc", "m_nID", "1001"), "row: MapPoint.csv row 1101 column m_nNpcID: no Npc row 1001"),
    "npc operation": (drop_row("NpcOperate", "m_nID", "501"),
                      "row: Npc.csv row 1001 column m_strOperate: no NpcOperate row 501"),
    "building": (drop_row("Build", "m_nID", "9001"),
                 "res: mdl_build_wine.json node mdl_build_wine BuildColliderCtrl m_nBuildID: no Build row 9001"),
    "map": (drop_row("WorldMapCfg", "m_nMapId", "2002"),
            "row: WorldMapCfg.csv row 3001 column m_nFightMapID: no WorldMapCfg row 2002"),
    "scene row": (drop_row("Scene", "SceneId", "5"), "row: WorldMapCfg.csv row 2002 column m_nSceneID: no Scene row 5"),
    "scene configuration": (set_cell("Scene", "SceneId", "1", "SceneCfgID", "9999"),
                            "res: Scene.csv row 1 column SceneCfgID: no catalogued resource of id 9999"),
    "model id": (set_cell("Npc", "m_nID", "1001", "m_nResID", "999"),
                 "res: Npc.csv row 1001 column m_nResID: no catalogued resource of id 999"),
    "model source": (remove_file("source", "res", "mdl_npc_wang.json"),
                     "res: catalogued resource mdl_npc_wang: no source file "),
    "placed object": (set_cell("Station", "m_nID", "1", "m_strBlockName", "mdl_nowhere"),
                      "res: Station.csv row 1 column m_strBlockName: no scene configuration places an object named "
                      "mdl_nowhere"),
    "ui effect": (set_cell("Grow", "m_nID", "1", "m_strBoZhongIcon", "ui_eff_gone"),
                  "res: Grow.csv row 1 column m_strBoZhongIcon: no catalogued resource named ui_eff_gone"),
    "ui effect of a screen": (replace_in('"strResName": "ui_eff_pata"', '"strResName": "ui_eff_gone"', "ui", "screens",
                                         "ui_PaTa.json"),
                              "res: ui_pata.bundle node PaTa/Sprite_PaTaEffect UIEffectCtrl strResName: no catalogued "
                              "resource named ui_eff_gone"),
    "effect host": (replace_in('"tex": "Sprite_PaTaEffect",', "", "ui", "screens", "ui_PaTa.json"),
                    "res: ui_pata.bundle node PaTa/Sprite_PaTaEffect UIEffectCtrl: no tex, the node an effect is drawn "
                    "under"),
    "atlas": (remove_file("ui", "screens", "carried", "ui_Rank", "Rank.json"),
              "res: ui_rank.bundle node Rank/SectRank/RankInfoItem/Sprite_Rank ui.sprite atlas: no atlas named Rank"),
    "guide step": (drop_row("GuideStepCfg", "m_nIndex", "6002"),
                   "row: Guide.csv row 6001 column m_strSteps: no GuideStepCfg row 6002"),
    "guide screen": (set_cell("GuideStepCfg", "m_nIndex", "6002", "m_strUIName", "Stores"),
                     "row: GuideStepCfg.csv row 6002 column m_strUIName: no screen whose root is Stores"),
    "drop": (set_cell("Grow", "m_nID", "1", "m_nDropID", "77"), "row: Grow.csv row 1 column m_nDropID: no DropItem row 77"),
    "xml item": (drop_row("Item", "m_nID", "4500"), "xml: Common.xml ForgetSkill ItemID: no Item row 4500"),
    "xml model": (replace_in('Role="6002"', 'Role="123"', "source", "xml", "Common.xml"),
                  "res: Common.xml ResInfo Role: no catalogued resource of id 123"),
    "xml bundle": (replace_in('path="res/mdl_cloak.bundle"', 'path="res/mdl_gone.bundle"', "source", "xml",
                              "backdownloadfile.xml"),
                   "res: backdownloadfile.xml file path: no bundle res/mdl_gone.bundle in the package"),
    "xml size": (replace_in("{size:dep_common}", "{size:dep_gone}", "source", "xml", "ResDepend.xml"),
                 "xml: ResDepend.xml line 5: {size:dep_gone} names no art bundle of the file server"),
    "gate": (drop_row("MapCollider", "m_nID", "1001"),
             "res: mdl_gate_east.json node mdl_gate_east TriggerController m_nMapColliderID: no MapCollider row 1001"),
    "placeholder": (set_cell("String", "m_nID", "13", "m_strInfo", "{0}级{1}"),
                    "format: String.csv row 13: '{0}级{1}' uses {1} but Tervalo/Items/EquipLogicSuit.cpp:128 passes "
                    "1 argument"),
    "malformed text": (set_cell("String", "m_nID", "13", "m_strInfo", "{0级"),
                       "format: String.csv row 13: '{0级' does not format (formatted at "
                       "Tervalo/Items/EquipLogicSuit.cpp:128)"),
}


class ContentCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.pristine = os.path.join(cls.tmp.name, "pristine")
        for part in ("source", "ui"):
            shutil.copytree(os.path.join(CONTENT, part), os.path.join(cls.pristine, part))
        cls.baseline = set(content_check.check(ROOT, cls.pristine))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def check_with(self, change):
        with tempfile.TemporaryDirectory() as tmp:
            content = os.path.join(tmp, "content")
            shutil.copytree(self.pristine, content)
            change(content)
            return content_check.check(ROOT, content)

    def test_the_copy_checks_as_the_content(self):
        self.assertEqual(self.baseline, set(content_check.check(ROOT)))

    def test_each_broken_reference_is_named(self):
        for name, (change, expected) in CASES.items():
            with self.subTest(name):
                self.assertTrue(all(expected not in line for line in self.baseline), expected)
                found = [line for line in self.check_with(change) if expected in line]
                self.assertEqual(len(found), 1, f"{expected!r} not found once")

    def test_a_removed_row_adds_only_the_faults_that_name_it(self):
        after = set(self.check_with(drop_row("Item", "m_nID", "3001")))
        self.assertTrue(self.baseline <= after)
        added = after - self.baseline
        self.assertGreater(len(added), 3, added)
        self.assertTrue(all(line.endswith("no Item row 3001") for line in added), added)

    def test_the_exit_code_and_the_lines(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
            code = content_check.main(["--content", self.pristine])
        self.assertEqual(code, 1 if self.baseline else 0)
        self.assertEqual(set(out.getvalue().splitlines()), self.baseline)


class Placeholders(unittest.TestCase):
    def test_the_arguments_a_text_asks_for(self):
        cases = [("", 0), ("plain", 0), ("{0}", 1), ("{1}{0}", 2), ("{0,5}", 1), ("{0,-3:D2}", 1), ("{2:N1}%", 3),
                 ("{{0}}", 0), ("{{{0}}}", 1), ("{ 0}", None), ("{0", None), ("}", None), ("{a}", None),
                 ("{0:{{x}}}", 1)]
        for text, need in cases:
            with self.subTest(text=text):
                self.assertEqual(content_check.placeholder_need(text), need)


class FormatCalls(unittest.TestCase):
    def test_the_calls_read_and_skipped(self):
        code = [("a.cpp", content_check.strip_comments(
            'x = LogicCommon::TableFormat(eEnumType_A, f(1, 2));\n'
            'y = TableText::Format(eEnumType_B, LogicCommon::TableString(eEnumType_B), a, "b,c");\n'
            'stage::TryFormat(out, LogicCommon::TableString(eEnumType_C));\n'
            'TableText::Format(eEnumType_E, text, a);\n'
            'TableText::Format(nText, text, a);\n'
            'TableText::Format(eEnumType_D, "{0}{1}", a, b);\n'
            '// TableFormat(eEnumType_F, a, b);\n'
            'std::string TipText(int nText, const Args&... args);\n'
            'Text(eEnumType_G);\n'))]
        calls, skipped = content_check.format_calls(code)
        self.assertEqual([(m, n) for _, m, n in calls], [("A", 1), ("B", 2), ("C", 0), ("E", 1)])
        self.assertEqual(calls[0][0], "a.cpp:1")
        self.assertEqual(skipped, 1)


if __name__ == "__main__":
    unittest.main()
