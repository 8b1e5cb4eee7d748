// The quick level-up request and reply (levels, the gain's tip, the result
// table, the lock) and the experience-item cell.

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroQuickLvUpNet.h"
#include "Tervalo/Heroes/LvUpItemCtrl.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Messages/MSG_S_C_AckAddHeroExp.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroQuickLvUp.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Drives the quick level-up request, its reply handler and the item cell against small tables and
// strings installed by SetUp. Reply hands a built message straight to
// HeroQuickLvUpNet::ProcessMsg, and the tests then read the hero that Hero put in the roster and
// the texts gathered in host->tips. The roster, the level-up data, the net handler and the lock
// are shared between tests, so they are put back in TearDown. The expected tips are made of the
// strings and names from SetUp, so a changed text there must be changed in the tests too.
class HeroQuickLvUpTest : public tourntest::TournFixture {
protected:
    void SetUp() override {
        TournFixture::SetUp();
        GameHeroMgr::ResetInstance();
        HeroQuickLvUpNet::ResetInstance();
        HeroQuickLvUpData::ResetInstance();
        HeroQuickLvUpNet::Install();
        Strings({{"160", "level max"}, {"178", "gains {0}"}, {"214", "quick max"}, {"265", "on a trip"},
                 {"282", "data error"}, {"292", "no item"}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Main"}}, {{"m_nID", "2"}, {"m_strName", "Lin"}}});
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "5"}, {"m_strName", "Pill"}, {"m_strIconFile", "pill_icon"}}});
    }
    void TearDown() override {
        HeroQuickLvUpNet::ResetInstance();
        HeroQuickLvUpData::ResetInstance();
        GameHeroMgr::ResetInstance();
        // The request test ends with the lock still held. The lock is static, so without this a
        // later test in the same process would start locked and its request would be dropped.
        LogicCommonNet::IsLock(false);
        TournFixture::TearDown();
    }
    // Level 3 is the starting point the tests count from: a reply with level 3 moves only the
    // experience, one with 4 is a rise. The returned hero is the one ProcessMsg finds by id, so a
    // test can watch it change.
    std::shared_ptr<CHero> Hero(std::int64_t id, std::int32_t heroID, bool main, std::int32_t quality = 2) {
        S_Hero r = rostertest::Record(id, heroID, eHS_Normal);
        r.bMainRole = main;
        r.nQuality = quality;
        r.ustLevel = 3;
        return GameHeroMgr::Instance().AddHero(&r, eHS_Normal);
    }
    // The gain is fixed at 40, which string 178 turns into "gains 40". The lock is taken by hand
    // first, so its release is checked for failures and unknown heroes as well as for successes.
    void Reply(std::int32_t result, std::int64_t id, std::int32_t level, std::int64_t exp, bool tips = true) {
        MSG_S_C_AckAddHeroExp m;
        m.m_lHeroOnlyID = id;
        m.m_nLevel = level;
        m.m_nExp = exp;
        m.m_nResult = result;
        m.m_nGetExp = 40;
        m.m_bShowTips = tips;
        LogicCommonNet::IsLock(true);
        HeroQuickLvUpNet::Instance().ProcessMsg(m);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "every reply releases the lock";
    }
};

TEST_F(HeroQuickLvUpTest, TheRequestCarriesHeroAndItemUnderTheLock) {
    HeroQuickLvUpNet::Instance().ReqHeroQuickLvUp(7, 5);
    // Sent while the first request still holds the lock, so it must be dropped: one message goes
    // out, and it carries 7 and 5, not 8 and 6.
    HeroQuickLvUpNet::Instance().ReqHeroQuickLvUp(8, 6);
    const auto sent = Sent<Msg_C_S_ReqHeroQuickLvUp>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_lHeroOnlyID, 7);
    EXPECT_EQ(sent[0]->m_nItemID, 5);
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(HeroQuickLvUpTest, ASuccessSetsLevelAndExperienceAndNamesTheHero) {
    auto lin = Hero(7, 2, false);
    Reply(0, 7, 3, 55);
    EXPECT_EQ(lin->GetLevel(), 3);
    EXPECT_EQ(lin->GetExp(), 55);
    EXPECT_EQ(host->tips, Log{"[c20]Lin[-]gains 40"});
    // The tips pile up in the host, so they are cleared before a reply whose own tip, or lack of
    // one, is checked.
    host->tips.clear();
    Reply(0, 7, 4, 5, false);
    EXPECT_EQ(lin->GetLevel(), 4);
    EXPECT_EQ(lin->GetExp(), 5);
    EXPECT_TRUE(host->tips.empty()) << "no tip when the server asks for none";
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());

    auto main = Hero(1, 1, true, 3);
    role->Name("Yun");
    Reply(0, 1, 3, 1);
    EXPECT_EQ(host->tips, Log{"[c21]Yun[-]gains 40"}) << "the main hero goes by the role's name";
    host->tips.clear();
    // With no role name the tip falls back to the hero table's name for hero 1, "Main".
    role->Name("");
    Reply(0, 1, 3, 2);
    EXPECT_EQ(host->tips, Log{"[c21]Main[-]gains 40"});
}

TEST_F(HeroQuickLvUpTest, FailuresShowTheirTipAndChangeNothing) {
    auto lin = Hero(7, 2, false);
    // Results 1, 3 and 6 share one tip. The replies carry level 9 and experience 99, so a failure
    // that was applied by mistake would show as a level other than 3.
    const std::vector<std::pair<std::int32_t, const char*>> cases{{1, "no item"},   {3, "no item"},
                                                                  {6, "no item"},   {5, "on a trip"},
                                                                  {8, "level max"}, {9, "quick max"},
                                                                  {2, "data error"}};
    for (const auto& [result, tip] : cases) {
        host->tips.clear();
        Reply(result, 7, 9, 99);
        EXPECT_EQ(host->tips, Log{tip}) << result;
        EXPECT_EQ(lin->GetLevel(), 3);
    }
    host->tips.clear();
    // Result 0 is a success, so it is the missing hero 99 alone that keeps the tip away.
    Reply(0, 99, 9, 99);
    EXPECT_TRUE(host->tips.empty()) << "a hero not in the roster changes nothing";
}

TEST_F(HeroQuickLvUpTest, TheLevelChangeWorkRunsOnlyWhenTheLevelRose) {
    auto lin = Hero(7, 2, false);
    // Level 3 equals the hero's own, so the call returns false, yet the experience is still set to
    // 70. The next call goes from 3 to 5 and returns true.
    EXPECT_FALSE(HeroQuickLvUpData::GetInstance().HeroQuickLvUp(lin.get(), 3, 70));
    EXPECT_EQ(lin->GetExp(), 70);
    EXPECT_TRUE(HeroQuickLvUpData::GetInstance().HeroQuickLvUp(lin.get(), 5, 0));
    EXPECT_EQ(lin->GetLevel(), 5);
    EXPECT_FALSE(HeroQuickLvUpData::GetInstance().HeroQuickLvUp(nullptr, 5, 0));
}

TEST_F(HeroQuickLvUpTest, TheItemCellShowsWhatTheBagHolds) {
    stage::WorldFixture fx;
    stage::SceneNode* cell = fx.MakeNode("Cell");
    auto* icon = fx.MakeNode("Cell/Item_Icon")->AddComponent<stage::ImageSprite>();
    auto* quality = fx.MakeNode("Cell/Item_Quality")->AddComponent<stage::ImageSprite>();
    auto* count = fx.MakeNode("Cell/Label_Count")->AddComponent<stage::TextLabel>();
    stage::SceneNode* sel = fx.MakeNode("Cell/Sprite_Sel");
    sel->AddComponent<stage::ImageSprite>();
    auto* name = fx.MakeNode("Cell/Item_name")->AddComponent<stage::TextLabel>();
    auto* ctrl = cell->AddComponent<LvUpItemCtrl>();
    // Held for the whole test, because the cell is given only the raw pointer.
    const auto row = CItemTable::Instance()->GetItemPair(5);
    ctrl->UpdateData(row.get(), true);
    EXPECT_EQ(ctrl->GetSelItemID(), 5);
    EXPECT_EQ(count->Text(), "0/1");
    EXPECT_EQ(count->GetColour(), CColor_Configure::Instance().getColorex(16));
    EXPECT_EQ(icon->SpriteName(), "pill_icon");
    EXPECT_EQ(icon->GetColour(), (stage::Colour{0.0f, 0.0f, 0.0f, 1.0f})) << "an item not held is black";
    // The item row sets no quality, so the expected sprite name is built from what the cell itself
    // reports.
    EXPECT_EQ(quality->SpriteName(), "QualityBg" + std::to_string(ctrl->Quality()));
    EXPECT_EQ(name->Text(), "Pill");
    EXPECT_TRUE(sel->ActiveSelf());

    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = 5;
    item->nOnlyInt = 77;
    item->m_nItemCount = 2;
    role->GetBag()->AddItem(item);
    ctrl->UpdateData(row.get(), false);
    EXPECT_EQ(count->Text(), "2/1");
    EXPECT_EQ(icon->GetColour(), stage::Colour::White());
    EXPECT_FALSE(sel->ActiveSelf());

    // Selected by hand first, since the update before left the cell unselected. The null row must
    // then clear the mark even though the update asks for selection.
    ctrl->SetSel(true);
    ctrl->UpdateData(nullptr, true);
    EXPECT_EQ(ctrl->GetSelItemID(), 0);
    EXPECT_FALSE(sel->ActiveSelf()) << "an empty cell is never selected";
}

}  // namespace
