// The server's control channel on the main role: control values of 1013 and
// of the control text, the dispatch of 1014's numbered texts (frames built
// by python3's json), the feature switches the role holds with their side
// effects, server fights, the confirmed purchase and the game-data error box.

#include <map>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/FileOps.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Messages/MsgAckAliQueryOrSet.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_S_C_Control_Model.h"
#include "Tervalo/Messages/Msg_S_C_Control_ModelEX.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using Flag = ServerSwitches::Flag;
using Text = MainRoleControlText;
using stage::LogCapture;
using stage::LogLevel;

struct ControlHost : MainRoleHost {
    void ReceiveControlText(Text receiver, const std::string& text) override { texts.emplace_back(receiver, text); }
    void ShowDownLoadButton(bool show) override { log.push_back(std::string("DownLoad ") + (show ? "shown" : "hidden")); }
    bool IsCartFight() override { return cartFight; }
    void BSucceed(std::int32_t id, bool restore, const std::string&) override {
        log.push_back("BSucceed " + std::to_string(id) + (restore ? " restore" : ""));
    }
    void UpdateAllHeroes() override { log.push_back("UpdateAll"); }
    void UpdateHeroEffect() override { log.push_back("UpdateHeroEffect"); }
    void DeleteSpeWeaponEffect() override { log.push_back("DeleteSpeWeaponEffect"); }
    std::string GroupNumber() override { return group; }
    void ShowMessageBox(const std::string& title, const std::string& text, bool noClick) override {
        log.push_back(title + "|" + text + (noClick ? "|no click" : ""));
    }

    std::vector<std::pair<Text, std::string>> texts;
    std::vector<std::string> log;
    bool cartFight = false;
    std::string group;
};

class MainRoleControlTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        Reset();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        GameState::GetInstance().SetGameState(GameState::eGame);
        // The role is made alone, not as the player manager's master: it
        // stands for the hub's main-role answer.
        LogicCommonNet::Stop().hasMainRole = [this] { return role != nullptr; };
        CMainRole::SetHost(roleHost);
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        role.reset();
        CMainRole::SetHost(nullptr);
        Reset();
        LogicCommonFixture::TearDown();
    }
    static void Reset() {
        GameHeroMgr::ResetInstance();
        ServerSwitches::ResetInstance();
        JasonMsgRouter::ResetInstance();
        GameLogicManager::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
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

    std::shared_ptr<ControlHost> roleHost = std::make_shared<ControlHost>();
    std::unique_ptr<CMainRole> role;
};

// The pseudo-random bonus is the roster's switch; the download button is
// the settings screen's.
TEST_F(MainRoleControlTest, ControlValuesReachTheBonusAndTheDownloadButton) {
    role->InstallControlChannel();
    struct Case {
        const char* args;
        bool pseudoRand;
        std::vector<std::string> log;
    };
    for (const Case& c : {Case{"control_model 3 1", true, {}}, Case{"control_model 3 2", false, {}},
                          Case{"control_model 3 1", true, {}}, Case{"control_model 6 0", true, {"DownLoad hidden"}},
                          Case{"control_model 6 3", true, {"DownLoad shown"}}, Case{"control_model 5 1", true, {}}}) {
        roleHost->log.clear();
        auto msg = Frame(c.args);
        ASSERT_NE(msg, nullptr) << c.args;
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg)) << c.args;
        EXPECT_EQ(GameHeroMgr::Instance().UsePseudoRandPlus(), c.pseudoRand) << c.args;
        EXPECT_EQ(roleHost->log, c.log) << c.args;
    }
    GameHeroMgr::Instance().UsePseudoRandPlus(false);
    roleHost->log.clear();
    role->ParseControlModel("3*1|6*1");
    EXPECT_TRUE(GameHeroMgr::Instance().UsePseudoRandPlus());
    GameHeroMgr::Instance().UsePseudoRandPlus(false);
    role->ParseControlModel("3|6*0|6*1*2");  // an index alone and three pieces are skipped
    EXPECT_FALSE(GameHeroMgr::Instance().UsePseudoRandPlus());
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"DownLoad shown", "DownLoad hidden"}));
    roleHost->log.clear();
    LogCapture capture;
    role->ParseControlModel("x*1|3*one|6*1");
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(GameHeroMgr::Instance().UsePseudoRandPlus());
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"DownLoad shown"}));
}

TEST_F(MainRoleControlTest, EachNumberedTextReachesItsReceiver) {
    const std::map<std::int32_t, Text> expected{
        {1100, Text::Bulletin},         {1101, Text::FeatureSwitches},   {1102, Text::GroupNumber},
        {1104, Text::VipNotice},        {1105, Text::CachedMessages},    {1106, Text::FightVerify},
        {1108, Text::RechargeRows},     {1110, Text::FightSettings},     {1111, Text::FeatureSwitchesEx},
        {1113, Text::GyroConfig},       {1120, Text::AdsBuff},           {1201, Text::AdvertSettings},
        {1203, Text::VipAdvertSkip},    {1204, Text::AdsStrategy},       {1211, Text::DisplayVersions},
    };
    ASSERT_EQ(CMainRole::ControlTextRoutes().size(), expected.size() + 1);
    role->InstallControlChannel();
    for (const auto& route : CMainRole::ControlTextRoutes()) {
        if (route.nIndex == 1000) continue;
        ASSERT_TRUE(expected.contains(route.nIndex)) << route.nIndex;
        roleHost->texts.clear();
        auto msg = Frame("control_ex " + std::to_string(route.nIndex) + " text-" + std::to_string(route.nIndex));
        ASSERT_NE(msg, nullptr);
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
        ASSERT_EQ(roleHost->texts.size(), 1u) << route.nIndex;
        EXPECT_EQ(roleHost->texts[0].first, expected.at(route.nIndex));
        EXPECT_EQ(roleHost->texts[0].second, "text-" + std::to_string(route.nIndex));
    }
    roleHost->texts.clear();
    auto control = Frame("control_ex 1000 3*1|6*0");  // the role reads its control values itself
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*control));
    EXPECT_TRUE(GameHeroMgr::Instance().UsePseudoRandPlus());
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"DownLoad hidden"}));
    auto other = Frame("control_ex 1107 ignored");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(dynamic_cast<const Msg_S_C_Control_ModelEX*>(other.get())));
    EXPECT_TRUE(roleHost->texts.empty());
    EXPECT_FALSE(role->OnMsgAckControl_ModelEx(nullptr));
}

TEST_F(MainRoleControlTest, TheGamesReceiversTakeTheirTexts) {
    CMainRole::SetHost(nullptr);  // the base host: the game's own receivers
    MainRoleHost base;
    base.ReceiveControlText(Text::CachedMessages, "61|62");
    base.ReceiveControlText(Text::DisplayVersions, "5*1");
    base.ReceiveControlText(Text::FeatureSwitches, "3*1");
    base.ReceiveControlText(Text::AdsBuff, "1*2*3*4*5*icon*name*desc");
    base.ReceiveControlText(Text::Bulletin, "no bulletin screen: nothing happens");
    EXPECT_TRUE(CacheMsg::Instance().IsCacheMsg(62));
    EXPECT_EQ(LogicCommon::Instance().GetVersionInfo(5), 1);
    EXPECT_EQ(GameLogicManager::GetInstance().GetVersionInfo(3), 1);
    EXPECT_EQ(LogicCommon::Instance().AdsBuffData().strAdsBuff_Name, "name");
    EXPECT_EQ(base.GroupNumber(), "");
    CacheMsg::ResetInstance();
    LogicCommon::ResetInstance();
}

// The player manager's master, as the game makes it: it holds the switches
// from its start, and the list is followed by the heroes' update.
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

    roleHost->log.clear();
    GameLogicManager::GetInstance().ParseVersionByServerContorl("9*1|10*1|15*1");
    EXPECT_TRUE(master->IsOpenAdventure());
    EXPECT_TRUE(master->IsOpenSpeWeapon());
    EXPECT_TRUE(master->IsOpenServerFight());
    EXPECT_FALSE(master->IsOpenPet());  // left out once a pair was stored
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"UpdateAll", "UpdateHeroEffect", "UpdateAll"}));
    roleHost->log.clear();
    master->IsOpenSpeWeapon(false);
    master->IsOpenAdventure(false);
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"DeleteSpeWeaponEffect"}));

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
    GameLogicManager::GetInstance().ParseVersionByServerContorl("junk|3*x");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "every switch reads on"));
    EXPECT_TRUE(role->IsOpenPet());
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_FALSE(role->IsOpenSecond());  // the second list's switches wait for it
}

TEST_F(MainRoleControlTest, ServerFightsAreForFightsTheClientNeedNotVerify) {
    EXPECT_FALSE(role->CanUseServerFight());
    role->IsOpenServerFight(true);
    EXPECT_FALSE(role->CanUseServerFight());  // an ordinary map fight
    roleHost->cartFight = true;
    EXPECT_TRUE(role->CanUseServerFight());
    role->IsOpenServerFight(false);
    EXPECT_FALSE(role->CanUseServerFight());
}

TEST_F(MainRoleControlTest, AConfirmedOrderReportsTheProduct) {
    // The role's own save runs once the player data is there; its start line
    // shows it ran.
    stagetest::TempDir folder;
    RWCharData file(folder.Path().string(), stage::FileOps::Real(), stage::ChanceSource::GetInstance());
    CMainRole::SetSaveFile(&file);
    LoginNet::GetInstance().m_bDataLoaded = true;
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"result=True&Succ=True&itemid=12&orderid=5", {"BSucceed 12", "SaveData"}},
        {"result=true&Succ=True&idfa=abc&itemid=12", {"BSucceed 12 restore"}},
        {"result=True&Succ=False&itemid=12", {}},
        {"result=True&itemid=12", {}},
        {"junk&result=True&a=b=c&Succ=True&itemid=7", {"BSucceed 7", "SaveData"}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        roleHost->log.clear();
        LogCapture saves;
        role->ServerPassBuyItem(text);
        if (saves.Contains(LogLevel::Info, "SaveData Start")) roleHost->log.push_back("SaveData");
        EXPECT_EQ(roleHost->log, expected) << text;
    }
    LoginNet::GetInstance().m_bDataLoaded = false;
    CMainRole::SetSaveFile(nullptr);
    roleHost->log.clear();
    LogCapture capture;
    role->ServerPassBuyItem("result=yes&Succ=True&itemid=12");  // a boolean that does not parse
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(roleHost->log.empty());
}

// The server's purchase pass (1009) reaches the role through the router while
// it is the main role; without one it is not routed.
TEST_F(MainRoleControlTest, TheRouterHandsThePurchasePassToTheMainRole) {
    role->InstallControlChannel();
    MsgAckAliQueryOrSet pass{JsonRaw{}};
    ASSERT_TRUE(pass.ReadJsonText(R"({"1DD":"result=true&Succ=True&idfa=abc&itemid=12"})"));
    pass.Init(0);
    pass.InitJson();
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(pass));
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"BSucceed 12 restore"}));
    roleHost->log.clear();
    LogicCommonNet::Stop().hasMainRole = [] { return false; };
    EXPECT_FALSE(JasonMsgRouter::Instance().ProcessJasonMsg(pass));
    EXPECT_TRUE(roleHost->log.empty());
}

TEST_F(MainRoleControlTest, TheGameDataErrorBoxCannotBeDismissed) {
    Strings({{"57", "Alarm"}, {"110", "Data error group {0}"}});
    roleHost->group = "12345";
    EXPECT_TRUE(role->OnMsgError(nullptr));
    role->OnlyID(900000000001);
    EXPECT_TRUE(role->OnMsgError(nullptr));
    EXPECT_EQ(roleHost->log, (std::vector<std::string>{"Alarm|Data error group 12345|no click",
                                                       "Alarm|Data error group 12345\nID:900000000001|no click"}));
}

}  // namespace
