#!/usr/bin/env python3
"""Checks that every reference of the bundled content resolves.

    content_check.py [--root ROOT] [--content DIR] [-v]

ROOT is the source tree (its code and table descriptions); DIR the content
folder (DIR/source/csv, DIR/source/xml, DIR/source/res, DIR/source/ui and
DIR/ui/screens; ROOT/content by default). Prints one line per fault and
exits 1 when there is one, 0 otherwise. The faults:

- string:  a text the code names (eEnumType_<Name>, outside tests) that
           String.csv lacks, and a String.csv row whose enumeration name
           names no member or a member of another number;
- row:     a table cell that names a row another table lacks (REFERENCES);
- xml:     a Common.xml attribute that names a row or resource that is not
           there (XML_REFERENCES);
- res:     a cell, attribute or screen document naming a resource (model,
           scene configuration, UI effect, atlas, placed object) that no
           bundle of the content provides, and a catalogued resource whose
           source file is missing;
- format:  a text formatted by the code with fewer arguments than its
           placeholders ask for, or a text that does not format at all;
- text:    a text the code reaches (code_texts.py: named members, the
           code's constants, reply tables, base-plus-offset families over
           the offsets a guard or TEXT_FAMILIES gives) that is empty, or that
           the code shows as it stands with a placeholder or brace in it;
- code:    a family the code reaches whose offsets nothing bounds;
- cell:    a cell of a typed column that reads as no value of its type (and
           a reference cell's piece that reads as no number, under row);
- value:   a value a feature needs above 0 (VALUE_RULES, XML_ITEM_VALUES);
- key:     a table keyed by level, quality or kind without a key the code
           or another table reads (KEY_COVERAGE);
- icon:    a table's icon or a screen's sprite that its atlas lacks;
- widget:  a widget the code finds by name that no document carries.

The checks are the functions of CHECKS, each given the Context.

Only the python3 standard library is used; the resource catalogue is the one
tools/make_content.py writes.
"""

import argparse
import atexit
import csv
import glob
import json
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
sys.path.insert(0, TOOLS)
sys.path.insert(0, HERE)
import make_content  # noqa: E402
import code_texts  # noqa: E402
import screen_bundles  # noqa: E402  (on the path through make_content)
import ways_in  # noqa: E402

# The folders of the game's code; tests, benchmarks and tools are not the game.
CODE_DIRS = ["Fight", "HaldenEngine", "ImitatorLib", "MapGenerator", "SceneScripts", "Stage", "Tervalo", "TervaloEx",
             "TervaloUtil", "Utilites", "app"]
CODE_SUFFIXES = (".cpp", ".h", ".hpp", ".inl")

# Which value of a reference cell means "none":
#   below1  any value below 1 (empty, 0, -1): the code asks "> 0" / ">= 1";
#   minus1  -1 and the empty cell only: the code asks "== -1" and looks 0 up;
#   below0  any value below 0: the code asks ">= 0";
#   all     every value the cell gives must resolve; an empty cell gives none;
#   never   every value must resolve, the empty cell too.
BELOW1, MINUS1, BELOW0, ALL, NEVER = "below1", "minus1", "below0", "all", "never"

# The cell forms, as the table code reads them:
#   id                one number;
#   ids SEP [MARK]    numbers split on SEP ("1|2|3"), empty pieces skipped, the
#                     characters of MARK taken out first ("5|$7": 5, 7);
#   entries SEP SEP2 POS   entries split on SEP, values on SEP2, the id the
#                     value at POS ("1001*2|3001*1": id at 0);
#   need_item         "need|item*count": the item of the piece after the bar;
#   name              one text (a resource or effect name).
ID = ("id",)
NAME = ("name",)


def ids(sep="|", mark=""):
    return ("ids", sep, mark)


def entries(sep="|", sep2="*", pos=0):
    return ("entries", sep, sep2, pos)


NEED_ITEM = ("need_item",)

# The targets: ("table", csv name, key column) a row of a table;
# ("res_id",) a catalogue id; ("res_name",) a catalogue name; ("placed",) an
# object that a scene configuration places; ("box",) a treasure-house box of
# Common.xml; ("screen",) a screen by its root's name.
ITEM = ("table", "Item", "m_nID")
HERO = ("table", "Hero", "m_nID")
QUALITY = ("table", "Quality", "m_nQuality")
SKILL = ("table", "Skill", "m_nID")
NPC = ("table", "Npc", "m_nID")
NPC_OPERATE = ("table", "NpcOperate", "m_nID")
BUILD = ("table", "Build", "m_nID")
MAP = ("table", "WorldMapCfg", "m_nMapId")
SCENE = ("table", "Scene", "SceneId")
PLOT = ("table", "Task", "m_nPlotID")
MONSTER = ("table", "Monster", "m_nID")
JINGMAI = ("table", "Hero_JingMai", "m_nID")
GUIDE = ("table", "Guide", "m_nID")
GUIDE_STEP = ("table", "GuideStepCfg", "m_nIndex")
EFFECT = ("table", "Effect", "m_nID")
SOUND = ("table", "Sound", "m_nid")
STATION = ("table", "Station", "m_nID")
FLYMAP = ("table", "FlyMap", "m_nID")
SCENE_POINT = ("table", "SceneMapPoint", "m_nID")
DROP = ("table", "DropItem", "m_nID")
# A quest counter of the role's record: a number below the count the record
# holds (the code's constant of that name).
QUEST_COUNTER = ("below", "kQuestCount")
RES_ID = ("res_id",)
RES_NAME = ("res_name",)
PLACED = ("placed",)
BOX = ("box",)
SCREEN = ("screen",)

class OtherThan(frozenset):
    """A condition's values that hold every cell but the ones named."""

    def __contains__(self, value):
        return not frozenset.__contains__(self, value)


# (table, column): (target, form, none rule[, (condition column, values)]).
# A condition limits the reference to rows whose condition cell is one of
# the values (the first piece before a bar, as enumerations read).
REFERENCES = {
    ("Achievement", "m_strRewardItemInfo"): (ITEM, entries(), BELOW1),
    # The counter an achievement reads and the one that marks it done.
    ("Achievement", "m_nTaskID"): (QUEST_COUNTER, ID, BELOW1),
    ("Achievement", "m_nFinishTaskID"): (QUEST_COUNTER, ID, BELOW1),
    ("Diamond", "m_nQuestID"): (QUEST_COUNTER, ID, BELOW1),
    ("Diamond", "m_nBuffQuestID"): (QUEST_COUNTER, ID, BELOW1),
    ("Diamond", "m_nCardQuestID"): (QUEST_COUNTER, ID, BELOW1),
    ("Fund", "m_nNeedQuestID"): (QUEST_COUNTER, ID, BELOW1),
    ("Fund", "m_nFinishQuestID"): (QUEST_COUNTER, ID, BELOW1),
    ("LiveSkillEx", "m_strDropID"): (ITEM, ids(), BELOW1),
    ("Shop", "m_nQuestID"): (QUEST_COUNTER, ID, BELOW1),
    ("Skill", "m_strLearnNeedSkillID"): (SKILL, ids(), BELOW1),
    ("Skill", "m_strCanLearnHeros"): (HERO, ids(), BELOW1),
    ("Guide", "m_strQuestID"): (QUEST_COUNTER, ids(), BELOW1),
    ("GuideStepCfg", "m_strQuestID"): (QUEST_COUNTER, ids(), BELOW1),
    ("Station", "m_nTaskID"): (PLOT, ID, BELOW1),
    ("VisitQuality", "m_strJiuDrops"): (ITEM, entries(), BELOW1),
    ("VisitQuality", "m_strJiuDropsEx"): (ITEM, entries(), BELOW1),
    ("VisitQuality", "m_strDanDrops"): (ITEM, entries(), BELOW1),
    ("VisitQuality", "m_strDanDropsEx"): (ITEM, entries(), BELOW1),
    ("Build", "m_nMapID"): (MAP, ID, BELOW1),
    ("Build", "m_nFlyMapID"): (MAP, ID, BELOW1),
    ("Build", "m_strNpcOpeList"): (NPC_OPERATE, ids(), BELOW1),
    ("Build", "m_nBingNpcID"): (NPC, ID, BELOW1),
    ("Cart", "m_strReward"): (ITEM, entries(), BELOW1),
    ("Cart", "m_nCartModelID"): (RES_ID, ID, BELOW1),
    ("Effect", "m_nResID"): (RES_ID, ID, BELOW1),
    ("Effect", "m_nsoundID"): (SOUND, ID, BELOW1),
    ("Equip", "m_nID"): (ITEM, ID, BELOW1),
    ("Equip", "m_strNeedItem"): (ITEM, entries(), BELOW1),
    ("Equip", "m_strNeedMaterial"): (ITEM, entries(), BELOW1),
    ("Equip", "m_nResolveItemID"): (ITEM, ID, BELOW1),
    ("Equip", "m_nResID"): (RES_ID, ID, BELOW1),
    ("EventFood", "m_nID"): (ITEM, ID, BELOW1),
    ("EventFood", "m_nMapID"): (MAP, ID, BELOW1),
    ("EventItemMake", "m_nID"): (ITEM, ID, BELOW1),
    ("EventItemMake", "m_nMakeItem"): (ITEM, ID, BELOW1),
    ("EventSpe", "m_nNpcID"): (NPC, ID, BELOW1),
    ("EventSpe", "m_strMapID"): (MAP, ids(), BELOW1),
    ("EventSpe", "m_strDropID"): (DROP, ids(), BELOW1),
    ("Fund", "m_nDiamondID"): (("table", "Diamond", "m_nID"), ID, BELOW1),
    ("Genius", "m_strRange"): (("table", "GeniusPro", "m_nID"), ids(), BELOW1),
    ("Genius", "m_strReset"): (ITEM, entries(), BELOW1),
    ("GeniusPro", "m_strHeroID"): (HERO, ids(), BELOW1),
    ("Grow", "m_nItemID"): (ITEM, ID, BELOW1),
    ("Grow", "m_nDropID"): (DROP, ID, BELOW1),
    ("Grow", "m_nSpeDropID"): (DROP, ID, BELOW1),
    ("Guide", "m_nNeedPreID"): (GUIDE, ID, BELOW1),
    ("Guide", "m_strSteps"): (GUIDE_STEP, ids(), BELOW1),
    ("GuideStepCfg", "m_nGuideID"): (GUIDE, ID, BELOW1),
    ("GuideStepCfg", "m_nNpcID"): (NPC, ID, BELOW1),
    ("GuideStepCfg", "m_strGuideEffName"): (RES_NAME, NAME, BELOW1),
    # A step's screen by its root's name; an NPC's step may name none.
    ("GuideStepCfg", "m_strUIName"): (SCREEN, NAME, BELOW1, ("m_nNpcID", {"", "0"})),
    ("Hero", "m_nResID"): (RES_ID, ID, BELOW1),
    ("Hero", "m_strDefineSkill"): (SKILL, ids(), BELOW1),
    ("Hero", "m_nSoundID"): (SOUND, ID, BELOW1),
    ("Hero", "m_nSpeWeaponID"): (ITEM, ID, BELOW1),
    ("Hero", "m_strJingMai"): (JINGMAI, ids(), BELOW1),
    ("Hero", "m_nInitWeaponID"): (ITEM, ID, BELOW1),
    ("Hero", "m_nExpertSkill"): (SKILL, ID, BELOW1),
    ("Hero", "m_strFetters"): (HERO, ids(), BELOW1),
    ("Hero_JingMai", "m_nPreID"): (JINGMAI, ID, BELOW1),
    ("Hero_JingMai", "m_strXueWeiPos"): (("table", "Hero_XueWei", "m_nID"), ids(";"), BELOW1),
    ("Hero_JingMai", "m_strNeedItem"): (ITEM, entries(), BELOW1),
    ("Hero_JingMai", "m_strActiveOfSkill"): (SKILL, entries(), BELOW1),
    ("Hero_JingMai", "m_strActiveOfItem"): (ITEM, entries(), BELOW1),
    ("Hero_WuXing", "m_strNeedMaterial"): (ITEM, entries(), BELOW1),
    ("Hero_XueWei", "m_nJIngMainID"): (JINGMAI, ID, BELOW1),
    ("Hero_XueWei", "m_strNeedItem"): (ITEM, entries(), BELOW1),
    ("Intensify", "m_nNeedItem"): (ITEM, ID, BELOW1),
    ("Item", "m_nJingMaiID"): (JINGMAI, ID, BELOW1),
    ("Item", "m_nResID"): (RES_ID, ID, BELOW1),
    ("LiveSkillEx", "m_strNeedMat"): (ITEM, entries(), BELOW1),
    ("LiveSkillTool", "m_strZaoTaiNeed"): (ITEM, entries(), BELOW1),
    ("LiveSkillTool", "m_strYaoDingNeed"): (ITEM, entries(), BELOW1),
    ("LiveSkillTool", "m_strDuanZaoNeed"): (ITEM, entries(), BELOW1),
    ("LiveSkillTool", "m_strJiuZaoNeed"): (ITEM, entries(), BELOW1),
    ("LiveSkillTool", "m_strTuDiNeed"): (ITEM, entries(), BELOW1),
    ("MapPoint", "m_nSceneID"): (SCENE, ID, BELOW1),
    ("MapPoint", "m_nStationID"): (STATION, ID, BELOW1),
    ("MapPoint", "m_nFlyMapID"): (FLYMAP, ID, BELOW1),
    ("MapPoint", "m_nNpcID"): (NPC, ID, BELOW1, ("m_strMatchType", {"NPC"})),
    ("MapPoint", "m_nNpcID#monster"): (SCENE_POINT, ID, BELOW1, ("m_strMatchType", {"Monster"})),
    ("MapPoint", "m_nPrePointID"): (("table", "MapPoint", "m_nID"), ID, BELOW1),
    ("MapPoint", "m_nTalkID"): (PLOT, ID, BELOW1),
    ("MapPoint", "m_nLeaveTalkID"): (PLOT, ID, BELOW1),
    ("Monster", "m_nResID"): (RES_ID, ID, BELOW1),
    ("Monster", "m_strSkillID"): (SKILL, ids(), BELOW1),
    ("NecessaryRes", "m_strName"): (RES_NAME, NAME, NEVER),
    ("Npc", "m_nResID"): (RES_ID, ID, BELOW1),
    ("Npc", "m_nDefineTaskID"): (PLOT, ID, BELOW1),
    ("Npc", "m_nLeaveTaskID"): (PLOT, ID, BELOW1),
    ("Npc", "m_nZhaoMuLeaveTaskID"): (PLOT, ID, BELOW1),
    ("Npc", "m_nDropID"): (DROP, ID, BELOW1),
    ("Npc", "m_strOperate"): (NPC_OPERATE, ids(), BELOW1),
    ("Npc", "m_nBindBuildID"): (BUILD, ID, BELOW1),
    # An AddItem row holds a quest id and the count the role may take in
    # those two columns, not talks.
    ("NpcOperate", "m_nTaskID"): (PLOT, ID, BELOW1, ("m_strOperateType", OtherThan({"AddItem"}))),
    ("NpcOperate", "m_nTaskID#AddItem"): (("table", "Quest", "m_nQuestID"), ID, BELOW1,
                                          ("m_strOperateType", {"AddItem"})),
    ("NpcOperate", "m_nDefineTaskID"): (PLOT, ID, BELOW1, ("m_strOperateType", OtherThan({"AddItem"}))),
    ("NpcOperate", "m_nMapID"): (MAP, ID, BELOW1),
    ("NpcOperate", "m_nStationID"): (STATION, ID, BELOW1),
    ("PaTa", "m_nMonsterID"): (MONSTER, ID, BELOW1),
    ("PaTa", "m_strFirstReward"): (ITEM, entries(), BELOW1),
    ("PaTa", "m_strNormalReward"): (ITEM, entries(), BELOW1),
    ("PaTa", "m_nDropID"): (DROP, ID, BELOW1),
    ("Pet", "m_nResID"): (RES_ID, ID, BELOW1),
    ("Pet", "m_nFetterHero"): (HERO, ID, BELOW1),
    ("PreloadResource", "m_strResName"): (RES_NAME, NAME, NEVER),
    ("Quest", "m_nNPC"): (NPC, ID, BELOW1),
    ("Quest", "m_nTalk"): (PLOT, ID, BELOW1),
    ("Quest", "m_nNeedQuest"): (("table", "Quest", "m_nQuestID"), ID, BELOW1),
    ("Quest", "m_nActiveQuest"): (("table", "Quest", "m_nQuestID"), ID, BELOW1),
    ("Quest", "m_strFinishRequire"): (("table", "Requirement", "m_nID"), ids(), BELOW1),
    ("Quest", "m_strRewardItem"): (ITEM, entries(), BELOW1),
    ("Quest", "m_nAddHero"): (HERO, ID, BELOW1),
    ("Quest", "m_strHideNpc"): (NPC, ids(), BELOW1),
    ("Quest", "m_strShowNpc"): (NPC, ids(), BELOW1),
    ("Quest", "m_nFlyMapID"): (FLYMAP, ID, BELOW1),
    ("Requirement", "m_nTargetID"): (MONSTER, ID, BELOW1, ("m_strType", {"Monster"})),
    ("Requirement", "m_nBuildID"): (BUILD, ID, BELOW1),
    ("Scene", "SceneCfgID"): (RES_ID, ID, NEVER),
    ("Scene", "TerrainResID"): (RES_ID, ID, MINUS1),
    ("Scene", "SkyBoxID"): (RES_ID, ID, MINUS1),
    ("Scene", "NavMesh"): (RES_ID, ID, MINUS1),
    ("Scene", "lightmap"): (RES_ID, ID, MINUS1),
    ("Scene", "BigMiniMap"): (RES_ID, ID, BELOW0),
    # The scene's necessary resources, "$" marking one loaded on demand.
    ("Scene", "necessaryResIDs"): (RES_ID, ids("|", "$"), ALL),
    ("SceneMapPoint", "m_strMonsterIDs"): (MONSTER, ids(), BELOW1),
    ("SceneMapPoint", "m_strBossIDs"): (MONSTER, ids(), BELOW1),
    ("SceneMapPoint", "m_strNPCIDs"): (NPC, ids(), BELOW1),
    ("SceneMapPoint", "m_strSpecialNPCIDs"): (NPC, ids(), BELOW1),
    ("Shop", "m_nSubjectMatterID"): (ITEM, ID, BELOW1),
    ("Skill", "m_nQuality"): (QUALITY, ID, BELOW1),
    ("SkillSecret", "m_nQuality"): (QUALITY, ID, BELOW1),
    ("SkillInfo", "m_nguideEffect"): (EFFECT, ID, BELOW1),
    ("SkillInfo", "m_ncastEffect"): (EFFECT, ID, BELOW1),
    ("SkillInfo", "m_uflyEffect"): (EFFECT, ID, BELOW1),
    ("SkillInfo", "m_ubeattackEffect"): (EFFECT, ID, BELOW1),
    ("SkillLvUp", "m_nSkillID"): (SKILL, ID, BELOW1),
    ("SkillTenConBox", "m_strReward"): (ITEM, entries(), BELOW1),
    ("SkillTenConBox", "m_strRewardEx"): (ITEM, entries(), BELOW1),
    ("Sound", "m_nResourceID"): (RES_ID, ID, NEVER),
    ("Station", "m_nMapID"): (MAP, ID, BELOW1),
    ("Station", "m_nFightMapID"): (MAP, ID, BELOW1),
    ("Station", "m_strBlockName"): (PLACED, NAME, BELOW1),
    ("Story", "m_nNPCID"): (NPC, ID, BELOW1),
    ("Story", "m_nResID"): (RES_ID, ID, BELOW1),
    ("SuitEquip", "m_nID"): (ITEM, ID, BELOW1),
    ("SuitEquip", "m_nResID"): (RES_ID, ID, BELOW1),
    ("SuitEquip", "m_strNeedMateril"): (ITEM, entries(), BELOW1),
    ("Task", "m_strRewardItem"): (ITEM, entries(), BELOW1),
    ("Task", "m_strOpeList"): (NPC_OPERATE, ids(), BELOW1),
    ("TaskPoolEx", "m_strreward"): (ITEM, entries(), BELOW1),
    ("TaskPoolEx", "m_nMapID"): (MAP, ID, BELOW1),
    ("TreasureHouseBoxItem", "m_nItemID"): (ITEM, ID, BELOW1),
    ("TreasureHouseBoxItem", "m_nBoxID"): (BOX, ID, BELOW1),
    ("TuJian", "m_nItemID"): (HERO, ID, MINUS1, ("m_strType", {"Hero"})),
    ("TuJian", "m_nItemID#item"): (ITEM, ID, BELOW1, ("m_strType", {"Equip", "Skill", "Food", "Jiu", "DanYao",
                                                                      "Material"})),
    ("TuJianReward", "m_strHeroReward"): (ITEM, NEED_ITEM, BELOW1),
    ("TuJianReward", "m_strSkillReward"): (ITEM, NEED_ITEM, BELOW1),
    ("TuJianReward", "m_strEquipReward"): (ITEM, NEED_ITEM, BELOW1),
    ("TuJianReward", "m_strFoodReward"): (ITEM, NEED_ITEM, BELOW1),
    ("TuJianReward", "m_strJiuReward"): (ITEM, NEED_ITEM, BELOW1),
    ("TuJianReward", "m_strDanYaoReward"): (ITEM, NEED_ITEM, BELOW1),
    ("TuJianReward", "m_strMaterialReward"): (ITEM, NEED_ITEM, BELOW1),
    ("VisitQuality", "m_nJiuTaskID"): (PLOT, ID, BELOW1),
    ("VisitQuality", "m_nJiuLeaveTaskID"): (PLOT, ID, BELOW1),
    ("VisitQuality", "m_nDanTaskID"): (PLOT, ID, BELOW1),
    ("VisitQuality", "m_nDanLeaveTaskID"): (PLOT, ID, BELOW1),
    ("WorldMapAreaCfg", "m_strMapInfos"): (MAP, entries(), BELOW1),
    ("WorldMapAreaCfg", "m_nUnLockMapID"): (MAP, ID, BELOW1),
    ("WorldMapAreaCfg", "m_strRewardItem"): (ITEM, entries(), BELOW1),
    ("WorldMapCfg", "m_nSceneID"): (SCENE, ID, NEVER),
    ("WorldMapCfg", "m_nFightMapID"): (MAP, ID, BELOW1),
    ("WorldMapCfg", "m_nFirstTaskID"): (PLOT, ID, BELOW1),
    ("WorldMapCfg", "m_nRandMonsterMaxLevel"): (SCENE_POINT, ID, BELOW1),
    ("WorldMapExporeCfg", "m_nMapID"): (MAP, ID, BELOW1),
    ("WorldMapExporeCfg", "m_nMapAreaID"): (("table", "WorldMapAreaCfg", "m_nID"), ID, BELOW1),
    ("WorldMapExporeCfg", "m_nPreMapID"): (("table", "WorldMapExporeCfg", "m_nMapID"), ID, BELOW1),
    ("WorldMapExporeCfg", "m_strRewardItem"): (ITEM, entries(), BELOW1),
}
# A pet's refund by its quality when it is let go, by level.
for _q in range(1, 7):
    REFERENCES[("Exp_Pet", f"m_strDelBackQ{_q}")] = (ITEM, entries(), BELOW1)
# The growing stages' effects (Grow's icon columns): UI effects by name.
for _stage in ("BoZhong", "FaYa", "ChengZhang", "KaiHua", "JieGuo", "ChengShu", "KuWei"):
    REFERENCES[("Grow", f"m_str{_stage}Icon")] = (RES_NAME, NAME, BELOW1)
    if _stage != "KuWei":
        REFERENCES[("Grow", f"m_n{_stage}ModelID")] = (RES_ID, ID, BELOW1)
REFERENCES[("Grow", "m_nKuWeiModelID")] = (RES_ID, ID, BELOW1)

# The columns of the tables the code reads whose names look like a reference
# (REFERENCE_NAME) but that REFERENCES leaves out, each with why: VALUE a
# number or kind, TEXT a shown text, ICON a sprite (ICON_COLUMNS checks it),
# UNCHECKED a reference this check does not resolve yet (its target is the
# server's, or a table the content does not carry), UNUSED a value the game
# never reads. A table's first column
# is its key. The unit test fails on a reference-like column of a table the
# code reads that neither map names, so a new one is a decision.
VALUE, TEXT, ICON, UNCHECKED, UNUSED = "value", "text", "icon", "unchecked", "unused"
REFERENCE_NAME = re.compile(r"I[Dd]s?$|I[Dd]\d*$|ID|Item|Reward|Drop|NeedMat|Materi?l|Task|Quest|Npc|NPC|Monster|"
                            r"Hero(?!Max)|Effect|Sound|Res(Name)?$|Ope|Skill(ID|s)?$|MapID|Icon|Sprite", re.I)
UNREFERENCED = {
    ("LiveSkill", "m_strIcon"): ICON, ("LiveSkill", "m_strOpeDesc"): TEXT,
    # value
    ("Achievement", "m_nRewardPoint"): VALUE, ("Cart", "m_nRewardCartMoney"): VALUE,
    ("Diamond", "m_bPrivilegeHero"): VALUE, ("Diamond", "m_nGetItemNum"): VALUE,
    ("Equip", "m_nResolveItemCntMin"): VALUE, ("Equip", "m_nResolveItemCntMax"): VALUE,
    ("GeniusPro", "m_strMonsterDamPer"): VALUE, ("Grow", "m_nDropNeedLevel"): VALUE,
    ("Guide", "m_strGuideType"): VALUE, ("Guide", "m_nQuestState"): VALUE, ("Intensify", "m_nNeedItemCnt"): VALUE,
    ("Item", "m_bIsShopItem"): VALUE, ("Item", "m_bIsCanSellNpc"): VALUE, ("Item", "m_bObtainItemUseDropID"): VALUE,
    ("Npc", "m_strNPCType"): VALUE, ("Npc", "m_strTaskNpcType"): VALUE, ("NpcOperate", "m_strOperateType"): VALUE,
    ("NpcOperate", "m_strOpeCondition"): VALUE, ("Quality", "m_nRemoveHeroMoney"): VALUE,
    ("Quest", "m_strQuestType"): VALUE, ("RefreshConsume", "m_nTournAidMoney"): VALUE,
    ("RefreshConsume", "m_nTournAidSilver"): VALUE, ("SceneMapPoint", "m_nMonsterTypeCount"): VALUE,
    ("SceneMapPoint", "m_nMonsterCountMin"): VALUE, ("SceneMapPoint", "m_nMonsterCountMax"): VALUE,
    ("SceneMapPoint", "m_nNPCTypeCount"): VALUE, ("SceneMapPoint", "m_nNPCRate"): VALUE,
    ("SceneMapPoint", "m_nSpecialNPCTypeCount"): VALUE, ("SceneMapPoint", "m_nSpecialNPCRate"): VALUE,
    ("SceneMapPoint", "m_strDropRate"): VALUE, ("SceneMapPoint", "m_nQuestState"): VALUE,
    ("SceneMapPoint", "m_nHideMapCount"): VALUE, ("SceneMapPoint", "m_nHideMapRate"): VALUE,
    ("Skill", "m_nSkillTypeID"): VALUE, ("Skill", "m_fMonsterPer"): VALUE, ("SkillInfo", "m_fguideTime"): VALUE,
    ("SkillInfo", "m_bcanBreakguideTime"): VALUE, ("SkillInfo", "m_fguideEffectBeginTime"): VALUE,
    ("SkillInfo", "m_fguideEffectDuration"): VALUE, ("SkillInfo", "m_fcastEffectBeginTime"): VALUE,
    ("SkillInfo", "m_fcastEffectDuration"): VALUE, ("SkillInfo", "m_fbeattackEffectBeginTime"): VALUE,
    ("SkillInfo", "m_fbeattackEffectDuration"): VALUE, ("SkillInfo", "m_fguideActionBeginTime"): VALUE,
    ("SkillInfo", "m_fguideActionDuration"): VALUE, ("SkillInfo", "m_strcameraEffectType"): VALUE,
    ("SkillInfo", "m_strEffectFlySpeedCurvePoint"): VALUE, ("Task", "m_nRewardCnt"): VALUE,
    ("TaskPoolEx", "m_strTaskType"): VALUE, ("TaskPoolEx", "m_nTaskValue"): VALUE,
    ("TaskPoolEx", "m_nRewardValue"): VALUE, ("TaskPoolEx", "m_nRewardTiLi"): VALUE,
    ("WorldMapCfg", "m_nMonsterNumMin"): VALUE, ("WorldMapCfg", "m_nMonsterNumMax"): VALUE,
    ("WorldMapCfg", "m_bIsHideMap"): VALUE,
    # text
    ("Effect", "m_strEffectDesc"): TEXT, ("NpcOperate", "m_strSliderDes"): TEXT, ("Quest", "m_strQuestName"): TEXT,
    ("Quest", "m_strQuestDes"): TEXT, ("Quest", "m_bIsHideQuest"): TEXT, ("Task", "m_strQuest"): TEXT,
    ("Task", "m_strQuestES"): TEXT, ("Task", "m_strSelectQuest"): TEXT,
    ("TreasureHouseBoxItem", "m_strItemName"): TEXT,
    # icon
    ("Achievement", "m_strIcon"): ICON, ("Cart", "m_strIcon"): ICON, ("Diamond", "m_strIcon"): ICON,
    ("GeniusPro", "m_strIcon"): ICON, ("Hero", "m_strIconFile"): ICON, ("Hero_JingMai", "m_strIconBg"): ICON,
    ("Item", "m_strIconFile"): ICON, ("Item", "m_strSuiPianIcon"): ICON, ("LiveSkillEx", "m_strIconFile"): ICON,
    ("EventSpe", "m_strIconName"): ICON,
    ("Npc", "m_strIcon"): ICON, ("Pet", "m_strIconFile"): ICON, ("Shop", "m_strIconFile"): ICON,
    ("Skill", "m_strSkillIcon"): ICON, ("SkillInfo", "m_strskillIcon"): ICON, ("SkillSecret", "m_strSkillIcon"): ICON,
    ("Station", "m_strMapSpriteName"): ICON, ("Task", "m_strPlayerIcon"): ICON,
    ("WorldMapAreaCfg", "m_strSpriteName"): ICON, ("WorldMapAreaCfg", "m_strLockSprite"): ICON,
    ("WorldMapCfg", "m_strMapSpriteName"): ICON,
    # unchecked
    ("Build", "m_nEnterBuildID"): UNCHECKED, ("Cart", "m_strRewardScale"): UNCHECKED,
    ("Diamond", "m_strOnceDayGetItem"): UNCHECKED, ("Diamond", "m_strGetItem"): UNCHECKED,
    ("Diamond", "m_nCradTimeID"): UNCHECKED, ("Effect", "m_strmoodsoundid"): UNCHECKED,
    ("Equip", "m_nEquipEffect"): UNCHECKED, ("Equip", "m_strMakeNpcID"): UNCHECKED,
    ("Equip", "m_nQualityNpcShop"): UNCHECKED, ("Exp_Collect", "m_nBuffID"): UNCHECKED,
    ("Exp_Collect", "m_nHungryBuffID"): UNCHECKED, ("GeniusPro", "m_nGroupID"): UNCHECKED,
    ("GuideStepCfg", "m_strCollectIDs"): UNCHECKED,
    ("Hero", "m_nStrikeID"): UNCHECKED,
    ("Hero", "m_strLikeItem"): UNCHECKED, ("Hero_XueWei", "m_strActiveEffect"): UNCHECKED,
    ("Item", "m_nSuitID"): UNCHECKED, ("Item", "m_strObtainItemInfo"): UNCHECKED,
    ("Monster", "m_nSpecialFightLV2ID"): UNCHECKED, ("Monster", "m_nBeAttackedSpecialPassiveID"): UNCHECKED,
    ("Npc", "m_nTaskID"): UNCHECKED, ("Npc", "m_strBindTaskID"): UNCHECKED, ("Npc", "m_nSectsID"): UNCHECKED,
    ("EventSpe", "m_nBuffID"): UNCHECKED,
    ("Npc", "m_strExchangItem"): UNCHECKED, ("NpcOperate", "m_nSectsID"): UNCHECKED,
    ("NpcOperate", "m_strEventOpe"): UNCHECKED, ("NpcOperate", "m_nQuestID"): UNCHECKED,
    ("NpcOperate", "m_strRemoveItem"): UNCHECKED, ("NpcOperate", "m_nNeedQuestID"): UNCHECKED,
    ("Quest", "m_nQuestID"): UNCHECKED, ("Quest", "m_nStateID"): UNCHECKED, ("Quest", "m_strTaskMonster"): UNCHECKED,
    ("RefreshConsume", "m_nResetSkill"): UNCHECKED, ("Requirement", "m_nTaskID"): UNCHECKED,
    ("SceneMapPoint", "m_strMaterialIDs"): UNCHECKED, ("SceneMapPoint", "m_strTreasureBoxIDs"): UNCHECKED,
    ("SceneMapPoint", "m_strMonsterHero"): UNCHECKED, ("SceneMapPoint", "m_strBossDrop"): UNCHECKED,
    ("SceneMapPoint", "m_strAltarIDs"): UNCHECKED, ("SceneMapPoint", "m_strLiLianDropID"): UNCHECKED,
    ("SceneMapPoint", "m_strAdventureIDs"): UNCHECKED, ("SceneMapPoint", "m_nQuestNPCID"): UNCHECKED,
    ("SceneMapPoint", "m_nQuestMonstrID"): UNCHECKED, ("SceneMapPoint", "m_nQuestID"): UNCHECKED,
    ("SceneMapPoint", "m_strHideMapIDs"): UNCHECKED, ("Shop", "m_strObtainItemInfo"): UNCHECKED,
    ("Shop", "m_nHide"): UNCHECKED, ("Shop", "m_nShowID"): UNCHECKED, ("Skill", "m_nSpecialPassiveID"): UNCHECKED,
    ("Skill", "m_strKeZhiSkill"): UNCHECKED, ("Skill", "m_strStrengthenSkill"): UNCHECKED,
    ("Skill", "m_nNextActID"): UNCHECKED,
    ("Skill", "m_nSpeAttrID"): UNCHECKED, ("SkillInfo", "m_upreSkill"): UNCHECKED,
    ("SkillInfo", "m_strguideAction"): UNCHECKED, ("SkillInfo", "m_uoriginalID"): UNCHECKED,
    ("SkillInfo", "m_unextskills"): UNCHECKED, ("SkillInfo", "m_uCastRangeEffectID"): UNCHECKED,
    ("SkillLvUp", "m_strNeedMat"): UNCHECKED, ("SkillLvUp", "m_strReturnItem"): UNCHECKED,
    ("SkillSecret", "m_strEffect"): UNCHECKED, ("SkillSecret", "m_strClearStateID"): UNCHECKED,
    ("Task", "m_nPlotID"): UNCHECKED, ("TaskPoolEx", "m_nNextTask"): UNCHECKED,
    ("WorldMapCfg", "m_strDropConfigID"): UNCHECKED, ("WorldMapCfg", "m_nDropConfigExID"): UNCHECKED,
}

# (element path under the root, attribute): (target, form, none rule). An
# attribute the file leaves out keeps its default and is not checked,
# unless its rule is NEVER (then it must be there and resolve).
XML_REFERENCES = {
    "Common.xml": {
        ("ReturnCity", "itemID"): (ITEM, ID, BELOW1),
        ("TreasureBox", "itemid"): (ITEM, ID, BELOW1),
        ("TenConSkill", "NeedItemID"): (ITEM, ID, BELOW1),
        ("TenConSkillSecret", "NeedItemID"): (ITEM, ID, BELOW1),
        ("BaseAttr", "firstmap"): (MAP, ID, BELOW1),
        ("LiveSkillOpen", "CaoItem"): (ITEM, ID, BELOW1),
        ("LiveSkillOpen", "FeiItem"): (ITEM, ID, BELOW1),
        ("LiveSkillOpen", "ChongItem"): (ITEM, ID, BELOW1),
        ("LiveSkillOpen", "ShuiItem"): (ITEM, ID, BELOW1),
        ("LiveSkillOpen", "DongWuItem"): (ITEM, ID, BELOW1),
        ("LiveSkillOpen", "RemoveItem"): (ITEM, ID, BELOW1),
        ("Cart", "ItemID"): (ITEM, ID, BELOW1),
        ("Tourn", "fightmapid"): (MAP, ID, BELOW1),
        ("CustomSkill", "needitem"): (ITEM, entries(), BELOW1),
        ("CustomSkill", "id"): (ITEM, ID, BELOW1),
        ("FirstCharge/Hero", "id"): (HERO, ID, BELOW1),
        ("FirstCharge/Hero", "quality"): (QUALITY, ID, BELOW1),
        ("FirstCharge/Item", "id"): (ITEM, ID, BELOW1),
        ("CreateGift", "Reward"): (ITEM, entries(), BELOW1),
        # Pets are fed with these: a pet section without one cannot feed.
        ("Pet", "expitem"): (ITEM, ids(), NEVER),
        ("Pet", "petmapid"): (MAP, ID, BELOW1),
        ("TreasureHouse", "mapid"): (MAP, ID, BELOW1),
        ("TreasureHouse", "TreasureResID"): (RES_ID, ID, BELOW1),
        ("TreasureHouse/box", "ModelID"): (RES_ID, ID, BELOW1),
        ("scene", "boxresid"): (RES_ID, ID, BELOW1),
        ("scene", "bossboxresid"): (RES_ID, ID, BELOW1),
        ("WineHouse", "item"): (ITEM, ID, BELOW1),
        ("NpcVisit", "NpcJiuID"): (NPC, ID, BELOW1),
        ("NpcVisit", "NpcDanID"): (NPC, ID, BELOW1),
        ("NpcVisit", "VisitItem"): (NPC, ID, BELOW1),
        ("ResInfo", "Role"): (RES_ID, ID, BELOW1),
        ("ResInfo", "FemaleRole"): (RES_ID, ID, BELOW1),
        ("ResInfo", "Avater"): (RES_ID, ID, BELOW1),
        ("ResInfo", "RedFlag"): (RES_ID, ID, BELOW1),
        ("ResInfo", "BuleFlag"): (RES_ID, ID, BELOW1),
        ("ForgetSkill", "ItemID"): (ITEM, ID, BELOW1),
        ("ForgetSkill", "ItemID1"): (ITEM, ID, BELOW1),
        ("PeachMap", "PeachItemID"): (ITEM, ID, BELOW1),
        ("PeachMap", "mapArena"): (("table", "WorldMapAreaCfg", "m_nID"), ID, BELOW1),
        # The breakthrough's cost items ("item*value|…").
        ("TuPo", "IDs"): (ITEM, entries(), BELOW1),
        ("TreasureHouse", "digneeditem"): (ITEM, ID, BELOW1),
        ("pata", "mapArena"): (("table", "WorldMapAreaCfg", "m_nID"), ID, BELOW1),
        # The quest counters the features read.
        ("Relive", "QuestID"): (QUEST_COUNTER, ID, BELOW1),
        ("pata", "taskid"): (QUEST_COUNTER, ID, BELOW1),
        ("FirstCharge", "questid"): (QUEST_COUNTER, ID, BELOW1),
        ("LiveSkillOpen", "CookQuestID"): (QUEST_COUNTER, ID, BELOW1),
        ("LiveSkillOpen", "DiaoZhuoQuestID"): (QUEST_COUNTER, ID, BELOW1),
        ("LiveSkillOpen", "GrowQuestID"): (QUEST_COUNTER, ID, BELOW1),
        ("LiveSkillOpen", "LianDanQuestID"): (QUEST_COUNTER, ID, BELOW1),
        ("NpcVisit", "VisitQuest"): (QUEST_COUNTER, ID, BELOW1),
        ("Pet", "pointquestid"): (QUEST_COUNTER, ID, BELOW1),
        ("Pet", "searchquestid"): (QUEST_COUNTER, ID, BELOW1),
    },
}

# The Common.xml attributes whose names look like a reference
# (XML_REFERENCE_NAME) but that XML_REFERENCES leaves out, each with why (as
# UNREFERENCED); the unit test fails on one in neither.
XML_REFERENCE_NAME = re.compile(r"item|map|id$|ID|hero|npc|task|quest|res|model|skill|drop|reward", re.I)
XML_UNREFERENCED = {
    ("Relive", "itemID"): UNUSED,  # the game revives for silver alone
    ("scene", "NextMapExploreNeed"): UNUSED,  # each map's row names its own degree
    ("CreateGift", "RewardVar"): VALUE, ("FirstCharge/Hero", "specificid"): UNCHECKED,
    ("LiveSkillOpen", "JiaoShuiDecTime"): VALUE, ("NpcVisit", "VisitItemLv"): VALUE,
    ("NpcVisit", "VisitItemToolLv"): VALUE, ("NpcVisit", "VisitRewardQuality"): VALUE, ("Pet", "petmaplevel"): VALUE,
    ("TenConSkill", "GetSkillVar"): VALUE, ("TenConSkill", "RedDropID"): UNCHECKED, ("Tourn", "Aidatt"): VALUE,
    ("Tourn", "Aiddef"): VALUE, ("Tourn", "Aidhp"): VALUE, ("Tourn", "TopOneBuffID"): UNCHECKED,
    ("Tourn", "aidcnt"): VALUE, ("TreasureHouse", "ShowModelTime"): VALUE, ("TreasureHouse", "itemscore"): VALUE,
    ("TreasureHouse", "itemsilver"): VALUE, ("TreasureHouse", "resettime"): VALUE,
    ("TreasureHouse/box", "id"): VALUE, ("WineHouse", "modelCartPos"): VALUE, ("WineHouse", "modelNamePos"): VALUE,
    ("WineHouse", "modeldir"): VALUE, ("alert", "sellitemQuality"): VALUE,
}

# The screen documents' settings that name a UI effect by its resource name,
# and those that name atlases (a list each).
EFFECT_SETTINGS = ("strResName", "m_strResNameList", "m_strNpcSelEffName")
ATLAS_LIST_PREFIX = "m_Atlas_"

# The node documents of the models (content/source/res): (component kind,
# setting): the row the setting names.
MODEL_REFERENCES = {
    ("BuildColliderCtrl", "m_nBuildID"): BUILD,
    ("FlyColliderCtrl", "m_FlyMapID"): FLYMAP,
    ("TriggerController", "m_nMapColliderID"): ("table", "MapCollider", "m_nID"),
    ("GuideColliderCtrl", "m_nGuideID"): GUIDE,
}
# A gate's barrier (the node TriggerController shows while the gate is
# shut) stops the role only with a solid collider of its own.
BARRIER = ("TriggerController", "Appliiance")
COLLIDERS = ("phys.box", "phys.capsule", "phys.sphere", "phys.mesh")

# The calls that format a string-table text, by the callee's name:
#   ID_CALLEES       (id, args...): the text of the id, the rest its arguments;
#   GENERIC_CALLEES  as ID_CALLEES, but only with arguments after the id (their
#                    one-argument forms give the text as it stands);
#   TEXT_CALLEES     (id, text, args...): the text of its own id when a table
#                    text, else the id's text when the text is no literal;
#   OUT_CALLEES      (out, text, args...) and LEAD_CALLEES (text, args...):
#                    only a text read plainly from an id.
ID_CALLEES = {"TableFormat", "LogicCommon::TableFormat", "cs::Format", "Format", "Formatted", "MakingTipFormatted",
              "ShowFormatted", "SecretFormatTip", "LearnSkillTip", "FormatHistory", "TipWith", "TipText",
              "hero_rows::TipText", "TableText", "RowText", "itemtipstext::Text", "itemtipstext::Tip"}
GENERIC_CALLEES = {"Text", "Tip"}
TEXT_CALLEES = {"TableText::Format"}
OUT_CALLEES = {"stage::TryFormat"}
LEAD_CALLEES = {"stage::Format"}


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, kind, where, what):
        self.lines.append(f"{kind}: {where}: {what}")


# ---------------------------------------------------------------- tables

class Table:
    def __init__(self, name, path):
        self.name = name
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        self.header = rows[0] if rows else []
        self.types = rows[2] if len(rows) > 2 else []
        # (line number, cells by column name) for each data line.
        self.rows = []
        for number, cells in enumerate(rows[3:], start=4):
            if not any(c.strip() for c in cells):
                continue
            self.rows.append((number, dict(zip(self.header, cells))))

    def label(self, cells):
        """The row's name in a fault: its first column's value."""
        return cells.get(self.header[0], "") if self.header else ""

    def keys(self, column):
        out = set()
        for _, cells in self.rows:
            v = as_int(cells.get(column, ""))
            if v is not None:
                out.add(v)
        return out


def as_int(text):
    text = text.strip()
    if text == "":
        return 0
    try:
        return int(text)
    except ValueError:
        return None


def load_tables(content, faults=None):
    tables = {}
    for path in sorted(glob.glob(os.path.join(content, "source", "csv", "*.csv"))):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            tables[name] = Table(name, path)
        except (OSError, UnicodeDecodeError, csv.Error) as e:
            if faults is not None:
                faults.add("row", f"{name}.csv", f"cannot be read ({e})")
    return tables


# How a typed column's cell reads (the table's third line names the type);
# an empty cell is the type's zero.
CELL_TYPES = {
    "int": re.compile(r"-?\d+"),
    "float": re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"),
    "bool": re.compile(r"(?i:true|false)|[01]"),
}


def check_cells(ctx):
    """Every cell of a typed column reads as its type: the loader would
    take an unreadable one for zero without a word."""
    for name, t in sorted(ctx.tables.items()):
        for (line, cells) in t.rows:
            for column, kind in zip(t.header, t.types):
                form = CELL_TYPES.get(kind)
                cell = cells.get(column, "").strip()
                if form is not None and cell and not form.fullmatch(cell):
                    ctx.faults.add("cell", f"{name}.csv row {t.label(cells)} column {column}",
                                   f"{cell!r} is no {kind}")


def is_none(value, rule):
    if rule in (NEVER, ALL):
        return False
    if rule == MINUS1:
        return value == -1
    if rule == BELOW0:
        return value < 0
    return value < 1


def cell_ids(cell, form):
    """The referenced values of a cell: numbers (or texts for the name forms),
    with the unreadable pieces left out (the table's load logs those)."""
    kind = form[0]
    cell = cell.strip()
    if kind == "name":
        return [cell]
    if kind == "id":
        v = as_int(cell)
        return [Unreadable(cell)] if v is None else [v]
    if kind == "ids":
        pieces = [p.translate({ord(c): None for c in form[2]}) for p in cell.split(form[1])]
        pieces = [p for p in pieces if p.strip()]
    elif kind == "entries":
        pieces = []
        for entry in cell.split(form[1]):
            values = entry.split(form[2])
            if entry.strip() and len(values) > form[3]:
                pieces.append(values[form[3]])
    elif kind == "need_item":
        parts = cell.split("|")
        pieces = [parts[1].split("*")[0]] if len(parts) == 2 else []
    else:
        raise ValueError(form)
    out = []
    for p in pieces:
        v = as_int(p)
        out.append(Unreadable(p.strip()) if v is None else v)
    return out


class Unreadable(str):
    """A piece of a reference cell that reads as no number."""


class Resolver:
    """What the references can point at: the tables' keys, the catalogue and
    the scene configurations' placed objects."""

    def __init__(self, tables, catalogue, placed, boxes, screens=()):
        self.tables = tables
        self.screens = set(screens)
        self.names = {name.lower() for _, name, _ in catalogue}
        self.ids = {number for _, _, number in catalogue}
        self.placed = placed
        self.boxes = boxes
        self.keys = {}
        self.limits = {}

    def missing(self, target, value):
        """The fault's words for a value the target lacks, or None."""
        kind = target[0]
        if kind == "table":
            _, table, key = target
            if (table, key) not in self.keys:
                t = self.tables.get(table)
                self.keys[(table, key)] = t.keys(key) if t else set()
            if value not in self.keys[(table, key)]:
                return f"no {table} row {value}"
            return None
        if kind == "below":
            limit = self.limits.get(target[1])
            if limit is None:
                return f"the code defines no {target[1]}"
            return None if value < limit else f"beyond the {limit} the code holds ({target[1]})"
        if kind == "res_id":
            return None if value in self.ids else f"no catalogued resource of id {value}"
        if kind == "res_name":
            return None if str(value).lower() in self.names else f"no catalogued resource named {value}"
        if kind == "placed":
            return None if value in self.placed else f"no scene configuration places an object named {value}"
        if kind == "screen":
            return None if value in self.screens else f"no screen whose root is {value}"
        if kind == "box":
            return None if value in self.boxes else f"no treasure-house box {value} in Common.xml"
        raise ValueError(target)

    def check(self, cell, form, rule, target):
        """The faults' words for one cell."""
        text_form = form[0] == "name"
        if cell.strip() == "":
            return ["empty, and it must name one"] if rule == NEVER else []
        out = []
        for v in cell_ids(cell, form):
            if isinstance(v, Unreadable):
                out.append(f"{str(v)!r} is no number")
                continue
            if text_form:
                if v == "" and rule != NEVER:
                    continue
            elif is_none(v, rule):
                continue
            words = self.missing(target, v)
            if words:
                out.append(words)
        return out


def check_rows(tables, resolver, faults):
    for (table, column), ref in REFERENCES.items():
        target, form, rule = ref[:3]
        condition = ref[3] if len(ref) > 3 else None
        column = column.split("#")[0]
        t = tables.get(table)
        if t is None or column not in t.header:
            faults.add("row", f"{table}.csv", f"no column {column}, which the reference map names")
            continue
        for _, cells in t.rows:
            if condition and cells.get(condition[0], "").split("|")[0] not in condition[1]:
                continue
            for words in resolver.check(cells.get(column, ""), form, rule, target):
                kind = "res" if target[0] in ("res_id", "res_name", "placed") else "row"
                faults.add(kind, f"{table}.csv row {t.label(cells)} column {column}", words)


# ---------------------------------------------------------------- XML

def check_xml(content, resolver, faults):
    for file_name, refs in XML_REFERENCES.items():
        path = os.path.join(content, "source", "xml", file_name)
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as e:
            faults.add("xml", file_name, f"cannot be read ({e})")
            continue
        for (section, attribute), (target, form, rule) in refs.items():
            elements = root.findall(section)
            if not elements and rule == NEVER:
                faults.add("xml", f"{file_name} {section}", "no such section, and it must name one")
            for el in elements:
                where = f"{file_name} {section}"
                if "id" in el.attrib and attribute != "id":
                    where += f" id={el.get('id')}"
                where += f" {attribute}"
                if attribute not in el.attrib:
                    if rule == NEVER:
                        faults.add("xml", where, "missing, and it must name one")
                    continue
                for words in resolver.check(el.get(attribute), form, rule, target):
                    faults.add("res" if target[0].startswith("res") else "xml", where, words)


def check_xml_bundles(content, bundles, faults):
    """Every XML file's "res/<name>.bundle" paths (ResDepend.xml,
    backdownloadfile.xml, …) name a bundle the package holds, and every
    "{size:NAME}" an art bundle the file server holds."""
    patched = {name for name, patch, _ in make_content.ART if patch}
    for path in sorted(glob.glob(os.path.join(content, "source", "xml", "*.xml"))):
        file_name = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r"\{size:(\w+)\}", text):
            if m.group(1) not in patched:
                faults.add("xml", f"{file_name} line {text.count(chr(10), 0, m.start()) + 1}",
                           f"{{size:{m.group(1)}}} names no art bundle of the file server")
        try:
            root = ET.fromstring(re.sub(r"\{size:\w+\}", "0", text))
        except ET.ParseError as e:
            faults.add("xml", file_name, f"cannot be read ({e})")
            continue
        for el in root.iter():
            for key, value in el.attrib.items():
                if key.lower() == "path" and value.startswith("res/") and value not in bundles:
                    faults.add("res", f"{file_name} {el.tag} {key}", f"no bundle {value} in the package")


def treasure_boxes(content):
    try:
        root = ET.parse(os.path.join(content, "source", "xml", "Common.xml")).getroot()
    except (OSError, ET.ParseError):
        return set()
    return {as_int(b.get("id", "")) for b in root.findall("TreasureHouse/box")}


# ---------------------------------------------------------------- resources

def catalogue_of(screens):
    """(label, name, id) of every record the package's catalogue holds."""
    records = make_content.own_records(screens) + make_content.art_records()
    return [(r["label"], r["name"], r["id"]) for r in records]


def source_files(content):
    """name -> source path of the catalogued resources made from one file."""
    res = os.path.join(content, "source", "res")
    out = {}
    for name, _, _ in make_content.NECESSARY + make_content.SOUNDS + make_content.UI_EFFECTS:
        out[name] = os.path.join(res, name + ".json")
    for name, _ in make_content.scene_models() + make_content.NPC_MODELS:
        out[name] = os.path.join(res, name + ".json")
    for name, _ in (make_content.MONSTER_BONES + make_content.CROP_BONES + make_content.BOX_BONES +
                    make_content.PET_BONES):
        out[name] = os.path.join(res, name + ".json")
    out[make_content.FIGHTER_MODEL[0]] = os.path.join(res, "fighter", make_content.FIGHTER_MODEL[0] + ".json")
    return out


_GENERATED = {}


def screen_documents(root, content):
    """entry -> path of the document each screen bundle carries (the
    hand-written one over the generated default). The defaults are generated
    once in a process, into a folder that lasts as long as it."""
    if root != make_content.ROOT:
        raise SystemExit("content_check: the screens are generated from tools/make_content.py's tree")
    if root not in _GENERATED:
        tmp = tempfile.TemporaryDirectory()
        atexit.register(tmp.cleanup)
        _GENERATED[root] = (tmp, make_content.screen_documents(tmp.name))
    docs = screen_bundles.documents(_GENERATED[root][1])
    overrides = screen_bundles.documents(os.path.join(content, "ui", "screens"))
    docs.update({k: v for k, v in overrides.items() if k in docs})
    return docs


def document_nodes(node, path=""):
    here = f"{path}/{node.get('name', '')}" if path else node.get("name", "")
    yield here, node
    for child in node.get("children", []) or []:
        yield from document_nodes(child, here)


def atlas_names(content):
    return set(atlases_of(content))


def atlases_of(content):
    """atlas name -> the names of its sprites."""
    names = {}
    paths = glob.glob(os.path.join(content, "ui", "screens", "carried", "*", "*.json"))
    paths += glob.glob(os.path.join(content, "source", "ui", "*.json"))
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError):
            continue
        if isinstance(doc, dict) and str(doc.get("format", "")).startswith("stage.atlas"):
            sprites = names.setdefault(doc.get("name", ""), set())
            sprites |= {sp.get("name", "") for sp in doc.get("sprites", []) or [] if isinstance(sp, dict)}
    return names


def check_documents(docs, resolver, atlases, faults):
    for entry in sorted(docs):
        with open(docs[entry], encoding="utf-8") as f:
            doc = json.load(f)
        name = screen_bundles.bundle_name(entry)
        for path, node in document_nodes(doc.get("root", {})):
            for comp in node.get("components", []) or []:
                settings = comp.get("settings", {}) or {}
                kind = comp.get("type", "")
                where = f"{name} node {path} {kind}"
                for key in EFFECT_SETTINGS:
                    values = settings.get(key)
                    for v in values if isinstance(values, list) else [values]:
                        if isinstance(v, str) and v:
                            words = resolver.missing(RES_NAME, v)
                            if words:
                                faults.add("res", f"{where} {key}", words)
                if kind == "UIEffectCtrl" and not settings.get("tex"):
                    faults.add("res", where, "no tex, the node an effect is drawn under")
                named = [("atlas", settings.get("atlas"))]
                named += [(k, v) for k, vs in settings.items() if k.startswith(ATLAS_LIST_PREFIX)
                          for v in (vs if isinstance(vs, list) else [vs])]
                for key, atlas in named:
                    if isinstance(atlas, str) and atlas and atlas not in atlases:
                        faults.add("res", f"{where} {key}", f"no atlas named {atlas} in the content")


def node_at(root, path):
    """The node a reference path names under the document's root, or None."""
    node = root
    for name in path.split("/"):
        node = next((c for c in node.get("children", []) or [] if c.get("name") == name), None)
        if node is None:
            return None
    return node


def solid(node):
    return any(c.get("type") in COLLIDERS and not (c.get("settings", {}) or {}).get("isTrigger")
               for c in node.get("components", []) or [])


def check_models(content, resolver, faults):
    for path in sorted(glob.glob(os.path.join(content, "source", "res", "*.json"))):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            faults.add("res", f"{name}.json", f"cannot be read ({e})")
            continue
        if not isinstance(doc, dict) or "root" not in doc:
            continue
        for node_path, node in document_nodes(doc["root"]):
            for comp in node.get("components", []) or []:
                kind, settings = comp.get("type", ""), comp.get("settings", {}) or {}
                for (ref_kind, key), target in MODEL_REFERENCES.items():
                    if kind == ref_kind and key in settings:
                        v = as_int(str(settings[key]))
                        words = resolver.missing(target, v) if v is not None and v >= 1 else None
                        if words:
                            faults.add("res", f"{name}.json node {node_path} {kind} {key}", words)
                if kind == BARRIER[0] and isinstance(settings.get(BARRIER[1]), str):
                    barrier = node_at(node, settings[BARRIER[1]])
                    where = f"{name}.json node {node_path} {kind} {BARRIER[1]}"
                    if barrier is None:
                        faults.add("res", where, f"no node {settings[BARRIER[1]]}")
                    elif not solid(barrier):
                        faults.add("res", where, f"node {settings[BARRIER[1]]} has no solid collider to stop the role")


def check_sources(files, faults):
    for name, path in sorted(files.items()):
        if not os.path.isfile(path):
            faults.add("res", f"catalogued resource {name}", f"no source file {os.path.relpath(path)}")


# ---------------------------------------------------------------- strings

def enum_members(root):
    """name -> (value, csv name or None) of eString_EnumType."""
    members = {}
    path = os.path.join(root, "TervaloUtil", "Tables", "eString_EnumType.desc")
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*member (\w+) (-?\d+)(.*)$", line)
            if not m:
                continue
            rest = m.group(3)
            csv_name = None if "nocsv" in rest.split() else m.group(1)
            cm = re.search(r'csv="([^"]*)"', rest)
            if cm:
                csv_name = cm.group(1)
            members[m.group(1)] = (int(m.group(2)), csv_name)
    return members


def code_files(root):
    for folder in CODE_DIRS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for fn in sorted(filenames):
                if fn.endswith(CODE_SUFFIXES):
                    yield os.path.join(dirpath, fn)


def strip_comments(text):
    """The text with its comments blanked (line breaks kept), strings kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


_CODE = {}


def read_code(root):
    """(relative path, comment-free text) of each code file; read once for
    each tree in a process (the tests check many content folders)."""
    if root not in _CODE:
        texts = []
        for path in code_files(root):
            with open(path, encoding="utf-8", errors="replace") as f:
                texts.append((os.path.relpath(path, root), strip_comments(f.read())))
        _CODE[root] = texts
    return _CODE[root]


def check_string_rows(table, members, faults):
    by_csv = {c: v for v, c in members.values() if c is not None}
    for _, cells in table.rows:
        number = as_int(cells.get("m_nID", ""))
        name = cells.get("m_strEnumType", "").split("|")[0]
        if name == "":
            continue
        if name not in by_csv:
            faults.add("string", f"String.csv row {number} column m_strEnumType",
                       f"no eString_EnumType member named {name}")
        elif by_csv[name] != number:
            faults.add("string", f"String.csv row {number} column m_strEnumType",
                       f"member {name} is number {by_csv[name]}")


_NAMED = {}


def check_named_strings(code, members, rows, faults):
    """Every member the code names has a row."""
    if id(code) not in _NAMED:
        first = {}
        for rel, text in code:
            for m in re.finditer(r"\beEnumType_(\w+)", text):
                name = m.group(1)
                if name in members and name not in first:
                    first[name] = f"{rel}:{text.count(chr(10), 0, m.start()) + 1}"
        _NAMED[id(code)] = (code, first)
    first = _NAMED[id(code)][1]
    reported = set()
    for name in sorted(first, key=lambda n: members[n][0]):
        value, csv_name = members[name]
        if csv_name is None:
            continue
        if value not in rows:
            reported.add(value)
            faults.add("string", "String.csv", f"no row {value} (eEnumType_{name}, named at {first[name]})")
    return reported


# ---------------------------------------------------------------- formats

CALL = re.compile(r"(?<![\w:.>])((?:\w+::)*\w+)\s*\(")
# A parameter of a declaration ("int nID", "const Args&... args"): no call.
DECLARATION = re.compile(r"(?:const\s+)?[\w:<>]+(?:\s*[&*]+|\.\.\.)*\s+[&*.]*\w+")


def call_arguments(text, start):
    """The top-level arguments of the call whose "(" is at start, or None
    when the call does not close."""
    depth, i, n = 0, start, len(text)
    args, piece = [], []
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            piece.append(text[i:j + 1])
            i = j + 1
            continue
        if c in "([{":
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                last = "".join(piece).strip()
                if last or args:
                    args.append(last)
                return args
        elif c == "," and depth == 1:
            args.append("".join(piece).strip())
            piece = []
            i += 1
            continue
        piece.append(c)
        i += 1
    return None


def text_member(arg):
    """The member whose table text an argument is (TableString(eEnumType_X),
    GetString(eEnumType_X), a helper of one such argument), or None."""
    m = re.fullmatch(r"(?:[\w:]+(?:\(\))?(?:->|\.))?[\w:]+\(\s*(?:static_cast<\w+>\()?\s*eEnumType_(\w+)\s*\)?\s*\)", arg)
    return m.group(1) if m else None


def placeholder_need(text):
    """How many arguments the text asks for (its highest item index plus
    one), or None when it does not format (a lone brace, a bad item)."""
    i, n, need = 0, len(text), 0
    while i < n:
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                i += 2
                continue
            m = re.match(r"\{(\d{1,6}) *(?:, *-?\d{1,6} *)?(?::(?:\{\{|\}\}|[^{}])*)?\}", text[i:])
            if not m:
                return None
            need = max(need, int(m.group(1)) + 1)
            i += m.end()
            continue
        if c == "}":
            if text.startswith("}}", i):
                i += 2
                continue
            return None
        i += 1
    return need


def format_calls(code):
    """(where, member, argument count) of each readable call that formats a
    table text; the count of calls that name no member plainly."""
    calls, skipped = [], 0
    for rel, text in code:
        for m in CALL.finditer(text):
            callee = m.group(1)
            if callee not in ID_CALLEES | GENERIC_CALLEES | TEXT_CALLEES | OUT_CALLEES | LEAD_CALLEES:
                # A short name through a namespace alias (w::Text of the
                # world-map screens) is the plain one.
                callee = callee.split("::")[-1]
                if callee not in ID_CALLEES | GENERIC_CALLEES:
                    continue
            args = call_arguments(text, m.end() - 1)
            if not args:
                continue
            line = text.count("\n", 0, m.start()) + 1
            where = f"{rel}:{line}"
            if callee in ID_CALLEES or callee in GENERIC_CALLEES:
                first = re.fullmatch(r"eEnumType_(\w+)", args[0])
                if callee in GENERIC_CALLEES and len(args) < 2:
                    continue
                if first:
                    calls.append((where, first.group(1), len(args) - 1))
                elif callee in ID_CALLEES and not DECLARATION.fullmatch(args[0]):
                    skipped += 1
                continue
            lead = 1 if callee in TEXT_CALLEES or callee in OUT_CALLEES else 0
            if len(args) <= lead or DECLARATION.fullmatch(args[0]):
                continue
            member = text_member(args[lead])
            first = re.fullmatch(r"eEnumType_(\w+)", args[0])
            if member is None and callee in TEXT_CALLEES and first and not args[lead].startswith('"'):
                # The id names the text the call formats (the text a variable
                # read from it); a literal is no table text.
                member = first.group(1)
            if member:
                calls.append((where, member, len(args) - lead - 1))
            elif callee in TEXT_CALLEES and not args[lead].startswith('"'):
                skipped += 1
    return calls, skipped


_CALLS = {}


def check_formats(code, members, rows, faults, verbose):
    if id(code) not in _CALLS:
        _CALLS[id(code)] = format_calls(code)
    calls, skipped = _CALLS[id(code)]
    for where, member, count in calls:
        if member not in members:
            continue
        value = members[member][0]
        text = rows.get(value)
        if text is None:
            continue  # a missing row is a string fault already
        need = placeholder_need(text)
        if need is None:
            faults.add("format", f"String.csv row {value}", f"{text!r} does not format (formatted at {where})")
        elif need > count:
            faults.add("format", f"String.csv row {value}",
                       f"{text!r} uses {{{need - 1}}} but {where} passes {count} argument{'s' if count != 1 else ''}")
    if verbose:
        print(f"content_check: {len(calls)} formatting calls read, {skipped} skipped (no member named plainly)",
              file=sys.stderr)
        reached, unread = reached_texts(make_content.ROOT, code, members)
        print(f"content_check: {len({n for _, n, _, _ in reached})} texts reached by {len(reached)} calls and reply "
              f"rows, {unread} calls with a number read at run time", file=sys.stderr)


# ---------------------------------------------------------------- texts reached

# The families of texts the code reaches as a base plus an offset, by the
# base's number: the offsets it can give where no guard beside the call
# bounds them ("x >= 1 && x <= 11" before the call bounds x, and an offset
# read through an enumeration's converter ranges over the members a cell can
# name). A family the code reaches with neither is a fault: give it a line.
#   ("range", lo, hi)          every number from lo to hi;
#   ("column", table, column)  the numbers the column holds;
#   ("cenum", header, prefix)  the values of the code's enumeration members
#                              of the prefix, none (0) and the end left out.
TEXT_FAMILIES = {
    14: ("the second-level attributes", ("range", 1, 18)),
    110: ("the short quality names", ("column", "Quality", "m_nQuality")),
    166: ("the base attributes", ("cenum", "Fight/enumFightingLV1.h", "eFightingLV1_")),
    # CommonXML::GetMaxFightHero: 1 without a level's row, at most five.
    357: ("the skills' quality names", ("column", "Quality", "m_nQuality")),
    191: ("the fighters a formation holds", ("range", 1, 5)),
    # GameTime::GetTimeString: a day's twelve hours.
    533: ("the hours of the day", ("range", 0, 11)),
    624: ("the detail page's attribute tips", ("range", 1, 50)),
    704: ("the skill schools", ("range", 1, 11)),
}

GUARD = r"\b{v}\s*(>=?)\s*([\w:]+)\s*&&\s*{v}\s*(<=?)\s*([\w:]+)"


def family_offsets(text, start, offset, values):
    """The offsets a guard before the call (in the lines just above it) lets
    through, or None when no guard bounds the offset."""
    m = re.fullmatch(r"((?:static_cast<\w+>\()?([\w.]+(?:->[\w.]+)*)\)?)(?:\s*([+-])\s*(\d+))?", offset)
    if not m:
        return None
    shift = 0 if not m.group(3) else int(m.group(4)) * (1 if m.group(3) == "+" else -1)
    end = text.find("\n", start)
    window = text[max(0, text.rfind("\n", 0, max(0, start - 500))):len(text) if end < 0 else end]
    found = None
    for g in re.finditer(GUARD.format(v=re.escape(m.group(2))), window):
        lo = code_texts.number_of(g.group(2), values)
        hi = code_texts.number_of(g.group(4), values)
        if lo is None or hi is None:
            continue
        found = (lo + (g.group(1) == ">"), hi - (g.group(3) == "<"))
    if found is None:
        return None
    return [v + shift for v in range(found[0], found[1] + 1)]


def converter_offsets(offset, enums):
    """The member values an offset read through an enumeration's converter
    can give (the members a cell can name), or None."""
    m = re.search(r"(\w+)\(", offset)
    return enums.get(m.group(1)) if m else None


def desc_converters(root):
    """converter name -> the values of its enumeration's members a cell can
    name, from the table descriptions."""
    members, converters = {}, {}
    for path in sorted(glob.glob(os.path.join(root, "TervaloUtil", "Tables", "*.desc"))):
        current = None
        with open(path, encoding="utf-8") as f:
            for line in f:
                e = re.match(r"enum (\w+)", line)
                if e:
                    current = members.setdefault(e.group(1), [])
                    continue
                mm = re.match(r"\s+member (\w+) (-?\d+)(.*)$", line)
                if mm and current is not None:
                    if "nocsv" not in mm.group(3).split():
                        current.append(int(mm.group(2)))
                    continue
                if not line.startswith((" ", "\t")):
                    current = None
                c = re.match(r"\s+enummap \w+ (\w+) converter=(\w+)", line)
                if c:
                    converters.setdefault(c.group(2), c.group(1))
    return {conv: [v for v in members.get(enum, []) if v >= 1] for conv, enum in converters.items()}


def family_range(spec, root, tables):
    kind = spec[0]
    if kind == "range":
        return list(range(spec[1], spec[2] + 1))
    if kind == "column":
        t = tables.get(spec[1])
        return sorted(v for v in (t.keys(spec[2]) if t else set()) if v >= 1)
    if kind == "cenum":
        with open(os.path.join(root, spec[1]), encoding="utf-8") as f:
            text = f.read()
        out = []
        for m in re.finditer(re.escape(spec[2]) + r"(\w+)\s*=\s*(\d+)", text):
            if m.group(1) not in ("None", "Max", "Count", "End"):
                out.append(int(m.group(2)))
        return out
    raise ValueError(spec)


_REACHED = {}


def reached_texts(root, code, members):
    if root not in _REACHED:
        formatting = {c.split("::")[-1] for c in ID_CALLEES | GENERIC_CALLEES | TEXT_CALLEES}
        generic = {c.split("::")[-1] for c in GENERIC_CALLEES}
        _REACHED[root] = code_texts.reached(code, members, call_arguments, formatting, generic)
    return _REACHED[root]


def check_reached_texts(ctx):
    """Every text the code reaches has a row, none is empty, and a text the
    code shows as it stands has no placeholder or brace to leave on screen."""
    rows, faults, tables = ctx.rows, ctx.faults, ctx.tables
    reached, _ = reached_texts(ctx.root, ctx.code, ctx.members)
    texts = dict(ctx.code)
    converters = desc_converters(ctx.root)
    by_file, unique = code_texts.constants(ctx.code)
    formatted = {ctx.members[m][0] for _, m, _ in ctx.format_calls if m in ctx.members}
    formatted |= {n for _, n, off, how in reached if how == "formatted" and off is None}
    named = getattr(ctx, "named_missing", set())
    seen = set()
    plain = {}
    for where, number, offset, how in reached:
        numbers = [(number, where)]
        if offset is not None:
            rel, line = where.rsplit(":", 1)
            text = texts[rel]
            start = sum(len(x) + 1 for x in text.split("\n")[:int(line) - 1])
            values = code_texts.Values(rel, by_file, unique, ctx.members)
            offsets = family_offsets(text, start, offset, values)
            if offsets is None:
                offsets = converter_offsets(offset, converters)
            if offsets is None and number in TEXT_FAMILIES:
                offsets = family_range(TEXT_FAMILIES[number][1], ctx.root, tables)
            if offsets is None:
                key = ("family", number, where)
                if key not in seen:
                    seen.add(key)
                    faults.add("code", where, f"text {number} + {offset}: no guard bounds the offset and "
                                              f"TEXT_FAMILIES has no range for base {number}")
                continue
            numbers = [(number + o, f"{where} ({number} + {offset})") for o in offsets]
        for n, at in numbers:
            text = rows.get(n)
            if text is None:
                if n in named:
                    continue  # the named member's fault already says so
                if ("missing", n) not in seen:
                    seen.add(("missing", n))
                    faults.add("string", "String.csv", f"no row {n} (reached at {at})")
            elif text.strip() == "":
                if ("empty", n) not in seen:
                    seen.add(("empty", n))
                    faults.add("text", f"String.csv row {n}", f"empty, and {at} shows it")
            elif how == "shown" and offset is None:
                plain.setdefault(n, at)
            elif offset is not None:
                plain.setdefault(n, at)
    for n, at in sorted(plain.items()):
        if n in formatted:
            continue
        if placeholder_need(rows[n]) != 0 or "{" in rows[n] or "}" in rows[n]:
            faults.add("text", f"String.csv row {n}",
                       f"{rows[n]!r} has a placeholder or brace, and {at} shows it without formatting")


def check_duplicate_rows(ctx):
    """A table's key (its first column) names one row: the loader keeps the
    first, so a second row of the key (an empty one too) is lost."""
    for name, t in sorted(ctx.tables.items()):
        if not t.header:
            continue
        first = {}
        for line, cells in t.rows:
            key = cells.get(t.header[0], "").strip()
            if key in first:
                ctx.faults.add("row", f"{name}.csv row {key}", f"a second row of the key (line {line}, the first at "
                                                                f"line {first[key]})")
            else:
                first[key] = line


# ---------------------------------------------------------------- values and keys

# Values a feature needs: (table, columns, rule, what needs it). "any" asks
# one of the columns to be above 0 on every row.
VALUE_RULES = [
    ("Quality", ("m_nMprice", "m_nSprice"), "any", "the tavern's recruiting price"),
]
# Items Common.xml names that must carry a positive value of their row:
# (section, attribute, Item column, what needs it).
XML_ITEM_VALUES = [
    ("Pet", "expitem", "m_nUseGetPetExp", "the experience a pet is fed"),
]
# Tables keyed by level, quality or kind, and the keys they must hold:
#   ("column", table, column)  every number another table's column holds;
#   ("from", n)                every number from n up to the table's last key
#                              (the code steps through them), and one row.
KEY_COVERAGE = [
    (("Quality", "m_nQuality"), ("column", "Pet", "m_nQuality")),
    (("Quality", "m_nQuality"), ("column", "VisitQuality", "m_nQuality")),
    (("Quality", "m_nQuality"), ("column", "Exp_HeroStar", "m_nQuality")),
    (("Quality", "m_nQuality"), ("column", "SkillSecret", "m_nQuality")),
    (("Quality", "m_nQuality"), ("column", "Shop", "m_nQuality")),
    (("Exp_Pet", "m_nLevel"), ("from", 1)),
    (("Quality", "m_nQuality"), ("column", "Pet_Promote", "m_nQuality")),
    (("Pet_Promote", "m_nQuality"), ("column", "Pet", "m_nQuality")),
    (("Pet_Promote", "m_nValue"), ("from", 1)),
    (("RefreshConsume", "m_nid"), ("from", 0)),
    (("Exp_HeroStar", "m_nStar"), ("from", 0)),
]


# Rows that list a value for each of their levels: (table, the column whose
# pieces count the levels, the columns that must give one piece for each,
# when they give any). A level past a shorter list reads nothing.
LEVEL_LISTS = [
    ("SkillSecret", "m_strNeedCount", ["m_strDesc"] + [f"m_str{a}" for a in (
        "HP", "Attack", "Def", "Dodge", "Hit", "Crit", "CritDef", "DamDeepen", "DamCut", "Speed")]),
]


def check_level_lists(ctx):
    for table, count_column, columns in LEVEL_LISTS:
        t = ctx.tables.get(table)
        if t is None:
            continue
        for _, cells in t.rows:
            levels = len([p for p in cells.get(count_column, "").split("|") if p.strip()])
            for column in columns:
                pieces = [p for p in cells.get(column, "").split("|") if p.strip()]
                if pieces and len(pieces) < levels:
                    ctx.faults.add("key", f"{table}.csv row {t.label(cells)} column {column}",
                                   f"{len(pieces)} levels, and {count_column} gives {levels}")


def check_values(ctx):
    for table, columns, rule, why in VALUE_RULES:
        t = ctx.tables.get(table)
        if t is None:
            ctx.faults.add("value", f"{table}.csv", f"missing, and {why} reads it")
            continue
        for _, cells in t.rows:
            numbers = [as_int(cells.get(c, "")) or 0 for c in columns]
            if rule == "any" and not any(n > 0 for n in numbers):
                ctx.faults.add("value", f"{table}.csv row {t.label(cells)} column {'/'.join(columns)}",
                               f"not above 0, and {why} needs it")
    items = {as_int(cells.get("m_nID", "")): cells for _, cells in ctx.tables["Item"].rows} \
        if "Item" in ctx.tables else {}
    try:
        root = ET.parse(os.path.join(ctx.content, "source", "xml", "Common.xml")).getroot()
    except (OSError, ET.ParseError):
        return  # the XML check says so
    for section, attribute, column, why in XML_ITEM_VALUES:
        for el in root.findall(section):
            for item in cell_ids(el.get(attribute, ""), ids()):
                cells = items.get(item)
                if cells is not None and (as_int(cells.get(column, "")) or 0) <= 0:
                    ctx.faults.add("value", f"Item.csv row {item} column {column}",
                                   f"not above 0, and {why} (Common.xml {section} {attribute})")


def check_keys(ctx):
    for (table, key), need in KEY_COVERAGE:
        t = ctx.tables.get(table)
        if t is None or key not in t.header:
            ctx.faults.add("key", f"{table}.csv", f"no column {key}, which KEY_COVERAGE names")
            continue
        have = t.keys(key)
        if need[0] == "column":
            other = ctx.tables.get(need[1])
            wanted = {v for v in (other.keys(need[2]) if other else set()) if v >= 1}
            source = f"{need[1]}.csv column {need[2]}"
        else:
            if not t.rows:
                ctx.faults.add("key", f"{table}.csv", "no row, and the code reads its keys")
                continue
            wanted = set(range(need[1], max(have) + 1)) if have else set()
            source = f"the keys from {need[1]} up"
        for v in sorted(wanted - have):
            ctx.faults.add("key", f"{table}.csv column {key}", f"no row {v} ({source} reads it)")


# ---------------------------------------------------------------- icons

# The table columns that name a sprite, and the atlas the code draws it
# from. The other ICON columns of UNREFERENCED name sprites of atlases the
# content does not carry yet.
ICON_COLUMNS = {
    ("EventSpe", "m_strIconName"): "ItemIcon",
    ("Hero", "m_strIconFile"): "HeadIcon",
    ("Item", "m_strIconFile"): "ItemIcon",
    ("Item", "m_strSuiPianIcon"): "ItemIcon",
    ("LiveSkillEx", "m_strIconFile"): "ItemIcon",
    ("Npc", "m_strIcon"): "HeadIcon",
    ("Pet", "m_strIconFile"): "HeadIcon",
    ("Shop", "m_strIconFile"): "ItemIcon",
    ("Skill", "m_strSkillIcon"): "ItemIcon",
    ("SkillSecret", "m_strSkillIcon"): "ItemIcon",
}


def check_icons(ctx):
    """A table's icon and a screen's sprite name a sprite of their atlas."""
    for (table, column), atlas in ICON_COLUMNS.items():
        t = ctx.tables.get(table)
        if t is None or column not in t.header:
            ctx.faults.add("icon", f"{table}.csv", f"no column {column}, which ICON_COLUMNS names")
            continue
        sprites = ctx.atlases.get(atlas)
        if sprites is None:
            ctx.faults.add("icon", f"{table}.csv column {column}", f"no atlas named {atlas} in the content")
            continue
        for _, cells in t.rows:
            name = cells.get(column, "").strip()
            if name and name not in sprites:
                ctx.faults.add("icon", f"{table}.csv row {t.label(cells)} column {column}",
                               f"no sprite {name} in atlas {atlas}")
    for entry in sorted(ctx.docs):
        with open(ctx.docs[entry], encoding="utf-8") as f:
            doc = json.load(f)
        for path, node in document_nodes(doc.get("root", {})):
            for comp in node.get("components", []) or []:
                settings = comp.get("settings", {}) or {}
                atlas, sprite = settings.get("atlas"), settings.get("sprite")
                if isinstance(atlas, str) and isinstance(sprite, str) and sprite and atlas in ctx.atlases:
                    if sprite not in ctx.atlases[atlas]:
                        ctx.faults.add("icon", f"{screen_bundles.bundle_name(entry)} node {path}",
                                       f"no sprite {sprite} in atlas {atlas}")


# ---------------------------------------------------------------- widgets

# The calls that find a widget by its name or path under a node.
WIDGET_FINDERS = re.compile(r'(?<![\w.>])(?:[\w:]+::)?(?:Find|Child|W|Widget|FindChild|FindWidget|child)'
                            r'(?:<[^<>()]*>)?\(\s*(?:[\w.>()-]+,\s*)?"([^"]+)"\s*\)')
# Widgets the code looks for (and does without) that no document of the
# bundled content carries yet: (code file, name). Each is a gap of the
# content's screens; the unit test fails once a document carries one, so
# the line goes with it.
WIDGET_GAPS = {
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Sprite_HeroQuallity"),
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Sprite_HeroPic"),
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Label_HeroIntensify"),
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Slider_HeroLevel"),
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Button_HeroUnLock"),
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Button_HeroLock"),
    ("Tervalo/Heroes/HeroDefendInfoCtrl.cpp", "Label_HeroPropertyInfo"),
    ("Tervalo/Heroes/HeroDetailSkillInfoCtrl.cpp", "Item_CanChange"),
    ("Tervalo/Heroes/HeroDetailSkillInfoCtrl.cpp", "Item_Init"),
    ("Tervalo/Heroes/HeroEquipLogic.cpp", "Sprite_BetterPic"),
    ("Tervalo/Shops/MarketInfoCtrl.cpp", "Label_ItemPropertyInfo"),
    ("Tervalo/Shops/MarketInfoCtrl.cpp", "MarketItem"),
    ("Tervalo/Shops/MarketInfoCtrl.cpp", "MoneyItem"),
}


def node_chains(ctx):
    """Every path of nodes (a name, "a/b", …) some document of the content
    holds: the screens, the UI documents and the models."""
    paths = list(ctx.docs.values()) + sorted(glob.glob(os.path.join(ctx.content, "source", "ui", "*.json")))
    paths += sorted(glob.glob(os.path.join(ctx.content, "source", "res", "**", "*.json"), recursive=True))
    chains = set()
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError):
            continue  # the resource check says so
        if not isinstance(doc, dict) or not isinstance(doc.get("root"), dict):
            continue
        for node_path, _ in document_nodes(doc["root"]):
            parts = node_path.split("/")
            for i in range(len(parts)):
                chains.add("/".join(parts[i:]))
                for j in range(i + 1, len(parts)):
                    chains.add("/".join(parts[i:j]))
    return chains


_WIDGETS = {}


def widget_names(code):
    """(file, line, name) of every widget the code finds by a literal name
    (read once for each code list in a process)."""
    if id(code) not in _WIDGETS:
        _WIDGETS[id(code)] = (code, [(rel, text.count("\n", 0, m.start()) + 1, m.group(1))
                                     for rel, text in code for m in WIDGET_FINDERS.finditer(text)])
    return _WIDGETS[id(code)][1]


def check_widgets(ctx):
    chains = node_chains(ctx)
    ctx.widget_gaps_seen = set()
    for rel, line, name in widget_names(ctx.code):
        if name in chains:
            continue
        if (rel, name) in WIDGET_GAPS:
            ctx.widget_gaps_seen.add((rel, name))
            continue
        ctx.faults.add("widget", f"{rel}:{line}", f"no node {name} in any screen document")


# ---------------------------------------------------------------- main

class Context:
    """What the checks read: the tree, the content's tables and documents,
    the code, and the faults they add to."""

    def __init__(self, root, content, verbose):
        self.root, self.content, self.verbose = root, content, verbose
        self.faults = Faults()
        self.tables = load_tables(content, self.faults)
        self.docs = screen_documents(root, content)
        self.screens = sorted(screen_bundles.bundle_name(e) for e in self.docs)
        catalogue = catalogue_of(self.screens)
        placed = {placed or model for _, _, models in make_content.SCENE_CFGS for model, _, _, _, placed in models}
        roots = set()
        for path in self.docs.values():
            with open(path, encoding="utf-8") as f:
                roots.add(json.load(f).get("root", {}).get("name"))
        self.resolver = Resolver(self.tables, catalogue, placed, treasure_boxes(content), roots)
        self.atlases = atlases_of(content)
        self.code = read_code(root)
        self.resolver.limits = code_texts.constants(self.code)[1]
        self.members = enum_members(root)
        self.rows = {}
        strings = self.tables.get("String")
        if strings is not None:
            for _, cells in strings.rows:
                number = as_int(cells.get("m_nID", ""))
                if number is not None and number not in self.rows:
                    self.rows[number] = cells.get("m_strInfo", "").replace("\\n", "\n")
        self.code = read_code(root)
        if id(self.code) not in _CALLS:
            _CALLS[id(self.code)] = format_calls(self.code)
        self.format_calls, self.format_skipped = _CALLS[id(self.code)]


def check_resources(ctx):
    check_documents(ctx.docs, ctx.resolver, set(ctx.atlases), ctx.faults)
    check_sources(source_files(ctx.content), ctx.faults)
    check_models(ctx.content, ctx.resolver, ctx.faults)


def check_references(ctx):
    check_rows(ctx.tables, ctx.resolver, ctx.faults)
    check_xml(ctx.content, ctx.resolver, ctx.faults)
    bundles = {r["url"] for r in make_content.own_records(ctx.screens)}
    bundles |= {f"res/{name}.bundle" for name, _, _ in make_content.ART}
    check_xml_bundles(ctx.content, bundles, ctx.faults)


def check_strings(ctx):
    strings = ctx.tables.get("String")
    if strings is None:
        ctx.faults.add("string", "String.csv", "missing")
    else:
        check_string_rows(strings, ctx.members, ctx.faults)
    ctx.named_missing = check_named_strings(ctx.code, ctx.members, ctx.rows, ctx.faults)
    check_formats(ctx.code, ctx.members, ctx.rows, ctx.faults, ctx.verbose)


# The checks, in the order their lines print: each takes the Context and
# adds its faults. A new kind of check is one more function here.
def check_ways_in(ctx):
    """The ways in (ways_in.csv beside this script): every way a player
    opens something from the world, each offered by a row or given a reason."""
    ctx.faults.lines.extend(ways_in.faults(ctx.root, ctx.content))


CHECKS = [check_cells, check_values, check_keys, check_level_lists, check_resources, check_references, check_strings,
          check_reached_texts, check_duplicate_rows, check_icons, check_widgets, check_ways_in]


def check(root=make_content.ROOT, content=None, verbose=False):
    """The faults' lines, in a stable order."""
    content = content or os.path.join(root, "content")
    ctx = Context(root, content, verbose)
    for step in CHECKS:
        step(ctx)
    return ctx.faults.lines


def main(argv):
    ap = argparse.ArgumentParser(description="Check that every reference of the bundled content resolves.")
    ap.add_argument("--root", default=make_content.ROOT)
    ap.add_argument("--content", default=None)
    ap.add_argument("-v", "--verbose", action="store_true")
    args = ap.parse_args(argv)
    lines = check(os.path.abspath(args.root), args.content and os.path.abspath(args.content), args.verbose)
    for line in lines:
        print(line)
    if lines:
        print(f"content_check: {len(lines)} unresolved reference{'s' if len(lines) != 1 else ''}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
