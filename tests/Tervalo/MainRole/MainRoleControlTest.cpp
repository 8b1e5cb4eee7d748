// The server's control channel on the main role: control values of 1013 and
// of the control text, the dispatch of 1014's numbered texts (frames built
// by python3's json) to the game's receivers, the feature switches the role
// holds with the roster's update, server fights of cart robberies, the
// confirmed purchase, and on the screens the download button and the
// game-data error box.

#include <map>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/FileOps.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgAckAliQueryOrSet.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_S_C_Control_Model.h"
#include "Tervalo/Messages/Msg_S_C_Control_ModelEX.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/GyroSettings.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Platform/DataAnalyst.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/World/CartData.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using Flag = ServerSwitches::Flag;
using Text = MainRoleControlText;
using stage::LogCapture;
using stage::LogLevel;


class MainRoleControlTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        Reset();
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        GameState::GetInstance().SetGameState(GameState::eGame);
        // The role is made alone, not as the player manager's master: it
        // stands for the player manager's main-role answer.
        GameState::Rows().hasMainRole = [this] { return role != nullptr; };
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        role.reset();
        Reset();
        LogicCommonFixture::TearDown();
    }
    static void Reset() {
        GameHeroMgr::ResetInstance();
        GameState::Rows() = GameStateRows{};
        ServerSwitches::ResetInstance();
        JasonMsgRouter::ResetInstance();
        GameLogicManager::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        DataAnalyst::ResetInstance();
        CartData::ResetInstance();
        CDiamondTable::m_instance = nullptr;
    }
    // The frame of "control_model INDEX WORKTYPE" or "control_ex INDEX TEXT";
    // the last piece is quoted for the shell.
    static std::unique_ptr<MsgBase> Frame(const std::string& args) {
        const std::size_t last = args.rfind(' ');
        const std::string quoted = args.substr(0, last + 1) + "'" + args.substr(last + 1) + "'";
        const std::string hex = externaltool::RunCommand(externaltool::Python() + " " +
                                                         externaltool::Fixture("main_role_control.py") + " " + quoted)
                                    .out;
        return MsgCodec::Decode(msgtest::FromHex(hex));
    }

    // Products 12 and 7 of the recharge table.
    void Products() {
        tablefixture::Install<CDiamondTable, CDiamondTableFixture>(
            {{{"m_nID", "12"}, {"m_strName", "P12"}}, {{"m_nID", "7"}, {"m_strName", "P7"}}});
    }

    std::unique_ptr<CMainRole> role;
};

// The pseudo-random bonus is the roster's switch; the download button is
// the settings screen's.
TEST_F(MainRoleControlTest, ControlValuesReachTheBonusAndTheDownloadButton) {
    role->InstallControlChannel();
    struct Case {
        const char* args;
        bool pseudoRand;
    };
    for (const Case& c : {Case{"control_model 3 1", true}, Case{"control_model 3 2", false},
                          Case{"control_model 3 1", true}, Case{"control_model 6 0", true},
                          Case{"control_model 6 3", true}, Case{"control_model 5 1", true}}) {
        auto msg = Frame(c.args);
        ASSERT_NE(msg, nullptr) << c.args;
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg)) << c.args;
        EXPECT_EQ(GameHeroMgr::Instance().UsePseudoRandPlus(), c.pseudoRand) << c.args;
    }
    GameHeroMgr::Instance().UsePseudoRandPlus(false);
    role->ParseControlModel("3*1|6*1");
    EXPECT_TRUE(GameHeroMgr::Instance().UsePseudoRandPlus());
    GameHeroMgr::Instance().UsePseudoRandPlus(false);
    role->ParseControlModel("3|6*0|6*1*2|3*1*2");  // an index alone and three pieces are skipped
    EXPECT_FALSE(GameHeroMgr::Instance().UsePseudoRandPlus());
    LogCapture capture;
    role->ParseControlModel("x*1|3*one|6*1");
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(GameHeroMgr::Instance().UsePseudoRandPlus());
}

TEST_F(MainRoleControlTest, EachNumberedTextReachesItsReceiver) {
    const std::map<std::int32_t, Text> expected{
        {1000, Text::ControlModel},     {1100, Text::Bulletin},          {1101, Text::FeatureSwitches},
        {1102, Text::GroupNumber},      {1104, Text::VipNotice},         {1105, Text::CachedMessages},
        {1106, Text::FightVerify},      {1108, Text::RechargeRows},      {1110, Text::FightSettings},
        {1111, Text::FeatureSwitchesEx}, {1113, Text::GyroConfig},       {1120, Text::AdsBuff},
        {1201, Text::AdvertSettings},   {1203, Text::VipAdvertSkip},     {1204, Text::AdsStrategy},
        {1211, Text::DisplayVersions},
    };
    ASSERT_EQ(CMainRole::ControlTextRoutes().size(), expected.size());
    for (const auto& route : CMainRole::ControlTextRoutes()) {
        ASSERT_TRUE(expected.contains(route.nIndex)) << route.nIndex;
        EXPECT_EQ(route.receiver, expected.at(route.nIndex)) << route.nIndex;
    }

    // Through the router the game's receivers take their texts as sent; a
    // receiver whose screen is not made takes nothing.
    role->InstallControlChannel();
    const auto send = [](const std::string& args) {
        auto msg = Frame("control_ex " + args);
        ASSERT_NE(msg, nullptr) << args;
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg)) << args;
    };
    send("1105 61|62");
    send("1211 5*1");
    send("1101 3*1");
    send("1120 1*2*3*4*5*icon*name*desc");
    send("1106 1*0*0*0*4");
    send("1100 no-bulletin-screen");
    send("1113 1*0*2*5");
    EXPECT_TRUE(CacheMsg::Instance().IsCacheMsg(62));
    EXPECT_EQ(LogicCommon::Instance().GetVersionInfo(5), 1);
    EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(3), 1);
    EXPECT_EQ(LogicCommon::Instance().AdsBuffData().strAdsBuff_Name, "name");
    EXPECT_EQ(FightVerifyMgr::Instance().GetFightVersion(), 4);
    EXPECT_EQ(GyroSettings::Instance().GyroTotalUpdateTime(), 2.0f) << "the gyroscope's settings";

    send("1000 3*1|6*0");  // the role reads its control values itself
    EXPECT_TRUE(GameHeroMgr::Instance().UsePseudoRandPlus());
    auto other = Frame("control_ex 1107 5*0");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(dynamic_cast<const Msg_S_C_Control_ModelEX*>(other.get())));
    EXPECT_EQ(LogicCommon::Instance().GetVersionInfo(5), 1) << "an unrouted number reaches nobody";
    EXPECT_FALSE(role->OnMsgAckControl_ModelEx(nullptr));
    send("1106 0*0*0*0*0");
    CacheMsg::ResetInstance();
    LogicCommon::ResetInstance();
    GyroSettings::Instance() = GyroSettings{};
}

// The player manager's master, as the game makes it: it holds the switches
// from its start, and the list is followed by the heroes' update; the
// adventure switch turned on updates the roster itself.
TEST_F(MainRoleControlTest, TheMasterHoldsTheSwitchesFromItsStart) {
    ServerSwitches& switches = ServerSwitches::GetInstance();
    switches.Set(Flag::IsOpenPet, true);  // held before the role came
    switches.Set(Flag::IsCanShowForget, true);
    std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().CreateMaster(1002);
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->IsOpenPet());
    EXPECT_TRUE(switches.Get(Flag::IsCanShowForget));  // not the role's: kept
    for (const CMainRole::SwitchRow& row : CMainRole::SwitchRows()) {
        switches.Set(row.flag, true);
        EXPECT_TRUE(master.get()->*row.field) << static_cast<int>(row.flag);
        switches.Set(row.flag, false);
        EXPECT_FALSE(switches.Get(row.flag)) << static_cast<int>(row.flag);
    }
    EXPECT_FALSE(master->HasSwitch(Flag::OpenAdver));

    GameHeroMgr::Instance().InitHeroMgr();
    const GameHeroMgr::HeroPtr hero = rostertest::AddMainHero(7, 2, 1, 1, 0);
    ASSERT_NE(hero, nullptr);
    // A list that turns no roster switch on still ends with the heroes' update.
    rostertest::MarkStale(*hero);
    CMainRole::ParseVersionByServerContorl("15*1");
    EXPECT_TRUE(rostertest::Updated(*hero)) << "the list's end updates the roster";
    rostertest::MarkStale(*hero);
    CMainRole::ParseVersionByServerContorl("9*1|10*1|15*1");
    EXPECT_TRUE(master->IsOpenAdventure());
    EXPECT_TRUE(master->IsOpenSpeWeapon());
    EXPECT_TRUE(master->IsOpenServerFight());
    EXPECT_FALSE(master->IsOpenPet());  // left out once a pair was stored
    EXPECT_TRUE(rostertest::Updated(*hero)) << "the adventure switch updates the roster";
    rostertest::MarkStale(*hero);
    master->IsOpenSpeWeapon(false);
    master->IsOpenAdventure(false);
    EXPECT_FALSE(rostertest::Updated(*hero)) << "turned off, it updates nothing";

    // A role made alone takes the values of the master it replaces; the
    // master's leaving is then ignored.
    switches.Set(Flag::IsOpenRank, true);
    role->InstallControlChannel();
    EXPECT_TRUE(role->IsOpenRank());
    master.reset();
    GamePlayerMgr::ResetInstance();
    EXPECT_TRUE(switches.Get(Flag::IsOpenRank));
    role->UninstallControlChannel();
    EXPECT_FALSE(switches.Get(Flag::IsOpenRank)) << "off again once the holder lets go";
    EXPECT_FALSE(switches.Get(Flag::IsCanShowForget));
}

TEST_F(MainRoleControlTest, AListWithoutAValidPairTurnsEverySwitchOnWithAWarning) {
    role->InstallControlChannel();
    LogCapture capture;
    CMainRole::ParseVersionByServerContorl("junk|3*x");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "every switch reads on"));
    EXPECT_TRUE(role->IsOpenPet());
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_FALSE(role->IsOpenSecond());  // the second list's switches wait for it
}

// A cart robbery of the master (its cart switch on, a target cart) is not
// verified by the client.
TEST_F(MainRoleControlTest, ServerFightsAreForFightsTheClientNeedNotVerify) {
    EXPECT_FALSE(role->CanUseServerFight());
    role->IsOpenServerFight(true);
    EXPECT_FALSE(role->CanUseServerFight());  // an ordinary map fight
    host->role->IsOpenCart(true);
    CartData::GetInstance().SetCartTargetDBID(31);
    EXPECT_TRUE(role->CanUseServerFight());
    role->IsOpenServerFight(false);
    EXPECT_FALSE(role->CanUseServerFight());
}

// A bought product (not a restore, a failure or a pass without its result)
// runs the role's own save once the player data is there; its start line
// shows it ran.
TEST_F(MainRoleControlTest, AConfirmedOrderSavesTheRole) {
    Products();
    stagetest::TempDir folder;
    RWCharData file(folder.Path().string(), stage::FileOps::Real(), stage::ChanceSource::GetInstance());
    CMainRole::SetSaveFile(&file);
    LoginNet::GetInstance().m_bDataLoaded = true;
    const std::vector<std::pair<const char*, bool>> cases{
        {"result=True&Succ=True&itemid=12&orderid=5", true},
        {"result=true&Succ=True&idfa=abc&itemid=12", false},
        {"result=True&Succ=False&itemid=12", false},
        {"result=True&itemid=12", false},
        {"junk&result=True&a=b=c&Succ=True&itemid=7", true},
        {"", false},
    };
    for (const auto& [text, saved] : cases) {
        LogCapture saves;
        role->ServerPassBuyItem(text);
        EXPECT_EQ(saves.Contains(LogLevel::Info, "SaveData Start"), saved) << text;
    }
    LogCapture capture;
    role->ServerPassBuyItem("result=yes&Succ=True&itemid=12");  // a boolean that does not parse
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "SaveData Start"));
    LoginNet::GetInstance().m_bDataLoaded = false;
    CMainRole::SetSaveFile(nullptr);
}

// The server's purchase pass (1009) reaches the role through the router while
// it is the main role; without one it is not routed.
TEST_F(MainRoleControlTest, TheRouterHandsThePurchasePassToTheMainRole) {
    Products();
    stagetest::TempDir folder;
    RWCharData file(folder.Path().string(), stage::FileOps::Real(), stage::ChanceSource::GetInstance());
    CMainRole::SetSaveFile(&file);
    LoginNet::GetInstance().m_bDataLoaded = true;
    role->InstallControlChannel();
    MsgAckAliQueryOrSet pass{JsonRaw{}};
    ASSERT_TRUE(pass.ReadJsonText(R"({"1DD":"result=true&Succ=True&itemid=12"})"));
    pass.Init(0);
    pass.InitJson();
    {
        LogCapture saves;
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(pass));
        EXPECT_TRUE(saves.Contains(LogLevel::Info, "SaveData Start"));
    }
    GameState::Rows().hasMainRole = [] { return false; };
    LogCapture saves;
    EXPECT_FALSE(JasonMsgRouter::Instance().ProcessJasonMsg(pass));
    EXPECT_FALSE(saves.Contains(LogLevel::Info, "SaveData Start"));
    LoginNet::GetInstance().m_bDataLoaded = false;
    CMainRole::SetSaveFile(nullptr);
}

// ---- the screens the control channel reaches

class MainRoleControlScreensTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        role.reset();
        DataBlockFactoryManager::ResetInstance();
        CStringTable::m_instance = nullptr;
        PopupFixture::TearDown();
    }
    // Control text nIndex of 1014 as the router hands it to the role.
    void Control(std::int32_t nIndex, const char* text) {
        Msg_S_C_Control_ModelEX msg;
        msg.control.emplace();
        msg.control->m_nIndex = nIndex;
        msg.control->m_szPerate = stage::NullableString(text);
        EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&msg));
    }

    std::unique_ptr<CMainRole> role;
};

// Control value 6 shows the settings screen's download button for a work
// type above 0; a part that does not read leaves the button as it was.
TEST_F(MainRoleControlScreensTest, ControlValueSixShowsOrHidesTheDownloadButton) {
    SystemSettingLogic settings;
    Load(settings, "SystemSetting");
    const auto shown = [&settings] {
        const stage::SceneNode* node = WidgetNodes::NodeOf(settings.View()->GetButton_DownloadfileObject());
        return node != nullptr && node->ActiveSelf();
    };
    struct Case {
        const char* text;
        bool shown;
    };
    for (const Case& c : {Case{"6*0", false}, Case{"6*3", true}, Case{"3*1|6*0", false}, Case{"3|6*1*2", false},
                          Case{"x*1|3*one|6*1", true}, Case{"5*0", true}}) {
        Control(1000, c.text);
        EXPECT_EQ(shown(), c.shown) << c.text;
    }
    role->AckControl_Model(6, 0);
    EXPECT_FALSE(shown());
    role->AckControl_Model(6, 1);
    EXPECT_TRUE(shown());
}

// The box names the bulletin's group number (control text 1102) and the
// role's id once it has one; its button does not close it.
TEST_F(MainRoleControlScreensTest, TheGameDataErrorBoxCannotBeDismissed) {
    tablefixture::Install<CStringTable, CStringTableFixture>(
        {{{"m_nID", "57"}, {"m_strInfo", "Alarm"}}, {{"m_nID", "110"}, {"m_strInfo", "Data error group {0}"}}});
    MessageBoxLogic box;
    Load(box, "MessageBox");
    box.SetVisible(false);
    BullLogic bull;
    Load(bull, "Bull");
    Control(1102, "12345");
    EXPECT_TRUE(role->OnMsgError(nullptr));
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Alarm");
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "Data error group 12345");
    Click("MessageBox/Buttons/Button_Confirm");
    EXPECT_TRUE(box.IsShow()) << "no click closes it";

    box.ClearEnable();
    role->OnlyID(900000000001);
    EXPECT_TRUE(role->OnMsgError(nullptr));
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "Data error group 12345\nID:900000000001");
}

}  // namespace
