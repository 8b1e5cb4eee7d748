// The reading and fishing pages end to end over real sockets against the
// scripted game server (app/gamepeer): the reading start 99 of a book is
// granted five seconds by the server's 1197, which starts the time bar;
// the fishing page's end button in the balance phase reports a lost fish
// (111) and the server's 1211 stores the fishing count and plays the loss.
//
// It runs beside the server that tests/fixtures/live_skill_over_sockets.py
// starts (ctest: live_skill_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/PlayerData/CFishDataInfo.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "tests/Tervalo/LifeSkills/LifeSkillSocketsSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using namespace std::chrono_literals;

class LiveSkillOverSocketsTest : public lifeskilltest::SocketsFixture {
protected:
    void SetUp() override {
        if (!Wire()) GTEST_SKIP() << "runs beside gamepeer: ctest -R live_skill_over_sockets";
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "703"}, {"m_strName", "Zither Book"}}});
        Load(page, "LiveSkill");
        page.SetVisible(false);
    }
    void TearDown() override {
        CItemTable::ResetStatics();
        SocketsFixture::TearDown();
    }

    LiveSkillLogic page;
};

TEST_F(LiveSkillOverSocketsTest, TheReadingRunsOverTheGrantedTimeAndTheLostFishIsPlayed) {
    Connect();
    role->GetCharInfo().m_masterinfo->AddBookDataInfo(703, 10);
    page.ShowLiveSkill(eLiveSkill_Book, 703, nullptr, true);
    page.Button_StartBookOnButtonClick(nullptr);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(peertest::RunUntil([this] { return role->IsStartBook(); }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(page.BookTotalTime(), 5.0f);
    page.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(Shown("LiveSkill/BookInfo/Slider_BookTime"));
    EXPECT_FLOAT_EQ(page.GetLiveSkillUI()->GetSlider_BookTimeObject()->Value(), 0.2f);

    page.ShowLiveSkill(eLiveSkill_Fish, 9, nullptr, true);
    page.SetCurFishState(eFishState_Balance);
    page.PlayFishAnim();
    page.Button_EndFishOnButtonClick(nullptr);
    EXPECT_EQ(page.CurFishState(), eFishState_Fail);
    ASSERT_TRUE(peertest::RunUntil([this] { return role->GetFishData()->GetCount() == 2; }));
    EXPECT_EQ(page.CurFishState(), eFishState_Fail);
    EXPECT_FALSE(Shown("LiveSkill/FishInfo/Button_EndFish"));
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
