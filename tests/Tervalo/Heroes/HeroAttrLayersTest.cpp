// The hero's attribute layers: level and star growth of the base, the ways
// the recompute writes (add, accumulate with its all-zero records, the HP and
// MP companions), the pet, the hero-XML conversions and the HP check.

#include <gtest/gtest.h>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Records/S_HeroProData.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CExp_HeroStarTableFixture.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPetTableFixture.h"
#include "TervaloUtil/Tables/CPet_PromoteTable.h"
#include "TervaloUtil/Tables/CPet_PromoteTableFixture.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using DW = DataWeight;

// Feeds made-up hero records and small table rows into CHero and reads the result back layer by
// layer, so a wrong term shows in the layer that caused it and not just in the total. Hero builds
// a hero through SetServerData, Wear puts attributes straight into an equipment slot, and Layer2
// reads one layer of one attribute. SetServerData already recomputes; equipment, pet or skills
// changed later are followed by Update. The tables and managers are static, so Reset clears them
// before and after a test.
class HeroAttrLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // On a base of 77 the factor 0.2 gives 92, 0.5 gives 115, and -0.5 must leave 77, so no
        // two growing stars share a result.
        tablefixture::Install<CExp_HeroStarTable, CExp_HeroStarTableFixture>({
            {{"m_nIndex", "1"}, {"m_nQuality", "3"}, {"m_nStar", "1"}, {"m_fAddAttack", "0.2"}, {"m_fAddHP", "0"}},
            {{"m_nIndex", "2"}, {"m_nQuality", "3"}, {"m_nStar", "2"}, {"m_fAddAttack", "0.5"}},
            {{"m_nIndex", "3"}, {"m_nQuality", "3"}, {"m_nStar", "3"}, {"m_fAddAttack", "-0.5"}},
        });
        // Both columns hold type*value pairs: type 3 is attack with 100, type 6 is hit with 7.
        tablefixture::Install<CPetTable, CPetTableFixture>({
            {{"m_nID", "4"}, {"m_strBaseAttr", "3*100"}, {"m_strBuffAttr", "6*7"}},
        });
        // A pet needs two rows of its quality, one whose m_nValue is its basis and one whose
        // m_nValue is its blood. Row 5 brings the factor and the growth per level for the base
        // attributes, row 8 the flat amount added to the buff attributes.
        tablefixture::Install<CPet_PromoteTable, CPet_PromoteTableFixture>({
            {{"m_nIndex", "1"}, {"m_nQuality", "2"}, {"m_nValue", "5"}, {"m_fBasisAddAttr", "0.2"}, {"m_fQualityMod", "0.1"}},
            {{"m_nIndex", "2"}, {"m_nQuality", "2"}, {"m_nValue", "8"}, {"m_fBloodAddAttr", "1.5"}},
        });
    }
    void TearDown() override { Reset(); }
    // Called from both ends of a test: the first call drops what an earlier suite left behind, the
    // second keeps these rows from the next one.
    static void Reset() {
        CExp_HeroStarTable::ResetStatics();
        CPetTable::ResetStatics();
        CPet_PromoteTable::ResetStatics();
        CSkillTable::ResetStatics();
        CSkillSpeAttrTable::ResetStatics();
        GamePlayerMgr::ResetInstance();
        HeroXML::ResetInstance();
        GameMain::ResetInstance();
        GameHeroMgr::ResetInstance();
    }
    static std::int32_t Layer2(CHero& hero, std::int32_t a, int layer) {
        return hero.GetHeroInfo().m_cFightLV2->GetData(a, layer);
    }
    // Growth counts the levels above the first, so Hero(1, 1, 0) keeps exactly attack 50 and an HP
    // maximum of 1000 as its base. The tests of the other layers rely on those round numbers.
    static std::shared_ptr<CHero> Hero(std::int32_t quality, std::int32_t level, std::int32_t star,
                                       std::int32_t attack = 50) {
        S_Hero r = rostertest::Record(1, 2, eHS_Normal);
        r.nQuality = static_cast<std::uint16_t>(quality);
        r.ustLevel = static_cast<std::uint16_t>(level);
        r.nStarLevel = static_cast<std::uint16_t>(star);
        r.vAttr[eFightingLV2_Attack] = attack;
        r.vAttr[eFightingLV2_HPMax] = 1000;
        std::shared_ptr<CHero> hero = CHero::Make();
        hero->SetServerData(r, true);
        return hero;
    }
    // Appends to the item's base attributes without recomputing, so a second call for the same
    // slot adds to the first. The slot must hold an item object, since it is dereferenced.
    static void Wear(CHero& hero, std::int32_t slot, std::vector<std::pair<std::int32_t, std::int32_t>> base) {
        CCharItem& item = *hero.GetEquip(slot);
        item.m_nItemID = 3000 + slot;
        for (const auto& [type, value] : base) item.lstBasePro.emplace_back().SetPro(type, value, 0);
    }
};

// Level growth comes first and the star factor multiplies the grown value: 1.2 x (50 + 27) is
// 92.4, cut to 92. On the 50 alone it would be 60 + 27 = 87.
TEST_F(HeroAttrLayersTest, LevelAndStarGrowthOfTheBase) {
    const auto plain = Hero(3, 10, 0);
    EXPECT_EQ(Layer2(*plain, eFightingLV2_Attack, DW::DataFlag_Base), 77) << "50 + 9 x 3";
    EXPECT_EQ(Layer2(*plain, eFightingLV2_HPMax, DW::DataFlag_Base), 1000 + 324) << "12 x 9 x 3";
    const auto starred = Hero(3, 10, 1);
    EXPECT_EQ(Layer2(*starred, eFightingLV2_Attack, DW::DataFlag_Base), 92) << "trunc(1.2 x 77)";
    EXPECT_EQ(Layer2(*starred, eFightingLV2_HPMax, DW::DataFlag_Base), 1324) << "a factor of 0 leaves it";
    EXPECT_EQ(Layer2(*Hero(3, 10, 3), eFightingLV2_Attack, DW::DataFlag_Base), 77) << "a factor below 0 leaves it";
    // Both values are cut before they are subtracted: 115.5 becomes 115, 92.4 becomes 92, the gain
    // is 23. The next factor works on the grown 77; on the starred 92 it would give 138.
    EXPECT_EQ(starred->GetNextStarAddValue(eFightingLV2_Attack), 115 - 92) << "trunc(1.5 x 77) less the base";
    EXPECT_EQ(plain->GetNextStarAddValue(eFightingLV2_Attack), 92 - 77);
    EXPECT_EQ(plain->GetNextStarAddValue(eFightingLV2_Hit), 0);
    // The gain may be negative: star 2 stands at 115 and star 3 falls back to 77, which makes -38.
    EXPECT_EQ(Hero(3, 10, 2)->GetNextStarAddValue(eFightingLV2_Attack), 77 - 115)
        << "a next factor below 0 counts as 0, against the grown base";
}

// Attack adds up over both items and the random attribute, 10 + 10 + 5. The MP maximum does not,
// so its 40 depends on slot 1 being read after slot 0.
TEST_F(HeroAttrLayersTest, EquipmentAccumulatesWithTheHpAndMpCompanions) {
    const auto hero = Hero(1, 1, 0);
    Wear(*hero, 0, {{eFightingLV2_Attack, 10}, {eFightingLV2_HPMax, 100}, {eFightingLV2_MPMax, 30}});
    Wear(*hero, 1, {{eFightingLV2_Attack, 10}, {eFightingLV2_HPMax, 100}, {eFightingLV2_MPMax, 40}});
    hero->GetEquip(1)->lstRandPro.emplace_back().SetPro(eFightingLV2_Attack, 5, 0);
    // Starting from 0 makes the refill visible: 1000 from the base plus 200 worn.
    hero->HP(0);
    hero->Update();
    EXPECT_EQ(Layer2(*hero, eFightingLV2_Attack, DW::DataFlag_item), 25);
    EXPECT_EQ(Layer2(*hero, eFightingLV2_HPMax, DW::DataFlag_item), 200);
    EXPECT_EQ(Layer2(*hero, eFightingLV2_MPMax, DW::DataFlag_item), 40) << "the accumulate keeps only the last";
    EXPECT_EQ(Layer2(*hero, eFightingLV2_MP, DW::DataFlag_item), 40) << "the MP companion outlasts the recompute";
    // Writing the current HP replaces the complete record, so the item part that the worn HP
    // maximum brought along is gone, while MP above still has its 40.
    const auto& hp = hero->GetHeroInfo().m_cFightLV2->Record(eFightingLV2_HP);
    EXPECT_EQ(hp.nbase, hero->HP()) << "HP ends as a whole record of the current HP";
    EXPECT_EQ(hp.item_extra, 0);
    EXPECT_EQ(hero->HP(), 1200) << "a living hero with HP 0 is refilled";
    // If the item layer were not emptied first, this second run would leave attack at 50.
    hero->Update();
    EXPECT_EQ(Layer2(*hero, eFightingLV2_Attack, DW::DataFlag_item), 25) << "rebuilt, not added again";
}

// Attack takes its numbers from the basis row alone, yet it stays 0 while the blood row is
// missing. With both rows, level 3 gives two steps of 10 on 100, and 120 x 1.2 is 144.
TEST_F(HeroAttrLayersTest, APetGivesItsAttributesOnlyWithBothPromotionRows) {
    const auto hero = Hero(1, 1, 0);
    // A reference into the hero, so the later change of blood needs no setter before Update.
    CPetInfo& pet = hero->GetHeroInfo().m_sPet;
    pet.ustPetID = 4;
    pet.nQuality = 2;
    pet.ustLevel = 3;
    pet.ustBasis = 5;
    pet.ustBlood = 9;
    hero->Update();
    EXPECT_EQ(Layer2(*hero, eFightingLV2_Attack, DW::DataFlag_item), 0) << "no row for the blood: nothing at all";
    pet.ustBlood = 8;
    hero->Update();
    EXPECT_EQ(Layer2(*hero, eFightingLV2_Attack, DW::DataFlag_item), 144) << "trunc(1.2 x (100 + 2 x 0.1 x 100))";
    EXPECT_EQ(Layer2(*hero, eFightingLV2_Hit, DW::DataFlag_item), 8) << "trunc(7 + 1.5)";
}

TEST_F(HeroAttrLayersTest, HeroXmlConversionsWalkTheEntries) {
    // The first entry alone would give attack 24 (1.5 x 1.5 x 11, cut), which the entry from
    // attribute 5 then overwrites. The remark child checks that the walk goes on past an element
    // that is no attr.
    HeroXML::Instance().LoadXML(stage::NullableString(std::string(
        "<hero><fightlv1><attr lv1=\"4\" lv2=\"3\" value=\"1.5\"/><remark/>"
        "<attr lv1=\"5\" lv2=\"3\" value=\"2\"/><attr lv1=\"4\" lv2=\"20\" value=\"9\"/>"
        "<attr lv1=\"4\" lv2=\"4\" value=\"0.5\"/></fightlv1></hero>")));
    S_Hero r = rostertest::Record(1);
    r.vBaseAttr[4] = 11;
    r.vBaseAttr[5] = 7;
    // Growth is read as a percentage on top of one: 50 makes the factor 1.5. Attribute 5 gets none
    // here, so its conversion is the plain 2 x 7.
    r.vGrowUpAttr[4] = 50;
    r.vAttr[eFightingLV2_Attack] = 10;
    CHero hero;
    hero.SetServerData(r, true);
    EXPECT_EQ(Layer2(hero, eFightingLV2_Attack, DW::DataFlag_auras), 14)
        << "the last entry of attack wins (2 x 7), the one after the other child counts";
    EXPECT_EQ(Layer2(hero, eFightingLV2_Def, DW::DataFlag_auras), 8) << "trunc(0.5 x 1.5 x 11)";
    EXPECT_EQ(Layer2(hero, 20, DW::DataFlag_auras), 0) << "a target outside 1..13 is skipped";
    // The last argument is the amount to convert, not an attribute number; the growth is still
    // looked up from the entry's own source attribute.
    EXPECT_EQ(hero.GetAddProLV2(HeroXML::Instance().GetAttrAdd_Index(0), 4), 9) << "trunc(1.5 x 1.5 x 4)";
}

// The steps share one hero, so HP, hero state and game state carry over from one to the next.
TEST_F(HeroAttrLayersTest, TheHpCheckRefillsOrClamps) {
    const auto hero = Hero(1, 1, 0);
    hero->SetHP(700);
    hero->Update();
    EXPECT_EQ(hero->HP(), 700) << "outside the main state a living hero keeps its HP";
    hero->SetHP(5000);
    hero->CheckHP(false);
    EXPECT_EQ(hero->HP(), 1000) << "at most the maximum";
    hero->GetHeroInfo().m_bState = eHS_Experience;
    hero->SetHP(0);
    hero->CheckHP(false);
    EXPECT_EQ(hero->HP(), 0) << "a hero on a trip is only clamped";
    hero->GetHeroInfo().m_bState = eHS_Normal;
    // From here on Update refills, so the 300 is set only to be replaced.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    hero->SetHP(300);
    hero->MP(20);
    hero->Update();
    EXPECT_EQ(hero->HP(), 1000) << "in the world every recompute of a hero at home refills it";
    EXPECT_EQ(hero->MP(), 0);
    // 500 per mille of 1000 adds 500, and the same Update that raises the maximum also fills HP up
    // to it.
    Wear(*hero, 3, {{eFightingLV2_HPMaxPer, 500}});
    hero->Update();
    EXPECT_EQ(hero->HP(), 1500) << "the maximum with its per-mille percentage";
}

TEST_F(HeroAttrLayersTest, TheFightRecordCarriesTheOnlyIdAndElevenTruncatedAttributes) {
    // An id that does not fit in 32 bits, so any narrowing on the way would show.
    S_Hero r = rostertest::Record(640000000001LL);
    for (std::size_t i = 1; i <= 13; ++i) r.vAttr[i] = static_cast<std::int32_t>(10 * i);
    CHero hero;
    hero.SetServerData(r, true);
    Wear(hero, 0, {{eFightingLV2_AttackPer, 250}});
    hero.Update();
    S_HeroProData made;
    hero.FillProRecord(made);
    S_HeroProData expected;
    expected.lHeroOnlyID = 640000000001LL;
    // Types start at 1 and this array at 0, so type n sits in entry n - 1. Thirteen values were
    // set, but the last two have no place here.
    for (std::size_t i = 0; i < 11; ++i) expected.lstHeroProLv2[i] = static_cast<std::int32_t>(10 * (i + 1));
    expected.lstHeroProLv2[eFightingLV2_Attack - 1] = 37;  // trunc(30 x 1.25)
    expected.lstHeroProLv2[eFightingLV2_MPMax - 1] = 0;    // the fight value of the MP maximum is 0
    EXPECT_EQ(made.lHeroOnlyID, expected.lHeroOnlyID);
    EXPECT_EQ(made.lstHeroProLv2, expected.lstHeroProLv2);
    made.WriteJson();
    expected.WriteJson();
    std::string madeText;
    std::string expectedText;
    made.WriteJsonBody(madeText);
    expected.WriteJsonBody(expectedText);
    EXPECT_EQ(madeText, expectedText);
    // Checked separately because the two texts would also match if both wrote the id as a bare
    // number.
    EXPECT_NE(madeText.find("\"1HD\":\"640000000001\""), std::string::npos) << madeText;
}

// The skill level picks one pair of the row: 10 still uses the first, 20 the second, 21 the third.
// The second number is in thousandths, and a half is added before cutting, so 1 x 2.5 gives 3.
TEST_F(HeroAttrLayersTest, SkillSpecialAttributesByTierAndSlot) {
    // 700 and 701 share row 9 and differ only in type. If the external art added to attack too,
    // level 10 would give 16 and not 8.
    tablefixture::Install<CSkillTable, CSkillTableFixture>({
        {{"m_nID", "700"}, {"m_strType", "WaiGong"}, {"m_nSpeAttrID", "9"}},
        {{"m_nID", "701"}, {"m_strType", "XinFa"}, {"m_nSpeAttrID", "9"}},
        {{"m_nID", "702"}, {"m_strType", "WaiGong"}, {"m_nSpeAttrID", "10"}},
    });
    tablefixture::Install<CSkillSpeAttrTable, CSkillSpeAttrTableFixture>({
        {{"m_nID", "9"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "4*1500|5*2500|6*1000"}, {"m_nAttrIndex", "3"}},
        {{"m_nID", "10"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "4*1500"}, {"m_nAttrIndex", "4"}},
    });
    struct Case {
        std::int32_t level;
        std::int32_t attack;
    };
    // Arm strength 5, composure 1, luck 7: tier 1 trunc(7.5 + 0.5), tier 2
    // trunc(2.5 + 0.5) (not the ties-to-even 2), tier 3 7.
    for (const Case c : {Case{10, 8}, Case{20, 3}, Case{21, 7}}) {
        S_Hero r = rostertest::Record(1);
        r.vBaseAttr = {0, 0, 0, 0, 5, 1, 7, 0, 0};
        for (std::int32_t id : {700, 701, 702}) {
            S_CharSkill s;
            s.nSkillID = id;
            s.nSkillLv = c.level;
            r.lstSkillID.push_back(s);
        }
        CHero hero;
        hero.SetServerData(r, true);
        hero.SetSelSkill(eSel_WaiGong, 700);
        // The defence row belongs to 702, so this also shows that the second external slot is
        // read.
        hero.SetSelSkill(eSel_WaiGong1, 702);
        hero.SetSelSkill(eSel_XinFa, 701);
        hero.Update();
        EXPECT_EQ(Layer2(hero, eFightingLV2_Attack, DW::DataFlag_skill), c.attack)
            << "level " << c.level << ": only the inner art's row adds to attack";
        EXPECT_EQ(Layer2(hero, eFightingLV2_Def, DW::DataFlag_skill), c.level <= 10 ? 8 : 0)
            << "an external art's row of defence counts; its row has one tier";
    }
}

// The bonuses belong to the role and not to a hero, so a companion's recompute must not wipe them.
TEST_F(HeroAttrLayersTest, TheMainHerosRecomputeStartsTheMoveSpeedBonusesAfresh) {
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    role->SetAddMoveSpeed(40);
    role->SetAddMoveSpeedPer(0.5f);
    const auto hero = Hero(1, 1, 0);
    hero->Update();
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedPer(), 0.5f) << "another hero leaves them";
    hero->IsMainHero(true);
    hero->Update();
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedPer(), 0.0f);
    // Reset does not cover DataBlockFactoryManager, so this test clears it itself, after the
    // manager that holds the role.
    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}

}  // namespace
