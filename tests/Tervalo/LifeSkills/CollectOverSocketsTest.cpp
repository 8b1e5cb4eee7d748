// The timed NPC operation end to end over real sockets against the
// scripted game server (app/gamepeer): the NPC ask opens the collect
// screen, whose start request 99 is granted one second by the server's
// 1197; the progress then runs on the frames and, when full, sends the
// result request 99 with the drop flag and closes the window.
//
// It runs beside the server that tests/fixtures/collect_over_sockets.py
// starts (ctest: collect_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "TervaloUtil/Tables/CNpcOperatePair.h"
#include "tests/Tervalo/LifeSkills/LifeSkillSocketsSupport.h"

namespace {

using namespace std::chrono_literals;

class CollectOverSocketsTest : public lifeskilltest::SocketsFixture {
protected:
    void SetUp() override {
        if (!Wire()) GTEST_SKIP() << "runs beside gamepeer: ctest -R collect_over_sockets";
        Load(collect, "Collect");
        collect.SetVisible(false);
    }

    CollectLogic collect;
    NpcAskLogic ask;
};

TEST_F(CollectOverSocketsTest, TheGrantedSecondRunsAndTheFullBarAsksForTheResult) {
    Connect();
    CNpcOperatePair row;
    row.m_nID = 41;
    row.m_nNeedTime = 1;
    row.m_strUseDes = "carving the stone";
    ask.TrySlider(row);
    EXPECT_TRUE(collect.IsShow());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(peertest::RunUntil([this] { return collect.IsStartCollect(); }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(collect.TotalCollectTime(), 1.0f);
    EXPECT_TRUE(Shown("Collect/CaiJiSliderInfo"));
    collect.UpdateUI(0.0f, 0.5f);
    EXPECT_TRUE(collect.IsShow());
    collect.UpdateUI(0.0f, 0.5f);
    EXPECT_FALSE(collect.IsShow());
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
