// The shared helper's frame: the request lock's clock, the looping music of
// the four states, the failed-download box, the device's network answers and
// the step report's wire form.

#include "Tervalo/Logic/LogicCommon.h"

#include <gtest/gtest.h>

#include <string>

#include "Stage/device/HostAddresses.h"
#include "Stage/input/AppInfo.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "tests/Tervalo/GameFlow/HubTestSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/MessageBoxLogic.h"

namespace {

using hubtest::HubTest;
using hubtest::Log;

class LogicCommonFrameTest : public HubTest {
protected:
    // These three singletons are changed by the tests below, so they are reset here before the
    // base fixture clears its own.
    void TearDown() override {
        stage::HostAddresses::ResetInstance();
        stage::AppInfo::ResetInstance();
        LogicCommonNet::ResetInstance();
        HubTest::TearDown();
    }
    static LogicCommon& Common() { return LogicCommon::Instance(); }
};

TEST_F(LogicCommonFrameTest, TheFrameHandsItsElapsedTimeToTheRequestLock) {
    LogicCommonNet::IsLock(true);
    // The second argument is the elapsed time. The lock holds at 1.5 and is gone at 1.5 + 0.6 =
    // 2.1; if the 100.0 were counted instead, it would already fall in the first frame.
    Common().Update(100.0f, 1.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Common().Update(100.0f, 0.6f);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "taken 2.1 s ago";
}

TEST_F(LogicCommonFrameTest, MusicReplaysAfterASilenceOnlyInTheFourStates) {
    soundplays::Plays plays(std::vector<soundplays::Plays::Row>{{20, "TeXiao", 300}, {21, "TeXiao", 301}});
    // The music ends: its sound leaves the entity manager.
    const auto end = [] { EntityManager::DeleteEntity(Common().CurBGSoundHandler(), false, false); };
    GameMain::GetInstance().SetGameState(GameMain::eLogin);
    Common().PlayFrontBgSound(false, 20);
    // The text gives the resource, the group, the loop mode and the volume. Texts lists the sounds
    // still alive, not a history, so an ended one drops out of later checks.
    EXPECT_EQ(plays.Texts(), (Log{"300 group 0 loop " + std::to_string(1.0f)}));
    const std::uint32_t first = Common().CurBGSoundHandler();
    ASSERT_NE(first, GameSound::kNoSound);

    // However long the step, music that is still held by the entity manager is not started again.
    Common().CheckUpdateSound(50.0f);
    EXPECT_EQ(Common().CurBGSoundHandler(), first) << "still loading counts as playing";
    // Only the sound goes; the helper keeps its old handle. A replay therefore shows as a change
    // of handle.
    end();
    Common().CheckUpdateSound(0.1f);
    EXPECT_NE(Common().CurBGSoundHandler(), first);
    EXPECT_EQ(plays.Texts(), (Log{"300 group 0 once " + std::to_string(1.0f)})) << "the replay plays once";
    // The replay sets the wait before the next one, somewhere from 5 to 10 seconds, so the test
    // reads it instead of assuming a value.
    const float silence = Common().TimeIntelVal();
    EXPECT_GE(silence, 5.0f);
    EXPECT_LE(silence, 10.0f);
    end();
    const std::uint32_t replay = Common().CurBGSoundHandler();
    // Half a second short of the wait: with a silence of 7, this step is 6.5 and the old handle
    // stays.
    Common().CheckUpdateSound(silence - 0.5f);
    EXPECT_EQ(Common().CurBGSoundHandler(), replay) << "within the silence";

    for (GameMain::eGameState state : {GameMain::eLoading, GameMain::eFight, GameMain::eProbe, GameMain::eArena}) {
        GameMain::GetInstance().SetGameState(state);
        // 20 seconds is longer than the longest silence, so the state alone holds the music back.
        Common().CheckUpdateSound(20.0f);
    }
    EXPECT_EQ(Common().CurBGSoundHandler(), replay) << "outside the four states nothing restarts";
    for (GameMain::eGameState state : {GameMain::eSelect, GameMain::eCreate, GameMain::eGame}) {
        GameMain::GetInstance().SetGameState(state);
        end();
        // Taken after the sound has ended, when the handle is still the old one, so a difference
        // afterwards can come only from the replay.
        const std::uint32_t before = Common().CurBGSoundHandler();
        Common().CheckUpdateSound(20.0f);
        EXPECT_NE(Common().CurBGSoundHandler(), before) << "each of the others replays: " << static_cast<int>(state);
    }
    // Three replays were started in the loop, but each was ended before the next, which leaves the
    // last one alive.
    EXPECT_EQ(plays.Texts().size(), 1u);

    // True stops the music and clears the wish to play. Id 21 has a row of its own and still does
    // not start.
    Common().PlayFrontBgSound(true, 21);
    EXPECT_TRUE(plays.Texts().empty()) << "the music stopped";
    EXPECT_EQ(Common().CurBGSoundHandler(), GameSound::kNoSound);
    EXPECT_FALSE(Common().NeedPlay());
    Common().CheckUpdateSound(20.0f);
    EXPECT_TRUE(plays.Texts().empty()) << "and stays stopped";
}

TEST_F(LogicCommonFrameTest, TheAlternateModePlaysTheSkinsMusic) {
    soundplays::Plays plays(std::vector<soundplays::Plays::Row>{{20, "TeXiao", 300}, {33, "DuiHua", 333}});
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    LogicCommon::m_skinBgMusic = 33;
    Common().PlayFrontBgSound(false, 20);
    // Id 20 was asked for, but with both switches on the skin's id 33 wins. Its different type
    // puts it in group 1, so resource and group both tell the two apart.
    EXPECT_EQ(plays.Texts(), (Log{"333 group 1 loop " + std::to_string(1.0f)}));
}

TEST_F(LogicCommonFrameTest, TheDownloadFailedBoxShowsOnceUntilReqEnter) {
    CStringTableFixture strings;
    strings.Row({{"m_nID", "57"}, {"m_strInfo", "Alarm"}});
    strings.Row({{"m_nID", "152"}, {"m_strInfo", "Download failed"}});
    LoadTable<CStringTable>(strings);
    stage::SceneNode* root = screendoc::LoadScreen("MessageBox");
    ASSERT_NE(root, nullptr);
    MessageBoxLogic box;
    box.InitLogic("MessageBox");
    box.SetVisible(false);
    auto boxHost = std::make_shared<logictest::ScreenRows>();
    boxHost->registry[eUI_MessageBox] = &box;
    logictest::Install(boxHost);
    // Caches are dropped after the new host is installed, so that lookups find the box registered
    // above and not an earlier one.
    LogicInstanceCaches::ResetCaches();
    auto message = [&] { return root->FindChild("Label_MessageInfo")->GetComponent<stage::TextLabel>()->Text(); };

    Common().CheckShowDownloadFailed();
    GlobleConfig::m_bDownLoadFailed = true;
    GlobleConfig_IP::m_bUseDownloadScene = false;
    Common().CheckShowDownloadFailed();
    EXPECT_FALSE(box.IsShow()) << "without the download scene";
    // Arms the box again, so the next check does not depend on what the calls above used up.
    Common().ReqEnter(true);
    GlobleConfig_IP::m_bUseDownloadScene = true;
    Common().CheckShowDownloadFailed();
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(message(), "Download failed");
    UIMessageManager::GetInstance().OnClick(root->FindChild("Buttons/Button_Confirm"));
    EXPECT_TRUE(box.IsShow()) << "no-click: its button leaves it";
    // Takes the box down by hand. The failure flag is still on, so the check after it proves that
    // the one showing is spent.
    box.ClearEnable();
    Common().CheckShowDownloadFailed();
    EXPECT_FALSE(box.IsShow()) << "once";
    Common().ReqEnter(true);
    Common().CheckShowDownloadFailed();
    EXPECT_TRUE(box.IsShow()) << "re-armed";
}

TEST_F(LogicCommonFrameTest, TheDeviceAnswersFromReachabilityAndTheAddressList) {
    struct Case {
        stage::NetworkReachability reach;
        bool ok;
        bool wifi;
    };
    // Any connection counts as a working network, but only the local one counts as wifi.
    for (const Case& c : {Case{stage::NetworkReachability::NotReachable, false, false},
                          Case{stage::NetworkReachability::ViaCarrierDataNetwork, true, false},
                          Case{stage::NetworkReachability::ViaLocalAreaNetwork, true, true}}) {
        stage::AppInfo::GetInstance().SetReachability(c.reach);
        EXPECT_EQ(LogicCommon::NetIsOk(), c.ok);
        EXPECT_EQ(LogicCommon::InWifi(), c.wifi);
    }
    stage::HostAddresses::GetInstance().SetAddresses({"127.0.0.1", "10.0.0.7", "fe80::1"});
    // The last address in the list is the answer, whatever its kind; an empty list gives an empty
    // text.
    EXPECT_EQ(LogicCommon::GetIP(), "fe80::1");
    stage::HostAddresses::GetInstance().SetAddresses({});
    EXPECT_EQ(LogicCommon::GetIP(), "");
}

TEST_F(LogicCommonFrameTest, TheStepReportsBodyIsTheZeroPaddedStepsThenTheRandomText) {
    // Info gets its message through this callback; the next test takes it away and nothing is
    // queued.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    CommonDefine::m_bComCore = true;
    stage::AppInfo::GetInstance().SetIdentifier("com.example.abcdefghijklm");
    Common().Info("login");
    ListView<std::shared_ptr<MsgBase>>& queue = MsgMgrInstance::GetInstance().m_lstCheckMsg;
    ASSERT_EQ(queue.Count(), 1);
    auto* msg = dynamic_cast<Msg_C_S_ComCore_StepsEx1*>(queue.Get(0).get());
    ASSERT_NE(msg, nullptr);
    // The steps text is the last ten characters of the identifier, a colon and the step name.
    EXPECT_EQ(msg->szSteps, "defghijklm:login");
    // The random text cannot be foretold, so only its letters are checked here, and the actual
    // text is then used to build the expected bytes.
    for (char ch : msg->szRand) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << msg->szRand;
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(*msg, frame));
    // Python packs the same body independently: 16 characters of steps, 48 zero bytes to fill the
    // 64, then the random text with no length or padding of its own.
    const std::string script = "import struct,sys; sys.stdout.write((struct.pack('<64s', b'defghijklm:login') + b'" +
                               msg->szRand + "').hex())";
    const std::string expected = externaltool::RunCommand("\"" + std::string(TERVALO_PYTHON) + "\" -c \"" +
                                                          script + "\"").out;
    // Without output the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(expected.empty());
    std::string body;
    static const char* hex = "0123456789abcdef";
    // Two hex digits stand for one byte, so half the expected length, counted from the end of the
    // frame, is the body. Whatever precedes it is left out of the comparison.
    for (std::size_t i = frame.size() - expected.size() / 2; i < frame.size(); ++i) {
        // High half first and in lower case, as Python's hex writes it: the letter d, 0x64,
        // becomes "64".
        body += hex[frame[i] >> 4];
        body += hex[frame[i] & 15];
    }
    EXPECT_EQ(body, expected);
}

TEST_F(LogicCommonFrameTest, AReportThatCannotBeCreatedQueuesNothing) {
    CommonDefine::m_bComCore = true;
    // With no callback the message cannot be made, and Info must give up quietly even though the
    // switch is on.
    NetworkUtility::SetGetMsgByTypeCallBack(nullptr);
    Common().Info("login");
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstCheckMsg.Count(), 0);
}

}  // namespace
