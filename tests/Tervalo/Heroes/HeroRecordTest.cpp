// The hero record: its fresh values, the setters with limits, the state's
// notice to the roster, the selected-skill slots, copies and the reset of
// spent points.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Each test drives a hero through its setters and reads the result back through its getters, the
// tip queue, the captured log or the roster manager. The fixture loads the tip screen and installs
// small string, hero and comprehension tables, so every expected name, text and quality comes from
// rows given here. The tables, managers and server clock are shared statics, so TearDown resets
// them before the base fixture goes. Tests that need learnt skills or a roster state start from a
// server record, while the others use a plain CHero.
class HeroRecordTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "682"}, {"m_strInfo", ": hunger +{0}"}}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
        // CheckQuality is tested against these two rows. 65537 is 65536 + 1, and the quality test
        // expects 1 for it, the value of its low 16 bits, while the 800 row gives its 4 unchanged.
        tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>({
            {{"m_nWuXingValue", "700"}, {"m_nQualityMax", "65537"}},
            {{"m_nWuXingValue", "800"}, {"m_nQualityMax", "4"}},
        });
        GameHeroMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        CStringTable::ResetStatics();
        CHeroTable::ResetStatics();
        CHero_WuXingTable::ResetStatics();
        CServerTime::ResetInstance();
        PopupFixture::TearDown();
    }
    // Copies the queue into a vector, so a test can compare all the tips at once or take the
    // latest with back().
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // Builds a hero whose skill levels can be read off the ids: the level is id % 100, so 101 is
    // learnt at level 1 and 125 at level 25. The skills go in through the server record, because
    // SetSelSkill accepts just the ids the hero has learnt.
    static std::shared_ptr<CHero> Learnt(std::vector<std::int32_t> skills) {
        S_Hero r = rostertest::Record(9);
        for (std::int32_t id : skills) {
            S_CharSkill s;
            s.nSkillID = id;
            s.nSkillLv = id % 100;
            r.lstSkillID.push_back(s);
        }
        std::shared_ptr<CHero> hero = CHero::Make();
        hero->SetServerData(r, false);
        return hero;
    }
    MessageTipsLogic tips;
};

TEST_F(HeroRecordTest, AFreshHeroAndWhatInitKeeps) {
    CHero hero;
    EXPECT_EQ(hero.GetQuality(), 1);
    EXPECT_EQ(hero.GetLevel(), 1);
    EXPECT_EQ(hero.GetAge(), 16);
    EXPECT_EQ(hero.GetHungry(), 100);
    EXPECT_EQ(hero.GetGeniusLv(), 1);
    EXPECT_EQ(hero.State(), eHS_WineHouse);
    EXPECT_EQ(hero.Camp(), eCamp_none);
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) EXPECT_EQ(hero.GetSelSkill(slot), 0);
    EXPECT_FLOAT_EQ(hero.m_fDelayTime, 1.0f);

    // Everything from here to OnlyID(12) is moved off its fresh value before Init runs. Level and
    // only id must fall back to 1 and 0; the equipment, pet, lock, main-hero flag, position, pill
    // counts and experience start time must survive. Code that calls Init to reuse a hero
    // therefore still has these old values.
    hero.GetEquip(2)->m_nItemID = 3001;
    hero.GetHeroInfo().m_sPet.ustPetID = 4;
    hero.IsLock(true);
    hero.IsMainHero(true);
    hero.PosIndex(5);
    hero.GetHeroInfo().m_dicDanYaoProLv1.Set(7, 2);
    hero.GetHeroInfo().m_lStartExperienceTime = 99;
    hero.SetLevel(30);
    hero.OnlyID(12);
    hero.Init();
    EXPECT_EQ(hero.GetLevel(), 1);
    EXPECT_EQ(hero.OnlyID(), 0);
    EXPECT_EQ(hero.GetEquip(2)->m_nItemID, 3001);
    EXPECT_EQ(hero.GetPetItem()->GetPetID(), 4);
    EXPECT_TRUE(hero.IsLock());
    EXPECT_TRUE(hero.IsMainHero());
    EXPECT_EQ(hero.PosIndex(), 5);
    EXPECT_EQ(hero.GetDanYaoAddProLv1().Count(), 1);
    EXPECT_EQ(hero.GetHeroInfo().m_lStartExperienceTime, 99);
}

TEST_F(HeroRecordTest, InjuryIsCappedAndStampedOnce) {
    // The injury stamp comes from the server clock, so the clock needs a time before the first
    // injury for the stamp to be above 0.
    ASSERT_TRUE(CServerTime::Instance().OnAckServerTime("Sun Feb 29 23:58:30 2032", 1700000000000));
    CHero hero;
    hero.SetInjury(150);
    EXPECT_EQ(hero.GetInjury(), 99);
    const std::int64_t stamped = hero.GetHeroInfo().m_lInjuryTime;
    EXPECT_GT(stamped, 0);
    // The clock moves on by 60000 ms, so a second stamp would differ from the first and the
    // comparison below would catch it.
    ASSERT_TRUE(CServerTime::Instance().OnAckServerTime("Sun Feb 29 23:59:30 2032", 1700000060000));
    hero.SetInjury(40);
    EXPECT_EQ(hero.GetInjury(), 40);
    EXPECT_EQ(hero.GetHeroInfo().m_lInjuryTime, stamped) << "an injured hero keeps the earlier time";
    for (std::int32_t none : {0, -5}) {
        // Injures the hero again on each pass, so that both 0 and -5 have an injury and a stamp to
        // clear. A negative injury is stored as 0, not as -5.
        hero.SetInjury(40);
        hero.SetInjury(none);
        EXPECT_EQ(hero.GetInjury(), 0);
        EXPECT_EQ(hero.GetHeroInfo().m_lInjuryTime, 0);
    }
}

TEST_F(HeroRecordTest, ADamagedTipRowStillStoresTheHunger) {
    // The first text names an argument beyond the single one supplied, and the second leaves its
    // brace open. Neither can be filled in, so the tip is the hero's name followed by the raw
    // text, and the new hunger must be stored all the same.
    for (const char* damaged : {": hunger +{1}", ": hunger +{0"}) {
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "682"}, {"m_strInfo", damaged}}});
        CHero hero;
        hero.ID(2);
        // Sets a lower start without a tip, so that the next call is a rise from 40 to 70 and has
        // a reason to show one.
        hero.SetHungry(40, false);
        hero.SetHungry(70, true);
        EXPECT_EQ(hero.GetHungry(), 70) << damaged;
        ASSERT_FALSE(Tips().empty());
        EXPECT_EQ(Tips().back(), std::string("Lin") + damaged) << "shown as it stands";
    }
}

TEST_F(HeroRecordTest, HungerIsCappedAndARiseShowsTheTip) {
    CHero hero;
    hero.ID(2);
    hero.SetHungry(130, false);
    EXPECT_EQ(hero.GetHungry(), 100);
    hero.SetHungry(60, true);
    EXPECT_TRUE(Tips().empty()) << "a fall shows no tip";
    // The tip carries the rise, not the new value: 80 - 60 = 20. The 130 above was stored as 100,
    // the cap.
    hero.SetHungry(80, true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Lin: hunger +20"}));

    // The player's data blocks are registered before the role is created, since its base info is
    // written straight afterwards.
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    role->GetCharInfo().m_baseinfo->m_strCharName = "Wen";
    hero.IsMainHero(true);
    hero.SetHungry(90, true);
    EXPECT_EQ(Tips().back(), "Wen: hunger +10") << "the main hero takes the role's name";
    // This hero has no id and so no table row to take a name from. Its rise of 20 adds no tip, yet
    // the hunger is still stored.
    CHero rowless;
    rowless.SetHungry(50, false);
    rowless.SetHungry(70, true);
    EXPECT_EQ(Tips().size(), 2u) << "no tip without a hero row";
    EXPECT_EQ(rowless.GetHungry(), 70);
    GamePlayerMgr::ResetInstance();
    // The fixture's TearDown does not reset the data block factories, so the test clears its own
    // registration here, after the player manager.
    DataBlockFactoryManager::ResetInstance();
}

TEST_F(HeroRecordTest, AddPointsSetAddOrSubtract) {
    CHero hero;
    hero.SetAddPoint(3);
    {
        LogCapture log;
        // Taking 5 from 3 logs an error and leaves 0, not -2. The subtraction is not simply
        // refused, as the old 3 is lost too.
        hero.SetAddPoint(5, SKW_SETSUB);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error:SetAddPoint GetAddPoint < nValue"));
    }
    EXPECT_EQ(hero.GetAddPoint(), 0);
    hero.SetAddPoint(3);
    hero.SetAddPointSum(10);
    // Adding raises both the free points and the sum: 3 + 4 = 7 and 10 + 4 = 14. Subtracting below
    // lowers just the free points, which is why ResetPoint can later give back the full 14.
    hero.SetAddPoint(4, SKW_SETADD);
    EXPECT_EQ(hero.GetAddPoint(), 7);
    EXPECT_EQ(hero.GetAddPointSum(), 14);
    {
        LogCapture log;
        // Setting a negative value is refused outright: the error is logged and the 7 stays,
        // unlike the subtraction above, which falls to 0.
        hero.SetAddPoint(-1, SKW_SET);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error:SetAddPoint < 0"));
    }
    EXPECT_EQ(hero.GetAddPoint(), 7);
    hero.SetAddPoint(2, SKW_SETSUB);
    EXPECT_EQ(hero.GetAddPoint(), 5);
    hero.SetAddPoint(9, 7);
    EXPECT_EQ(hero.GetAddPoint(), 5) << "another mode leaves the points";
    hero.ResetPoint();
    EXPECT_EQ(hero.GetAddPoint(), 14);
}

TEST_F(HeroRecordTest, TheSelectedSkillSlots) {
    const std::shared_ptr<CHero> hero = Learnt({101, 102, 103, 104, 125});
    EXPECT_EQ(hero->GetSelectSkillLevel(0), 1) << "an empty slot";
    // Fills slots 0 to 2 with 101 to 103, so the first free slot is 3.
    for (std::int32_t slot = 0; slot < 3; ++slot) hero->SetSelSkill(slot, 101 + slot);
    EXPECT_EQ(hero->GetEmptySkillIndex(), 3);
    hero->SetSelSkill(3, 104);
    // Slots 4 and 5 are still empty here, but the search stops after slot 3 and answers 6. The
    // same 6 comes back from GetSelSkillIndex for a skill in no slot, so callers must check it
    // before using it as a slot.
    EXPECT_EQ(hero->GetEmptySkillIndex(), 6) << "slots 4 and 5 do not count";
    hero->SetSelSkill(4, 999);
    EXPECT_EQ(hero->GetSelSkill(4), 0) << "an unlearnt skill changes nothing";
    // Slot 9 is out of range: the write is dropped and the read gives 0, although skill 101 is
    // learnt.
    hero->SetSelSkill(9, 101);
    EXPECT_EQ(hero->GetSelSkill(9), 0);
    EXPECT_EQ(hero->GetSelectSkillLevel(1), 2);
    // The 25 comes from skill 125, which sits in no slot. The highest selected level would be 4.
    EXPECT_EQ(hero->GetSelSkillMaxLevel(), 25) << "every learnt skill counts";
    EXPECT_EQ(hero->GetSelSkillCount(), 4);
    // Slots 0 to 2 count here, while 104 in slot 3 is left out, hence 3 against the 4 above.
    EXPECT_EQ(hero->GetWaiGongSelSkillCount(), 3);
    EXPECT_EQ(hero->GetSelSkillIndex(103), 2);
    EXPECT_EQ(hero->GetSelSkillIndex(125), 6);
    EXPECT_TRUE(hero->IsSelSkill(104));
    // 0 is accepted although it is no learnt skill, unlike 999 above.
    hero->SetSelSkill(0, 0);
    EXPECT_EQ(hero->GetSelSkill(0), 0) << "0 clears a slot";
}

TEST_F(HeroRecordTest, TheChildTypeOfTheFirstSlotThatResolves) {
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    S_CustomSkill made;
    // An id of 2^40 does not fit in 32 bits, so a slot or lookup that narrowed it would lose the
    // skill.
    made.lOnlyID = std::int64_t{1} << 40;
    made.nChildType = 7;
    role->GetCharInfo().m_iteminfo->AddCustomSkill(&made);
    // Runs after the skill is added to the role's item data, so that the manager can pick it up
    // from there.
    GameCustomSkillMgr::GetInstance().InitCustomSkill();
    S_Hero r = rostertest::Record(9);
    r.lstSkillID.push_back(rostertest::CustomSkill(made.lOnlyID, 3));
    CHero hero;
    hero.SetServerData(r, false);
    EXPECT_EQ(hero.GetSelSkillChildType(), 0);
    // Slot 0 stays empty, so the answer 7 shows that the search passes over a slot without a
    // skill.
    hero.SetSelSkill(1, made.lOnlyID);
    EXPECT_EQ(hero.GetSelSkillChildType(), 7);
    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}

TEST_F(HeroRecordTest, SetDieMovesTheHeroIntoTheDeadList) {
    S_Hero r = rostertest::Record(5, 2, eHS_Fight);
    // The hero is added through the manager, because SetDie has to move it from one of the
    // manager's state lists to another.
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    hero->HP(40);
    hero->SetDie();
    EXPECT_TRUE(hero->Die());
    EXPECT_EQ(hero->HP(), 0);
    ASSERT_NE(GameHeroMgr::Instance().GetHeroListByState(eHS_Dead), nullptr);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroListByState(eHS_Dead)->front(), hero);
    EXPECT_TRUE(GameHeroMgr::Instance().GetHeroListByState(eHS_Fight)->empty()) << "the emptied list stays";
}

TEST_F(HeroRecordTest, QualityFromTheComprehensionTable) {
    CHero hero;
    struct Case {
        std::int32_t wuxing;
        std::int32_t quality;
    };
    for (const Case c : {Case{800, 4}, Case{700, 1}, Case{650, 1}}) {
        // Starts each case from 6, which no case expects, so a CheckQuality that wrote nothing
        // would fail. 650 has no row and gives 1.
        hero.SetQuality(6);
        hero.SetBaseAttribute(eFightingLV1_WuXin, c.wuxing);
        hero.CheckQuality();
        EXPECT_EQ(hero.GetQuality(), c.quality) << c.wuxing;
    }
    // The last case left 650 in the attribute, and GetWuXing returns it divided by 100.
    EXPECT_FLOAT_EQ(hero.GetWuXing(), 6.5f);
}

TEST_F(HeroRecordTest, ACopyIsIndependent) {
    const std::shared_ptr<CHero> hero = Learnt({101});
    hero->SetLevel(7);
    hero->GetEquip(0)->m_nItemID = 3001;
    const std::shared_ptr<CHero> copy = hero->ToCopy();
    EXPECT_EQ(copy->GetLevel(), 7);
    copy->SetLevel(20);
    copy->GetEquip(0)->m_nItemID = 4001;
    // Equipment and skills are held through pointers, so ToCopy has to duplicate the objects
    // behind them. Sharing them would turn the original's 3001 into 4001 and its skill level 1
    // into 9.
    copy->GetSkillByID(101)->SetSkillLv(9);
    EXPECT_EQ(hero->GetLevel(), 7);
    EXPECT_EQ(hero->GetEquip(0)->m_nItemID, 3001);
    EXPECT_EQ(hero->GetSkillByID(101)->GetSkillLv(), 1);
}

TEST_F(HeroRecordTest, ClearingSpentPointsRestoresTheInitialAttributes) {
    CHero hero;
    HeroInfo& h = hero.GetHeroInfo();
    for (std::int32_t e = 1; e <= 8; ++e) {
        // Initial values are 10 * e and current ones 5 higher, so a restored attribute can be told
        // from an untouched one: attribute 3 goes from 35 back to 30, while 8 stays at 85.
        h.SetInitBaseAttr(e, 10 * e);
        h.SetvBaseAttr(e, 10 * e + 5);
    }
    hero.SetAddPoint(1);
    hero.SetAddPointSum(25);
    // Lowers the flag first, so that the raised flag below must come from ClearBaseAttribute.
    UIUpdate::Instance().NeedUpdateUI(false);
    hero.ClearBaseAttribute();
    EXPECT_EQ(hero.GetBaseAttribute(1), 15);
    EXPECT_EQ(hero.GetBaseAttribute(2), 25);
    for (std::int32_t e = 3; e <= 7; ++e) EXPECT_EQ(hero.GetBaseAttribute(e), 10 * e) << e;
    EXPECT_EQ(hero.GetBaseAttribute(8), 85);
    EXPECT_EQ(hero.GetFightLv1(4), 40) << "the base layer follows";
    EXPECT_EQ(hero.GetAddPoint(), 25);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    // Attributes run from 1 to 8 here, and an index on either side of them reads as 0.
    EXPECT_EQ(hero.GetBaseAttribute(9), 0);
    EXPECT_EQ(hero.GetBaseAttribute(0), 0);
}

TEST_F(HeroRecordTest, TheServerRecordGoesBackThroughTheBlockForm) {
    S_Hero r = rostertest::Record(77, 4);
    // Level 12 differs from the fresh hero's 1, so a field lost on the way in or out would show.
    r.ustLevel = 12;
    r.vAttr[3] = 50;
    CHero hero;
    hero.SetServerData(r, true);
    S_Hero back;
    hero.FillServerRecord(back);
    EXPECT_EQ(back.dwOnlyID, 77);
    EXPECT_EQ(back.nID, 4);
    EXPECT_EQ(back.ustLevel, 12);
    EXPECT_EQ(back.vAttr[3], 50);
}

}  // namespace
