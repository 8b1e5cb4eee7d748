// Opening boxes in the treasure house end to end over real sockets against
// the scripted game server (app/gamepeer): with 3 boxes of kind 0,
// "Button_OpenBox" sends 333 with operation 2 and value 0 and shows the box
// screen; the server's 1503 brings the result, all eight columns come to
// rest on fixed-step frames, OK shows, and OK opens the open-result screen
// with the totals. In the second script the server refuses the opening
// (1502, operation 2, result 16): the tip shows and the box screen closes.
//
// It runs beside the server that tests/fixtures/treasure_open_over_sockets.py
// starts (ctest: treasure_open_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/Town/TreasureOpenResultLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using namespace std::chrono_literals;

// Holds the real screens of the opening flow as members, so a test can press their buttons and
// read their state directly. Each test expects a different server script, so the runner has to
// pair each test with the matching one.
class TreasureOpenOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        // The skip returns before any setup has run. GoogleTest still calls TearDown afterwards,
        // which is why TearDown tests the same variable first.
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R treasure_open_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eTreasureHouse);
        // The message manager reads its time from the counter that Run advances, so its timing
        // follows the frames and not the wall clock.
        MsgMgr::SetMillisecondClock([this] { return now; });
        MainTreasureNet::Install();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        CommonXML& xml = CommonXML::Instance();
        // An opening of 3 boxes therefore uses 3 x 2 = 6 of the needed item, which is the "6" the
        // first test reads back.
        xml.m_sTHouseCfg.nDigNeedItem = 2;
        // One configuration for each of the eight columns; box id 1 belongs to kind 0, the first
        // entry of the box counts.
        for (int id = 1; id <= 8; ++id) {
            STHouseBoxCfg box;
            box.nBoxID = id;
            xml.m_sTHouseCfg.sBox.push_back(box);
        }
        using tablefixture::Install;
        // Box 1 gives 501 (2 at 5 score) or 502 (1 at 0); boxes 2 to 8 give
        // 503 once.
        std::vector<tablefixture::Cells> rows = {
            {{"m_nID", "1"}, {"m_nItemID", "501"}, {"m_nBoxID", "1"}, {"m_nCount", "2"}, {"m_nPriceScore", "5"}},
            {{"m_nID", "2"}, {"m_nItemID", "502"}, {"m_nBoxID", "1"}, {"m_nCount", "1"}, {"m_nPriceScore", "0"}}};
        // The two lists run in step: row 3 belongs to box 2, and so on up to row 9 for box 8.
        // Every column then has at least one item to show, even though only the first kind is
        // opened.
        const std::vector<std::string> ids = {"3", "4", "5", "6", "7", "8", "9"};
        const std::vector<std::string> boxes = {"2", "3", "4", "5", "6", "7", "8"};
        for (std::size_t k = 0; k < ids.size(); ++k) {
            rows.push_back({{"m_nID", ids[k]}, {"m_nItemID", "503"}, {"m_nBoxID", boxes[k]}, {"m_nCount", "1"}});
        }
        Install<CTreasureHouseBoxItemTable, CTreasureHouseBoxItemTableFixture>(rows);
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "501"}, {"m_strName", "Jade"}, {"m_strType", "Material"}},
                                                {{"m_nID", "502"}, {"m_strName", "Pearl"}, {"m_strType", "Material"}},
                                                {{"m_nID", "503"}, {"m_strName", "Coral"}, {"m_strType", "Material"}}});
        // String 123 is the text the refusal test expects as its only tip.
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "123"}, {"m_strInfo", "the opening failed"}}});
        // The factory is emptied before registering, so blocks left by an earlier test cannot mix
        // with these.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_TRUE(role);
        role->IsOpenTHouse(true);
        // The position is the box kind: three boxes of kind 0 and none of the other seven. The dig
        // screen's open button therefore has something to open.
        role->GetTreasureHouseData().vBoxCount = {3, 0, 0, 0, 0, 0, 0, 0};
        host->registry[eUI_SelectServer] = &select;
        Load(dig, "MainTreasure");
        Load(box, "TreasureBox");
        Load(result, "TreasureOpenResult");
        // The box and result screens start hidden and the dig screen shown, so a later IsShow on
        // either of the first two proves that the flow itself opened it.
        box.SetVisible(false);
        result.SetVisible(false);
        dig.SetVisible(true);
    }
    void TearDown() override {
        // After a skip nothing was set up, the base fixture included, so there is nothing to undo.
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        // The connection is closed before the handlers and data that its messages would reach are
        // dropped.
        NetworkUtility::Close(0);
        MainTreasureNet::ResetInstance();
        THouseData::ResetInstance();
        CommonXML::ResetInstance();
        CTreasureHouseBoxItemTable::m_instance = nullptr;
        CItemTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        // The role is still null when SetUp stopped early. It is destroyed while the player
        // manager and its data blocks still exist.
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        GameLogicManager::ResetInstance();
        logintest::ResetLoginNetwork();
        PopupFixture::TearDown();
    }
    // Fixed-step frames: the network, the world (reels and their stage
    // routines), then the box screen's update with the real frame time.
    template <class Condition>
    bool Run(Condition condition, std::chrono::milliseconds timeout = 30s) {
        // The deadline is real time while the game runs on counted frames, so a silent server ends
        // the loop instead of hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            // Each pass adds 33 ms of message time but sleeps for only 1 ms, so 30 passes make 990
            // ms for the message manager in far less real time when frames are quick.
            now += 33;
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            NetworkUtility::RecvMessage(0);
            fx.Step();
            // The fixture does not drive this screen's update, so it is called by hand, and only
            // while the screen is shown. Without it the screen would get no per-frame update after
            // the reels have moved.
            if (box.IsShow()) box.UpdateUI(0.0f, fx.Clock().UnscaledDeltaTime());
            // The condition is tested after a whole frame, so a condition that already holds still
            // costs one frame.
            if (condition()) return true;
            // The short sleep gives the server process time to answer between frames.
            std::this_thread::sleep_for(1ms);
        }
        // False means the time ran out. Tests assert on it, except where a run with a constant
        // false condition is used just to pass some time.
        return false;
    }
    // Reads the button node's own active flag, not whether its parents are shown.
    bool OkShown() const { return box.View()->GetButton_OKObject()->Node()->ActiveSelf(); }
    // Connects, then presses the dig screen's button. A failed assertion in here leaves only this
    // helper, and the calling test goes on to its next check.
    void OpenBoxes() {
        MsgMgr::GetInstance().ConnectServer();
        ASSERT_TRUE(Run([] { return NetworkUtility::IsConnected(0); }, 10s));
        // The press goes through the UI message manager by node, so it also tests that the screen
        // has registered its button.
        UIMessageManager::GetInstance().OnClick(dig.View()->GetButton_OpenBoxObject()->Node());
        EXPECT_TRUE(box.IsShow());
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<CMainRole> role;
    // Collects the tip texts in the order they are shown, so a test can compare the whole list.
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    SelectServerLogic select;
    MainTreasureLogic dig;
    TreasureBoxLogic box;
    TreasureOpenResultLogic result;
};

TEST_F(TreasureOpenOverSocketsTest, AnOpeningRestsAllColumnsAndShowsItsTotals) {
    OpenBoxes();
    // The result arrives well before the columns rest, so the two waits are separate: a failure
    // here points to the network, a failure in the next one to the reels or the OK button.
    ASSERT_TRUE(Run([this] { return box.HaveResult(); }, 10s));
    ASSERT_TRUE(Run([this] { return OkShown(); }));
    for (int n = 0; n < 8; ++n) EXPECT_TRUE(box.Reel(n)->isStopUpdatePos) << n;
    UIMessageManager::GetInstance().OnClick(box.View()->GetButton_OKObject()->Node());
    EXPECT_TRUE(dig.IsShow());
    ASSERT_TRUE(result.IsShow());
    // Three boxes each gave 2 of item 501, so the map holds 3 x 2 = 6. At 5 score apiece that
    // makes 6 x 5 = 30 for the label below.
    EXPECT_EQ(result.Items()->Get(501), 6);
    EXPECT_EQ(result.View()->GetLabel_GetMoneyObject()->Text(), "30");
    EXPECT_EQ(result.View()->GetLabel_DecMoneyObject()->Text(), "6");
    // Let the last frames reach the server before the connection closes.
    Run([] { return false; }, 300ms);
}

TEST_F(TreasureOpenOverSocketsTest, ARefusedOpeningShowsItsTipAndClosesTheBoxScreen) {
    OpenBoxes();
    // The test presses nothing here: the reply alone has to close the screen.
    ASSERT_TRUE(Run([this] { return !box.IsShow(); }, 10s));
    // Comparing the whole list also proves that the tip is shown once and that no other tip joins
    // it.
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"the opening failed"}));
    EXPECT_FALSE(box.HaveResult());
    Run([] { return false; }, 300ms);
}

}  // namespace
