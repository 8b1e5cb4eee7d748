// The recompute of the fixture hero against the independent float32 model
// (tests/fixtures/fight_float32_hero.py): every layer of every attribute of
// both blocks, the HP the check leaves and the main role's move-speed
// bonuses that the main hero's recompute starts afresh. The hero's geniuses
// include one with met fetters, one with a companion missing and a plain
// one; its elixirs include a later one of an attribute an earlier one set,
// and one of each kind counted under the other kind. Its suit, its skills'
// special attributes and its own special weapon always count; the main
// role's life skills, hunger buff and active secrets only in the formation,
// the drink buff only for the main hero, so the hero is checked three ways:
// the main hero in the formation, the main hero outside it and an ordinary
// hero in it (special weapons closed then, so its weapon gives nothing).

#include <gtest/gtest.h>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTableFixture.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CExp_HeroStarTableFixture.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTableFixture.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPetTableFixture.h"
#include "TervaloUtil/Tables/CPet_PromoteTable.h"
#include "TervaloUtil/Tables/CPet_PromoteTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Utilites/ExternalTool.h"

#include <bit>
#include <sstream>
#include <tuple>

namespace {

using DW = DataWeight;

// Builds one hero from fixed tables and a server record, lets it recompute, and compares the
// result number by number with what a Python script prints for the same hero. SetUp installs the
// tables and prepares the main role, its custom skill and the companions; Fixture then dresses a
// fresh hero and ends with Update, after which the test reads its attribute blocks and the main
// role's speed bonuses. The numbers here and in the script describe the same hero, so a value
// changed in one must be changed in the other. Tables and managers are static, so Reset runs
// before and after the test.
constexpr std::int64_t kCustomSkill = 900'000'000'001;
// The same id stands as text in the hero row's m_nSpeWeaponID and in the equip row below. All
// three must agree, or the worn weapon is no longer the hero's special one.
constexpr std::int32_t kSpecialWeapon = 4201;
constexpr std::int32_t kWeaponSlot = 2;

class HeroRecomputeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // Quality 3 and star 1 are the values Fixture writes into the hero's record, so this is
        // the row that fits it.
        tablefixture::Install<CExp_HeroStarTable, CExp_HeroStarTableFixture>({{{"m_nIndex", "1"},
                                                                               {"m_nQuality", "3"},
                                                                               {"m_nStar", "1"},
                                                                               {"m_fAddAttack", "0.2"},
                                                                               {"m_fAddDef", "0.3"},
                                                                               {"m_fAddHP", "0.15"}}});
        tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
            {{{"m_nID", "1"}, {"m_strFightLv1", "3*5|4*3"}, {"m_strXueWeiPos", "11;12;13"}},
             {{"m_nID", "2"}, {"m_strFightLv1", "5*50"}, {"m_strXueWeiPos", "21"}}});
        // Meridian 1 is open to acupoint 12: 11 and 12 count, 13 does not.
        tablefixture::Install<CHero_XueWeiTable, CHero_XueWeiTableFixture>({
            {{"m_nID", "11"}, {"m_strActiveEffect", "3*8|1*40"}},
            {{"m_nID", "12"}, {"m_strActiveEffect", "4*6|3*2"}},
            {{"m_nID", "13"}, {"m_strActiveEffect", "3*1000"}},
            {{"m_nID", "21"}, {"m_strActiveEffect", "5*1000"}},
        });
        // The promote rows are told apart by m_nValue within quality 2: the pet's basis of 5 fits
        // the row with 0.2 and 0.1, its blood of 8 the row with 1.5.
        tablefixture::Install<CPetTable, CPetTableFixture>(
            {{{"m_nID", "4"}, {"m_strBaseAttr", "3*100|1*50"}, {"m_strBuffAttr", "6*7"}}});
        tablefixture::Install<CPet_PromoteTable, CPet_PromoteTableFixture>({
            {{"m_nIndex", "1"}, {"m_nQuality", "2"}, {"m_nValue", "5"}, {"m_fBasisAddAttr", "0.2"}, {"m_fQualityMod", "0.1"}},
            {{"m_nIndex", "2"}, {"m_nQuality", "2"}, {"m_nValue", "8"}, {"m_fBloodAddAttr", "1.5"}},
        });
        // The list is deliberately uneven: an element that is not an attr stands between the
        // entries, lv1 runs 4, 5, 3, 4, and attribute 4 appears twice, once with fight attribute 3
        // and once with 20.
        HeroXML::Instance().LoadXML(stage::NullableString(std::string(
            "<hero><fightlv1><attr lv1=\"4\" lv2=\"3\" value=\"1.5\"/><remark/><attr lv1=\"5\" lv2=\"4\" value=\"0.5\"/>"
            "<attr lv1=\"3\" lv2=\"3\" value=\"2\"/><attr lv1=\"4\" lv2=\"20\" value=\"9\"/></fightlv1></hero>")));
        // Skills 300 and 301 are learnt and selected by id. Row 302 is reached through the custom
        // skill's icon, so special attribute 32 belongs to the custom skill. The m_nSpeAttrID
        // values must match the rows of the next table.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            {{"m_nID", "300"}, {"m_strType", "XinFa"}, {"m_nQuality", "3"}, {"m_fChengZhangMod", "1.25"},
             {"m_strAddPro", "1*40|3*12"}, {"m_nSpeAttrID", "31"}},
            {{"m_nID", "301"}, {"m_strType", "ShenFa"}, {"m_nQuality", "2"}, {"m_fChengZhangMod", "0.8"},
             {"m_strAddPro", "4*20|26*50"}, {"m_nSpeAttrID", "33"}},
            {{"m_nID", "302"}, {"m_strType", "WaiGong"}, {"m_nSpeAttrID", "32"}},  // the custom skill's icon
        });
        // Special attributes, one "rate*value" a tier.
        tablefixture::Install<CSkillSpeAttrTable, CSkillSpeAttrTableFixture>({
            {{"m_nID", "31"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "6*900|5*1700"}, {"m_nAttrIndex", "3"}},
            {{"m_nID", "32"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "4*1500"}, {"m_nAttrIndex", "3"}},
            {{"m_nID", "33"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "3*700"}, {"m_nAttrIndex", "5"}},
        });
        // Row 2 is the hero id that Fixture gives its record. The weapon's list names attribute 3
        // twice (10 and 5), has an entry for attribute 0 and a negative value for 6, so the
        // parsing of the list is tried as well as the adding.
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "2"}, {"m_nSpeWeaponID", "4201"}, {"m_strSpeWeaponAddPro", "3*10|4*1|3*5|0*9|6*-3|2*7"}}});
        // Entries: kind, attribute, value, pieces, least quality, least level.
        tablefixture::Install<CSuitTable, CSuitTableFixture>(
            {{{"m_nID", "2001"},
              {"m_strAddFightLV2", "2*3*20*2*3*2|2*1*100*2*4*1|2*4*7*1*4*1|3*3*50*1*1*1|2*2*9*2*1*1|2*40*5*1*1*1|2*3*6*2*1*1"}}});
        tablefixture::Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "4201"}, {"m_bIsSpeWeapon", "True"}}});
        // The drink buff, the hunger buff of cooking level 3 and the one of
        // level 1 (a wrong level would show its attack).
        tablefixture::Install<CAltarBuffTable, CAltarBuffTableFixture>({
            {{"m_nID", "2001"}, {"m_strAddProLV2", "3*7|1*60|14*9|4*3|13*2"}},
            {{"m_nID", "2002"}, {"m_strAddProLV2", "3*4|2*6|17*50|16*9|4*2"}},
            {{"m_nID", "2003"}, {"m_strAddProLV2", "3*500"}},
        });
        tablefixture::Install<CExp_CollectTable, CExp_CollectTableFixture>(
            {{{"m_nLevel", "1"}, {"m_nHungryBuffID", "2003"}}, {{"m_nLevel", "3"}, {"m_nHungryBuffID", "2002"}}});
        tablefixture::Install<CLiveSkillTable, CLiveSkillTableFixture>({
            {{"m_nID", "1"}, {"m_strType", "ZhongZhi"}, {"m_strActivePro", "1*3*5|3*3*9|6*3*20"}, {"m_bActShow", "True"}},
            {{"m_nID", "2"}, {"m_strType", "DiaoYu"}, {"m_strActivePro", "2*14*6"}, {"m_bActShow", "True"}},
            {{"m_nID", "3"}, {"m_strType", "ShouLie"}, {"m_strActivePro", "1*4*50"}, {"m_bActShow", "False"}},
            {{"m_nID", "4"}, {"m_strType", "LianDan"}, {"m_strActivePro", "0*4*7"}, {"m_bActShow", "True"}},
            {{"m_nID", "5"}, {"m_strType", "CaiYao"}, {"m_strActivePro", "1*40*3"}, {"m_bActShow", "True"},
             {"m_nActLevel", "2"}, {"m_nAddSpeedPer", "15"}},
            {{"m_nID", "6"}, {"m_strType", "WaKuang"}, {"m_nActLevel", "3"}, {"m_nAddSpeedPer", "40"}},
        });
        // Secrets 21 (two levels, two extra levels), 22, 23 and 25; 24 has no row.
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>({
            {{"m_nID", "21"}, {"m_strHP", "20|30"}, {"m_strAttack", "5|8"}, {"m_strSpeed", "1|2"},
             {"m_strExtraAttack", "3|6"}, {"m_strExtraDef", "4|9"}},
            {{"m_nID", "22"}, {"m_strAttack", "50|60|70"}, {"m_strExtraAttack", "1|1|1"}},
            {{"m_nID", "23"}, {"m_strDef", "40"}, {"m_strExtraDef", "40"}},
            {{"m_nID", "25"}, {"m_strDesc", "one|two"}, {"m_strDef", "11|12|13"}},  // two levels
        });
        // The rows fit the learnt skills by quality and star: skill 300 has quality 3 and is
        // learnt at star 2, skill 301 has quality 2 at star 1. The custom skill, quality 4 at star
        // 0, has no row.
        tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>({
            {{"m_nID", "1"}, {"m_nQuality", "3"}, {"m_nStarLevel", "2"}, {"m_fBaseValuePer", "0.1"}, {"m_nAttack", "9"},
             {"m_nHP", "30"}},
            {{"m_nID", "2"}, {"m_nQuality", "2"}, {"m_nStarLevel", "1"}, {"m_nDef", "4"}},
        });
        // The custom skill's tricks count for a hero of the main role's roster.
        DataBlockFactoryManager::ResetInstance();
        // The data blocks are registered on the fresh manager before the role is made, because the
        // role's character data is used right after.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        // The main role's life-skill levels and hunger buff.
        MasterDataInfo& master = *role->GetCharInfo().m_masterinfo;
        master.m_pZuiJiuData.SetBuffID(2001);
        master.m_pCookData.SetLevel(3);
        master.m_pGrowData.SetLevel(4);
        master.m_pFishData.SetLevel(5);
        master.m_pHuntData.SetLevel(3);
        master.m_pLianDanData.SetLevel(0);
        // Both collecting levels are 2, which reaches the act level 2 of life skill 5 but not the
        // 3 of life skill 6.
        master.m_pCollectData.SetLevel(2);
        master.m_pCollectKuangData.SetLevel(2);
        // A move-speed modulus of 1: the added move speed reads as it is held.
        tablefixture::Install<CCharModulusTable, CCharModulusTableFixture>({{{"m_nID", "1"}, {"m_fMoveSpeedMod", "1"}}});
        for (const auto& [id, active, level] :
             {std::tuple{21, true, 2}, {22, false, 3}, {23, true, 0}, {24, true, 1}, {25, true, 3}}) {
            // The five cover the edges: 21 is at the last of its two levels, 22 is inactive, 23 is
            // active at level 0, 24 has no table row, and 25 has level 3 where its table gives
            // two.
            S_SecretActiveInfo secret;
            secret.nSecretID = id;
            secret.bActive = active;
            secret.nLevel = level;
            role->SetSecretActiveInfo(&secret);
        }
        S_CustomSkill made;
        made.lOnlyID = kCustomSkill;
        made.strSkillName = "Own Fist";
        GameCustomSkillMgr::GetInstance().AddCustomSkill(&made);
        // The server record brings only the id and the name. The rest is written into the
        // manager's own object through this reference, so the skill must have been added first.
        CCustomSkill& skill = *GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustomSkill);
        skill.nSkillType = 1;
        skill.nQuality = 4;
        skill.fChengZhangMod = 1.1f;
        skill.lstAddPro = {{2, 15}};
        skill.nSkillIcon = 302;
        // Five tricks, of which the hero learns up to the fourth. The fifth stays in the list to
        // show that it is left out.
        skill.vecTrick.resize(5);
        skill.vecTrick[0].nTrickID = 1;
        skill.vecTrick[0].nAttrID = 3;
        skill.vecTrick[0].nAttrValue = 25;
        skill.vecTrick[0].nTrickAttrType = 2;
        skill.vecTrick[1].nTrickID = 2;
        skill.vecTrick[1].nAttrID = 32;
        skill.vecTrick[1].nAttrValue = 6;
        skill.vecTrick[1].nTrickAttrType = 3;
        // Move-speed tricks: a percentage, a speed, and one past the learnt.
        for (const auto& [i, attr, value] : {std::tuple{2, -14, 125}, {3, -13, 5}, {4, -14, 900}}) {
            // The index runs from 0 and the trick ids from 1, so index 2 becomes trick 3 and
            // continues the two set by hand above.
            skill.vecTrick[i].nTrickID = i + 1;
            skill.vecTrick[i].nAttrID = attr;
            skill.vecTrick[i].nAttrValue = value;
            skill.vecTrick[i].nTrickAttrType = 2;
        }
        // The geniuses: companions 5 and 7 stand in the formation, 8 does not.
        tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>({
            {{"m_nID", "1"}, {"m_strHeroID", "5|7"}, {"m_strFightLv1", "4*6|5*2"}, {"m_strFightLv2", "3*11|8*5"},
             {"m_strFightLv2Per", "26*30"}, {"m_fMoveSpeedPer", "0.33"}},
            {{"m_nID", "2"}, {"m_strHeroID", "5|8"}, {"m_strFightLv1", "3*100"}, {"m_strFightLv2", "4*100"},
             {"m_fMoveSpeedPer", "0.05"}},
            {{"m_nID", "3"}, {"m_strFightLv1", "6*50"}, {"m_strFightLv2", "1*50"}, {"m_fMoveSpeedPer", "-0.5"}},
        });
        // Elixirs: "kind*attribute*value" (1 level-one, 2 fight).
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "4301"}, {"m_strType", "Prop"}, {"m_strAddPro", "1*4*6"}},
            {{"m_nID", "4302"}, {"m_strType", "Prop"}, {"m_strAddPro", "1*3*7"}},
            {{"m_nID", "4303"}, {"m_strType", "Prop"}, {"m_strAddPro", "1*4*2"}},
            {{"m_nID", "4304"}, {"m_strType", "Prop"}, {"m_strAddPro", "2*4*5"}},
            {{"m_nID", "4305"}, {"m_strType", "Prop"}, {"m_strAddPro", "2*1*25"}},
            {{"m_nID", "4306"}, {"m_strType", "Prop"}, {"m_strAddPro", "2*3*9"}},
            {{"m_nID", "4307"}, {"m_strType", "Prop"}, {"m_strAddPro", "1*5*3"}},
        });
        for (const auto& [only, id] : {std::pair<std::int64_t, std::int32_t>{51, 5}, {52, 7}, {53, 5}}) {
            // Heroes 51 and 53 are both hero 5 under different own ids. Genius 2 wants 5 and 8,
            // and a second hero 5 must not pass for the missing 8; genius 1 finds its 5 and 7.
            const S_Hero companion = rostertest::Record(only, id, eHS_Fight);
            GameHeroMgr::Instance().AddHero(&companion, eHS_Fight);
        }
    }
    void TearDown() override { Reset(); }
    // Covers the tables SetUp installs and the managers the tests touch. A table added to SetUp
    // needs its line here, or its rows stay behind for later tests in the same process.
    static void Reset() {
        CExp_HeroStarTable::ResetStatics();
        CGeniusProTable::ResetStatics();
        CHero_JingMaiTable::ResetStatics();
        CHero_XueWeiTable::ResetStatics();
        CItemTable::ResetStatics();
        CPetTable::ResetStatics();
        CPet_PromoteTable::ResetStatics();
        CSkillTable::ResetStatics();
        CSkillLvUpTable::ResetStatics();
        CSkillSpeAttrTable::ResetStatics();
        CHeroTable::ResetStatics();
        CEquipTable::ResetStatics();
        CAltarBuffTable::ResetStatics();
        CExp_CollectTable::ResetStatics();
        CLiveSkillTable::ResetStatics();
        CSkillSecretTable::ResetStatics();
        CCharModulusTable::ResetStatics();
        CSuitTable::ResetStatics();
        GameCustomSkillMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        HeroXML::ResetInstance();
        GameMain::ResetInstance();
        GameHeroMgr::ResetInstance();
    }
    // Adds to the item already in the slot, so the hero must have its server data first.
    // Properties are appended in the order given, and a second call for a slot would add to the
    // first one's lists.
    static void Wear(CHero& hero, std::int32_t slot, std::vector<std::pair<std::int32_t, std::int32_t>> base,
                     std::vector<std::pair<std::int32_t, std::int32_t>> rand, std::int32_t id = 0) {
        CCharItem& item = *hero.GetEquip(slot);
        // Without an id the item gets 3000 plus its slot, such as 3001 for slot 1. No equip row
        // has that id, so only the weapon, given 4201, is known as a special one.
        item.m_nItemID = id > 0 ? id : 3000 + slot;
        for (const auto& [type, value] : base) item.lstBasePro.emplace_back().SetPro(type, value, 0);
        for (const auto& [type, value] : rand) item.lstRandPro.emplace_back().SetPro(type, value, 0);
    }
    // The fixture hero of the model, the main hero (special weapons open)
    // or not, in the formation or not.
    static std::shared_ptr<CHero> Fixture(bool main, bool fighting) {
        const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
        // The test calls Fixture three times after a single SetUp, so the role is the same object
        // in all three cases and what depends on the case is set anew here.
        role->IsOpenSpeWeapon(main);
        // Leftovers on purpose. If the main hero's recompute added to them instead of starting
        // afresh, the role would end 40 and 0.5 above the model.
        role->SetAddMoveSpeed(40);
        role->SetAddMoveSpeedPer(0.5f);
        S_Hero r = rostertest::Record(1, 2, fighting ? eHS_Fight : eHS_Normal);
        r.bMainRole = main;
        r.ustHungry = 30;
        r.nQuality = 3;
        r.ustLevel = 10;
        r.nStarLevel = 1;
        // Place 0 holds 0 in both lists, so a value's index is its attribute's number: index 4
        // holds 13 here, and index 4 is also the one set in vGrowUpAttr.
        r.vBaseAttr = {0, 500, 60, 11, 13, 9, 7, 5, 4};
        r.vAttr = {0, 900, 100, 50, 30, 12, 14, 8, 6, 3, 2, 1, 5, 20};
        r.vGrowUpAttr[4] = 40;
        // Appends to the record, so it must be called before the record goes to SetServerData. The
        // custom skill's id, 900000000001, does not fit in 32 bits and goes into the 64-bit field
        // with its flag set; the table skills' ids are small enough for the cast.
        const auto learnt = [&](std::int64_t id, std::int32_t level, std::uint16_t star, std::int32_t secret) {
            S_CharSkill& s = r.lstSkillID.emplace_back();
            if (id == kCustomSkill) {
                s.bCustomSkill = true;
                s.n64SkillOnlyID = id;
            } else {
                s.nSkillID = static_cast<std::int32_t>(id);
            }
            s.nSkillLv = level;
            s.nSkillStar = star;
            s.nSecretID = secret;
        };
        // The last argument ties a secret to the skill: 21 is active at level 2, 23 active at
        // level 0 and 22 inactive, so the three skills meet three different states of a secret.
        learnt(300, 14, 2, 21);
        learnt(301, 7, 1, 23);
        learnt(kCustomSkill, 5, 0, 22);
        // Made on its own and not added through GameHeroMgr as the companions are; its place in
        // the formation comes from the state in the record.
        std::shared_ptr<CHero> hero = CHero::Make();
        hero->SetServerData(r, false);
        HeroInfo& h = hero->GetHeroInfo();
        h.m_lstJingMai.push_back(CCharJingMai{1, 12, true});
        h.m_lstJingMai.push_back(CCharJingMai{2, 0, false});  // not covered: nothing
        // This piece and the next share attributes on purpose. Base attribute 2 comes as 30 and
        // 40, random attribute 3 as 2 and 3, so a recompute that kept only one piece's value would
        // differ from the model.
        Wear(*hero, 0, {{1, 100}, {3, 10}, {2, 30}}, {{4, 4}, {3, 2}});
        Wear(*hero, 1, {{3, 10}, {1, 100}, {2, 40}, {26, 120}}, {{3, 3}, {5, 6}});
        Wear(*hero, kWeaponSlot, {{5, 4}}, {}, kSpecialWeapon);
        // Two pieces of suit 2001 and one of a suit without a row.
        for (const auto& [slot, suit, quality, level] :
             {std::tuple{0, 2001, 3, 5}, {1, 2001, 4, 1}, {kWeaponSlot, 2002, 5, 5}}) {
            CCharItem& item = *hero->GetEquip(slot);
            // Slot 0 has quality 3 at level 5 and slot 1 quality 4 at level 1. A suit entry for
            // two pieces of quality 4, such as the one worth 100, is therefore reached by one
            // piece only, while the entry worth 9 is reached by both. Suit ids 2001 and 2002 have
            // nothing to do with the buffs of the same numbers, which are in another table.
            item.m_nSuitID = suit;
            item.m_nQuality = quality;
            item.m_nLevel = level;
        }
        CPetInfo& pet = h.m_sPet;
        // Id, quality, basis and blood must keep matching the pet and promote rows in SetUp; a pet
        // of quality 3, for instance, would find no promote row.
        pet.ustPetID = 4;
        pet.nQuality = 2;
        pet.ustLevel = 3;
        pet.ustBasis = 5;
        pet.ustBlood = 8;
        // Gear, meridians and pet are in place by now. The elixirs, skills and geniuses are set
        // after this call, so the Update at the end is what has to take them in.
        hero->ApplyBaseData(false);
        // 4301 and 4303 both name attribute 4, at 3 times 6 and 5 times 2, and 4303 has to stay
        // the later one. 4304 is of the fight kind although it is counted among the level-one
        // elixirs.
        for (const auto& [id, times] : {std::pair<std::int64_t, std::int64_t>{4301, 3}, {4302, 2}, {4303, 5}, {4304, 1}}) {
            h.m_dicDanYaoProLv1.Set(id, times);
        }
        // The reverse case is 4307, a level-one elixir counted among the fight ones. 4305 gives 25
        // four times and 4306 gives 9 three times.
        for (const auto& [id, times] : {std::pair<std::int64_t, std::int64_t>{4305, 4}, {4306, 3}, {4307, 2}}) {
            h.m_dicDanYaoProLv2.Set(id, times);
        }
        hero->InitManulSkill();
        hero->SetSelSkill(eSel_WaiGong, kCustomSkill);
        hero->SetSelSkill(eSel_XinFa, 300);
        hero->SetSelSkill(eSel_ShenFa, 301);
        // Learns the tricks up to the fourth. The fifth carries a speed percentage of 900, far
        // from the fourth's plain speed of 5, so counting it would show in the MOVE row.
        hero->AddTrickSkill(kCustomSkill, 4);
        for (const std::int32_t id : {1, 2, 3}) {
            auto slot = std::make_shared<CGeniusInfo>();
            slot->nGeniusID = id;
            h.m_lstGeniusID.push_back(slot);
        }
        // Comes last, because the layers, HP, MP and speed bonuses the test reads are those this
        // recompute leaves.
        hero->Update();
        return hero;
    }
};

// Runs the script once for each case and reads its output word by word. A row starts with its
// kind: HP is followed by two numbers, MOVE by a speed and a bit pattern, and the attribute rows
// by the attribute and one value for each of six layers.
TEST_F(HeroRecomputeModelTest, EveryLayerEqualsTheModel) {
    // Item base properties in a different order than the model lists them:
    // the sums do not depend on it, the MP maximum's last value does.
    struct Case {
        const char* variant;
        bool main;
        bool fighting;
    };
    for (const Case c : {Case{"", true, true}, Case{"outside", true, false}, Case{"ordinary", false, true}}) {
        SCOPED_TRACE(c.variant);
        // The two flags and the variant name given to the script must describe the same hero,
        // otherwise the comparison is between two different ones.
        const std::shared_ptr<CHero> hero = Fixture(c.main, c.fighting);
        const externaltool::CommandResult run = externaltool::RunCommand(
            externaltool::Python() + " " + externaltool::Fixture("fight_float32_hero.py") + " " + c.variant);
        // Stops the test when the script fails, since its output would then not be model rows, and
        // shows that output as the reason.
        ASSERT_EQ(run.status, 0) << run.out;
        std::istringstream lines(run.out);
        std::string kind;
        int rows = 0;
        int moves = 0;
        while (lines >> kind) {
            if (kind == "HP") {
                std::int32_t hp = 0;
                std::int32_t mp = 0;
                lines >> hp >> mp;
                EXPECT_EQ(hero->HP(), hp);
                EXPECT_EQ(hero->MP(), mp);
                continue;
            }
            if (kind == "MOVE") {
                std::int32_t speed = 0;
                std::uint32_t bits = 0;
                lines >> speed >> bits;
                const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
                EXPECT_EQ(role->GetAddMoveSpeed(), static_cast<float>(speed));
                // The model prints the float as the unsigned integer with the same bits, so the
                // match is exact: even a difference in the last bit, from adding in another order,
                // fails. The float itself is printed only to make the message readable.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(role->GetAddMoveSpeedPer()), bits)
                    << role->GetAddMoveSpeedPer();
                ++moves;
                continue;
            }
            int a = 0;
            // Indexed by the layer number below, so DataFlag_Max may not go above 6. A new layer
            // needs a larger array here and another column from the script.
            std::int32_t want[6] = {};
            lines >> a;
            for (std::int32_t& v : want) lines >> v;
            for (int layer = DW::DataFlag_Base; layer < DW::DataFlag_Max; ++layer) {
                // A kind other than LV1 is read as the fight block, so a new kind of row needs its
                // own branch above, as HP and MOVE have.
                const std::int32_t got = kind == "LV1" ? hero->GetHeroInfo().m_cFightLV1->GetData(a, layer)
                                                       : hero->GetHeroInfo().m_cFightLV2->GetData(a, layer);
                // Does not stop at the first mismatch, so one run lists all the layers that differ
                // and shows which part of the recompute they share.
                EXPECT_EQ(got, want[layer]) << kind << " attribute " << a << " layer " << layer;
            }
            ++rows;
        }
        // Without the counts, a script that ended well but printed nothing would pass with nothing
        // compared. 42 attribute rows and a single MOVE row are expected in each case.
        EXPECT_EQ(rows, 8 + 34);
        EXPECT_EQ(moves, 1);
    }
}

}  // namespace
