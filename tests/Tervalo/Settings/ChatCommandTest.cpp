// The developer console on the composed game: the developer-setting gate,
// the console and client tables (matching, argument rules, client-only
// marks), the server set and its preset, request 55 read back with
// python3's json, and "/testfile". Each line is judged by what it changed:
// the main role, its bag and maps, the hub's burst flag, the clock, the
// requests queued.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Net/MsgMgr.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace chatcmdtest {

using Lines = std::vector<std::string>;

// Runs console lines and judges them by comparing snapshots. Look() reads the watched state as
// text, and Changed() reports the differences from the last snapshot along with queued requests
// and refusals, then clears what it reported. Each call therefore covers only the lines run since
// the one before. The role is not reset between the rows of a case table, so the order of the rows
// matters.
class ChatCommandTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Suit 1's pieces: the empty ids (0, 65535, -1) are skipped.
        Table<CItemTable, CItemTableFixture>({
            {{"m_nID", "5"}, {"m_strName", "Blade"}, {"m_strType", "Equip"}},
            {{"m_nID", "11"}, {"m_strName", "Helm"}, {"m_strType", "Equip"}},
            {{"m_nID", "12"}, {"m_strName", "Coat"}, {"m_strType", "Equip"}},
            {{"m_nID", "13"}, {"m_strName", "Boots"}, {"m_strType", "Equip"}},
            {{"m_nID", "330"}, {"m_strName", "Gem"}, {"m_strType", "Prop"}},
            {{"m_nID", "331"}, {"m_strName", "Scroll"}, {"m_strType", "Prop"}},
        });
        Table<CSuitTable, CSuitTableFixture>({{{"m_nID", "1"},
                                               {"m_nEquipID1", "0"},
                                               {"m_nEquipID2", "11"},
                                               {"m_nEquipID3", "65535"},
                                               {"m_nEquipID4", "12"},
                                               {"m_nEquipID5", "-1"},
                                               {"m_nEquipID6", "13"}}});
        std::vector<tablefixture::Cells> maps;
        for (const char* map : {"4", "5", "6", "7", "8", "30", "31"}) maps.push_back({{"m_nMapId", map}});
        Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>(maps);
        role = MainRole().Role();
        ASSERT_NE(role, nullptr);
        DeveloperTools::SetOn(true);
        // Takes the first snapshot and drops whatever the setup queued or logged; without it the
        // first real call would list every watched value.
        Changed();
    }

    // Every outcome a console line can have, as "name=value".
    std::map<std::string, std::string> Look() const {
        // The map sorts by name as text, which fixes the order in the expected lists: "maps" comes
        // before "record30", and "record30" before "record4".
        std::map<std::string, std::string> out;
        const auto n = [](auto v) { return std::to_string(v); };
        out["money"] = n(role->GetMoney());
        out["silver"] = n(role->GetSliver());
        out["hp"] = n(role->GetHp());
        std::string bag;
        for (const auto& item : role->GetBag()->GetPackItems()) {
            // One item reads id*count, then q and the quality: five of item 330 at quality 1 is
            // "330*5q1". Items stay in the bag's order.
            bag += (bag.empty() ? "" : " ") + n(item->m_nItemID) + "*" + n(item->m_nItemCount) + "q" +
                   n(item->m_nQuality);
        }
        out["bag"] = bag;
        std::string unlocked;
        // Only the maps given a row in SetUp are watched. Each is looked up in two places, the fog
        // data and the map's own record, since an unlock has to reach both.
        for (const int map : {4, 5, 6, 7, 8, 30, 31}) {
            if (role->GetCharInfo().m_waroffoginfo->IsUnLock(map)) unlocked += (unlocked.empty() ? "" : " ") + n(map);
            if (const CMapInfo* info = role->GetMapInfoByID(map); info != nullptr && info->UnLock()) {
                out["record" + n(map)] = n(info->DoneCount());
            }
        }
        out["maps"] = unlocked;
        out["boss"] = n(role->IsOpenBoss());
        out["dubo"] = n(role->IsOpenDuBoNPC());
        out["altar"] = n(role->IsOpenAltar());
        out["stopmove"] = n(role->m_bBoomStopMove);
        out["burst"] = n(GameState::GetInstance().StartBoom());
        out["forget"] = n(HeroData::GetInstance().IsCanShowForget());
        out["redraw"] = n(UIUpdate::Instance().NeedUpdateUI());
        out["time"] = n(GameTime::Instance().GetGameTime());
        out["worldmap"] = n(BigMapData::GetInstance().CurSelWorldMapID());
        // The cast drops any fraction, so a speed change below a whole number may not show.
        out["speed"] = n(static_cast<int>(CommonXML::Instance().m_fRoleMoveSpeed));
        out["radius"] = n(CommonXML::Instance().m_nMonsterRadius);
        return out;
    }

    // What changed since the last call, in name order, then "sent <number>"
    // for each request queued and "refused" for a line that lacked an
    // argument of its kind.
    Lines Changed() {
        Lines out;
        const std::map<std::string, std::string> now = Look();
        // Walks the new snapshot only, so a value that appears is reported but one that vanishes,
        // such as a map's record, is not.
        for (const auto& [name, value] : now) {
            const auto was = seen.find(name);
            if (was == seen.end() || was->second != value) out.push_back(name + "=" + value);
        }
        seen = now;
        // The flag is put back so that the next line has to raise it again by itself.
        UIUpdate::Instance().NeedUpdateUI(false);
        // The snapshot was taken before the flag was put back. Left at 1, it would hide the next
        // redraw, or report "redraw=0" after a line that did nothing.
        seen["redraw"] = "0";
        for (const auto& msg : msgtest::TakeQueued()) out.push_back("sent " + std::to_string(msg->m_sMsgHead.m_stMsgType));
        for (const std::string& message : log.Messages()) {
            // A refusal is recognised by this wording in the log, so rewording the message would
            // make every "refused" disappear from the results.
            if (message.find("lacks an argument") != std::string::npos) out.push_back("refused");
        }
        log.Clear();
        return out;
    }

    std::shared_ptr<CMainRole> role;
    std::map<std::string, std::string> seen;
    stage::LogCapture log;
};

// The gate stands before every kind of line: hash lines, commands with and without words, and ones
// that would send a request. No refusal for a missing argument may be logged either, since the
// words are not looked at.
TEST_F(ChatCommandTest, WithTheDeveloperSettingOffEveryLineIsRefusedAndNothingRuns) {
    DeveloperTools::SetOn(false);
    stage::AppInfo::GetInstance().SetEditor(true);  // as every desktop run sets it
    for (const char* line : {"#summonmonster 1022 1 2 1", "/ShowFight 5", "/tmpth 4", "/reqtapcert", "/boom"}) {
        EXPECT_FALSE(ChatCommand::CheckCommand(line)) << line;
    }
    EXPECT_EQ(Changed(), Lines{});
}

// A true result means the line was taken as a command, not that it did anything: "/nothing" and a
// bare "/" return true as well. False is for text without the slash, for an empty line and for the
// two-word "/PlayEffect".
TEST_F(ChatCommandTest, ConsoleLinesRunTheirCommand) {
    struct Case {
        const char* line;
        bool result;
        // The full list in the order Changed() gives it, so an empty one demands that nothing at
        // all happened.
        Lines changed;
    };
    // Matching ignores case, and a word that cannot be read as its kind is refused before the
    // command runs: "x" for a number, or 2147483648, one above the largest 32-bit signed integer.
    const Case cases[] = {
        {"/SHOWFIGHT 5", true, {}},  // no fight numbers without the HUD
        {"/ShowFight x", true, {"refused"}},
        {"/ShowFight  5", true, {"refused"}},  // the split keeps the empty word: word 2 is empty
        {"/ShowFight5", true, {}},
        {"/PlayEffect 1 2", false, {}},
        {"/PlayEffect 3", true, {}},
        {"/tmpth 4", true, {"sent 333"}},
        {"/tmpth 4 2", true, {"sent 333"}},
        {"/tmpth 4 x", true, {"refused"}},
        {"/changeland 12", true, {"worldmap=12"}},
        {"/addmoney 10000", true, {}},  // a cheat of the client set only
        {"/boom", true, {"burst=1", "stopmove=1"}},
        {"/testDuBoAnim True false", true, {"refused"}},
        {"/AddTime 2147483648", true, {"refused"}},
        {"/setspeed 9", true, {"speed=9"}},
        {"/setmd 40", true, {"radius=40"}},
        {"/flytomap 4", true, {"sent 46"}},
        {"/rename Mei", true, {}},  // the role has its name
        {"/nothing", true, {}},
        {"/", true, {}},
        {"hello", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatCommand::CheckCommand(c.line), c.result) << c.line;
        EXPECT_EQ(Changed(), c.changed) << c.line;
    }
}

TEST_F(ChatCommandTest, TheClockTheTreasureHouseAndTheNameTakeTheLinesWords) {
    LoginNet::GetInstance().m_bDataLoaded = true;  // the clock runs once the role's data is in
    GameTime::Instance().InitGameTime();
    EXPECT_TRUE(ChatCommand::CheckCommand("/SetTime 500"));
    EXPECT_TRUE(ChatCommand::CheckCommand("/AddTime 30"));
    EXPECT_EQ(GameTime::Instance().GetGameTime(), 530);
    // Empties the queue, so that the rename request below is the only one in it.
    Changed();
    // The request goes out only for a role without a name; with one, the same line sends nothing,
    // as the table of console lines shows.
    role->Name("");
    EXPECT_TRUE(ChatCommand::CheckCommand("/rename Mei"));
    const auto named = msgtest::TakeQueued();
    ASSERT_EQ(named.size(), 1u);
    // Slots() writes a request as its number followed by the named slots, joined by bars.
    EXPECT_EQ(msgtest::Slots(*named[0], "1NE"), "81|1NE=Mei");
    EXPECT_TRUE(ChatCommand::CheckCommand("/tmpth 4"));
    EXPECT_TRUE(ChatCommand::CheckCommand("/tmpth 4 2"));
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    // The second word is optional and is sent as 0 when left out.
    EXPECT_EQ(msgtest::Slots(*sent[0], "1OE 2VE"), "333|1OE=4|2VE=0");
    EXPECT_EQ(msgtest::Slots(*sent[1], "1OE 2VE"), "333|1OE=4|2VE=2");
}

// The line is passed on unread, hash sign included, with the id of the selected hero beside it, or
// 0 while none is selected. The first line is therefore run before any hero exists.
TEST_F(ChatCommandTest, AHashLineGoesToTheServerWholeWithTheSelectedHero) {
    EXPECT_TRUE(ChatCommand::CheckCommand("#summonmonster 1022 1 2 1"));
    MainRole().Hero(4411);
    HeroData::GetInstance().SelOnlyID(4411);
    ASSERT_NE(HeroData::GetInstance().m_pHero, nullptr);
    EXPECT_TRUE(ChatCommand::CheckCommand("#addmoney 500"));
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1OD 2CN"), "55|1OD=0|2CN=#summonmonster 1022 1 2 1");
    EXPECT_EQ(msgtest::Slots(*sent[1], "1OD 2CN"), "55|1OD=4411|2CN=#addmoney 500");
    EXPECT_EQ(role->GetMoney(), 0) << "the server judges a hash line";
}

TEST_F(ChatCommandTest, TheCertificationTextIsTheSettingsAndIsNeverLogged) {
    DeveloperTools::SetTapCertText("Secret:0001");
    // Starts before the command, so that whatever it logs at the time of the request is caught.
    stage::LogCapture capture;
    EXPECT_TRUE(ChatCommand::CheckCommand("/reqtapcert"));
    for (const std::string& message : capture.Messages()) {
        EXPECT_EQ(message.find("Secret"), std::string::npos) << message;
    }
    DeveloperTools::ResetToDefaults();
    // The gate is opened again after the reset, so the second request does not depend on what the
    // default for it is.
    DeveloperTools::SetOn(true);
    EXPECT_TRUE(ChatCommand::CheckCommand("/reqtapcert"));
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1DA"), "156|1DA=Secret:0001");
    EXPECT_EQ(msgtest::Slots(*sent[1], "1DA"), "156|1DA=Jivsb:4353764");
}

// The second argument of ClientCommand opens the client-only cheats: "/addmoney 500" changes the
// money with true and does nothing with false, though it returns true both times. Map unlocks,
// "/boom" and "/setdie" work without it.
TEST_F(ChatCommandTest, TheClientSetRunsItsCheatsOnlyWhenAskedForClientOnes) {
    struct Case {
        const char* line;
        bool onlyClient;
        bool result;
        Lines changed;
    };
    // The rows build on each other: the bag is emptied between the suits, and the item rows add to
    // what is there. A suit's pieces get quality 4 unless exactly one more word gives another, so
    // "1 6" makes them 6 and "1 6 7" goes back to 4. An id of 70000 is refused as an argument,
    // while 999 is read and finds no item row.
    const Case cases[] = {
        {"/addmoney 500", true, true, {"money=500", "redraw=1"}},
        {"/addmoney 500", false, true, {}},
        {"/addsliver 30", true, true, {"redraw=1", "silver=30"}},
        {"/AddExp 500", true, true, {"refused"}},  // word 3 holds the number
        {"/AddExp x 500", true, true, {}},         // no main hero to take it
        {"/addsuit 1", true, true, {"bag=11*1q4 12*1q4 13*1q4", "redraw=1"}},
        {"/ClearBag", true, true, {"bag=", "redraw=1"}},
        {"/addsuit 1 6", true, true, {"bag=11*1q6 12*1q6 13*1q6", "redraw=1"}},
        {"/ClearBag", true, true, {"bag=", "redraw=1"}},
        {"/addsuit 1 6 7", true, true, {"bag=11*1q4 12*1q4 13*1q4", "redraw=1"}},
        {"/ClearBag", true, true, {"bag=", "redraw=1"}},
        {"/addsuit 9", true, true, {}},
        {"/additem 70000 1", true, true, {"refused"}},
        {"/additem 330 5", true, true, {"bag=330*5q1", "redraw=1"}},
        {"/additemEx 5 1 6", true, true, {"bag=330*5q1 5*1q6", "redraw=1"}},
        {"/additem 999 1", true, true, {}},  // no item row
        {"/OpenModel 12 1", true, true, {}},
        {"/OpenModel 9 1", false, true, {}},
        {"/OpenModel 9 1", true, true, {"boss=1"}},
        {"/OpenModel 10 1", true, true, {"dubo=1"}},
        {"/OpenModel 9 0", true, true, {"boss=0"}},
        {"/OpenModel 8 1", true, true, {"forget=1", "redraw=1"}},
        {"/addhero 3 4", true, false, {}},
        {"/addhero 3", true, true, {}},
        {"/UnLockMap 4", false, true, {"maps=4", "record4=0"}},
        {"/UnLockMap 99", false, true, {}},  // no world-map row
        {"/UnLockMapEx 5 2", false, true, {"maps=4 5", "record5=2"}},
        {"/UnLockMapEx 99 2", false, true, {}},
        {"/boom", false, true, {"stopmove=1"}},  // the client set's only stops the role
        {"/setdie", true, true, {"hp=0"}},
    };
    // The role's fight numbers, as its first fight gives them.
    role->m_formulardata = std::make_shared<CFormularData>();
    role->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
    role->SetMaxHp(100);
    // Above zero, so that the "/setdie" row shows up as a change to hp=0.
    role->SetHp(10);
    // Takes the new HP into the snapshot; otherwise the first row would report it as its own.
    Changed();
    for (const Case& c : cases) {
        EXPECT_EQ(ChatCommand::ClientCommand(c.line, c.onlyClient), c.result) << c.line << " " << c.onlyClient;
        EXPECT_EQ(Changed(), c.changed) << c.line << " " << c.onlyClient;
    }
    // The last row left the HP at 0, and a second death shows only if it is raised again first.
    role->SetHp(10);
    Changed();
    EXPECT_TRUE(ChatCommand::ClientCommand("/setdie", false));
    EXPECT_EQ(Changed(), Lines{"hp=0"}) << "with or without the client-only cheats";
}

// A hash line given to the server set acts on the client at once, with the client-only cheats
// open, where CheckCommand would have queued it as a request. A hash command with no client
// effect, such as "#addvip", still returns true.
TEST_F(ChatCommandTest, TheServerSetTurnsHashesIntoClientCommandsAndRunsThePreset) {
    EXPECT_TRUE(ChatCommand::ServerCommand("#addmoney 500"));
    EXPECT_EQ(Changed(), (Lines{"money=500", "redraw=1"}));
    EXPECT_TRUE(ChatCommand::ServerCommand("#addvip 3"));
    EXPECT_EQ(Changed(), Lines{});
    EXPECT_FALSE(ChatCommand::ServerCommand(""));

    EXPECT_TRUE(ChatCommand::ServerCommand("#testgame"));
    // The preset's suit 1 at quality 6 (suits 2 to 6 have no row here).
    EXPECT_EQ(Changed(), (Lines{"bag=330*65534q1 331*500q1 11*1q6 12*1q6 13*1q6", "maps=4 5 6 7 8 30 31", "record30=0",
                                "record31=0", "record4=0", "record5=0", "record6=0", "record7=0", "record8=0",
                                "redraw=1"}));

    // A second owner keeps the role object alive after the game has let go of it, so its money can
    // still be read at the end.
    const std::shared_ptr<CMainRole> kept = role;
    role->Destroy();
    GamePlayerMgr::GetInstance().CleanUp(false);
    ASSERT_EQ(GamePlayerMgr::GetInstance().GetMaster(), nullptr);
    // Only the server set reports the missing role; the client and console sets below return true
    // and do nothing.
    EXPECT_FALSE(ChatCommand::ServerCommand("#addmoney 500")) << "no main role";
    EXPECT_TRUE(ChatCommand::ClientCommand("/addmoney 500", true)) << "nothing to give it to, and no crash";
    EXPECT_TRUE(ChatCommand::ClientCommand("/addsuit 1", true));
    EXPECT_TRUE(ChatCommand::ClientCommand("/setdie", true));
    EXPECT_TRUE(ChatCommand::CheckCommand("/boom"));
    // Still the 500 from the first line: none of the commands run without a main role reached the
    // old object.
    EXPECT_EQ(kept->GetMoney(), 500);
}

TEST_F(ChatCommandTest, TheBattleTestQueuesTheBattleResultRequest) {
    // The line has no words after the command, so the command itself fills all four slots.
    EXPECT_TRUE(ChatCommand::CheckCommand("/test"));
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1SM 2CT 3MS 4ED"), "45|1SM=1|2CT=0|3MS=[1001]|4ED=-1");
}

// Gives "/testfile" real files to read from a folder of its own. Tests here look at the role
// directly, since what the file changes is not among the values ChatCommandTest watches.
class ChatCommandFileTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        role = MainRole().Role();
        DeveloperTools::SetOn(true);
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("chatcmd_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // The fixture's hold on the role ends before the base takes the game down.
        role.reset();
        GameFixture::TearDown();
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode writes it byte for byte.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::shared_ptr<CMainRole> role;
    std::filesystem::path folder;
};

TEST_F(ChatCommandFileTest, TheTestFileAppliesACharacterRecordAndRefusesBadFiles) {
    // The good record is written by a Python script and not by this program, so the reader is not
    // tested against its own writer.
    const std::string record = (folder / "record.json").string();
    externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("char_transfer.py") + " record " +
                             record);
    const std::string missing = (folder / "none.json").string();
    const std::string malformed = Write("bad.json", "{\"1BO\": [unclosed");
    // 5 * 1024 * 1024 is 5,242,880 bytes of spaces.
    const std::string huge = Write("huge.json", std::string(5u * 1024u * 1024u, ' '));
    // The bad files come before the good one, because the check that nothing was applied relies on
    // m_strIDFA still being empty.
    for (const std::string& path : {missing, malformed, huge}) {
        // A new capture for each file, so that the count of exactly one error belongs to that file
        // alone.
        stage::LogCapture log;
        DeveloperTools::SetTestFile(path);
        // A file that is refused still counts as a command taken; the failure shows only in the
        // log and in the untouched role.
        EXPECT_TRUE(ChatCommand::CheckCommand("/testfile")) << path;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << path;
        EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_strIDFA, "") << path;
    }
    DeveloperTools::SetTestFile(record);
    EXPECT_TRUE(ChatCommand::CheckCommand("/testfile"));
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_strIDFA, "idfa-0001");
}

}  // namespace chatcmdtest
