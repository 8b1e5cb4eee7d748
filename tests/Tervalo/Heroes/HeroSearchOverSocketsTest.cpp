// The hero search end to end over real sockets against the scripted game
// server (app/gamepeer): with an event food in the bag, the world map's
// search opens the screen for that food through the game's answer, the
// start sends the bait, the server's event is stored on the main role, the
// screen closes and the flight to the event map goes out.
//
// It runs beside the server that tests/fixtures/hero_search_over_sockets.py
// starts (ctest: hero_search_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the bodies it
// kept.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Heroes/HeroSearchTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"

namespace {

using namespace std::chrono_literals;

class HeroSearchOverSocketsTest : public heropeertest::BesidePeer<searchtest::SearchFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        HeroSearchNet::Install();
        AddBagItem(searchtest::kFood, 7000000501);
        role->SetEventEquipBoxList({9});
    }
};

TEST_F(HeroSearchOverSocketsTest, TheBaitGoesOutAndTheEventBringsTheFlight) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));

    HeroSearchData::GetInstance().ShowSearch(searchtest::kFood);
    ASSERT_TRUE(screen.IsShow()) << "the food's search opens the screen";
    EXPECT_EQ(Data().GetOnlyIDByType(eSearchSel_Food), 7000000501);
    Click(screen.GetUI()->GetButton_BattleObject());
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the bait waits for the server";
    ASSERT_TRUE(RunUntil([this] { return !screen.IsShow(); }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(role->GetEventID(), 77);
    EXPECT_EQ(role->GetEventMapID(), searchtest::kEventMap);
    EXPECT_EQ(role->GetSpeEventList(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(role->GetEventEquipBoxList(), (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_TRUE(role->m_bIsFlyMap) << "the flight to the event map was asked for";
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
