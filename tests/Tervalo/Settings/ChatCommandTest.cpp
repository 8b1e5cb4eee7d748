// The developer console: the developer-setting gate, the console and client
// tables (matching, argument rules, client-only marks), the server set and
// its preset, request 55 read back with python3's json, and "/testfile".

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Settings/CMsgTest.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Tervalo/Settings/ChatCommandHost.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/PlayerData/CharInfoTestSupport.h"

namespace chatcmdtest {

// Every call as one text, in order.
struct Calls {
    std::vector<std::string> seen;
    void Add(std::string call) { seen.push_back(std::move(call)); }
};

struct RecordingGame : ChatCommandHost {
    explicit RecordingGame(std::shared_ptr<Calls> c) : calls(std::move(c)) {}
    std::shared_ptr<Calls> calls;
    bool mainRole = true;
    std::int64_t nextOnly = 100;
    void Add(const std::string& s) { calls->Add(s); }
    static std::string N(std::int64_t n) { return std::to_string(n); }

    bool HasMainRole() override { return mainRole; }
    void ShowFightNumber(std::int32_t n) override { Add("fight " + N(n)); }
    void AddMoney(std::int32_t n) override { Add("money " + N(n)); }
    void AddSilver(std::int32_t n) override { Add("silver " + N(n)); }
    std::int64_t AddItem(std::uint16_t id, std::int32_t count) override {
        Add("item " + N(id) + " " + N(count));
        return nextOnly++;
    }
    void SetItemQuality(std::int64_t only, std::int32_t q) override { Add("quality " + N(only) + " " + N(q)); }
    std::optional<std::array<std::int32_t, 6>> SuitPieces(std::uint16_t suit) override {
        if (suit > 6) return std::nullopt;
        return std::array<std::int32_t, 6>{0, suit * 10 + 1, 65535, suit * 10 + 2, -1, suit * 10 + 3};
    }
    void UnLockMap(std::int32_t n) override { Add("unlock " + N(n)); }
    void UnLockMapEx(std::int32_t n, std::int32_t e) override { Add("unlockex " + N(n) + " " + N(e)); }
    void AddBuffer(std::int32_t n) override { Add("buffer " + N(n)); }
    void StartBoom() override { Add("startboom"); }
    void SetBoomStopMove() override { Add("boomstop"); }
    void SetOpenSwitch(std::int32_t s, bool on) override { Add("switch " + N(s) + " " + N(on)); }
    void SetHPZero() override { Add("die"); }
    void ClearBag() override { Add("clearbag"); }
    void ClearMapPointInfo(std::int32_t n) override { Add("clearmap " + N(n)); }
    void ShowCenterEffect(std::int32_t n) override { Add("effect " + N(n)); }
    void AddTime(std::int32_t n) override { Add("addtime " + N(n)); }
    void ReqTapCert(const std::string& text) override { Add("tapcert " + text); }
    void ReqTHouseOpe(std::int32_t o, std::int32_t v) override { Add("thouse " + N(o) + " " + N(v)); }
    void NeedUpdateUI() override { Add("refresh"); }
};

struct RecordingLater : ChatCommandLaterHost {
    explicit RecordingLater(std::shared_ptr<Calls> c) : calls(std::move(c)) {}
    std::shared_ptr<Calls> calls;
    std::int64_t selected = 0;
    void Add(const std::string& s) { calls->Add(s); }
    static std::string N(std::int64_t n) { return std::to_string(n); }

    std::int64_t SelectedHeroOnlyID() override { return selected; }
    void AddExpToMainHero(std::int32_t n) override { Add("exp " + N(n)); }
    void AddSpecificHero(std::int32_t n) override { Add("spehero " + N(n)); }
    void AddHero(std::int32_t n) override { Add("hero " + N(n)); }
    void SetCanShowForget(bool on) override { Add("forget " + N(on)); }
    void TryBattle() override { Add("trybattle"); }
    void SelectWorldMap(std::int32_t n) override { Add("worldmap " + N(n)); }
    void ShowTask(std::int32_t t, std::int32_t s) override { Add("task " + N(t) + " " + N(s)); }
    void TestDuBoAnim(bool a, bool b) override { Add("dubo " + N(a) + " " + N(b)); }
    void TowerChallenge() override { Add("tower"); }
};

class ChatCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        game = std::make_shared<RecordingGame>(calls);
        later = std::make_shared<RecordingLater>(calls);
        HostSlot<ChatCommandHost>::Set(game);
        HostSlot<ChatCommandLaterHost>::Set(later);
        DeveloperTools::SetOn(true);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        HostSlot<ChatCommandHost>::Set(nullptr);
        HostSlot<ChatCommandLaterHost>::Set(nullptr);
        DeveloperTools::ResetToDefaults();
        CMsgTest::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(calls->seen);
        calls->seen.clear();
        return out;
    }
    static std::vector<int> TakeNumbers() {
        std::vector<int> out;
        for (const auto& m : msgtest::TakeQueued()) out.push_back(m->m_sMsgHead.m_stMsgType);
        return out;
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    std::shared_ptr<RecordingGame> game;
    std::shared_ptr<RecordingLater> later;
};

using Lines = std::vector<std::string>;

TEST_F(ChatCommandTest, WithTheDeveloperSettingOffEveryLineIsRefusedAndNothingRuns) {
    DeveloperTools::SetOn(false);
    stage::AppInfo::GetInstance().SetEditor(true);  // as every desktop run sets it
    for (const char* line : {"#summonmonster 1022 1 2 1", "/ShowFight 5", "/tmpth 4", "/reqtapcert", "/addmoney 1"}) {
        EXPECT_FALSE(ChatCommand::CheckCommand(line)) << line;
    }
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(TakeNumbers().empty());
    stage::AppInfo::ResetInstance();
}

TEST_F(ChatCommandTest, ConsoleLinesRunTheirCommand) {
    struct Case {
        const char* line;
        bool result;
        Lines calls;
    };
    const Case cases[] = {
        {"/SHOWFIGHT 5", true, {"fight 5"}},
        {"/ShowFight5", true, {}},
        {"/ShowFight", true, {}},
        {"/ShowFight x", true, {}},
        {"/ShowFight  5", true, {}},  // the split keeps the empty word: word 2 is empty
        {"/PlayEffect 1 2", false, {}},
        {"/PlayEffect 3", true, {"effect 3"}},
        {"/tmpth 4", true, {"thouse 4 0"}},
        {"/tmpth 4 2", true, {"thouse 4 2"}},
        {"/tmpth 4 x", true, {}},
        {"/changeland 12", true, {"worldmap 12", "trybattle"}},
        {"/addmoney 10000", true, {}},
        {"/AddExp x 500", true, {}},
        {"/boom", true, {"startboom", "boomstop"}},
        {"/ShowDialog 7 2", true, {"task 7 2"}},
        {"/testDuBoAnim true false", true, {"dubo 1 0"}},
        {"/testDuBoAnim True false", true, {}},
        {"/AddTime 30", true, {"addtime 30"}},
        {"/AddTime 2147483648", true, {}},
        {"/tmppt", true, {"tower"}},
        {"/nothing", true, {}},
        {"/", true, {}},
        {"hello", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatCommand::CheckCommand(c.line), c.result) << c.line;
        EXPECT_EQ(Take(), c.calls) << c.line;
    }
    EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(ChatCommandTest, AHashLineGoesToTheServerWholeWithTheSelectedHero) {
    EXPECT_TRUE(ChatCommand::CheckCommand("#summonmonster 1022 1 2 1"));
    later->selected = 4411;
    EXPECT_TRUE(ChatCommand::CheckCommand("#addmoney 500"));
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1OD 2CN"), "55|1OD=0|2CN=#summonmonster 1022 1 2 1");
    EXPECT_EQ(msgtest::Slots(*sent[1], "1OD 2CN"), "55|1OD=4411|2CN=#addmoney 500");
    EXPECT_TRUE(Take().empty());
}

TEST_F(ChatCommandTest, TheCertificationTextIsTheSettingsAndIsNeverLogged) {
    DeveloperTools::SetTapCertText("Secret:0001");
    stage::LogCapture log;
    EXPECT_TRUE(ChatCommand::CheckCommand("/reqtapcert"));
    EXPECT_EQ(Take(), Lines{"tapcert Secret:0001"});
    for (const std::string& message : log.Messages()) EXPECT_EQ(message.find("Secret"), std::string::npos) << message;
    DeveloperTools::ResetToDefaults();
    DeveloperTools::SetOn(true);
    EXPECT_TRUE(ChatCommand::CheckCommand("/reqtapcert"));
    EXPECT_EQ(Take(), Lines{"tapcert Jivsb:4353764"});
}

TEST_F(ChatCommandTest, TheClientSetRunsItsCheatsOnlyWhenAskedForClientOnes) {
    struct Case {
        const char* line;
        bool onlyClient;
        bool result;
        Lines calls;
    };
    const Case cases[] = {
        {"/addmoney 500", true, true, {"money 500"}},
        {"/addmoney 500", false, true, {}},
        {"/AddExp x 500", true, true, {"exp 500"}},
        {"/AddExp 500", true, true, {}},
        {"/addsuit 1", true, true, {"item 11 1", "quality 100 4", "item 12 1", "quality 101 4", "item 13 1",
                                    "quality 102 4"}},
        {"/addsuit 1 6", true, true, {"item 11 1", "quality 100 6", "item 12 1", "quality 101 6", "item 13 1",
                                      "quality 102 6"}},
        {"/addsuit 1 6 7", true, true, {"item 11 1", "quality 100 4", "item 12 1", "quality 101 4", "item 13 1",
                                        "quality 102 4"}},
        {"/addsuit 9", true, true, {}},
        {"/additem 70000 1", true, true, {}},
        {"/additem 330 65534", true, true, {"item 330 65534"}},
        {"/additemEx 5 2 6", true, true, {"item 5 2", "quality 100 6"}},
        {"/OpenModel 12 1", true, true, {}},
        {"/OpenModel 9 1", false, true, {}},
        {"/OpenModel 9 1", true, true, {"switch 9 1"}},
        {"/OpenModel 8 0", true, true, {"forget 0", "refresh"}},
        {"/addhero 3 4", true, false, {}},
        {"/addhero 3", true, true, {"hero 3"}},
        {"/UnLockMapEx 4 2", true, true, {"unlockex 4 2"}},
        {"/ClearBag", true, true, {"clearbag", "refresh"}},
        {"/setdie", true, true, {"die"}},
        {"/setdie", false, true, {"die"}},
    };
    for (const Case& c : cases) {
        game->nextOnly = 100;
        EXPECT_EQ(ChatCommand::ClientCommand(c.line, c.onlyClient), c.result) << c.line << " " << c.onlyClient;
        EXPECT_EQ(Take(), c.calls) << c.line << " " << c.onlyClient;
    }
}

TEST_F(ChatCommandTest, TheServerSetTurnsHashesIntoClientCommandsAndRunsThePreset) {
    EXPECT_TRUE(ChatCommand::ServerCommand("#addmoney 500"));
    EXPECT_EQ(Take(), Lines{"money 500"});
    EXPECT_TRUE(ChatCommand::ServerCommand("#addvip 3"));
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(ChatCommand::ServerCommand(""));

    EXPECT_TRUE(ChatCommand::ServerCommand("#testgame"));
    const Lines seen = Take();
    Lines expected{"item 330 65534", "item 331 500"};
    for (const int map : {4, 5, 6, 7, 8, 30, 31}) expected.push_back("unlock " + std::to_string(map));
    for (int row = 48; row <= 53; ++row) expected.push_back("spehero " + std::to_string(row));
    std::int64_t only = 102;
    for (const int suit : {1, 2, 3, 4, 4, 5, 5, 6, 6}) {
        for (int piece = 1; piece <= 3; ++piece) {
            expected.push_back("item " + std::to_string(suit * 10 + piece) + " 1");
            expected.push_back("quality " + std::to_string(only++) + " 6");
        }
    }
    EXPECT_EQ(seen, expected);

    game->mainRole = false;
    EXPECT_FALSE(ChatCommand::ServerCommand("#addmoney 500"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(ChatCommandTest, TheBattleTestQueuesTheBattleResultRequest) {
    EXPECT_TRUE(ChatCommand::CheckCommand("/test"));
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1SM 2CT 3MS 4ED"), "45|1SM=1|2CT=0|3MS=[1001]|4ED=-1");
}

class ChatCommandFileTest : public CharInfoTest {
protected:
    void SetUp() override {
        CharInfoTest::SetUp();
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        DeveloperTools::SetOn(true);
        folder = std::filesystem::temp_directory_path() / ("chatcmd_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        DeveloperTools::ResetToDefaults();
        role.reset();
        GamePlayerMgr::ResetInstance();
        CharInfoTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::shared_ptr<CMainRole> role;
    std::filesystem::path folder;
};

TEST_F(ChatCommandFileTest, TheTestFileAppliesACharacterRecordAndRefusesBadFiles) {
    const std::string record = (folder / "record.json").string();
    externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("char_transfer.py") + " record " +
                             record);
    const std::string missing = (folder / "none.json").string();
    const std::string malformed = Write("bad.json", "{\"1BO\": [unclosed");
    const std::string huge = Write("huge.json", std::string(5u * 1024u * 1024u, ' '));
    for (const std::string& path : {missing, malformed, huge}) {
        stage::LogCapture log;
        DeveloperTools::SetTestFile(path);
        EXPECT_TRUE(ChatCommand::CheckCommand("/testfile")) << path;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << path;
        EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_strIDFA, "") << path;
    }
    DeveloperTools::SetTestFile(record);
    EXPECT_TRUE(ChatCommand::CheckCommand("/testfile"));
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_strIDFA, "idfa-0001");
}

}  // namespace chatcmdtest
