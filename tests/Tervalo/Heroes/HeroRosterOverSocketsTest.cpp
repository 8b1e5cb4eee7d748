// The roster and comprehension screens end to end over real sockets against
// the scripted game server (app/gamepeer): a roster of four heroes opens in
// its order with the main hero selected; the comprehension screen's
// training sends request 15 for it, and the server's reply 1016 raises its
// comprehension and quality, which the roster's cell and the detail screen
// then show.
//
// It runs beside the server that tests/fixtures/hero_roster_over_sockets.py
// starts (ctest: hero_roster_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the body it
// kept.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroWuXingLogic.h"
#include "Tervalo/Heroes/HeroWuXingNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"
#include "tests/Tervalo/Heroes/HeroScreenTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kMain = 7100000001;

// The detail screen without its document, as the roster opens it: the
// selected hero and its quality each time it is shown.
struct DetailSeen : HeroDetailLogic {
    void SetVisible(bool bShow) override {
        if (!bShow) return;
        const std::int64_t id = HeroData::GetInstance().SelOnlyID();
        const auto hero = GameHeroMgr::Instance().FindHero(id, false);
        seen.push_back({id, hero ? hero->GetQuality() : -1});
    }
    std::vector<std::pair<std::int64_t, std::int32_t>> seen;
};

class HeroRosterOverSocketsTest : public heropeertest::BesidePeer<heroscreentest::ScreenFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        HeroWuXingNet::ResetInstance();
        HeroWuXingNet::Install();
        Strings({{"9", "steps"}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Main"}}, {{"m_nID", "2"}, {"m_strName", "Lin"}}});
        tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>({
            {{"m_nWuXingValue", "100"}, {"m_nQualityMax", "1"}, {"m_strNeedMaterial", "5*1"}},
            {{"m_nWuXingValue", "101"}, {"m_nQualityMax", "2"}, {"m_strNeedMaterial", "5*1"}},
        });
        // The qualities the training's answer may name.
        tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}}, {{"m_nQuality", "2"}}});
        ASSERT_NE(screendoc::LoadScreen("Hero"), nullptr);
        ASSERT_NE(screendoc::LoadScreen("HeroWuXing"), nullptr);
        roster.InitLogic("Hero");
        wuxing.InitLogic("HeroWuXing");
        logic->registry[eUI_Hero] = &roster;
        logic->registry[eUI_HeroWuXing] = &wuxing;
        logic->registry[eUI_HeroDetail] = &detail;

        // The main hero in the formation, a dead one, an idle one and one on a trip.
        Add(kMain + 3, eHS_Normal, 2, 3, false);
        Add(kMain + 2, eHS_Dead, 2, 1, false);
        Add(kMain + 1, eHS_Experience, 2, 4, false);
        Add(kMain, eHS_Fight, 1, 1, true)->SetBaseAttribute(1, 100);
        auto stone = std::make_shared<CCharItem>();
        stone->m_nItemID = 5;
        stone->nOnlyInt = 501;
        stone->m_nItemCount = 1;
        role->GetBag()->AddItem(stone);
    }
    void TearDown() override {
        if (port != nullptr) {
            HeroWuXingNet::ResetInstance();
            HeroData::GetInstance().SelOnlyID(0);  // the photo model the detail screen made goes
        }
        BesidePeer::TearDown();
    }
    std::shared_ptr<CHero> Add(std::int64_t id, std::int32_t state, std::int32_t heroID, std::int32_t quality,
                               bool main) {
        S_Hero r = rostertest::Record(id, heroID, state);
        r.nQuality = quality;
        r.bMainRole = main;
        return GameHeroMgr::Instance().AddHero(&r, state);
    }
    std::string CellFrame(std::int64_t id) {
        stage::SceneNode* cell = roster.ShowHero().Find(id)->Get();
        stage::SceneNode* head = uicommoncell::Child(*cell, "HeroHead");
        stage::SceneNode* frame = head ? uicommoncell::Child(*head, "Sprite_HeroHeadQuality") : nullptr;
        auto* sprite = frame ? frame->GetComponent<stage::ImageSprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }

    DetailSeen detail;
    HeroLogic roster;
    HeroWuXingLogic wuxing;
};

TEST_F(HeroRosterOverSocketsTest, TrainingTheSelectedHeroRaisesItsQualityInTheRoster) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));

    roster.SetVisible(true);
    std::vector<std::int64_t> grid;
    for (const auto& [id, cell] : roster.ShowHero()) grid.push_back(id);
    EXPECT_EQ(grid, (std::vector<std::int64_t>{kMain, kMain + 2, kMain + 1, kMain + 3}));
    EXPECT_EQ(HeroData::GetInstance().SelOnlyID(), kMain);
    // The roster opens the detail screen, and the selected hero's information shows in it.
    ASSERT_EQ(detail.seen.size(), 2u);
    EXPECT_EQ(detail.seen[0], (std::pair<std::int64_t, std::int32_t>{kMain, 1}));
    EXPECT_EQ(detail.seen[1], (std::pair<std::int64_t, std::int32_t>{kMain, 1}));

    wuxing.SetVisible(true);
    UIMessageManager::GetInstance().OnClick(NodeOf(wuxing.GetUI()->GetButton_PeiYangObject()));
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the training waits for the server";
    ASSERT_TRUE(RunUntil([] { return !LogicCommonNet::IsLock(); }));
    const auto hero = GameHeroMgr::Instance().FindHero(kMain, false);
    EXPECT_EQ(hero->GetBaseAttribute(1), 101);
    EXPECT_EQ(hero->GetQuality(), 2);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());

    roster.Refresh();
    EXPECT_EQ(CellFrame(kMain), uicommoncell::QualityBg(2)) << "the roster's cell shows the new quality";
    UIMessageManager::GetInstance().OnClick(roster.Cell(kMain)->GetHeroInfoBtnObj());
    EXPECT_EQ(detail.seen.back(), (std::pair<std::int64_t, std::int32_t>{kMain, 2}));
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
