// The shared world requests of travel: the flight to a map and its reply,
// the map-loaded report, the buildings, the position log, the server's data
// blobs against python3's zlib, and the replies' routes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "MapGenerator/WeatherInstance.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/MonsterRefreshNet.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyBuild.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyBuild.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyToMap.h"
#include "Tervalo/Messages/Msg_S_C_SynBuildID.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Settings/AdsBoxNet.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/World/MapElementNet.h"
#include "tests/Tervalo/Network/WorldNetTestSupport.h"

namespace {

using landtest::Kind;
using stage::LogCapture;
using stage::LogLevel;
using worldnettest::WorldNetFixture;

// Sets up four maps for the travel tests: 1 is a city, 5 an exploration map with a fixed scene, 6
// one whose scene is generated, and 7 a fight map. The kind of the map decides what a flight reply
// does, and the kind of the scene whether the map-loaded report may move the role.
class LogicCommonNetWorldTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        // The arguments are the map, its scene, the kind, and the birth point's x and z. Map and
        // scene are separate numbers: a later test gives map 8 the scene 5.
        Map(1, 1, Kind::City, 12.5f, 8.0f);
        Map(5, 5, Kind::Explore, 20.0f, 30.0f);
        // The birth point shares its whole units, 12 and 3, with the (12.7, 3.2) where two tests
        // stand the role.
        Map(6, 6, Kind::Explore, 12.1f, 3.9f);
        Map(7, 7, Kind::Fight);
        Scene(1, "city");
        Scene(5, "wood");
        Scene(6, "maze", true);
        Scene(7, "fight");
    }
    // Builds the server's grant of a flight; bNew says that the exploration map is entered afresh.
    static Msg_S_C_AckFlyToMap Fly(std::int32_t nMap, bool bNew) {
        Msg_S_C_AckFlyToMap msg;
        msg.nMapID = nMap;
        msg.bNewExploreMap = bNew;
        return msg;
    }
};

TEST_F(LogicCommonNetWorldTest, TheFlightRequestMarksTheRoleAndForgetsTheBossPoint) {
    const auto role = Role();
    // No map 404 is set up, and the request still leaves with that number: whether the map exists
    // is not decided here.
    WorldMapNet::ReqFlyToMap(404, false);
    EXPECT_TRUE(role->m_bIsFlyMap);
    EXPECT_FALSE(GameItemMgr::BossScenePoint().has_value());
    const auto sent = Sent<Msg_C_S_ReqFlyToMap>();
    ASSERT_EQ(sent.size(), 1u);
    // The body carries the map under 1MD and the flag as a digit under 2NP.
    EXPECT_EQ(BodyPairs(*sent[0]), "1MD=\"404\" 2NP=\"0\"\n");
}

TEST_F(LogicCommonNetWorldTest, TheLandChangesAndTheNpcsFlightsLeaveThroughTheSameRequest) {
    Role();
    // Map 5 is set up again as ExploreEx before the tavern's flight, which goes out with
    // bNewExploreMap true; the direct call after it passes false.
    Map(5, 5, Kind::ExploreEx);
    GameMainLogic::EnterWineHouseMap(5);
    WorldMapNet::ReqFlyToMap(6, false);
    const auto sent = Sent<Msg_C_S_ReqFlyToMap>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->nMapID, 5);
    EXPECT_TRUE(sent[0]->bNewExploreMap);
    EXPECT_EQ(sent[1]->nMapID, 6);
}

TEST_F(LogicCommonNetWorldTest, TheFlightReplyReleasesTheLockAndLogsWhileTheSwitchIsOn) {
    LogicCommonNet::IsLock(true);
    // The lock is released before the message is looked at. Even a reply that could not be read,
    // here null, frees the next request, though the handler returns false.
    EXPECT_FALSE(WorldMapNet::OnMsgAckFlyToMap(nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());

    const auto role = Role();
    role->IsOpenRolePosLog(true);
    auto msg = Fly(5, true);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyToMap(&msg));
    const auto texts = PosLog();
    ASSERT_FALSE(texts.empty());
    // The text is compared to the character, with its two blanks after True. It is the first of
    // several, because a reply for map 5 also changes land and logs that later.
    EXPECT_EQ(texts.front(), "LogicCommonNet-OnMsgAckFlyToMap-m_bNewExploreMap:True  :nMapID=5");
    EXPECT_TRUE(role->m_bNewExploreMap);

    // Throws away the messages of the first reply, so that the empty log below speaks of the
    // second one alone.
    MsgMgrInstance::ResetInstance();
    role->IsOpenRolePosLog(false);
    auto again = Fly(5, false);
    WorldMapNet::OnMsgAckFlyToMap(&again);
    EXPECT_TRUE(PosLog().empty());
}

TEST_F(LogicCommonNetWorldTest, MapZeroReportsTheMapAndTheCityChangesNoLand) {
    const auto role = Role();
    // Map 0 is no land to change to: the reply is answered with the map-loaded report and the new
    // map stays 0.
    auto zero = Fly(0, false);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyToMap(&zero));
    const auto loaded = Sent<Msg_C_S_MapLoaded>();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->nMapID, 0);
    EXPECT_EQ(Main().NewMapID(), 0u);

    // A saved scene of map 6 and a fight started at point 3 are planted here, so that the reply
    // for the city can be seen clearing both.
    AutoSceneDataInfo::CreateNewSceneData(6);
    MapFights::GetInstance().SetMapPointID(3, 0, 0);
    auto city = Fly(1, false);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyToMap(&city));
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(6));
    // The point was set through MapFights but is read back from GameState; -1 stands for no point.
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), -1) << "the fight start undone";
    EXPECT_EQ(Main().NewMapID(), 0u) << "no land change";
    EXPECT_EQ(Hub().CurMapID(), -1);
}

TEST_F(LogicCommonNetWorldTest, AnyOtherMapChangesLandToItsBirthPoint) {
    const auto role = Role(1.0f, 1.0f);
    role->IsOpenRolePosLog(true);
    // A map picked on the world map, to be seen going back to -1 once the flight has changed the
    // land.
    BigMapData::GetInstance().CurSelWorldMapID(3);
    auto msg = Fly(5, false);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyToMap(&msg));
    EXPECT_EQ(Hub().CurMapID(), 5);
    EXPECT_EQ(Main().NewMapID(), 5u);
    EXPECT_EQ(Main().NewSceneID(), 5u);
    EXPECT_EQ(BigMapData::GetInstance().CurSelWorldMapID(), -1);
    const auto sent = Sent<Msg_C_S_ReqChangeMainRolePos>();
    ASSERT_FALSE(sent.empty());
    // The change of land writes the last of the log's texts, hence back() here and front() in the
    // test of the first text.
    EXPECT_EQ(sent.back()->strInfo.Value(), "LogicCommonNet-OnMsgAckFlyToMap-ChangeLand");
    // The role stood at (1, 1) and map 5 is born at (20, 30), so it now stands at (20, 0, 30). The
    // log's second number is the height, and the 30 is not sent.
    EXPECT_FLOAT_EQ(sent.back()->fPosX, 20.0f);
    EXPECT_FLOAT_EQ(sent.back()->fPosY, 0.0f) << "the log sends x and y of (x, 0, z)";
}

TEST_F(LogicCommonNetWorldTest, TheMapLoadedReportPlacesTheRoleOnAGeneratedMapEnteredAfresh) {
    // Standing on the birth point by the whole units: (12.7, 3.2) on (12.1, 3.9).
    const auto role = Role(12.7f, 3.2f);
    role->IsOpenRolePosLog(true);
    GameState::GetInstance().SetCurMapID(6);
    StandInScene(6);
    // With a single tile there is one place the role can be put, so the position expected below is
    // certain.
    map = std::make_unique<gentiles::GeneratedTiles>(std::vector<gentiles::Tile>{{1, 30.0f, 40.0f}});
    // All three flags are raised beforehand, so that the report can be seen lowering each of them.
    // This one also says that the map is entered afresh, which the log repeats as bNewExp.
    role->m_bNewExploreMap = true;
    role->m_bIsFlyMap = true;
    role->m_bIsLoadingMap = true;
    WorldMapNet::ReqSendMapLoader(6);
    const auto sent = Sent<Msg_C_S_MapLoaded>();
    ASSERT_EQ(sent.size(), 1u);
    // The report carries the tile's position and not the 12.7 the role came with, so the role is
    // placed before the message is filled in.
    EXPECT_FLOAT_EQ(sent[0]->fPosX, 30.0f);
    EXPECT_FLOAT_EQ(sent[0]->fPosZ, 40.0f);
    EXPECT_EQ(PosLog().back(), "LogicCommonNet-ReqSendMapLoader-NeedPlayerPos:true :bNewExp: true");
    EXPECT_FALSE(role->m_bNewExploreMap);
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_FALSE(role->m_bIsLoadingMap);
}

TEST_F(LogicCommonNetWorldTest, OnAFixedExplorationMapTheBirthPointMovesNobody) {
    const auto role = Role(12.7f, 3.2f);
    role->IsOpenRolePosLog(true);
    // The role again shares the whole units of the birth point, as on the generated map. What
    // differs is the fixed scene 5, and that the map is not entered afresh.
    Map(8, 5, Kind::Explore, 12.1f, 3.9f);
    StandInScene(5);
    WorldMapNet::ReqSendMapLoader(8);
    const auto sent = Sent<Msg_C_S_MapLoaded>();
    ASSERT_EQ(sent.size(), 1u);
    // Still 12.7 and not the birth point's 12.1: the role is not even nudged onto the exact point.
    EXPECT_FLOAT_EQ(sent[0]->fPosX, 12.7f);
    EXPECT_EQ(PosLog().back(), "LogicCommonNet-ReqSendMapLoader-NeedPlayerPos:false :bNewExp: false");
}

TEST_F(LogicCommonNetWorldTest, ThePositionLogSendsXAndYOnlyWhileTheSwitchIsOn) {
    const auto role = Role();
    // Called with the switch off first; the single message counted below is therefore that of the
    // second call.
    LogicCommonNet::ReqChangeMainRolePos("step", stage::Vector3{1.5f, 2.5f, 3.5f});
    EXPECT_TRUE(PosLog().empty());
    role->IsOpenRolePosLog(true);
    LogicCommonNet::ReqChangeMainRolePos("step", stage::Vector3{1.5f, 2.5f, 3.5f});
    const auto sent = Sent<Msg_C_S_ReqChangeMainRolePos>();
    ASSERT_EQ(sent.size(), 1u);
    // The z of 3.5 appears nowhere in the body: the message has room for a text, x and y.
    EXPECT_EQ(BodyPairs(*sent[0]), "1IO=\"step\" 2PX=\"1.5\" 3PY=\"2.5\"\n");
}

// ---- buildings

class BuildingTest : public LogicCommonNetWorldTest {
protected:
    // Each building test begins with the request for building 12 already sent, from the city and
    // in the state eGame. Those are the conditions under which a reply is accepted, so a test
    // spoils just the one it is about.
    void SetUp() override {
        LogicCommonNetWorldTest::SetUp();
        role = Role();
        GameState::GetInstance().SetCurMapID(1);
        Main().SetGameState(GameMain::eGame);
        WorldMapNet::ReqFlyBuild(12, 1.0f, 2.0f, 3.0f);
    }
    void TearDown() override {
        // The guide may still point at a node made by GuideWaits, and it is shared by the tests
        // that follow.
        GuideData::ResetInstance();
        LogicCommonNetWorldTest::TearDown();
    }
    // A timed guide overlay, the guide pointing at a zone, a fight guide chosen.
    void GuideWaits() {
        // Sets the three things that a granted entry changes and a refused one leaves alone: the
        // overlay's 5 seconds, the zone, and the guide's type.
        guide.SetShowTime(5);
        GuideData::GetInstance().GuideColliderObj(stage::World::GetInstance().CreateNode("zone"));
        GuideData::GetInstance().CurGuideType(eGuide_GuideType::eGuideType_Fight);
    }
    // Answers the request made in SetUp: building 12, asked for on map 1. The result is left to
    // the test, where 0 grants the entry.
    static Msg_S_C_AckFlyBuild Reply(std::int32_t nResult) {
        Msg_S_C_AckFlyBuild msg;
        msg.nResult = nResult;
        msg.nFlyMapID = 12;
        msg.nMapID = 1;
        return msg;
    }
    std::shared_ptr<CMainRole> role;
};

TEST_F(BuildingTest, TheRequestHoldsTheRole) {
    EXPECT_TRUE(role->m_bIsFlyMap);
    // The request raises both flags, and they stay up until a reply is accepted, so the role is
    // held while the answer is on its way.
    EXPECT_TRUE(role->FlyStopMove());
    const auto sent = Sent<Msg_C_S_ReqFlyBuild>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nFlyMapID, 12);
}

TEST_F(BuildingTest, IgnoredRepliesLeaveBothFlagsSet) {
    // The result is 0 in all the replies of this test, so what turns them down is never the result
    // but the relogin mark, the game's state or the map.
    auto relogin = Reply(0);
    relogin.bReLoginCheck = true;
    EXPECT_FALSE(WorldMapNet::OnMsgAckFlyBuild(relogin));
    Main().SetGameState(GameMain::eFight);
    auto state = Reply(0);
    EXPECT_FALSE(WorldMapNet::OnMsgAckFlyBuild(state));
    // The state is put back before the map is spoiled, so that the refusal can come from the map
    // alone.
    Main().SetGameState(GameMain::eGame);
    GameState::GetInstance().SetCurMapID(7);
    EXPECT_FALSE(WorldMapNet::OnMsgAckFlyBuild(state)) << "a fight map";
    GameState::GetInstance().SetCurMapID(99);
    EXPECT_FALSE(WorldMapNet::OnMsgAckFlyBuild(state)) << "no row";
    // A reply that is ignored does not let the role go either: it remains held and outside the
    // building.
    EXPECT_TRUE(role->m_bIsFlyMap);
    EXPECT_TRUE(role->FlyStopMove());
    EXPECT_EQ(role->GetEnterBuildID(), 0);
}

TEST_F(BuildingTest, ResultZeroEntersTheBuildingIndoors) {
    bool paused = false;
    WeatherInstance::GetInstance().SetCallbackPauseWeather([&paused](bool b) { paused = b; });
    // A timed guide overlay is up and the guide points at a zone.
    GuideWaits();
    // The one path that does everything: the role enters, the weather pauses, the guide's overlay
    // and zone end, its type changes from fight to entering a building, and the role may move
    // again.
    auto msg = Reply(0);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyBuild(msg));
    EXPECT_EQ(role->GetEnterBuildID(), 12);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(SceneManager::GetInstance().IsInRoom());
    EXPECT_EQ(guide.TotalTime(), 0.0f) << "the timed overlay ends";
    EXPECT_EQ(GuideData::GetInstance().GuideColliderObj(), nullptr);
    EXPECT_EQ(GuideData::GetInstance().CurGuideType(), eGuide_GuideType::eGuideType_EnterBuild);
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_FALSE(role->FlyStopMove());
    // The weather's callback refers to the local variable above, so the instance holding it is
    // dropped before that variable is gone.
    WeatherInstance::ResetInstance();
}

TEST_F(BuildingTest, ANonZeroResultOnlyClearsTheFlags) {
    GuideWaits();
    auto msg = Reply(3);
    // True means that the reply was dealt with, not that the entry was granted; the ignored
    // replies of the earlier test return false. The refusal still has to lower both flags, or the
    // role would stay held.
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyBuild(msg));
    EXPECT_EQ(role->GetEnterBuildID(), 0);
    EXPECT_EQ(guide.TotalTime(), 5.0f);
    EXPECT_NE(GuideData::GetInstance().GuideColliderObj(), nullptr);
    EXPECT_EQ(GuideData::GetInstance().CurGuideType(), eGuide_GuideType::eGuideType_Fight);
    EXPECT_FALSE(SceneManager::GetInstance().IsInRoom());
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_FALSE(role->FlyStopMove());
}

// A second grant into the building the role stands in keeps what the map
// holds (its NPCs, the building's colliders); one into another building
// clears them.
TEST_F(BuildingTest, AGrantIntoTheBuildingTheRoleStandsInKeepsTheMapsCreatures) {
    auto entered = Reply(0);
    ASSERT_TRUE(WorldMapNet::OnMsgAckFlyBuild(entered));
    ASSERT_EQ(role->GetEnterBuildID(), 12);
    stage::SceneNode* collider = stage::World::GetInstance().CreateNode("EnterBuild_12");
    // The collider is added by hand after the entry, so the list's size shows whether a later
    // grant cleared the map.
    role->m_lstEnterBuildColliderObj.emplace_back(collider);
    auto again = Reply(0);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyBuild(again));
    EXPECT_EQ(role->GetEnterBuildID(), 12);
    EXPECT_EQ(role->m_lstEnterBuildColliderObj.size(), 1u) << "nothing cleared for the same building";
    auto other = Reply(0);
    // Building 13 in place of 12 is the one difference from the grant before, and it is enough to
    // clear the list.
    other.nFlyMapID = 13;
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyBuild(other));
    EXPECT_EQ(role->GetEnterBuildID(), 13);
    EXPECT_TRUE(role->m_lstEnterBuildColliderObj.empty());
}

TEST_F(BuildingTest, TheServersBuildingReplacesTheEnteredOne) {
    // This message comes without a request of its own. The role has not entered yet, as the grant
    // for 12 was never answered, so it goes from 0 straight to 4.
    Msg_S_C_SynBuildID msg;
    msg.nBuildID = 4;
    EXPECT_TRUE(WorldMapNet::OnMsgSynBuildID(msg));
    EXPECT_EQ(role->GetEnterBuildID(), 4);
}

// The server's building 0 on a flight takes the role out of the building it
// entered, with the building's creatures; the same number again changes
// nothing.
TEST_F(BuildingTest, TheServersBuildingZeroLeavesTheEnteredOne) {
    auto entered = Reply(0);
    ASSERT_TRUE(WorldMapNet::OnMsgAckFlyBuild(entered));
    ASSERT_EQ(role->GetEnterBuildID(), 12);
    stage::SceneNode* collider = stage::World::GetInstance().CreateNode("EnterBuild_12");
    role->m_lstEnterBuildColliderObj.emplace_back(collider);
    Msg_S_C_SynBuildID msg;
    msg.nBuildID = 0;
    EXPECT_TRUE(WorldMapNet::OnMsgSynBuildID(msg));
    EXPECT_EQ(role->GetEnterBuildID(), 0);
    EXPECT_TRUE(role->m_lstEnterBuildColliderObj.empty()) << "the building's colliders go with it";
    // The same message once more: it still counts as handled, and a role that is already outside
    // stays there.
    EXPECT_TRUE(WorldMapNet::OnMsgSynBuildID(msg));
    EXPECT_EQ(role->GetEnterBuildID(), 0);
}

// ---- blobs

std::string PythonZlib(const std::string& code, const std::filesystem::path& in, const std::filesystem::path& out) {
    // The script reads its input path as argv[1] and its output path as argv[2]. It stands between
    // double quotes on the command line, so the code passed in may use single quotes only.
    return externaltool::RunCommand(externaltool::Python() + " -c \"import sys,zlib; " + code + "\" \"" +
                                    in.string() + "\" \"" + out.string() + "\"")
        .out;
}

// Each direction is checked against another implementation. A round trip through the game's own
// two functions would also pass if both shared the same mistake.
TEST(LogicCommonNetBlobTest, TheBlobsAreZlibStreams) {
    const std::string text = "the server's blob, the server's blob, the server's blob";
    const std::vector<std::uint8_t> plain(text.begin(), text.end());
    const auto packed = LogicCommonNet::GetServerCompress(plain);
    ASSERT_TRUE(packed.has_value());
    const auto in = externaltool::TempPath("blob-in");
    const auto out = externaltool::TempPath("blob-out");
    externaltool::WriteFile(in, *packed);
    PythonZlib("open(sys.argv[2],'wb').write(zlib.decompress(open(sys.argv[1],'rb').read()))", in, out);
    EXPECT_EQ(externaltool::ReadFile(out), text);

    // The same two files serve the way back: python3 now packs the plain bytes, and the game has
    // to unpack them.
    externaltool::WriteFile(in, plain);
    PythonZlib("open(sys.argv[2],'wb').write(zlib.compress(open(sys.argv[1],'rb').read()))", in, out);
    const std::vector<std::uint8_t> theirs = externaltool::ReadBytes(out);
    EXPECT_EQ(LogicCommonNet::GetServerUnCompress(theirs, 0), plain) << "0 accepts any length";
    EXPECT_EQ(LogicCommonNet::GetServerUnCompress(theirs, static_cast<int>(plain.size())), plain);
    LogCapture log;
    // The stream itself is sound, but its 55 bytes are not the 56 asked for, so nothing is
    // returned and the log reads "55 != 56".
    EXPECT_FALSE(LogicCommonNet::GetServerUnCompress(theirs, static_cast<int>(plain.size()) + 1).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetServerUnCompress " + std::to_string(plain.size()) +
                                                  " != " + std::to_string(plain.size() + 1)));
}

// ---- the routes

class LogicCommonNetRoutesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after each test: before, because other tests may have left routes and
    // messages in the shared instances, and after, so that the handlers installed here do not
    // reach the next test.
    static void Reset() {
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::ResetInstance();
        GamePlayerMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        GameLogicManager::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        UIUpdate::ResetInstance();
        AutoSceneDataInfo::ClearAllAutoMapData();
        // Reply 1301 stops the game.
        LogicCommon::ResetStatics();
    }
    // Calls a handler's entry directly and does not let the router choose one by the message's
    // number, so a test can also hand a message to a handler of its choice.
    static bool Route(MsgBase& msg, JasonMsgHandler handler = JasonMsgHandler::LogicCommonNet_ProcessMsg) {
        return JasonMsgRouter::Instance().Handlers().Call(handler, msg, nullptr);
    }
};

TEST_F(LogicCommonNetRoutesTest, EachSharedReplyReachesItsHandler) {
    // Messages are made from their bare numbers below, and this callback is what turns a number
    // into its class. Reset puts the default back.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    LogicCommonNet::InstallReplies();
    WorldMapNet::InstallReplies();
    RoleRecordNet::InstallReplies();
    AdsBoxNet::InstallReplies();
    MonsterRefreshNet::InstallReplies();
    MapElementNet::InstallReplies();
    struct Owner {
        JasonMsgHandler handler;
        std::vector<int> replies;
    };
    // Which handler owns which reply. A number listed under the wrong owner shows up in the log as
    // not routed to it, and one that nobody installed as not handled.
    const Owner owners[] = {
        {JasonMsgHandler::LogicCommonNet_ProcessMsg, {1089, 1185, 1186, 1196, 1301}},
        {JasonMsgHandler::MapElementNet_ProcessMsg, {1077, 1078, 1079, 1264, 1265, 1271, 1272, 1501}},
        {JasonMsgHandler::WorldMapNet_ProcessMsg, {1076, 1227, 1228, 1275}},
        {JasonMsgHandler::RoleRecordNet_ProcessMsg, {1155, 1184, 1238, 1239, 1273, 1274, 1328}},
        {JasonMsgHandler::AdsBoxNet_ProcessMsg, {2326}},
        {JasonMsgHandler::MonsterRefreshNet_ProcessMsg, {1226}},
    };
    for (const Owner& owner : owners) {
        for (const int n : owner.replies) {
            auto msg = NetworkUtility::CreateMsg(n);
            ASSERT_TRUE(msg) << n;
            // A fresh capture for each number, so that a failure names the reply it belongs to.
            LogCapture log;
            // The returned value is left aside: a blank message may rightly be turned down by its
            // handler, as a building's reply is without a map. The log alone tells whether it got
            // there.
            JasonMsgRouter::Instance().Handlers().Call(owner.handler, *msg, nullptr);
            EXPECT_FALSE(log.Contains(LogLevel::Warning, "is not handled")) << n;
            EXPECT_FALSE(log.Contains(LogLevel::Error, "is not routed to")) << n;
        }
    }
    // A map's elements reply to their own owner.
    for (int n : {1077, 1078, 1079, 1264, 1265, 1271, 1272, 1501}) {
        auto msg = NetworkUtility::CreateMsg(n);
        ASSERT_TRUE(msg) << n;
        LogCapture log;
        Route(*msg, JasonMsgHandler::MapElementNet_ProcessMsg);
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "is not handled")) << n;
    }
    // A class without its own handler falls back to the warning.
    {
        auto msg = NetworkUtility::CreateMsg(1076);
        LogCapture log;
        EXPECT_FALSE(LogicCommonNet::NotHandled(*msg));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "reply 1076 is not handled"));
    }
    // A reply whose class is not its number's is refused by the route.
    Msg_S_C_AckFlyToMap wrong;
    // A flight reply that carries the number of a map element's reply. The route compares the
    // class with the number and refuses, so the handler never treats the object as a class it is
    // not.
    wrong.m_sMsgHead.m_stMsgType = 1077;
    LogCapture log;
    EXPECT_FALSE(Route(wrong, JasonMsgHandler::MapElementNet_ProcessMsg));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not its route's Msg_S_C_AckMapElement; refused"));
}

TEST_F(LogicCommonNetRoutesTest, EmptyAndNonNumericSlotsReadAsZero) {
    // The empty text and the letter both read as zero, giving map 0 and false; the reply is still
    // built and not rejected as a whole.
    auto msg = bodies::Reply<Msg_S_C_AckFlyToMap>(1076, R"({"1MD":"","2NP":"x"})");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nMapID, 0);
    EXPECT_FALSE(msg->bNewExploreMap);
    // Taken so that its release can be seen: a reply that reads as map 0 frees the lock like any
    // other.
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(WorldMapNet::OnMsgAckFlyToMap(msg.get())) << "map 0: only the map-loaded report";
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

}  // namespace
