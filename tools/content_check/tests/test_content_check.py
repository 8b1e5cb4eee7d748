"""The content check on copies of the bundled content: each reference kind
removed or broken on purpose gives a fault naming the row, and nothing else
changes."""

import contextlib
import csv
import glob
import io
import os
import re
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
    # An AddItem operation names a quest and a count, where others name talks.
    "an AddItem row's quest": (drop_row("Quest", "m_nID", "400"),
                               "row: NpcOperate.csv row 805 column m_nTaskID: no Quest row 400"),
    "another operation's talk": (drop_row("Task", "m_nID", "401"),
                                 "row: NpcOperate.csv row 802 column m_nDefineTaskID: no Task row 401"),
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


def add_row(table, cells):
    return lambda content: edit_csv(content, table, lambda rows: rows.append(cells))


def empty_table(table):
    return lambda content: edit_csv(content, table, lambda rows: rows.clear())


# What each feature needs, broken one kind at a time: (the change, the line).
NEEDS = {
    "text of a reply table": (drop_row("String", "m_nID", "1231"),
                              "string: String.csv: no row 1231 (reached at Tervalo/Heroes/HeroNetReplies.cpp:"),
    "text of a guarded family": (drop_row("String", "m_nID", "709"),
                                 "string: String.csv: no row 709 (reached at Tervalo/Items/ItemInfoTipsLogic.cpp:42 "
                                 "(704 + bonus.m_nProType))"),
    "text of a converter's family": (drop_row("String", "m_nID", "447"),
                                     "string: String.csv: no row 447 (reached at Tervalo/Quests/QuestInfoCtrl.cpp:52"),
    "text of a listed family": (drop_row("String", "m_nID", "112"),
                                "string: String.csv: no row 112 (reached at Tervalo/Logic/LogicCommonTexts.cpp:39"),
    "emptied text": (set_cell("String", "m_nID", "1239", "m_strInfo", ""),
                     "text: String.csv row 1239: empty, and Tervalo/Pets/PetNet.cpp:"),
    "duplicated with an empty text": (add_row("String", {"m_nID": "13"}),
                                      "row: String.csv row 13: a second row of the key (line "),
    "placeholder in a text shown as it stands": (
        set_cell("String", "m_nID", "1092", "m_strInfo", "桃园{0}"),
        "text: String.csv row 1092: '桃园{0}' has a placeholder or brace, and "
        "Tervalo/World/WorldExportMapLogic.cpp:101 shows it without formatting"),
    "stray brace in a text shown as it stands": (
        set_cell("String", "m_nID", "1092", "m_strInfo", "桃园}"),
        "text: String.csv row 1092: '桃园}' has a placeholder or brace"),
    "w::Text arguments": (set_cell("String", "m_nID", "1089", "m_strInfo", "{0}{1}{2}"),
                          "format: String.csv row 1089: '{0}{1}{2}' uses {2} but "
                          "Tervalo/World/WorldPeachMapLogic.cpp:287 passes 2 arguments"),
    "quality priced 0": (set_cell("Quality", "m_nQuality", "2", "m_nSprice", "0"),
                         "value: Quality.csv row 2 column m_nMprice/m_nSprice: not above 0, and the tavern's"),
    "item giving no pet experience": (set_cell("Item", "m_nID", "4801", "m_nUseGetPetExp", "0"),
                                      "value: Item.csv row 4801 column m_nUseGetPetExp: not above 0"),
    "quality row removed": (drop_row("Quality", "m_nQuality", "3"),
                            "key: Quality.csv column m_nQuality: no row 3 (Pet.csv column m_nQuality reads it)"),
    "pet level missing": (drop_row("Exp_Pet", "m_nLevel", "3"), "key: Exp_Pet.csv column m_nLevel: no row 3"),
    "pet levels emptied": (empty_table("Exp_Pet"), "key: Exp_Pet.csv: no row, and the code reads its keys"),
    "refresh count missing": (drop_row("RefreshConsume", "m_nid", "0"),
                              "key: RefreshConsume.csv column m_nid: no row 0"),
    "promotion quality missing": (set_cell("Pet_Promote", "m_nIndex", "8001", "m_nQuality", "9"),
                                  "key: Quality.csv column m_nQuality: no row 9 (Pet_Promote.csv column m_nQuality "
                                  "reads it)"),
    "hero star missing": (drop_row("Exp_HeroStar", "m_nIndex", "4001"),
                          "key: Exp_HeroStar.csv column m_nStar: no row 0"),
    "secret level without its text": (
        set_cell("SkillSecret", "m_nID", "5001", "m_strDesc", "The cut goes deeper.|The cut goes deeper still."),
        "key: SkillSecret.csv row 5001 column m_strDesc: 2 levels, and m_strNeedCount gives 3"),
    "breakthrough item": (replace_in("</Common>", '<TuPo IDs="9999*30"/></Common>', "source", "xml", "Common.xml"),
                          "xml: Common.xml TuPo IDs: no Item row 9999"),
    "skill to learn first": (set_cell("Skill", "m_nID", "102", "m_strLearnNeedSkillID", "9999"),
                             "row: Skill.csv row 102 column m_strLearnNeedSkillID: no Skill row 9999"),
    "pet refund item": (set_cell("Exp_Pet", "m_nLevel", "1", "m_strDelBackQ1", "9999*1"),
                        "row: Exp_Pet.csv row 1 column m_strDelBackQ1: no Item row 9999"),
    "recipe drop": (set_cell("LiveSkillEx", "m_nID", "3101", "m_strDropID", "9999"),
                    "row: LiveSkillEx.csv row 3101 column m_strDropID: no Item row 9999"),
    "visit drop": (set_cell("VisitQuality", "m_nQuality", "5", "m_strJiuDrops", "9999"),
                   "row: VisitQuality.csv row 5 column m_strJiuDrops: no Item row 9999"),
    "achievement counter": (set_cell("Achievement", "m_nID", "7001", "m_nTaskID", "7000"),
                            "row: Achievement.csv row 7001 column m_nTaskID: beyond the 6000 the code holds "
                            "(kQuestCount)"),
    "shop quest": (set_cell("Shop", "m_nID", "1", "m_nQuestID", "6001"),
                   "row: Shop.csv row 1 column m_nQuestID: beyond the 6000"),
    "special event's NPC": (set_cell("EventSpe", "m_nID", "9600", "m_nNpcID", "9999"),
                            "row: EventSpe.csv row 9600 column m_nNpcID: no Npc row 9999"),
    "station task": (set_cell("Station", "m_nID", "1", "m_nTaskID", "9999"),
                     "row: Station.csv row 1 column m_nTaskID: no Task row 9999"),
    "second forgetting item": (replace_in('ItemID1="0"', 'ItemID1="9999"', "source", "xml", "Common.xml"),
                               "xml: Common.xml ForgetSkill ItemID1: no Item row 9999"),
    "peach map area": (replace_in('<PeachMap mapArena="1"', '<PeachMap mapArena="99"', "source", "xml", "Common.xml"),
                       "xml: Common.xml PeachMap mapArena: no WorldMapAreaCfg row 99"),
    "icon": (set_cell("Item", "m_nID", "3", "m_strIconFile", "item_gone"),
             "icon: Item.csv row 3 column m_strIconFile: no sprite item_gone in atlas ItemIcon"),
    "sprite of a screen": (replace_in('"atlas": "Rank"', '"atlas": "Rank", "sprite": "RankNum9"', "ui", "screens",
                                      "ui_Rank.json"),
                           "icon: ui_rank.bundle node Rank/SectRank/RankInfoItem/Sprite_Rank: no sprite RankNum9 in "
                           "atlas Rank"),
    "widget": (replace_in('"name": "Label_JingMaiName"', '"name": "Label_Gone"', "ui", "screens", "ui_HeroDetail.json"),
               "widget: Tervalo/Heroes/HeroDetailJingMaiPage.cpp:141: no node Label_JingMaiName in any screen "
               "document"),
    "unreadable cell": (set_cell("Quality", "m_nQuality", "2", "m_nSprice", "3OO"),
                        "cell: Quality.csv row 2 column m_nSprice: '3OO' is no int"),
    "unreadable reference": (set_cell("Intensify", "m_nLevel", "1", "m_nNeedItem", "30O1"),
                             "row: Intensify.csv row 1 column m_nNeedItem: '30O1' is no number"),
}
CASES.update(NEEDS)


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


class ReferenceColumns(unittest.TestCase):
    def test_every_reference_like_column_of_a_table_the_code_reads_is_listed(self):
        read = set()
        for path in glob.glob(os.path.join(ROOT, "TervaloUtil", "Tables", "*.desc")):
            with open(path, encoding="utf-8") as f:
                read |= set(re.findall(r"csv=(\w+)", f.read()))
        listed = {(t, c.split("#")[0]) for t, c in content_check.REFERENCES} | set(content_check.UNREFERENCED)
        tables = content_check.load_tables(CONTENT)
        omitted = [(name, column) for name in sorted(read & set(tables)) for column in tables[name].header[1:]
                   if content_check.REFERENCE_NAME.search(column) and (name, column) not in listed]
        self.assertEqual(omitted, [], "give each a line of REFERENCES or UNREFERENCED")

    def test_every_reference_like_attribute_of_common_xml_is_listed(self):
        root = content_check.ET.parse(os.path.join(CONTENT, "source", "xml", "Common.xml")).getroot()
        listed = set(content_check.XML_REFERENCES["Common.xml"]) | set(content_check.XML_UNREFERENCED)
        omitted = set()

        def walk(el, path):
            omitted.update((path, a) for a in el.attrib
                           if content_check.XML_REFERENCE_NAME.search(a) and (path, a) not in listed)
            for child in el:
                walk(child, f"{path}/{child.tag}")

        for section in root:
            walk(section, section.tag)
        self.assertEqual(sorted(omitted), [], "give each a line of XML_REFERENCES or XML_UNREFERENCED")

    def test_the_listed_columns_are_there(self):
        tables = content_check.load_tables(CONTENT)
        gone = [k for k in content_check.UNREFERENCED if k[0] in tables and k[1] not in tables[k[0]].header]
        self.assertEqual(gone, [])


class WidgetGaps(unittest.TestCase):
    def test_each_listed_gap_is_still_one(self):
        code = content_check.read_code(ROOT)
        named = {(rel, name) for rel, _, name in content_check.widget_names(code)}
        self.assertEqual(content_check.WIDGET_GAPS - named, set(), "the code no longer names these")
        ctx = content_check.Context(ROOT, CONTENT, False)
        content_check.check_widgets(ctx)
        self.assertEqual(content_check.WIDGET_GAPS - ctx.widget_gaps_seen, set(), "a document carries these now")


class Families(unittest.TestCase):
    def test_the_offsets_a_guard_lets_through(self):
        values = lambda name: {"kMax": 4}.get(name)  # noqa: E731
        cases = [("if (n >= 1 && n <= 3) f(B + n);", "n", [1, 2, 3]),
                 ("if (n > 0 && n < kMax) f(B + n);", "n", [1, 2, 3]),
                 ("if (x.m_n >= 1 && x.m_n <= 2) f(B + x.m_n - 1);", "x.m_n - 1", [0, 1]),
                 ("f(B + n);", "n", None)]
        for text, offset, want in cases:
            with self.subTest(text=text):
                self.assertEqual(content_check.family_offsets(text, text.index("f("), offset, values), want)

    def test_a_family_without_a_range_is_a_fault(self):
        self.assertNotIn(985, content_check.TEXT_FAMILIES)
        code = [("a.cpp", "std::string T(int n) { return LogicCommon::TableString(985 + n); }\n")]
        reached, _ = content_check.code_texts.reached(code, {}, content_check.call_arguments, set())
        self.assertEqual([(n, o) for _, n, o, _ in reached], [(985, "n")])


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
