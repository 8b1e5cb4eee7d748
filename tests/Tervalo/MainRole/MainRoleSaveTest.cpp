// The main role's save, load and world entry: the first-game guard of the
// resume position, the save that waits for the player data, the write
// results' message box, the fog kept by the exit save, the resume map on
// fight and adventure maps, the one-time world entry with split data, the
// purchase bridge's entry steps, the first-game values of a save
// that lacks them, the restraint tables, the per-map records, the missing
// main hero, clearing, and the login flow from the role's creation to a
// save that reads back to the same blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Fight/Calculate.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/CredentialVault.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/FileOps.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/render/CameraView.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "tests/Tervalo/Heroes/HeroSkillsTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Purchase/Purchase.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tablefixture::Install;

// Takes a main role through world entry, map changes, saving and clearing, then looks at its
// blocks, the file on disk and the shared managers. The role finds its writer through a static
// slot on CMainRole, which the fixture points at a RWCharData in a temporary folder, with an
// in-memory vault for the password. Much of the state lives in process-wide singletons and static
// tables, so the fixture resets them before and after each test. A save is written only once
// LoginNet's data flag is set, and a world entry is noticed by the automatic hero skills it turns
// off.
constexpr std::int32_t kFirstMap = 1301;  // the fixture Common.xml's "firstmap"
// Its row allows the map button; the tests use it as the ordinary, explorable map, and as the
// adventure map once an adventure is under way.
constexpr std::int32_t kCityMap = 1;
// Its row carries the fight title's size, rows and columns and no map button, and the tests expect
// it to be treated as a fight map.
constexpr std::int32_t kFightMap = 50;

class MainRoleSaveTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Runs before anything is installed, because it clears the very slots, tables and
        // singletons that the lines below fill.
        Reset();
        Load(box, "MessageBox");
        // Starts hidden, so a box found showing was opened by the code under test.
        box.SetVisible(false);
        // Reset dropped the factory manager and its registrations, so the block types are
        // registered again before the role and its CharInfo are made.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        // Keeps the test passwords out of the machine's own credential store.
        GameCredentials::Install(stage::CredentialVault::InMemory());
        // Real file operations in the temporary folder, so the tests can look for the save on
        // disk.
        file = std::make_unique<RWCharData>(folder.Path().string(), stage::FileOps::Real(),
                                            stage::ChanceSource::GetInstance());
        // The slot takes a plain pointer and the fixture stays the owner. Reset sets the slot back
        // to null before the writer is destroyed.
        CMainRole::SetSaveFile(file.get());
        // A world entry turns the heroes' automatic skills off.
        GameState::GetInstance().IsAutoUseHeroSkill(true);
        // The fixture's base attributes, with the three kinds the first game also sets.
        std::string common = externaltool::ReadFile(externaltool::Fixture("Common.xml"));
        // Must match the fixture file's text exactly: the new elements are put right behind this
        // tag, and if it were not found the replace would throw.
        const std::string at = "<BaseAttr firstmap=\"1301\">";
        // The first values 4, 6 and 2.5 come back in the entry test as HeroMaxCount, BoomRate and
        // RandEventRate.
        common.replace(common.find(at), at.size(),
                       at + "<Element Type=\"7\" Value1=\"4\" Value2=\"0\"/><Element Type=\"9\" Value1=\"6\" "
                            "Value2=\"30\"/><Element Type=\"10\" Value1=\"2.5\" Value2=\"0\"/>");
        CommonXML::Instance().LoadXML(stage::NullableString(common));
        // Map 404 is left out on purpose; the tests use it as a map without a row.
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "1"}, {"m_bCanShowMapBtn", "True"}},
            {{"m_nMapId", "1301"}, {"m_bCanShowMapBtn", "True"}},
            {{"m_nMapId", "50"}, {"m_fFightTitleSize", "1"}, {"m_fTitleRow", "8"}, {"m_fTitleCol", "8"}},
        });
        // Text 977 is the frame, taking the result code and one detail. Code 5 takes its detail
        // from 978, code 3 from 979, and codes 1, 2 and 4 share 980, so code 3 reads "Save failed
        // (3): damaged".
        Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "Warning"}},
            {{"m_nID", "977"}, {"m_strInfo", "Save failed ({0}): {1}"}},
            {{"m_nID", "978"}, {"m_strInfo", "busy"}},
            {{"m_nID", "979"}, {"m_strInfo", "damaged"}},
            {{"m_nID", "980"}, {"m_strInfo", "disk"}},
        });
        // Made last, when the block types, the common rules and the tables are in place.
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        // The role goes first, while the singletons it may still reach are standing.
        role.reset();
        Reset();
        PopupFixture::TearDown();
    }
    // An adventure map: the role's adventures on and one under way.
    void Adventure(bool on) {
        role->IsOpenAdventure(on);
        // No adventure is the id -1, not 0. The role's switch is set along with it, so turning the
        // adventure off undoes both.
        GameState::GetInstance().CurRandAdventureID(on ? 3 : -1);
    }
    void Reset() {
        // From here on no save can go to a writer that is about to be destroyed with the fixture.
        CMainRole::SetSaveFile(nullptr);
        // Assigning an empty value drops the steps that the login test had GameMain fill in.
        GameTransitions::Get() = {};
        GameCustomSkillMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        GameTaskCountMgr::ResetInstance();
        CQuestTable::ResetStatics();
        CRequirementTable::m_instance = nullptr;
        CDiamondTable::m_instance = nullptr;
        CServerTime::ResetInstance();
        GameHeroMgr::ResetInstance();
        GameCredentials::Install(nullptr);
        stage::AppInfo::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameLogicManager::ResetInstance();
        LoginNet::ResetInstance();
        Calculate::ResetInstance();
        CommonXML::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CWorldMapCfgTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        CSkillTable::m_instance = nullptr;
        LogicCommon::bAlwaysSkin = false;
        // Takes the name from a freshly built value set, so the default is not written out a
        // second time here.
        GlobleConfig_IP::m_strProjectName = GlobleConfig_IPValues{}.m_strProjectName;
    }
    BaseDataInfo& Base() const { return *role->GetCharInfo().m_baseinfo; }
    WarOfFogDataInfo& Fog() const { return *role->GetCharInfo().m_waroffoginfo; }
    // The whole save image of a CharInfo, under one scramble value.
    static std::vector<std::uint8_t> Image(CharInfo& info) { return *RWCharData::BuildImage(info, 200); }

    MessageBoxLogic box;
    // Declared before the writer and the role: members are destroyed in reverse order, so the
    // folder outlives both.
    stagetest::TempDir folder;
    std::unique_ptr<RWCharData> file;
    std::unique_ptr<CMainRole> role;
    // The world entries since the last look: each turned the heroes'
    // automatic skills off, which the look turns on again.
    int Entries() {
        GameState& shared = GameState::GetInstance();
        // A false flag means an entry since the last look. Putting it back to true makes the next
        // one visible. Two entries between looks would add only one, so look after each entry that
        // has to be counted by itself.
        if (!shared.IsAutoUseHeroSkill()) {
            ++entries;
            shared.IsAutoUseHeroSkill(true);
        }
        return entries;
    }
    // The running total for one test; each test gets a new fixture and starts from 0.
    int entries = 0;
};

TEST_F(MainRoleSaveTest, TheFirstGameStoresNoResumePositionAndASaveWaitsForThePlayerData) {
    Base().m_bFirstGame = true;
    // With the first-game flag set, neither the map nor the position may be stored, so both still
    // read zero afterwards.
    role->ChangeMapIDAndPos(kCityMap, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), 0);
    EXPECT_EQ(Base().m_vecPos, stage::Vector3(0.0f));

    {
        // This capture ends with its block, so the later one starts without its lines.
        LogCapture log;
        role->SaveDataFile();
        EXPECT_EQ(log.Count(), 0u) << "before the player data arrived";
        EXPECT_FALSE(std::filesystem::exists(file->SavePath()));
    }
    // The one thing changed between the two saves, which makes it the reason the second is
    // written.
    LoginNet::GetInstance().m_bDataLoaded = true;
    LogCapture log;
    role->SaveDataFile();
    const std::vector<std::string> lines = log.Messages();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "SaveData Start");
    // The time differs from run to run, so only its form is checked. Other lines may stand between
    // the first and the last.
    EXPECT_TRUE(std::regex_match(lines.back(), std::regex("SaveDataEnd,Time = [0-9]+ms"))) << lines.back();
    EXPECT_TRUE(std::filesystem::exists(file->SavePath()));
    EXPECT_FALSE(box.IsShow()) << "a written save shows nothing";
}

TEST_F(MainRoleSaveTest, EachFailedWriteShowsItsDetailUnderTheWarningWithOneConfirmButton) {
    const std::map<int, std::string> shown = {
        {1, "Save failed (1): disk"}, {2, "Save failed (2): disk"}, {3, "Save failed (3): damaged"},
        {4, "Save failed (4): disk"}, {5, "Save failed (5): busy"},
    };
    // The codes -1, 0 and 6 are tried as well and must show nothing; 0 is what a good write
    // returns.
    for (int result : {-1, 0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(result);
        // Closes the box left open by the code before, which would otherwise pass for a warning of
        // this one.
        box.ClearEnable();
        CMainRole::CheckWriteSaveFileResult(result);
        const auto it = shown.find(result);
        ASSERT_EQ(box.IsShow(), it != shown.end());
        if (it == shown.end()) continue;
        EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), it->second);
        EXPECT_EQ(Text("MessageBox/Label_Title"), "Warning");
        EXPECT_TRUE(Shown("MessageBox/Buttons/Button_Confirm"));
        EXPECT_FALSE(Shown("MessageBox/Buttons/Button_Cancle"));
        EXPECT_FALSE(Shown("MessageBox/Buttons/Button_Yes"));
    }
    // A detail text missing from the table shows nothing.
    box.ClearEnable();
    // This replaces the whole table, so the frame is still there but the detail for result 2 is
    // gone.
    Install<CStringTable, CStringTableFixture>({{{"m_nID", "977"}, {"m_strInfo", "{0}{1}"}}});
    CMainRole::CheckWriteSaveFileResult(2);
    EXPECT_FALSE(box.IsShow());
}

TEST_F(MainRoleSaveTest, TheExitSaveKeepsTheFogOfAnExplorableMapButNotOfAFightOrAdventure) {
    stage::SceneNode* camera = fx.GetWorld().CreateNode("GameMainCamera");
    camera->AddComponent<stage::CameraView>();
    camera->AddComponent<FogOfWar3D>();
    fx.Step();
    // Reset once the camera and its fog are in the world, so the instance asked next is made with
    // them already there.
    GameData::ResetInstance();
    ASSERT_NE(GameData::GetInstance().GetFogOfWar(), nullptr);
    // Both maps need a record, as GetMapInfoByID gives null for a map without one and the checks
    // below read straight through it.
    role->UnLockMap(kCityMap);
    role->UnLockMap(kFightMap);

    role->SaveExploredMapData(false, kFightMap);
    EXPECT_FALSE(role->GetMapInfoByID(kFightMap)->m_byte);
    // The city map is explorable by itself, so here the adventure alone keeps its fog from being
    // stored.
    Adventure(true);
    role->SaveExploredMapData(false, kCityMap);
    EXPECT_FALSE(role->GetMapInfoByID(kCityMap)->m_byte);
    Adventure(false);

    LoginNet::GetInstance().m_bDataLoaded = true;
    GameState& shared = GameState::GetInstance();
    // The save takes the map whose fog it keeps from the game state, so the current map is set
    // before the save runs.
    shared.SetCurMapID(kCityMap);
    // This flag marks the save as the exit save, the kind that also keeps the fog. The save clears
    // it, so the request is served once.
    shared.ExitGameAutoSave(true);
    role->SaveDataFile();
    EXPECT_FALSE(shared.ExitGameAutoSave());
    const std::optional<std::vector<std::uint8_t>>& png = role->GetMapInfoByID(kCityMap)->m_byte;
    ASSERT_TRUE(png);
    // The eight-byte signature at the start of a PNG file. The size is checked first so that the
    // comparison cannot run past a shorter image.
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(png->size(), signature.size());
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png->begin()));
}

TEST_F(MainRoleSaveTest, AFightOrAdventureMapResumesFromTheMapFlownFrom) {
    struct Case {
        const char* name;
        std::int32_t map;
        bool adventure;
        std::int32_t curMap;    // the low half of CurMapID afterwards
        std::int32_t lastMap;   // the low half of LastMapID afterwards
        stage::Vector3 pos;
    };
    // Before each case the role is on map 7 and last flew from map 9. The town overwrites the 7
    // with its own id and leaves LastMapID at 0. The fight map and the adventure keep the 7, put 9
    // into LastMapID and store the flown-from position. A map without a row is handled like a
    // town.
    const Case cases[] = {
        {"town", kCityMap, false, kCityMap, 0, {1.0f, 2.0f, 3.0f}},
        {"fight map", kFightMap, false, 7, 9, {40.0f, 0.5f, 60.0f}},
        {"adventure", kCityMap, true, 7, 9, {40.0f, 0.5f, 60.0f}},
        {"map without a row", 404, false, 404, 0, {1.0f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the position to be stored at all, as the first game keeps none.
        Base().m_bFirstGame = false;
        // The slot holds two 32-bit halves, here 5 above and 7 below. Only the lower one is the
        // map id: going to map 1 must give 0x0000000500000001, with the 5 untouched.
        role->SetCharAttr(eCharAttr_CurMapID, static_cast<std::int64_t>(0x0000000500000007));
        role->SetCharAttr(eCharAttr_LastMapID, 0);
        GameState::GetInstance().LastFlyMapID(9);
        GameState::GetInstance().LastFlyPos({40.0f, 0.5f, 60.0f});
        Adventure(c.adventure);
        role->ChangeMapIDAndPos(c.map, 1.0f, 2.0f, 3.0f);
        EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), mainrole_slot::WithInt32(0x0000000500000007, c.curMap));
        EXPECT_EQ(mainrole_slot::Int32(role->GetCharAttr(eCharAttr_LastMapID)), c.lastMap);
        EXPECT_EQ(Base().m_vecPos, c.pos);
    }
}

TEST_F(MainRoleSaveTest, SplitDataEntersOnlyWithTheSecondHalfAndOnlyOnce) {
    Base().m_bFirstGame = false;
    role->m_bUseSplitCharData = true;
    // The argument tells whether the second half of the split data has come. With false the role
    // must neither enter nor mark itself as entered.
    role->CheckEnterWorld(false);
    EXPECT_FALSE(role->m_bEnterWorld);
    EXPECT_EQ(Entries(), 0);
    role->CheckEnterWorld(true);
    EXPECT_TRUE(role->m_bEnterWorld);
    EXPECT_EQ(Entries(), 1);
    // The entered mark now stops both forms of the call, so the count stays at 1.
    role->CheckEnterWorld(true);
    role->CheckEnterWorld(false);
    EXPECT_EQ(Entries(), 1);

    auto whole = std::make_unique<CMainRole>(1002);
    whole->CheckEnterWorld(false);
    EXPECT_TRUE(whole->m_bEnterWorld) << "without split data the first call enters";
}

TEST_F(MainRoleSaveTest, ASaveWithoutTheOutbreakRateGetsTheFirstGameValuesAgain) {
    // The high half alone leaves the low half reading 0: still no rate.
    for (const bool firstGame : {false, true}) {
        SCOPED_TRACE(firstGame);
        // A new role for each pass, so the values written by the first entry cannot satisfy the
        // second.
        role = std::make_unique<CMainRole>(1001);
        Base().m_bFirstGame = firstGame;
        // As a whole number the slot is not zero, but the rate is the float in the lower half,
        // which reads 0. The entry must judge by that half and treat the rate as missing.
        role->SetCharAttr(eCharAttr_BoomRate, static_cast<std::int64_t>(0x0000000100000000));
        // The upper half is filled to show that the slot is emptied before the new value goes in.
        // If only the lower half were replaced, these sevens would remain.
        role->SetCharAttr(eCharAttr_View, static_cast<std::int64_t>(0x7777777700000000));
        role->EnterWorld(false);
        EXPECT_FALSE(Base().m_bFirstGame);
        EXPECT_EQ(role->GetCharAttr(eCharAttr_RandEventRate), mainrole_slot::WithFloat(0, 2.5f));
        EXPECT_EQ(role->GetCharAttr(eCharAttr_HeroMaxCount), mainrole_slot::WithFloat(0, 4.0f));
        EXPECT_EQ(role->GetCharAttr(eCharAttr_View), mainrole_slot::WithFloat(0, 5.5f)) << "a zeroed slot";
        EXPECT_EQ(role->GetCharAttr(eCharAttr_BoomRate), mainrole_slot::WithFloat(0, 6.0f));
        EXPECT_EQ(role->m_fAppliedView, 5.5f) << "the view range is applied again";
        EXPECT_TRUE(Fog().IsUnLock(kFirstMap));
    }
    // A save that has its rate keeps its values.
    role = std::make_unique<CMainRole>(1001);
    Base().m_bFirstGame = false;
    // Any rate other than 0 marks the save as complete, so RandEventRate, which was never set
    // here, has to stay 0.
    role->SetCharAttr(eCharAttr_BoomRate, mainrole_slot::WithFloat(0, 0.5f));
    role->EnterWorld(false);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_RandEventRate), 0);
    EXPECT_TRUE(Fog().IsUnLock(kFirstMap)) << "the first map is unlocked on every entry";
}

TEST_F(MainRoleSaveTest, WithThePurchaseObjectTheEntryRunsItsStepsAndNamesThePlayer) {
    stage::AppFolders::SetPersistentDataPath(folder.Path());
    // Reset after the path is changed, so a store made from here on starts with the temporary
    // folder in place.
    stage::KeyValueStore::ResetInstance();
    Purchase::ResetStatics();
    int inits = 0;
    PurchaseRows::Hub().initByteDanceAds = [&] { ++inits; };
    Base().m_bFirstGame = false;
    // Gives the save its rate, so that the entries below do not run the first-game set-up as well.
    role->SetCharAttr(eCharAttr_BoomRate, mainrole_slot::WithFloat(0, 5.0f));
    // Comes back as the text "77001" in the platform call checked at the end.
    role->OnlyID(77001);

    // The root object's attribution and analytics SDKs, the settings
    // screen's advert record and the master's advert counter (4 today).
    stage::SceneNode* root = fx.GetWorld().CreateNode("Tervalo");
    root->AddComponent<TouTiaoAds>();
    root->AddComponent<AnalyticsApp>();
    FennicSdk::AdvtisePlatform = eTouTiao;
    SystemSettingLogic settings;
    Load(settings, "SystemSetting");
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().CreateMaster(1002);
    GameTaskCountMgr::GetInstance().SetTaskCount(18, 4, false);
    // Read back before it is used, so that the 4 found later in the settings record is known to
    // come from this counter.
    ASSERT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(18), 4);
    // Asks the bridge anew at each call, so the same lambda serves before and after the purchase
    // object exists.
    const auto userIds = [this] { return fx.Bridge().CallsTo("TTADS_SetUserID"); };

    role->EnterWorld(false);
    EXPECT_EQ(inits, 0) << "no purchase object";
    EXPECT_TRUE(userIds().empty());
    EXPECT_EQ(settings.AdsInfoData->CurByteDancePlayedCount, 0);

    fx.GetWorld().CreateNode("Purchase")->AddComponent<Purchase>();
    // The same role can enter a second time because EnterWorld is called directly; the once-only
    // rule is kept by CheckEnterWorld.
    role->EnterWorld(false);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(settings.AdsInfoData->CurByteDancePlayedCount, 4);
    ASSERT_EQ(userIds().size(), 1u);
    EXPECT_EQ(userIds()[0].args, (stage::PlatformBridge::Args{stage::kActivity, std::string("77001")}));
    // The settings screen is a local object, so its registry entry has to go before the object
    // does.
    PopupFixture::host->registry.erase(eUI_SystemSetting);
    TouTiaoAds::ResetStatics();
    AnalyticsApp::ResetStatics();
    Purchase::ResetStatics();
    MsgMgr::ResetInstance();
    stage::KeyValueStore::ResetInstance();
    stage::AppFolders::ResetToDefaults();
}

TEST_F(MainRoleSaveTest, TheRestraintTablesAreInstalledInTheirOrder) {
    // Bars part the entries and a star parts the target skill from its rate: "101*1.5|102*2" gives
    // skill 11 the targets 101 at 1.5 and 102 at 2. Skill 12 has an empty text and gets no entry.
    Install<CSkillTable, CSkillTableFixture>({
        {{"m_nID", "11"}, {"m_strKeZhiSkill", "101*1.5|102*2"}},
        {{"m_nID", "12"}, {"m_strKeZhiSkill", ""}},
        {{"m_nID", "13"}, {"m_strKeZhiSkill", "103*0.5"}},
    });
    role->InitKeZhiData();
    // The second call sees another table but must change nothing: the restraints are built once,
    // so 999 may not turn up below.
    Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "11"}, {"m_strKeZhiSkill", "999*9"}}});
    role->InitKeZhiData();
    const Calculate& calc = Calculate::Instance();
    std::vector<std::string> skills;
    for (const auto& [id, map] : calc.SkillKeZhiTable()) {
        std::string line = std::to_string(id);
        // std::to_string writes six decimals, which is why 1.5 is expected as "1.500000".
        for (const auto& [target, rate] : map) line += " " + std::to_string(target) + "*" + std::to_string(rate);
        skills.push_back(line);
    }
    EXPECT_EQ(skills, (std::vector<std::string>{"11 101*1.500000 102*2.000000", "13 103*0.500000"}));
    for (const auto& [attack, target] : std::map<int, int>{{1, 2}, {10, 9}, {11, 4}, {2, 11}, {4, 10}, {9, 7}, {3, 1}, {7, 3}})
        EXPECT_TRUE(calc.IsGongFaYaZhi(attack, target)) << attack;
    // The relation runs one way: 1 restrains 2, but 2 does not restrain 1.
    EXPECT_FALSE(calc.IsGongFaYaZhi(2, 1));
    std::vector<std::pair<int, int>> shiLi(calc.ShiLiKeZhiTable().begin(), calc.ShiLiKeZhiTable().end());
    // A closed ring of three: 1 over 2, 2 over 3 and 3 over 1.
    EXPECT_EQ(shiLi, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 1}}));
}

TEST_F(MainRoleSaveTest, TheMapRecordsStartWithTheFirstButtonMapAndKeepAnExistingRecord) {
    // The flag is only a mark that tells one record from another when the same map is written
    // twice.
    auto record = [](bool done) {
        auto r = std::make_shared<CMapInfo>();
        r->IsDoneFirstTask(done);
        return r;
    };
    // An update on an empty list first puts in the record of the first map with a button, here map
    // 1. Map 0 itself adds nothing, which leaves a count of 1.
    role->UpdateMapInfo(0, record(true), false);
    ASSERT_EQ(role->GetMapInfoCount(), 1) << "the first record, even for no map";
    EXPECT_TRUE(role->GetMapInfoByID(kCityMap)->UnLock());

    // The last argument decides about a map that already has a record: false keeps the old one,
    // true replaces it.
    role->UpdateMapInfo(5, record(false), false);
    role->UpdateMapInfo(5, record(true), false);
    EXPECT_FALSE(role->GetMapInfoByID(5)->IsDoneFirstTask()) << "the old record stays";
    role->UpdateMapInfo(5, record(true), true);
    EXPECT_TRUE(role->GetMapInfoByID(5)->IsDoneFirstTask());
    // A null record is not stored even with replacing allowed, so map 6 stays unknown and the
    // count stays at 2.
    role->UpdateMapInfo(6, nullptr, true);
    EXPECT_EQ(role->GetMapInfoCount(), 2);
    EXPECT_EQ(role->GetMapInfoByIndex(0), role->GetMapInfoByID(kCityMap));
    EXPECT_EQ(role->GetMapInfoByIndex(1), role->GetMapInfoByID(5));
    EXPECT_EQ(role->GetMapInfoByIndex(2), nullptr);
    // An index outside the list, at either end, gives null.
    EXPECT_EQ(role->GetMapInfoByIndex(-1), nullptr);
    EXPECT_EQ(role->GetMapInfoByID(6), nullptr);

    // Unlocking wants a world-map row and a locked map.
    role->UnLockMap(404);
    EXPECT_EQ(role->GetMapInfoByID(404), nullptr);
    role->UnLockMap(kFightMap);
    EXPECT_TRUE(Fog().IsUnLock(kFightMap));
}

TEST_F(MainRoleSaveTest, AMissingMainHeroIsLoggedAndTheRestOfTheSetUpGoesOn) {
    Base().m_bFirstGame = false;
    Install<CRequirementTable, CRequirementTableFixture>({{{"m_nID", "1"}}});
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "70"}, {"m_nQuestID", "7"}}});
    const std::shared_ptr<CQuestPair> quest = CQuestTable::Instance()->m_lst.at(0);
    // Not filed yet, so a true flag later can only come from the role's set-up.
    ASSERT_FALSE(quest->m_bFiledByType);
    {
        LogCapture log;
        role->ApplyDataFile();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "mainhero is null"));
    }
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(role->m_nVIPAddFightSpeed, 0) << "no month card";
    EXPECT_TRUE(quest->m_bFiledByType) << "the quests are filed by their requirements";
    // Comes after the hero's error in the log, showing that the missing hero does not cut the
    // set-up short.
    EXPECT_EQ(Calculate::Instance().ShiLiKeZhiTable().Count(), 3);
    EXPECT_TRUE(Fog().IsUnLock(kFirstMap));

    // With a roster the main hero is taken, and the alternate skin makes it strong.
    S_Hero mainRecord = rostertest::Record(7, 0, eHS_Fight);
    mainRecord.bMainRole = true;
    // Level 3 and position 4 both differ from the 64 and 1 looked for below, so the hero cannot
    // pass as changed from the start.
    mainRecord.ustLevel = 3;
    mainRecord.nPosIndex = 4;
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&mainRecord, eHS_Fight);
    // The alternate content's hero: fighting, level 64, skill 1774 one level
    // up, formation position 1.
    heroskilltest::SelectSkill(*hero, 1774, -1);
    // Looks the skill up again at each call, and a hero without it counts as unchanged instead of
    // being read through null.
    const auto faked = [&hero] {
        const CCharSkill* skill = hero->GetSkillByID(1774);
        return hero->State() == eHS_Fight && hero->GetLevel() == 64 && skill != nullptr && skill->GetSkillLv() == 2 &&
               hero->PosIndex() == 1;
    };
    // The roster holds the hero already, but SimFakeData works on the role's own m_pMainHero,
    // which stays null until ApplyDataFile takes it from the roster.
    role->SimFakeData();
    EXPECT_FALSE(faked()) << "no main hero yet";
    role->ApplyDataFile();
    EXPECT_EQ(role->m_pMainHero, hero);
    role->SimFakeData();
    EXPECT_FALSE(faked()) << "neither the alternate content nor the forced skin";
    // The forced skin is all that differs from the call before, so it is what lets the change
    // through.
    LogicCommon::bAlwaysSkin = true;
    role->SimFakeData();
    EXPECT_TRUE(faked());
}

// The fight speed the master's month card bought: one step of 3.
TEST_F(MainRoleSaveTest, TheSetUpTakesTheFightSpeedTheMonthCardBought) {
    Base().m_bFirstGame = false;
    // The row's card time id 1 picks the slot that gets the end time below, and its 30 marks it as
    // a timed card.
    Install<CDiamondTable, CDiamondTableFixture>({{{"m_nID", "1"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}}});
    CommonXML::Instance().m_nVIPAddFightSpeed = 3;
    // The card belongs to the master, role 1002, while the role set up below is 1001. The bought
    // speed therefore has to come from the master and not from the role's own times.
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().CreateMaster(1002);
    // The clock is set before the card, whose end lies 3600 seconds later, so the card is still
    // running when the set-up asks.
    CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(1893456000));
    master->SetTime_Server(1 + CMainRole::kCardTimeSlotOffset, 1893456000 + 3600);
    ASSERT_EQ(master->GetMonthCardCount(), 1);
    role->ApplyDataFile();
    // One running card times the step of 3 from the common rules.
    EXPECT_EQ(role->m_nVIPAddFightSpeed, 3);
}

TEST_F(MainRoleSaveTest, ClearingEmptiesTheBlocksAndTheLoginStateButNotTheWorldEntry) {
    Base().m_strCharName = "Lan";
    role->SetCharAttr(eCharAttr_Money, 40);
    role->m_bEnterWorld = true;
    role->m_bUseSplitCharData = true;
    role->m_bIsFristMoveing = true;
    role->m_bBoomStopMove = true;
    role->m_fTotalDistance = 3.0f;
    role->m_nAchPoint = 8;
    role->m_nVIPAddFightSpeed = 2;
    role->GetCharInfo().m_masterinfo->SetEventID(12);
    role->GetMainRoleStatus().m_lstStatusID = {4, 5};
    // A bare hero that is not in the roster. The roster gets its own hero on the next line, so
    // dropping the pointer and emptying the roster are checked separately.
    role->m_pMainHero = std::make_shared<CHero>();
    rostertest::AddMainHero(7, 2, 1, 1, 0);
    S_CustomSkill custom;
    custom.lOnlyID = 55;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(&custom);
    // Makes sure there is something to clear; otherwise the zero further down would prove nothing.
    ASSERT_EQ(GameCustomSkillMgr::GetInstance().GetAllCustomSkillLevel().Count(), 1);

    role->ClearCharData(false);
    EXPECT_EQ(Base().m_strCharName, "");
    EXPECT_EQ(role->GetMoney(), 0);
    // The entered mark outlives the clearing, so a later CheckEnterWorld does not enter the world
    // again.
    EXPECT_TRUE(role->m_bEnterWorld);
    EXPECT_TRUE(role->m_bUseSplitCharData);
    EXPECT_FALSE(role->m_bIsFristMoveing);
    EXPECT_FALSE(role->m_bBoomStopMove);
    EXPECT_EQ(role->m_fTotalDistance, 0.0f);
    EXPECT_EQ(role->m_nAchPoint, 0);
    EXPECT_EQ(role->m_nVIPAddFightSpeed, 0);
    EXPECT_EQ(role->m_pMainHero, nullptr);
    EXPECT_EQ(role->GetCharInfo().m_masterinfo->GetEventID(), 0);
    EXPECT_TRUE(role->GetMainRoleStatus().m_lstStatusID.empty());
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetCustomSkill(55), nullptr) << "the custom skills are cleared";
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetAllCustomSkillLevel().Count(), 0);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), 0) << "the roster is cleared";

    // With the save file deleted, the save is moved aside.
    LoginNet::GetInstance().m_bDataLoaded = true;
    // Writes a save first, as ReLoadGameData can only be seen to move a file that exists.
    role->SaveDataFile();
    ASSERT_TRUE(std::filesystem::exists(file->SavePath()));
    role->ReLoadGameData();
    EXPECT_FALSE(std::filesystem::exists(file->SavePath()));
}

TEST_F(MainRoleSaveTest, CheckDataFillsOnlyWhatIsMissing) {
    GlobleConfig_IP::m_strProjectName = "Tervalo";
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    app.SetEditor(true);
    stage::DeviceFacts device;
    device.uniqueId = "device-7";
    app.SetDevice(device);
    CommonDefine::m_strIDFA = "idfa-3";
    Base().m_bFirstGame = true;
    // The three fields are still empty in a new role, so each takes its value from its source.
    EXPECT_TRUE(role->CheckData());
    EXPECT_EQ(Base().m_strProjectName, "Tervalo");
    EXPECT_EQ(Base().m_strDeviceID, "device-7");
    EXPECT_EQ(Base().m_strIDFA, "idfa-3");

    // From here each field holds something other than its source offers: "old" against "Tervalo",
    // device-7 against device-8, idfa-3 against idfa-4. An overwrite would show at once.
    Base().m_bFirstGame = false;
    Base().m_strProjectName = "old";
    device.uniqueId = "device-8";
    app.SetDevice(device);
    CommonDefine::m_strIDFA = "idfa-4";
    role->CheckData();
    EXPECT_EQ(Base().m_strProjectName, "old");
    EXPECT_EQ(Base().m_strDeviceID, "device-7");
    EXPECT_EQ(Base().m_strIDFA, "idfa-3");
    // This static string is not covered by the fixture's Reset, so the test empties it itself.
    CommonDefine::m_strIDFA.clear();
}

TEST_F(MainRoleSaveTest, ADamagedSaveLeavesTheRoleEmptyAndStillAnswersTrue) {
    // No save has been written yet, so the writer's folder may not exist.
    std::filesystem::create_directories(std::filesystem::path(file->SavePath()).parent_path());
    // The length is given because of the zero bytes: four bytes and the seven letters make 11,
    // while a plain C string would end after the first byte.
    externaltool::WriteFile(file->SavePath(), std::string("\x02\x00\x00\x00garbage", 11));
    LogCapture log;
    // The answer does not tell a damaged save from a good one; only the empty blocks and the error
    // in the log do.
    EXPECT_TRUE(role->Init());
    EXPECT_EQ(role->Name(), "");
    EXPECT_EQ(role->GetMoney(), 0);
    EXPECT_GT(log.Count(LogLevel::Error), 0u);
}

// The login flow: GameMain's creation of the local player under uid 1001,
// the save read in, the world entered once, and the save written through
// the crash-safe writer reading back to the same blocks.
TEST_F(MainRoleSaveTest, TheLoginFlowLoadsTheSaveEntersOnceAndSavesTheSameBlocks) {
    {
        // The fixture save, made by the save writer.
        CharInfo saved;
        saved.m_baseinfo->m_bFirstGame = false;
        saved.m_baseinfo->SetOnlyID(77001);
        saved.m_baseinfo->m_strAccountName = "wn1234";
        saved.m_baseinfo->m_strPassword = "hunter2";
        saved.m_baseinfo->m_cCharAttr.SetCharAttr(eCharAttr_Money, 1200);
        // Without a rate the entry would write the first-game values over this save, and the role
        // would no longer hold what was loaded.
        saved.m_baseinfo->m_cCharAttr.SetCharAttr(eCharAttr_BoomRate, mainrole_slot::WithFloat(0, 5.0f));
        saved.m_baseinfo->SetSavePos(12.0f, 10.0f, 34.0f);
        saved.m_waroffoginfo->UnLock(kCityMap);
        // The save is on disk and the CharInfo that made it ends with this block, so what the
        // login shows was read from the file and the vault.
        ASSERT_EQ(file->WriteCharData(saved, true), 0);
    }
    // The login screen's steps as the hub answers them.
    GameMain::FillTransitions();
    const GameTransitions& steps = GameTransitions::Get();
    ASSERT_EQ(GamePlayerMgr::GetInstance().GetMaster(), nullptr);
    // Called twice because the step must leave an existing player alone; the count of 1 below
    // checks it.
    steps.createLocalPlayer();
    steps.createLocalPlayer();
    std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->m_uId, 1001u);
    EXPECT_EQ(GamePlayerMgr::GetInstance().Count(), 1u);

    main->Init();
    EXPECT_EQ(main->OnlyID(), 77001);
    EXPECT_EQ(main->AccountName(), "wn1234");
    EXPECT_EQ(main->Password(), "hunter2") << "from the vault";
    EXPECT_EQ(main->GetMoney(), 1200);
    // The same object, not a copy, so data from the server and data from the save meet in one set
    // of blocks.
    EXPECT_EQ(LoginNet::MainCharInfo(), &main->GetCharInfo()) << "the server's data land in it";

    LogCapture log;
    steps.enterMainCity(true, true);
    // The step above has already entered, so neither the second-half call nor the plain one may
    // enter again.
    main->CheckEnterWorld(true);
    main->CheckEnterWorld(false);
    EXPECT_TRUE(main->m_bEnterWorld);
    EXPECT_EQ(Entries(), 1) << "entered once";
    EXPECT_FALSE(log.Contains(LogLevel::Info, "hunter2"));

    // Without this flag the exit save would be passed over, as in the first save test.
    LoginNet::GetInstance().m_bDataLoaded = true;
    LoginLogic::SendExitMsg();
    EXPECT_FALSE(GameState::GetInstance().ExitGameAutoSave()) << "the pending exit save was run";
    CharInfo back;
    ASSERT_TRUE(file->ReadCharData(back));
    // Both images are built with the same fixed value, so a difference can only come from the
    // blocks themselves.
    EXPECT_EQ(Image(back), Image(main->GetCharInfo()));
    EXPECT_EQ(back.m_baseinfo->m_strPassword, "hunter2") << "through the vault";
    // Goes through the captured lines of any level, the exit save's included; the check before it
    // looked at the Info lines up to the entry.
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

}  // namespace
