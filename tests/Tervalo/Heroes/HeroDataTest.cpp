// The hero-screen state: selection and the photo model, the skill page and
// its slots, the prepared points, materials and genius locks, the voice,
// the alerts and the reply operations.

#include <gtest/gtest.h>

#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddGrowPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqCoverEnd.h"
#include "Tervalo/Messages/Msg_C_S_ReqResetGenius.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetHeroCurSkill.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CGeniusTableFixture.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTableFixture.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace herodatatest {

// The voices and the star upgrade's sound: row n plays resource 10 n.
inline std::vector<soundplays::Plays::Row> VoiceRows() {
    // Rows 7 and 8 are the sound ids that hero rows 2 and 4 carry in the hero table below. Row 22
    // is the sound StartHeroUpgrade plays, so resource 220 can't be mistaken for a voice.
    return {{7, "TeXiao", 70}, {8, "TeXiao", 80}, {22, "TeXiao", 220}};
}

// Base is the fixture with or without the detail screen, so both suites run on the same rows. A
// test that needs another table installs it in its own body.
template <class Base>
class HeroDataTables : public Base {
protected:
    void SetUp() override {
        // The base fixture goes first, so the rows below are the last ones installed before a test
        // body runs.
        Base::SetUp();
        // Each text is distinct because the tests compare LastTip() with the text, not the row id:
        // a tip taken from the wrong row fails the comparison. The {0} of row 370 is filled with
        // the genius's name.
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "60"}, {"m_strInfo", "pick heroes"}},
                                                                  {{"m_nID", "158"}, {"m_strInfo", "wuxing max"}},
                                                                  {{"m_nID", "212"}, {"m_strInfo", "need items"}},
                                                                  {{"m_nID", "283"}, {"m_strInfo", "300 max"}},
                                                                  {{"m_nID", "370"}, {"m_strInfo", "{0} awakes"}},
                                                                  {{"m_nID", "765"}, {"m_strInfo", "row max"}},
                                                                  {{"m_nID", "809"}, {"m_strInfo", "no slot"}},
                                                                  {{"m_nID", "880"}, {"m_strInfo", "all locked"}},
                                                                  {{"m_nID", "881"}, {"m_strInfo", "no genius"}}});
        // Rows 2 and 3 share resource 200 and row 4 has 400, which is what the photo test turns
        // on. Row 3 has no m_nSoundID, which makes it the silent hero of the voice test.
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_nResID", "200"}, {"m_nSoundID", "7"}},
             {{"m_nID", "3"}, {"m_strName", "Bai"}, {"m_nResID", "200"}},
             {{"m_nID", "4"}, {"m_strName", "Qiu"}, {"m_nResID", "400"}, {"m_nSoundID", "8"}}});
        // No trick is shared between skills, so m_nCurSelTrickID shows which skill was really
        // selected. The two ShenFa rows compete for one slot in the slot test.
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_strTrick", "31|32"}},
             {{"m_nID", "301"}, {"m_strType", "WaiGong"}, {"m_strTrick", "41"}},
             {{"m_nID", "400"}, {"m_strType", "JueJi"}, {"m_strTrick", "51"}},
             {{"m_nID", "500"}, {"m_strType", "ShenFa"}},
             {{"m_nID", "501"}, {"m_strType", "ShenFa"}}});
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "1"}, {"m_nMaxSkillLv", "50"}}});
    }
    // Returns whatever hero is selected afterwards, which need not be the one asked for:
    // SelOnlyID(0) keeps the previous hero.
    std::shared_ptr<CHero> Select(std::int64_t id) {
        HeroData::GetInstance().SelOnlyID(id);
        return HeroData::GetInstance().m_pHero;
    }
};

using HeroDataTest = HeroDataTables<Fixture>;
// The same with the hero detail screen made, for the replies that redraw it.
using HeroDataScreenTest = HeroDataTables<DetailFixture>;

// The second argument of Hero is the only id and the third the hero table's row: only ids 1, 2 and
// 3 stand on rows 2, 3 and 4. Select takes the only id, while the photo's HeroID() reports the
// row, hence 2 and then 3.
TEST_F(HeroDataTest, SelectingAHeroKeepsThePhotoModelOnlyForTheSameModel) {
    Hero({}, 1, 2);
    Hero({}, 2, 3);  // the same model resource as hero 2's
    Hero({}, 3, 4);  // another one
    Select(1);
    Data().ShowHeroPhotoModel(nullptr, nullptr);
    const auto photo = Data().HeroPhoto();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->HeroID(), 2);
    // The model is turned before the next selection so that the kept model has angles to clear.
    photo->ChangeEulerAngles(30.0f, 0.0f);
    Select(2);
    EXPECT_EQ(Data().HeroPhoto(), photo) << "the same resource keeps the model";
    EXPECT_EQ(photo->HeroID(), 3);
    EXPECT_EQ(photo->CurEulerAngles().y, 0.0f) << "its angles cleared";
    Select(3);
    EXPECT_FALSE(Data().HeroPhoto()) << "another resource: the screen makes a new one";
    Data().ShowHeroPhotoModel(nullptr, nullptr);
    ASSERT_TRUE(Data().HeroPhoto());
    // Id 0 drops the photo model but leaves m_pHero set, so a hero in m_pHero doesn't imply that a
    // photo exists.
    Data().SelOnlyID(0);
    EXPECT_FALSE(Data().HeroPhoto());
    ASSERT_TRUE(Data().m_pHero);
    EXPECT_EQ(Data().m_pHero->OnlyID(), 3) << "selecting none keeps the previous hero";
    // The manager's own list must be empty too: dropping only the hero state's pointer would leave
    // the model registered there.
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty());
}

// The selection first takes the skill in the slot GetSelType names, then the hero's first skill of
// the chosen type, and is 0 when neither exists. Every step below changes one of these inputs.
TEST_F(HeroDataTest, TheUltimatePageLooksAtSlotZeroFirst) {
    const auto hero = Hero({{300, 1}, {301, 1}, {400, 1}});
    Select(1);
    Data().m_eCurSelSkillType = eType_JueJi;
    EXPECT_EQ(Data().GetSelType(), 0) << "not 3";
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 400) << "slot 0 empty: the first ultimate skill";
    EXPECT_EQ(Data().m_nCurSelTrickID, 51);
    // Skill 301 is of type WaiGong, yet it wins on the JueJi page: what the slot holds counts
    // before the type, and the trick follows the skill, from 51 to 41.
    hero->SetSelSkill(0, 301);
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 301) << "slot 0 first";
    EXPECT_EQ(Data().m_nCurSelTrickID, 41);
    Data().m_eCurSelSkillType = eType_ShenFa;
    EXPECT_EQ(Data().GetSelType(), 5);
    // The hero has no ShenFa skill and nothing in slot 5, so the earlier 301 is replaced by 0
    // instead of lingering.
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 0) << "no movement skill";
    Custom(900'000'000'001).nSkillType = 1;
    Data().m_eCurSelSkillType = eType_WaiGong;
    hero->SetSelSkill(0, 0);
    // With slot 0 emptied the hero's own skills decide again: 300 comes ahead of 301, and the
    // custom skill set up above doesn't displace it.
    EXPECT_EQ(Data().CheckSelSkillID(eType_WaiGong), 300);
    Data().m_bIsShowComDetail = true;
    // The hero has no skill 7, so the value can survive the update only if no re-selection took
    // place.
    Data().m_nCurSelSkillID = 7;
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 7) << "the common detail skips the re-selection";
}

TEST_F(HeroDataTest, SkillSlotsAndLevelsGoOutOnlyWhenTheyCan) {
    const auto hero = Hero({{300, 20}, {301, 21}, {500, 1}, {501, 1}});
    Select(1);
    // Slot 5 is the one GetSelType gives for ShenFa; filling it with 500 is what makes the request
    // for 501 fail with a tip.
    hero->SetSelSkill(5, 500);
    Data().m_eCurSelSkillType = eType_ShenFa;
    Data().SetHeroCurSkill(501);
    EXPECT_EQ(LastTip(), "no slot");
    EXPECT_TRUE(TakeNumbers().empty()) << "slot 5 taken: nothing sent";
    Data().m_eCurSelSkillType = eType_WaiGong;
    Data().SetHeroCurSkill(300);
    ASSERT_EQ(Sent<Msg_C_S_ReqSetHeroCurSkill>().size(), 1u);
    EXPECT_FALSE(Sent<Msg_C_S_ReqSetHeroCurSkill>()[0]->bCancel);
    TakeNumbers();
    // A sent request can leave the net lock held, which would refuse the next one. Releasing it
    // here makes the empty list below mean that the skill is in no slot, not that the lock was in
    // the way.
    LogicCommonNet::IsLock(false);
    Data().CancelHeroCurSkill(301);
    EXPECT_TRUE(TakeNumbers().empty()) << "not in a slot";
    // Skill 500 sits in slot 5, so this one goes out. Setting and cancelling use the same message
    // and differ in bCancel.
    Data().CancelHeroCurSkill(500);
    ASSERT_EQ(Sent<Msg_C_S_ReqSetHeroCurSkill>().size(), 1u);
    EXPECT_TRUE(Sent<Msg_C_S_ReqSetHeroCurSkill>()[0]->bCancel);
    TakeNumbers();
    LogicCommonNet::IsLock(false);
    Data().ReqLevelUpSkill(300);
    EXPECT_TRUE(TakeNumbers().empty()) << "level 20 is small level 10: a breakthrough's";
    // Level 21 is just past the boundary that stops skill 300 at 20, so an ordinary level-up is
    // sent.
    Data().ReqLevelUpSkill(301);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{26});
}

// AddCurPoint returns true when it meets a limit, either the maximum or nothing left to take back,
// and false otherwise. False is therefore no sign of failure: the accepted single point below
// returns it, and so do the ignored attributes 0 and 9.
TEST_F(HeroDataTest, PreparedPointsStopAtTheAttributesMaximum) {
    const auto hero = Hero();
    Select(1);
    hero->SetAddPoint(1);
    EXPECT_FALSE(Data().AddCurPoint(0, 1));
    EXPECT_FALSE(Data().AddCurPoint(9, 1));
    EXPECT_FALSE(Data().IsShowCurAdd()) << "attributes 0 and 9 change nothing";
    EXPECT_TRUE(Data().AddCurPoint(3, -1)) << "nothing prepared to take back";
    EXPECT_FALSE(Data().IsShowCurAdd());
    const std::int32_t max = hero->GetAddPointMax(3) - hero->GetBaseAttribute(3);
    // The room must exceed 1, or the first single point would already reach the maximum and return
    // true.
    ASSERT_GT(max, 1);
    EXPECT_FALSE(Data().AddCurPoint(3, 1));
    EXPECT_EQ(Data().GetCurCanAddPoint(), 0);
    // Prepared points are now 1 + (max - 1) = max. The hero has just 1 point to spend, so
    // AddCurPoint is bounded by the attribute and not by the points left; GetCurCanAddPoint then
    // holds 1 - max at 0.
    EXPECT_TRUE(Data().AddCurPoint(3, max - 1)) << "base + prepared reaches the maximum";
    EXPECT_EQ(Data().GetCurCanAddPoint(), 0) << "never below 0";
    EXPECT_FALSE(Data().AddCurPoint(3, -max));
    EXPECT_EQ(Data().GetCurPoint(3), 0);
    // IsShowCurAdd asks whether an entry exists, not whether the sum is positive. Taking all
    // points back leaves it true until RemoveCurPoint erases the entry.
    EXPECT_TRUE(Data().IsShowCurAdd()) << "an entry of 0 stays";
    EXPECT_EQ(Data().GetCurAddPoint(), 0);
    Data().RemoveCurPoint(3);
    EXPECT_FALSE(Data().IsShowCurAdd());
}

TEST_F(HeroDataTest, TickingAQualityChoosesAtMostThreeHundredMaterials) {
    Hero({}, 1);
    // Ids 10 to 359 make 350 candidates, 50 over the limit, so the chosen ones must end at 309.
    for (std::int64_t id = 10; id < 360; ++id) {
        S_Hero r = rostertest::Record(id, 3, eHS_Normal);
        r.nQuality = 2;
        GameHeroMgr::Instance().AddHero(&r, eHS_Normal);
    }
    // This record and the main hero's share row and quality with the materials; what sets them
    // apart is the flag.
    S_Hero locked = rostertest::Record(5, 3, eHS_Normal);
    locked.nQuality = 2;
    locked.bLock = true;
    GameHeroMgr::Instance().AddHero(&locked, eHS_Normal);
    S_Hero main = rostertest::Record(6, 3, eHS_Normal);
    main.nQuality = 2;
    main.bMainRole = true;
    GameHeroMgr::Instance().AddHero(&main, eHS_Normal);
    Select(1);
    Data().SetSelQuality(3, true);
    Data().CheckUpgradeList();
    EXPECT_TRUE(Data().m_lstAllHeroList.empty()) << "no candidate of quality 3";
    EXPECT_TRUE(Data().m_lstSelectList.empty());
    // Quality 3 stays ticked alongside 2; having no candidates, it adds nothing to the lists.
    Data().SetSelQuality(2, true);
    Data().CheckUpgradeList();
    ASSERT_EQ(Data().m_lstSelectList.size(), 300u);
    EXPECT_EQ(Data().m_lstSelectList.front(), 10);
    EXPECT_EQ(Data().m_lstSelectList.back(), 309);
    EXPECT_EQ(LastTip(), "300 max");
    // The candidate list stops at 300 as well, although 350 heroes qualify.
    EXPECT_EQ(Data().m_lstAllHeroList.size(), 300u);
    for (const std::int64_t id : Data().m_lstSelectList) {
        EXPECT_NE(id, 5) << "locked heroes are no material";
        EXPECT_NE(id, 6) << "nor is the main hero";
    }
}

// Both lists are addressed by slot, and 0 marks an empty one. Taking something out must leave the
// other entries in their places.
TEST_F(HeroDataTest, CustomSkillSlotsAndStarRaiseSlots) {
    EXPECT_EQ(Data().GetEmptyCustomMatIndex(), 0);
    Data().m_lstCustomSkillMat = {5, 7};
    EXPECT_EQ(Data().GetEmptyCustomMatIndex(), 2);
    Data().m_lstCustomSkillMat = {5, 7, 9};
    EXPECT_EQ(Data().GetEmptyCustomMatIndex(), -1);
    Data().m_lstCustomSkillMat = {5};
    // Writing slot 2 of a one-entry list fills the gap at slot 1 with 0. Slot 3 below is out of
    // range and changes nothing, as there are three slots, 0 to 2.
    Data().SetCustomSkillByIndex(2, 9);
    EXPECT_EQ(Data().m_lstCustomSkillMat, (std::vector<std::int64_t>{5, 0, 9}));
    Data().SetCustomSkillByIndex(3, 4);
    EXPECT_EQ(Data().m_lstCustomSkillMat.size(), 3u);
    // The name says first, but with {5, 0, 9} the answer is 9, not 5.
    EXPECT_EQ(Data().GetFirstCustomSkillID(), 9) << "the last positive value";
    EXPECT_EQ(Data().GetCustomMatCount(), 2);
    EXPECT_EQ(Data().GetCustomSkillMatIndex(9), 2);
    // Slot 1 does hold 0, yet 0 is not found: an empty slot is never reported as a material.
    EXPECT_EQ(Data().GetCustomSkillMatIndex(0), -1);

    Put(70, 801, 1, 2);
    Put(71, 802, 1, 3);
    // "2*2|3*1" asks for two materials of quality 2 and one of quality 3, giving slots 0 and 1 to
    // the first and slot 2 to the second. Items 801 and 802 have qualities 2 and 3.
    tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>(
        {{{"m_nID", "1"}, {"m_nSkillID", "300"}, {"m_nQuality", "0"}, {"m_nStarLevel", "0"}, {"m_strNeedMat", "2*2|3*1"}}});
    const auto hero = Hero({{300, 1}});
    Select(1);
    Data().m_nCurSelSkillID = 300;
    Data().InitLvSkillPair();
    EXPECT_EQ(Data().GetNullIndexByQuality(0), -1);
    Data().AddLvUpSkill(801);
    Data().AddLvUpSkill(801);
    // The third 801 finds both quality 2 slots taken and is dropped; it doesn't spill into the
    // free quality 3 slot.
    Data().AddLvUpSkill(801);
    EXPECT_EQ(Data().GetLvUpSkillList(), (std::vector<std::int64_t>{801, 801})) << "two slots ask for quality 2";
    Data().AddLvUpSkill(802);
    EXPECT_EQ(Data().GetLvUpSkill(2), 802);
    EXPECT_EQ(Data().GetLvUpSkillStar().Get(801), 2);
    EXPECT_EQ(Data().GetSelLvUpSkillQualityList(), (std::vector<std::int32_t>{2, 2, 3}));
    Data().RemoveLvUpSkill(4);
    EXPECT_EQ(Data().GetLvUpSkillList().size(), 3u) << "slot 4 is none";
    // Removal writes 0 into the slot without shortening the list, so 802 stays at slot 2 and
    // quality 3 is still present below.
    Data().RemoveLvUpSkill(0);
    EXPECT_EQ(Data().GetLvUpSkill(0), 0);
    EXPECT_TRUE(Data().IsHaveQuality(3));
    EXPECT_FALSE(Data().IsHaveQuality(4));
}

// The checks run in a fixed order: items first, then whether the hero has a genius, then whether
// one is left unlocked. The case with 4 items fails on both items and locks and gets the item tip,
// which pins that order.
TEST_F(HeroDataTest, TheGeniusReRollPaysForItsLocks) {
    tablefixture::Install<CGeniusTable, CGeniusTableFixture>({{{"m_nLevel", "1"}, {"m_strReset", "90*2"}}});
    // The number of locks picks the surcharge on the base cost of 2: one lock makes 2 + 3 = 5
    // items, two make 2 + 5 = 7.
    CommonXML::Instance().m_nLockGenius = {3, 5, 0, 0, 0, 0, 0, 0};
    const auto hero = Hero();
    hero->SetGeniusLv(1);
    Select(1);
    struct Case {
        std::int32_t items;
        std::vector<std::int32_t> locks;
        std::vector<std::int32_t> geniuses;
        std::string tip;
        bool sent;
    };
    // The one case that sends comes last, so every earlier case can expect no message at all.
    const std::vector<Case> cases{
        {1, {}, {11}, "need items", false},
        {2, {}, {}, "no genius", false},
        {4, {11}, {11}, "need items", false},  // 2 + the first lock's 3
        {5, {11}, {11}, "all locked", false},
        {6, {11, 12}, {11, 12, 13}, "need items", false},  // 2 + the second lock's 5
        {5, {11}, {11, 12}, "", true},
    };
    for (const Case& c : cases) {
        // The bag and the genius slots start afresh for each case; otherwise items and geniuses of
        // earlier cases would add up.
        Role()->GetBag()->Clear();
        Put(90, 9000, c.items);
        hero->GetHeroInfo().m_lstGeniusID.assign(10, nullptr);
        for (const std::int32_t g : c.geniuses) hero->GetHeroInfo().AddGeniusID(g);
        Data().m_lstLock = c.locks;
        // LastTip() would still give the previous case's text when no new tip appears, so the
        // queue's growth decides whether there is one.
        const std::size_t before = tips.Queue().size();
        Data().ResetGenius();
        EXPECT_EQ(tips.Queue().size() > before ? LastTip() : "", c.tip) << c.items << " items, " << c.locks.size() << " locks";
        EXPECT_EQ(Sent<Msg_C_S_ReqResetGenius>().size(), c.sent ? 1u : 0u);
    }
    ASSERT_EQ(Sent<Msg_C_S_ReqResetGenius>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqResetGenius>()[0]->lstLockID, std::vector<std::int32_t>{11});
    EXPECT_TRUE(Data().IsLockGenius(11));
    Data().ClearLock();
    EXPECT_FALSE(Data().IsLockGenius(11));
}

TEST_F(HeroDataTest, GrowthStopsAtTheComprehensionCeilings) {
    tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>(
        {{{"m_nWuXingValue", "100"}, {"m_nBiLiWuXingMax", "250"}}});
    // 3.0 corresponds to an attribute of 300. The table row's ceiling of 250 is lower, but 300
    // gets the tip of the overall one, so that is checked first.
    CommonXML::Instance().m_fWuxingMax = 3.0f;
    const auto hero = Hero();
    Select(1);
    Put(91, 9100, 5);
    hero->SetGrowUpAttr(4, 300);
    Data().m_bIsGrow = true;
    Data().SetGrowUpWuxing(4, 91);
    EXPECT_EQ(LastTip(), "wuxing max");
    EXPECT_FALSE(Data().m_bIsGrow);
    hero->SetGrowUpAttr(4, 250);
    Data().SetGrowUpWuxing(4, 91);
    EXPECT_EQ(LastTip(), "row max");
    // 249 is the highest value still under the row's 250, so from here only the item can stop the
    // request.
    hero->SetGrowUpAttr(4, 249);
    Data().SetGrowUpWuxing(4, 92);
    EXPECT_TRUE(Sent<Msg_C_S_ReqAddGrowPoint>().empty()) << "an item the bag lacks";
    Data().SetGrowUpWuxing(4, 91);
    ASSERT_EQ(Sent<Msg_C_S_ReqAddGrowPoint>().size(), 1u);
    EXPECT_TRUE(Sent<Msg_C_S_ReqAddGrowPoint>()[0]->bGrow);
    EXPECT_EQ(Sent<Msg_C_S_ReqAddGrowPoint>()[0]->nType, 4);
}

// A hero's voice goes from its row's m_nSoundID to a resource: row 2 has sound 7 and plays 70, row
// 4 has sound 8 and plays 80. Resources() lists what is still playing, so a single entry proves
// the earlier voice stopped.
TEST_F(HeroDataTest, ANewVoiceStopsTheOneStillPlaying) {
    soundplays::Plays plays(VoiceRows());
    Hero({}, 1, 2);
    Hero({}, 2, 4);
    Hero({}, 3, 3);  // no voice in its row
    Data().PlayHeroSound(1);
    EXPECT_EQ(plays.Resources(eSG_Effect), std::vector<std::int32_t>{70});
    Data().PlayHeroSound(2);
    EXPECT_EQ(plays.Resources(eSG_Effect), std::vector<std::int32_t>{80}) << "the first voice stopped before the second";
    // The stop comes before the lookup of a new voice matters: a hero without one still silences
    // the previous hero.
    Data().PlayHeroSound(3);
    EXPECT_TRUE(plays.Resources(eSG_Effect).empty()) << "the second stopped too";
    EXPECT_EQ(Data().CurSpeakHandler(), HeroData::kNoVoice);
    Data().ClearSound();
    EXPECT_EQ(Data().CurSpeakHandler(), HeroData::kNoVoice) << "nothing to stop";
}

TEST_F(HeroDataTest, TheForgetSwitchIsTheServersFlag) {
    Data().IsCanShowForget(true);
    EXPECT_TRUE(ServerSwitches::GetInstance().Get(ServerSwitches::Flag::IsCanShowForget));
    // The flag is changed behind the hero state's back; the getter follows because it reads the
    // switch and holds no copy.
    ServerSwitches::GetInstance().Set(ServerSwitches::Flag::IsCanShowForget, false);
    EXPECT_FALSE(Data().IsCanShowForget());
}

TEST_F(HeroDataScreenTest, TheStarUpgradeReplyRaisesTheUltimateSkillWithTheStar) {
    const auto hero = Hero({{400, 5}});
    Hero({}, 2);
    Hero({}, 3);
    hero->SetSelSkill(3, 400);
    Data().m_lstSelectList = {2, 3};
    Data().SetSelQuality(2, true);
    Data().m_nWaitAddValue = 40;
    Select(1);
    detail.SetVisible(true);
    stage::TextLabel* level = Widget("Label_Lv")->GetComponent<stage::TextLabel>();
    // The marker text makes a redraw visible: it survives only if nothing writes the label.
    level->SetText("stale");
    // The arguments are the hero, the consumed materials, the new star level and the star
    // experience. The reply itself removes the materials from the roster and clears the selection,
    // ticked qualities and waiting value, even when the star stays at 0.
    Data().AckHeroUpgrade(1, {2, 3}, 0, 10);
    EXPECT_NE(level->Text(), "stale") << "the shown detail screen redraws";
    EXPECT_EQ(hero->GetSkillLevel(400), 5) << "the star did not rise";
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(2, false), nullptr);
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(3, false), nullptr);
    EXPECT_TRUE(Data().m_lstSelectList.empty());
    EXPECT_TRUE(Data().m_dicSelQuality.empty());
    EXPECT_EQ(Data().m_nWaitAddValue, 0);
    EXPECT_EQ(hero->GetStarExp(), 10);
    Data().AckHeroUpgrade(1, {}, 3, 0);
    EXPECT_EQ(hero->GetStarLevel(), 3);
    // The skill jumps from 5 to 31, the first level past the third ten, rather than rising by one
    // per star.
    EXPECT_EQ(hero->GetSkillLevel(400), 31);
    level->SetText("stale");
    detail.SetVisible(false);
    Data().AckHeroUpgrade(1, {}, 4, 0);
    EXPECT_EQ(level->Text(), "stale") << "a hidden detail screen is left alone";
}

TEST_F(HeroDataTest, GeniusRepliesWriteTheirSlotsOnly) {
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>({{{"m_nID", "11"}, {"m_strName", "Iron Skin"}}});
    const auto hero = Hero();
    // Twelve slots, two more than a reply may fill, so that a write past slot 9 would show.
    hero->GetHeroInfo().m_lstGeniusID.assign(12, nullptr);
    Data().AckActiveGenius(1, {});
    EXPECT_TRUE(Tips().empty());
    Data().AckActiveGenius(1, {11, 99});
    EXPECT_EQ(Tips(), Log{"Iron Skin awakes"}) << "99 has no row";
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusList(), std::vector<std::int32_t>{11});
    std::vector<std::int32_t> twelve;
    for (std::int32_t i = 1; i <= 12; ++i) twelve.push_back(100 + i);
    // None of the ids 101 to 112 has a table row, yet the first ten are stored, unlike 99 in the
    // activation reply. Slot 0 loses its 11 to 101.
    Data().AckResetGenius(1, twelve);
    for (std::int32_t i = 0; i < 10; ++i) EXPECT_EQ(hero->GetHeroInfo().GetGeniusID(i), 101 + i);
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusID(10), 0) << "slots 0 to 9 only";
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusID(11), 0);
}

TEST_F(HeroDataScreenTest, ThePaidCoverEndHoldsTheLockAndTheDetailScreensFinishButton) {
    EXPECT_TRUE(HeroNet::Instance().ReqCoverEnd(1, 7, false));
    // Nothing releases the lock between the calls, so the second returns false and the message
    // count stays at 1.
    EXPECT_FALSE(HeroNet::Instance().ReqCoverEnd(1, 7, false)) << "the lock is held: nothing queued";
    EXPECT_EQ(Sent<Msg_C_S_ReqCoverEnd>().size(), 1u);
    EXPECT_FALSE(Enabled("Button_Finish")) << "the detail screen's button of the cover's end";
}

TEST_F(HeroDataScreenTest, TheOperationsNoScreenCallsYetWorkAsTheyStand) {
    soundplays::Plays plays(VoiceRows());
    tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
        {{{"m_nID", "8"}, {"m_strName", "Ren Mai"}, {"m_strXueWeiPos", "81|82"}, {"m_strNeedItem", "95*2"}}});
    const auto hero = Hero({}, 1);
    Hero({}, 2);
    Select(1);
    // The local star upgrade.
    Data().StartHeroUpgrade();
    EXPECT_EQ(LastTip(), "pick heroes");
    // Hero 2 is removed here without any reply, unlike the materials of AckHeroUpgrade.
    Data().m_lstSelectList = {2};
    Data().m_nWaitAddValue = 5;
    Data().StartHeroUpgrade();
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(2, false), nullptr);
    EXPECT_EQ(plays.Resources(eSG_Effect), std::vector<std::int32_t>{220}) << "sound 22";
    EXPECT_TRUE(Data().m_lstSelectList.empty());
    EXPECT_TRUE(Redrawn());
    // The meridian page: a meridian the hero lacks shows its first acupoint.
    Data().SetShowJingMaiInfo(8);
    EXPECT_FALSE(Data().m_bIsShowCurJingMai);
    EXPECT_EQ(Data().m_nShowJingMainID, 8);
    Data().m_eCurShowHeroDetalState = HeroData::eShowType_JingMai;
    Data().m_eCurShowHeroDetalState = HeroData::eShowType_JingMai;
    // -5 is no meridian's id, so any other value afterwards shows that the page turn wrote it.
    Data().m_nShowJingMainID = -5;
    Data().ShowNextPage();
    EXPECT_EQ(Data().m_nShowJingMainID, hero->GetCurJingMaiID()) << "the detail screen shows the hero's own meridian";
    // The page turn replaced the shown meridian, so 8 is set again: its row holds the cost of two
    // of item 95 that the next check reads.
    Data().SetShowJingMaiInfo(8);
    EXPECT_FALSE(Data().CheckCoverNeedItem());
    EXPECT_EQ(LastTip(), "need items");
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "95"}, {"m_strType", "DanYao"}}});
    Put(95, 9500, 3);
    // Despite its name the check also pays: 3 - 2 leaves 1, so a second call would take items
    // again or, as here, find too few.
    EXPECT_TRUE(Data().CheckCoverNeedItem());
    EXPECT_EQ(Bag().GetItemCount(95), 1) << "the needed two taken";
    Data().ClearJingMaiInfo();
    EXPECT_TRUE(Data().m_bIsShowCurJingMai);
    // The alerts and the trips' rewards.
    EXPECT_FALSE(Data().IsHaveDanYaoItem());
    EXPECT_TRUE(Data().UpdateDanYaoProList().Empty());
    EXPECT_EQ(Data().GetDanYaoProItem(1), nullptr);
    CommonXML::Instance().m_nTreasureCount = 3;
    EXPECT_TRUE(Data().IsHaveTreasureCnt()) << "no treasure dug today";
    // The roster does hold hero 1, but an ordinary hero isn't enough for this alert.
    EXPECT_FALSE(Data().IsHaveFightHero()) << "no main hero";
    EXPECT_TRUE(Data().TryHeroExperience());
}

}  // namespace herodatatest
