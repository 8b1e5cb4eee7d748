// The world map, the exploration and season list and the peach map on their
// shipped documents: the area buttons and their rules, the area panel, the
// food texts, the recommended map, the navigation gates, the progression
// lists, the counters, the carousel's clamp and glide, the cost box and the
// travel request, and the help window, the item tips and the hero search
// they open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToPeachMap.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/ExportMapPointCtrl.h"
#include "Tervalo/World/WorldExportMapLogic.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "Tervalo/World/WorldMapPointCtrls.h"
#include "Tervalo/World/WorldPeachMapLogic.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// A task counter of the main role.
void TaskCounter(std::int32_t nTaskID, std::int32_t nValue) { GameTaskCountMgr::GetInstance().SetTaskCount(nTaskID, nValue, false); }


// Must match the id of "Bun" in the item table below and the food ids written inside the areas'
// m_strMapInfos strings.
constexpr std::int32_t kFood = 50;
// Must match the id of "Peach" in the item table. The peach map's fixture sets it as the item that
// pays for a trip.
constexpr std::int32_t kPeachItem = 60;

// Shared ground for the three screens: a UI world, text and item tables, a living main role and
// the helper screens that clicks can open. The derived fixtures add their own tables and load the
// screen under test.
class WorldMapScreensTest : public ::testing::Test {
protected:
    // The world fixture needs its options at construction, so they come from a static function
    // that can be called before the members exist.
    WorldMapScreensTest() : fx(Options()) {}
    static stage::WorldFixture::Options Options() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    void SetUp() override {
        // Starts from cleared singletons, so that nothing left by another suite in the same
        // process is read while the screens are set up.
        ResetRegistry::ResetAll();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameServices::Install();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        HeroSearchData::ResetInstance();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        auto& colours = CColor_Configure::Instance().m_colorstring_configure;
        // Entries 15 and 16 are the prefixes seen in the food texts: green for a food that is
        // held, red for one that is not.
        colours.Set(15, std::string("[00ff00]"));
        colours.Set(16, std::string("[ff0000]"));
        // Entry 59 is the colour expected on the name of a passed map in the exploration list.
        CColor_Configure::Instance().m_color_configure.Set(59, stage::Colour{0.2f, 0.4f, 0.6f, 1.0f});
        CColor_Configure::Instance().m_color_configure.Set(60, stage::Colour{0.7f, 0.1f, 0.1f, 1.0f});
        // The texts are short and distinct, so a tip identifies its rule: "locked C" can come only
        // from row 1026 and "pass B" only from row 1029.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "warm"}},
            {{"m_nID", "675"}, {"m_strInfo", "closed"}},
            {{"m_nID", "911"}, {"m_strInfo", "nocount"}},
            {{"m_nID", "947"}, {"m_strInfo", "nofood {0}"}},
            {{"m_nID", "968"}, {"m_strInfo", "about {0}"}},
            {{"m_nID", "1026"}, {"m_strInfo", "locked {0}"}},
            {{"m_nID", "1028"}, {"m_strInfo", "level {0}"}},
            {{"m_nID", "1029"}, {"m_strInfo", "pass {0}"}},
            {{"m_nID", "1031"}, {"m_strInfo", "all done"}},
            {{"m_nID", "1064"}, {"m_strInfo", "exph"}},
            {{"m_nID", "1065"}, {"m_strInfo", "expd"}},
            {{"m_nID", "1087"}, {"m_strInfo", "peachh"}},
            {{"m_nID", "1088"}, {"m_strInfo", "peachd"}},
            {{"m_nID", "1089"}, {"m_strInfo", "short {0} {1}"}},
            {{"m_nID", "1090"}, {"m_strInfo", "pay {0} {1}"}},
            {{"m_nID", "1092"}, {"m_strInfo", "left"}},
            {{"m_nID", "1093"}, {"m_strInfo", "cost {0}"}},
            {{"m_nID", "1094"}, {"m_strInfo", "max"}},
            {{"m_nID", "1130"}, {"m_strInfo", "seah"}},
            {{"m_nID", "1131"}, {"m_strInfo", "sead"}},
            {{"m_nID", "1132"}, {"m_strInfo", "season {0}"}},
        });
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "50"}, {"m_strName", "Bun"}, {"m_strType", "Material"}},
            {{"m_nID", "60"}, {"m_strName", "Peach"}, {"m_strType", "Material"}},
            {{"m_nID", "70"}, {"m_strName", "Gem"}, {"m_strType", "Material"}},
        });
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_NE(role, nullptr);
        mainroletest::Alive(*role);
        // The three maps are switched open here, because a closed one answers a click with the
        // "closed" tip. Tests of that refusal switch one off again.
        role->IsOpenExportMap(true);
        role->IsOpenPeachMap(true);
        role->IsOpenSeasonMap(true);
        tips = std::make_unique<MessageTipsLogic>();
        // The registry holds a plain pointer, so the tips screen must live as long as the test
        // makes tips. It is used without a document, since the tests read its queue.
        logic->registry[eUI_MessageTips] = tips.get();
        Open(help, "Help", eUI_Help);
        Open(itemTips, "ItemCommonTips", eUI_ItemCommonTips);
        // Both helper screens start hidden, because NothingOpened and the Help and ItemTips
        // readers take a visible screen as a sign that a click opened it.
        help.SetVisible(false);
        itemTips.SetVisible(false);
        MainHeroLevel(20);
    }
    void TearDown() override { ResetRegistry::ResetAll(); }

    // The roster's main hero at that level; none for 0.
    static void MainHeroLevel(std::int32_t level) {
        // The roster is dropped first, so a second call replaces the main hero instead of adding
        // another.
        GameHeroMgr::ResetInstance();
        if (level > 0) rostertest::AddMainHero(1, 2, level, 1, 0);
    }

    // A map record: unlocked and/or passed.
    void Record(std::int32_t nMap, bool bUnLock, bool bPassed) {
        auto record = std::make_shared<CMapInfo>();
        record->UnLock(bUnLock);
        record->bDoneFirstFullExplore(bPassed);
        role->GetCharInfo().m_waroffoginfo->m_MapData.Set(nMap, record);
    }
    // Adds to what the role holds and does not set it: Hold(60, 2) followed by Hold(60, 3) leaves
    // five.
    void Hold(std::int32_t nItem, std::int32_t nCount) { role->AddItemByID(nItem, nCount, eType_Pack, false); }
    std::vector<std::string> Tips() { return {tips->Queue().begin(), tips->Queue().end()}; }
    std::string LastTip() { return tips->Queue().empty() ? std::string() : tips->Queue().back(); }
    // The map ids of the queued travel requests, oldest first. Season trips and peach trips use
    // the same message, so both are read here. The queue is not emptied by reading, so later
    // checks still see earlier trips.
    std::vector<std::int32_t> Sent() {
        std::vector<std::int32_t> out;
        for (const auto* m : flowtest::QueuedRequests<Msg_C_S_ReqFlyToPeachMap>()) out.push_back(m->nMapID);
        return out;
    }
    // Goes through the message manager as a real click would, so a button whose handler was not
    // registered by InitLogic fails the test.
    void Click(stage::SceneNode* node) { UIMessageManager::GetInstance().OnClick(node); }
    // The help window's title and text, empty while it is hidden.
    std::string Help() {
        if (!help.IsShow()) return {};
        HelpUI* ui = help.GetHelpUI();
        return ui->GetLabel_HelpTitleObject()->Text() + "/" + ui->GetLabel_HelpInfoObject()->Text();
    }
    // The item tips' cell name in its quality's colour, empty while hidden.
    std::string ItemTips() {
        if (!itemTips.IsShow()) return {};
        return itemTips.GetItemCommonTipsUI()->GetItemInfoObject()->FindChild(UICommon::s_strName)
            ->GetComponent<stage::TextLabel>()->Text();
    }
    // Nothing was opened from the screens under test.
    bool NothingOpened() {
        return !help.IsShow() && !itemTips.IsShow() && HeroSearchData::GetInstance().ExporeMapID() == 0 &&
               HeroSearchData::GetInstance().GetOnlyIDByType(eSearchSel_Food) == 0;
    }
    template <class L>
    void Open(L& screen, const char* name, eAllUIs ui) {
        stage::SceneNode* root = screendoc::LoadScreen(name);
        ASSERT_NE(root, nullptr);
        screen.InitLogic(name);
        logic->registry[ui] = &screen;
    }

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    std::unique_ptr<MessageTipsLogic> tips;
    HelpLogic help;
    ItemCommonTipsLogic itemTips;
    std::shared_ptr<CMainRole> role;
};

// ---- the world map

class WorldMapLogicTest : public WorldMapScreensTest {
protected:
    void SetUp() override {
        WorldMapScreensTest::SetUp();
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "101"}, {"m_strMapName", "Town"}},
            {{"m_nMapId", "102"}, {"m_strMapName", "Hill"}},
            {{"m_nMapId", "103"}, {"m_strMapName", "Lake"}},
            {{"m_nMapId", "201"}, {"m_strMapName", "Far"}},
        });
        // An area's m_strMapInfos lists its cities as map id, food item and level: "101*50*5" is
        // map 101 with food 50 at level 5, and a food of 0 means none. The other rows cover a
        // hidden area, one without cities and one whose map 999 has no row.
        tablefixture::Install<CWorldMapAreaCfgTable, CWorldMapAreaCfgTableFixture>({
            {{"m_nID", "1"}, {"m_strName", "East"}, {"m_strSpeName", "E"}, {"m_bIsLineName", "True"},
             {"m_strSpriteName", "east"}, {"m_vecBtnPos", "10|20|0"}, {"m_strBtnSize", "120*80"},
             {"m_bCanShowMapBtn", "True"}, {"m_strMapInfos", "101*50*5|102*0*8|103*50*9"}, {"m_nUnLockMapID", "201"},
             {"m_strDesc", "green"}, {"m_strRewardItem", "70|60"}},
            {{"m_nID", "2"}, {"m_strName", "Hidden"}, {"m_bCanShowMapBtn", "False"}, {"m_strMapInfos", "101*0*1"}},
            {{"m_nID", "3"}, {"m_strName", "Empty"}, {"m_strSpeName", "Nothing"}, {"m_bCanShowMapBtn", "True"}},
            {{"m_nID", "4"}, {"m_strName", "Lost"}, {"m_bCanShowMapBtn", "True"}, {"m_strMapInfos", "999*0*1"}},
        });
        Open(map, "WorldMap", eUI_WorldMap);
        Open(list, "WorldExportMap", eUI_WorldExportMap);
        Open(peach, "WorldPeachMap", eUI_WorldPeachMap);
        // The two other lists start hidden so that IsShow proves that a button opened them.
        list.SetVisible(false);
        peach.SetVisible(false);
    }
    const WorldMapUI& UI() { return *map.View(); }
    // Looks up by the row's position in the table, counted from 0, not by the area's id. A
    // position without a button throws and fails the test.
    stage::SceneNode* Area(std::int32_t k) { return map.AreaButtons().at(k).Get(); }
    bool Shown(stage::SceneNode* n, const char* child) { return n->FindChild(child)->ActiveSelf(); }
    stage::TextLabel* Label(stage::SceneNode* n, const char* child) {
        return n->FindChild(child)->GetComponent<stage::TextLabel>();
    }

    WorldMapLogic map;
    WorldExportMapLogic list;
    WorldPeachMapLogic peach;
};

TEST_F(WorldMapLogicTest, OpeningPlacesThePictureAndTheRegistryMakesTheThreeControllers) {
    map.SetVisible(true);
    stage::SceneNode* scroll = UI().GetScrollView_WorldmapObject()->Node();
    EXPECT_EQ(scroll->GetPlacement().LocalPosition(), stage::Vector3(50.0f, 150.0f, 0.0f));
    // The clip offset is the exact negative of the strip's position, so the visible window stays
    // put on the screen while the picture beneath it moves.
    EXPECT_EQ(scroll->GetComponent<stage::ClipPanel>()->ClipOffset(), stage::Vector2(-50.0f, -150.0f));
    EXPECT_FALSE(UI().GetCityInfoObject()->ActiveSelf());
    EXPECT_FALSE(UI().GetMapPointObject()->ActiveSelf());

    stage::LogCapture quiet;
    // A fresh registry, apart from the rows the fixture installed, has to create the controller
    // for a screen id by itself.
    AllUIDefines registry;
    EXPECT_NE(dynamic_cast<WorldMapLogic*>(registry.GetLogic(eUI_WorldMap)), nullptr);
    EXPECT_NE(dynamic_cast<WorldExportMapLogic*>(registry.GetLogic(eUI_WorldExportMap)), nullptr);
    EXPECT_NE(dynamic_cast<WorldPeachMapLogic*>(registry.GetLogic(eUI_WorldPeachMap)), nullptr);
}

TEST_F(WorldMapLogicTest, AreaButtonsFollowTheRulesAndAreKeyedByRowPosition) {
    Record(101, true, true);
    map.SetVisible(true);
    // Row 1 (position 1) shows no button even though its city is unlocked.
    EXPECT_EQ(map.AreaButtons().count(1), 0u);
    // Four rows give three buttons, under the keys 0, 2 and 3: the hidden row leaves a gap and the
    // later keys do not move up.
    ASSERT_EQ(map.AreaButtons().size(), 3u);
    // City 101 belongs to areas 1 and 2, but the hidden area 2 is left out of the unlocked list as
    // well.
    ASSERT_EQ(map.UnlockAreas().size(), 1u);
    EXPECT_EQ(map.UnlockAreas()[0]->m_nID, 1);

    stage::SceneNode* east = Area(0);
    // The node's name is the area's id while its key is the row position, so id 1 sits under key
    // 0.
    EXPECT_EQ(east->Name(), "1");
    EXPECT_EQ(east->GetPlacement().LocalPosition(), stage::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_TRUE(Shown(east, "Label_Name"));
    // The row's line-name flag is set, which gives the narrow width of 30. With the flag off the
    // width is 160.
    EXPECT_EQ(Label(east, "Label_Name")->Width(), 30);
    EXPECT_EQ(Label(east, "Label_Name")->Text(), "E");
    EXPECT_EQ(east->FindChild("Button_City")->GetComponent<stage::UiCollider>()->BoxSize(),
              stage::Vector3(120.0f, 80.0f, 0.0f));
    EXPECT_FALSE(Shown(east, "Sprite_CityLock"));
    EXPECT_FALSE(Shown(east, "Label_Pass")) << "two of three cities are not passed";
    EXPECT_EQ(east->FindChild("Sprite_City")->GetComponent<stage::ImageSprite>()->SpriteName(), "east");

    // An area without cities is locked and not passed.
    stage::SceneNode* empty = Area(2);
    EXPECT_EQ(empty->Name(), "3");
    EXPECT_FALSE(Shown(empty, "Button_City"));
    EXPECT_FALSE(Shown(empty, "Label_Name"));
    EXPECT_TRUE(Shown(empty, "Sprite_CityLock"));
    EXPECT_FALSE(Shown(empty, "Label_Pass"));

    // A refresh reuses the buttons; passing every city shows the mark.
    Record(102, true, true);
    Record(103, true, true);
    map.Refresh();
    // The same node pointer after the refresh shows that the button was updated in place, so
    // handlers and references held elsewhere stay valid.
    EXPECT_EQ(Area(0), east);
    EXPECT_TRUE(Shown(east, "Label_Pass"));
    EXPECT_EQ(map.GetWorldMap(1), east->FindChild("Button_City"));
    // This lookup takes the area's id, not the position. Ids without a button, such as 0 and 7,
    // give null instead of failing.
    EXPECT_EQ(map.GetWorldMap(0), nullptr);
    EXPECT_EQ(map.GetWorldMap(7), nullptr);
}

TEST_F(WorldMapLogicTest, TheNameLabelIsWideForALineName) {
    // The flag is changed in the installed row before the map is opened, because the button is
    // laid out from the row at that time.
    auto& row = *CWorldMapAreaCfgTable::Instance()->m_lst[0];
    row.m_bIsLineName = false;
    Record(101, true, false);
    map.SetVisible(true);
    EXPECT_EQ(Label(Area(0), "Label_Name")->Width(), 160);
}

TEST_F(WorldMapLogicTest, ThePanelListsCitiesWithFoodLevelsMarksAndRewards) {
    Record(101, true, true);
    Record(102, true, false);
    map.SetVisible(true);
    // Opens the panel by a real click. The other panel tests call ShowInfo directly with the
    // area's id.
    Click(Area(0)->FindChild("Button_City"));
    ASSERT_TRUE(UI().GetCityInfoObject()->ActiveSelf());
    EXPECT_EQ(UI().GetLabel_CityNameObject()->Text(), "East");
    EXPECT_EQ(UI().GetLabel_DesObject()->Text(), "about green");
    EXPECT_EQ(UI().GetSprite_MapIconObject()->SpriteName(), "east");
    ASSERT_EQ(map.CityEntries().size(), 3u);

    stage::SceneNode* first = map.CityEntries()[0].Get();
    stage::SceneNode* second = map.CityEntries()[1].Get();
    EXPECT_EQ(Label(first, "Label_CityName")->Text(), "Town");
    // Map 101 needs food 50 and none is held, so the count is 0 and takes the red prefix.
    EXPECT_EQ(Label(first, "Label_CityFood")->Text(), "[000000]Bun[-][ff0000](0)");
    EXPECT_EQ(Label(first, "Label_CityLevel")->Text(), "5");
    EXPECT_TRUE(Shown(first, "Label_Pass"));
    EXPECT_FALSE(Shown(first, "Label_Recommend"));
    // The first city passed and a second present: the second is recommended.
    EXPECT_TRUE(Shown(second, "Label_Recommend"));
    EXPECT_EQ(Label(second, "Label_CityFood")->Text(), "") << "no food item";

    // The reward cells are named by the item and drawn with its quality.
    ASSERT_EQ(map.RewardCells().size(), 2u);
    EXPECT_EQ(map.RewardCells()[0].Get()->Name(), "70");
    EXPECT_EQ(map.RewardCells()[1].Get()->Name(), "60");
    Click(map.RewardCells()[0].Get());
    EXPECT_EQ(ItemTips(), "[ffffff]Gem[-]") << "in the item's first quality";
    itemTips.SetVisible(false);
    // A reward cell carries its item id in its node name and the click reads it from there, so
    // renaming the node is enough to test the parsing.
    map.RewardCells()[1].Get()->SetName("6x");
    Click(map.RewardCells()[1].Get());
    EXPECT_EQ(ItemTips(), "") << "a name that is no number opens nothing";

    // The close-tips button hides the panel; the guide's lookups.
    EXPECT_EQ(map.GetGoSearchFoodObj(kFood), first->FindChild("Button_GoSearch"));
    EXPECT_EQ(map.GetGoSearchFoodObj(0), nullptr);
    Click(UI().GetButton_CloseTipsObject()->Node());
    EXPECT_FALSE(UI().GetCityInfoObject()->ActiveSelf());
}

TEST_F(WorldMapLogicTest, TheFoodCountIsCappedAt99PlusInTheMetColour) {
    struct Case {
        std::int32_t held;
        const char* text;
    };
    // The cases sit on the edges: 99 is still written out, 100 becomes "99+", and 0 turns red.
    for (const Case& c : {Case{1, "[000000]Bun[-][00ff00](1)"}, Case{99, "[000000]Bun[-][00ff00](99)"},
                          Case{100, "[000000]Bun[-][00ff00](99+)"}, Case{0, "[000000]Bun[-][ff0000](0)"}}) {
        EXPECT_EQ(CityListInfoCtrl::FoodText("Bun", c.held), c.text) << c.held;
    }
    // The same cap is checked through the panel, so that the real bag count reaches FoodText.
    Hold(kFood, 100);
    Record(101, true, false);
    map.SetVisible(true);
    map.ShowInfo(1, true);
    EXPECT_EQ(Label(map.CityEntries()[0].Get(), "Label_CityFood")->Text(), "[000000]Bun[-][00ff00](99+)");
}

TEST_F(WorldMapLogicTest, TheLastCityPassedRecommendsTheAreasUnlockMap) {
    Record(101, true, true);
    Record(102, true, true);
    Record(103, true, true);
    map.SetVisible(true);
    map.ShowInfo(1, true);
    // With the three cities passed the recommendation moves on to map 201, the area's
    // m_nUnLockMapID. That map is not among the listed cities, so no entry shows the mark.
    for (const stage::NodeRef& e : map.CityEntries()) EXPECT_FALSE(Shown(e.Get(), "Label_Recommend"));
    // Another area's row: its city 201 would be recommended, were it listed.
    EXPECT_EQ(TableCommon::Instance().GetRecommendMapID(map.UnlockAreas(), 1), 201);
}

TEST_F(WorldMapLogicTest, AnAreaCityWithoutItsMapRowShowsAnEmptyNameAndFewerCitiesHideTheRest) {
    Record(101, true, false);
    map.SetVisible(true);
    map.ShowInfo(1, true);
    ASSERT_EQ(map.CityEntries().size(), 3u);
    // Area 4 has one city, so of the three entries made for area 1 the first is reused and the
    // others are hidden, not removed. Its single map 999 has no row, which gives the empty name.
    map.ShowInfo(4, true);
    EXPECT_EQ(Label(map.CityEntries()[0].Get(), "Label_CityName")->Text(), "");
    EXPECT_FALSE(map.CityEntries()[1].Get()->ActiveSelf());
    EXPECT_FALSE(map.CityEntries()[2].Get()->ActiveSelf());
    // Area 4 has no rewards, so the cells left from area 1 must be hidden, or the panel would show
    // another area's items.
    for (const stage::NodeRef& c : map.RewardCells()) EXPECT_FALSE(c.Get()->ActiveSelf());
    // No area has the id 99. The panel must then blank its texts: the "about {0}" pattern is still
    // applied, to an empty description.
    map.ShowInfo(99, false);
    EXPECT_EQ(UI().GetLabel_CityNameObject()->Text(), "");
    EXPECT_EQ(UI().GetLabel_DesObject()->Text(), "about ");
}

TEST_F(WorldMapLogicTest, GoSearchNeedsAFoodItemHeld) {
    Record(101, true, false);
    map.SetVisible(true);
    map.ShowInfo(1, true);
    stage::SceneNode* go = map.CityEntries()[0].Get()->FindChild("Button_GoSearch");
    // The food is 50 but none is held, so the tip names the item and the search stays shut.
    Click(go);
    EXPECT_EQ(LastTip(), "nofood Bun");
    EXPECT_TRUE(NothingOpened());
    Hold(kFood, 1);
    Click(go);
    const HeroSearchData& search = HeroSearchData::GetInstance();
    EXPECT_EQ(search.CurSelType(), eHeroSearch_Search);
    // The search gets the id of the held item instance, not the item's table id 50, so the food
    // must be in the bag before the click.
    EXPECT_EQ(search.GetOnlyIDByType(eSearchSel_Food), role->GetBag()->GetItemByItemID(kFood)->nOnlyInt)
        << "the held food is the bait";
    EXPECT_FALSE(UI().GetCityInfoObject()->ActiveSelf());
    EXPECT_FALSE(map.IsShow());
    // A city without food does nothing.
    map.ShowInfo(1, true);
    HeroSearchData::ResetInstance();
    Click(map.CityEntries()[1].Get()->FindChild("Button_GoSearch"));
    EXPECT_TRUE(NothingOpened());
}

TEST_F(WorldMapLogicTest, TheExplorationButtonOpensTheListFromItsLevel) {
    CommonXML::Instance().m_nExportMapOpenLv = 20;
    map.SetVisible(true);
    stage::SceneNode* button = UI().GetButton_ExportMapExObject()->Node();
    // One below the required level of 20, so the refusal and the tip's number are tested at the
    // edge. At 20 the button works.
    MainHeroLevel(19);
    Click(button);
    EXPECT_EQ(LastTip(), "level 20");
    EXPECT_FALSE(list.IsShow());
    MainHeroLevel(20);
    // The list is set to the other kind beforehand, so the check below proves that the button
    // itself chooses the exploration list.
    list.SetCurShowType(eWorld_SeasonMap);
    Click(button);
    EXPECT_TRUE(list.IsShow());
    EXPECT_EQ(list.CurShowType(), eWorld_ExportMap);
    list.SetVisible(false);
    // The click reads the switch as it is now, without a refresh of the map in between.
    role->IsOpenExportMap(false);
    tips->ClearlstTipsInfo();
    Click(button);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(list.IsShow()) << "the refusal ends the click";
    MainHeroLevel(0);
    Click(button);
    // The switch is still closed here, yet no second "closed" tip appears, so the missing hero
    // must end the click before the switch is looked at.
    EXPECT_EQ(Tips().size(), 1u) << "no main hero, no answer";
    // Clicks still reach the button after the switch closes, and it is the refresh that hides it.
    map.Refresh();
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(WorldMapLogicTest, TheSeasonAndPeachButtonsPassTheirGates) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_nSeasonMapOpenLv = 30;
    // Both gates point at area 1, "East". The gate is passed when its cities 101, 102 and 103 are
    // passed.
    xml.m_nSeasonMapArenaID = 1;
    xml.m_nPeachMapArenaID = 1;
    map.SetVisible(true);
    stage::SceneNode* season = UI().GetButton_SeasonMapObject()->Node();
    stage::SceneNode* peachButton = UI().GetButton_PeachMapObject()->Node();

    Click(season);
    // A hero at level 20 is below the 30 required. The level is checked before the area, since the
    // "pass East" tip does not appear yet.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"season 30"}));
    EXPECT_FALSE(list.IsShow()) << "a hero below the level keeps the list closed";
    MainHeroLevel(30);
    Click(season);
    Click(peachButton);
    // The season button now fails on its area, and the peach button fails on the same area. The
    // first tip is still in the queue, hence three texts.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"season 30", "pass East", "pass East"}));
    for (std::int32_t m : {101, 102, 103}) Record(m, true, true);
    Click(season);
    EXPECT_TRUE(list.IsShow());
    EXPECT_EQ(list.CurShowType(), eWorld_SeasonMap);
    Click(peachButton);
    EXPECT_TRUE(peach.IsShow());

    peach.SetVisible(false);
    list.SetVisible(false);
    role->IsOpenPeachMap(false);
    role->IsOpenSeasonMap(false);
    // The queue is cleared so that the comparison below covers just the two refusals that follow.
    tips->ClearlstTipsInfo();
    Click(peachButton);
    Click(season);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"closed", "closed"}));
    EXPECT_FALSE(peach.IsShow());
    EXPECT_FALSE(list.IsShow());
}

// ---- the exploration and season list

class WorldExportMapLogicTest : public WorldMapScreensTest {
protected:
    void SetUp() override {
        WorldMapScreensTest::SetUp();
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "301"}, {"m_strMapName", "A"}},
            {{"m_nMapId", "302"}, {"m_strMapName", "B"}},
            {{"m_nMapId", "303"}, {"m_strMapName", "C"}},
            {{"m_nMapId", "304"}, {"m_strMapName", "D"}},
            {{"m_nMapId", "401"}, {"m_strMapName", "S1"}, {"m_nFightBack", "-4"}},
            {{"m_nMapId", "402"}, {"m_strMapName", "S2"}, {"m_nFightBack", "-4"}},
        });
        Open(list, "WorldExportMap", eUI_WorldExportMap);
    }
    // Installs the given rows as the whole chain table, so a second call swaps the chain while the
    // screen stays open. A refresh is needed to show it.
    void Chain(const std::vector<std::vector<std::pair<std::string_view, std::string_view>>>& rows) {
        tablefixture::Install<CWorldMapExporeCfgTable, CWorldMapExporeCfgTableFixture>(rows);
    }
    // Four exploration maps linked by m_nPreMapID: 301 has no predecessor, 302 follows 301, 303
    // follows 302 and 304 follows 303.
    void ChainABCD() {
        Chain({{{"m_nMapID", "301"}, {"m_strMapType", "ExportMap"}},
               {{"m_nMapID", "302"}, {"m_strMapType", "ExportMap"}, {"m_nPreMapID", "301"}},
               {{"m_nMapID", "303"}, {"m_strMapType", "ExportMap"}, {"m_nPreMapID", "302"}},
               {{"m_nMapID", "304"}, {"m_strMapType", "ExportMap"}, {"m_nPreMapID", "303"}}});
    }
    // Each pooled entry: its map id when shown, "-" when hidden.
    std::vector<std::string> Entries(const std::vector<stage::NodeRef>& pool) {
        std::vector<std::string> out;
        for (const stage::NodeRef& e : pool) {
            out.push_back(e.Get()->ActiveSelf()
                              ? std::to_string(e.Get()->GetComponent<ExportMapPointCtrl>()->GetExportMapID())
                              : "-");
        }
        return out;
    }
    stage::SceneNode* Entry(std::size_t i) { return list.ExportEntries()[i].Get(); }
    stage::SceneNode* Button(std::size_t i) { return Entry(i)->FindChild("Button_City"); }

    WorldExportMapLogic list;
};

TEST_F(WorldExportMapLogicTest, TheListShowsPassedCurrentAndNextLocked) {
    using V = std::vector<std::string>;
    ChainABCD();
    Record(301, true, true);
    Record(302, true, false);
    Record(303, false, false);
    Record(304, false, false);
    list.SetVisible(true);
    // The list goes on past passed maps, shows the current 302 and stops after the first locked
    // one, so 304 does not appear.
    EXPECT_EQ(Entries(list.ExportEntries()), (V{"301", "302", "303"}));
    EXPECT_TRUE(Entry(2)->FindChild("Sprite_CityLock")->ActiveSelf());
    EXPECT_FALSE(Entry(1)->FindChild("Sprite_CityLock")->ActiveSelf());

    Record(302, true, true);
    Record(303, true, true);
    Record(304, true, true);
    list.Refresh(false);
    // With no locked map left to end the list, a grey entry with the id -1 and the text "all done"
    // closes it.
    EXPECT_EQ(Entries(list.ExportEntries()), (V{"301", "302", "303", "304", "-1"}));
    EXPECT_EQ(Entry(4)->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->Text(), "all done");
    EXPECT_EQ(Entry(4)->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->GetColour(),
              (stage::Colour{0.5f, 0.5f, 0.5f, 1.0f}));
    Click(Button(4));
    EXPECT_TRUE(NothingOpened()) << "the placeholder does nothing";
    EXPECT_TRUE(Tips().empty());
}

TEST_F(WorldExportMapLogicTest, ShortChainsEndWithThePlaceholderAndMissingRecordsStop) {
    using V = std::vector<std::string>;
    Chain({{{"m_nMapID", "301"}, {"m_strMapType", "ExportMap"}},
           {{"m_nMapID", "302"}, {"m_strMapType", "ExportMap"}, {"m_nPreMapID", "301"}}});
    Record(301, true, true);
    Record(302, true, false);
    list.SetVisible(true);
    EXPECT_EQ(Entries(list.ExportEntries()), (V{"301", "302", "-1"})) << "B unlocked and last";
    Record(302, true, true);
    list.Refresh(false);
    EXPECT_EQ(Entries(list.ExportEntries()), (V{"301", "302", "-1"})) << "all passed";

    ChainABCD();
    // The earlier records are removed so that 302 has none at all. Keeping its passed record would
    // carry the list on to 303.
    role->GetCharInfo().m_waroffoginfo->m_MapData.Clear();
    Record(301, true, true);
    list.Refresh(false);
    // Map 302 is listed even without a record, but the list stops there. The third entry remains
    // from the longer list before and is hidden.
    EXPECT_EQ(Entries(list.ExportEntries()), (V{"301", "302", "-"})) << "302 has no record";

    // The screen still shows the exploration kind, so a table holding just a season map leaves the
    // placeholder alone in the list.
    Chain({{{"m_nMapID", "401"}, {"m_strMapType", "SeasonMap"}}});
    list.Refresh(false);
    EXPECT_EQ(Entries(list.ExportEntries()), (V{"-1", "-", "-"})) << "no exploration rows";
}

TEST_F(WorldExportMapLogicTest, EntriesDrawPassedMapsWithTheirSpritesAndColours) {
    ChainABCD();
    Record(301, true, true);
    Record(302, true, false);
    list.SetVisible(true);
    auto* bg0 = Entry(0)->FindChild("Sprite_CityBg")->GetComponent<stage::ImageSprite>();
    auto* bg1 = Entry(1)->FindChild("Sprite_CityBg")->GetComponent<stage::ImageSprite>();
    EXPECT_EQ(bg0->SpriteName(), "MiJingEnable");
    EXPECT_EQ(bg1->SpriteName(), "MiJingNormal");
    // The name of a passed map takes colour 59 from the configuration, while the current map's
    // name stays black.
    EXPECT_EQ(Entry(0)->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->GetColour(),
              (stage::Colour{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(Entry(1)->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->GetColour(), stage::Colour::Black());
    EXPECT_TRUE(Entry(0)->FindChild("Label_Pass")->ActiveSelf());
    EXPECT_FALSE(Entry(1)->FindChild("Label_Pass")->ActiveSelf());
}

TEST_F(WorldExportMapLogicTest, TheCountersShowWhatIsLeft) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_nExportMapTaskID = 5;
    xml.m_nExportMapCount = 3;
    // Four trips counted against three allowed would give 3 - 4 = -1, and the label must show 0.
    // With one trip counted it shows 3 - 1 = 2.
    TaskCounter(5, 4);
    ChainABCD();
    list.SetVisible(true);
    const WorldExportMapUI& v = *list.View();
    EXPECT_EQ(v.GetLabel_ExpMapCountObject()->Text(), "0");
    EXPECT_EQ(v.GetLabel_ExpMapTitleObject()->Text(), "left");
    TaskCounter(5, 1);
    list.Refresh(false);
    EXPECT_EQ(v.GetLabel_ExpMapCountObject()->Text(), "2");

    xml.m_nSeasonMapMaxCount = 2;
    // The season list counts on task 38 against its own maximum: 2 - 1 = 1 is left.
    TaskCounter(38, 1);
    list.SetCurShowType(eWorld_SeasonMap);
    // Choosing the kind does not redraw by itself in this sequence, so the list is refreshed
    // before the labels and backgrounds are read.
    list.Refresh(false);
    EXPECT_TRUE(v.GetLabel_ExpMapCountObject()->Node()->ActiveSelf());
    EXPECT_EQ(v.GetLabel_ExpMapCountObject()->Text(), "1");
    EXPECT_TRUE(v.GetSprite_SeasonBgObject()->Node()->ActiveSelf());
    EXPECT_FALSE(v.GetSprite_ExporeBgObject()->Node()->ActiveSelf());
    TaskCounter(38, 2);
    list.Refresh(false);
    // With 2 of 2 used the season list hides its number and empties the title, unlike the
    // exploration list, which goes on showing 0.
    EXPECT_FALSE(v.GetLabel_ExpMapCountObject()->Node()->ActiveSelf());
    EXPECT_EQ(v.GetLabel_ExpMapTitleObject()->Text(), "");
}

TEST_F(WorldExportMapLogicTest, ExplorationClicksOpenTheSearchOrTip) {
    ChainABCD();
    Record(301, true, true);
    Record(302, true, false);
    Record(303, false, false);
    list.SetVisible(true);
    Click(Button(1));
    EXPECT_EQ(HeroSearchData::GetInstance().CurSelType(), eHeroSearch_Expore);
    // The search is told the map it is for, 302, besides its kind. This id is what tells an
    // exploration search from one with food.
    EXPECT_EQ(HeroSearchData::GetInstance().ExporeMapID(), 302);
    EXPECT_FALSE(list.IsShow()) << "the search replaces the list";
    HeroSearchData::ResetInstance();
    list.SetVisible(true);
    Click(Button(2));
    // Map 303 has a record that is not unlocked, so the lock is the reason given, before the state
    // of its predecessor 302.
    EXPECT_EQ(LastTip(), "locked C");
    // Unlocked but with 302 not passed, the same entry now names the predecessor. No refresh comes
    // between, so the click reads the records as they are.
    Record(303, true, false);
    Click(Button(2));
    EXPECT_EQ(LastTip(), "pass B");
    role->IsOpenExportMap(false);
    tips->ClearlstTipsInfo();
    Click(Button(1));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(NothingOpened());
}

TEST_F(WorldExportMapLogicTest, SeasonClicksTravelWhileACountIsLeft) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_nSeasonMapOpenLv = 10;
    xml.m_nSeasonMapMaxCount = 1;
    Chain({{{"m_nMapID", "401"}, {"m_strMapType", "SeasonMap"}, {"m_strName", "Spring"}},
           {{"m_nMapID", "402"}, {"m_strMapType", "SeasonMap"}, {"m_nPreMapID", "401"}, {"m_strName", "Summer"}}});
    // Map 401 is the one open to travel. Map 402 is recorded as locked.
    Record(401, true, false);
    Record(402, false, false);
    list.SetCurShowType(eWorld_SeasonMap);
    list.SetVisible(true);
    ASSERT_EQ(list.SeasonEntries().size(), 2u);
    stage::SceneNode* first = list.SeasonEntries()[0].Get()->FindChild("Button_City");
    // Season entries take their name from the chain row, "Spring", not from the map table, where
    // 401 is called "S1".
    EXPECT_EQ(list.SeasonEntries()[0].Get()->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->Text(), "Spring");
    Click(first);
    // The request goes out at once with no question asked, so no map id is left waiting
    // afterwards.
    EXPECT_EQ(Sent(), (std::vector<std::int32_t>{401}));
    EXPECT_EQ(list.SeasonMapID(), 0);
    // The test raises the counter itself. With 1 of 1 used the click is refused and the number of
    // requests stays at 1.
    TaskCounter(38, 1);
    Click(first);
    EXPECT_EQ(LastTip(), "nocount");
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(list.SeasonEntries()[1].Get()->ActiveSelf()) << "a locked map before the chain's end";
    // The count is put back so that the level, 9 against the required 10, is the one reason left
    // for the refusal.
    TaskCounter(38, 0);
    MainHeroLevel(9);
    tips->ClearlstTipsInfo();
    Click(first);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"season 10"}));
    EXPECT_EQ(Sent().size(), 1u) << "the refusal ends the click";
}

TEST_F(WorldExportMapLogicTest, HelpAndClose) {
    auto* view = list.View();
    list.SetVisible(true);
    Click(view->GetButton_ExpMapHelpObject()->Node());
    EXPECT_EQ(Help(), "exph/expd");
    // The help text follows the kind the list has now. It is looked up at the click, so no refresh
    // is needed.
    list.SetCurShowType(eWorld_SeasonMap);
    Click(view->GetButton_ExpMapHelpObject()->Node());
    EXPECT_EQ(Help(), "seah/sead");
}

// ---- the peach map

class WorldPeachMapLogicTest : public WorldMapScreensTest {
protected:
    void SetUp() override {
        WorldMapScreensTest::SetUp();
        std::vector<std::vector<std::pair<std::string_view, std::string_view>>> maps, rows;
        for (int i = 0; i < 12; ++i) {
            ids.push_back(std::to_string(501 + i));
            names.push_back("P" + std::to_string(i));
            // The first map has predecessor 0, meaning none. For the others it is the id before: i
            // = 1 gives 501 for map 502.
            pres.push_back(i == 0 ? std::string("0") : std::to_string(500 + i));
        }
        // The rows hold string views into these three vectors. The strings are therefore finished
        // in the loop above, because growing a vector while views point into it could leave them
        // dangling.
        for (int i = 0; i < 12; ++i) {
            maps.push_back({{"m_nMapId", ids[i]}, {"m_strMapName", names[i]}, {"m_nFightBack", "-3"}});
            rows.push_back({{"m_nMapID", ids[i]}, {"m_strMapType", "PeachMap"}, {"m_nPreMapID", pres[i]}});
        }
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>(maps);
        tablefixture::Install<CWorldMapExporeCfgTable, CWorldMapExporeCfgTableFixture>(rows);
        // The price by trips already made: the first costs 0, the second 5 and the third 8.
        tablefixture::Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>({
            {{"m_nid", "0"}, {"m_nPeachMapCount", "0"}},
            {{"m_nid", "1"}, {"m_nPeachMapCount", "5"}},
            {{"m_nid", "2"}, {"m_nPeachMapCount", "8"}},
        });
        CommonXML::Instance().m_nPeachMapNeedItemID = kPeachItem;
        // After three trips no further one is offered, at whatever price.
        CommonXML::Instance().m_nPeachMapMaxCount = 3;
        Open(peach, "WorldPeachMap", eUI_WorldPeachMap);
        box = std::make_unique<MessageBoxLogic>();
        Open(*box, "MessageBox", eUI_MessageBox);
        box->SetVisible(false);
    }
    // The first n maps passed, the next unlocked.
    void Passed(int n) {
        for (int i = 0; i < n; ++i) Record(501 + i, true, true);
        Record(501 + n, true, false);
    }
    stage::SceneNode* Item(int slot) { return peach.GetPeachItemByIndex(slot); }
    stage::SceneNode* Strip() { return peach.View()->GetScrollView_WorldPeachMapObject()->Node(); }
    // Moves the strip directly, as a drag would leave it. Nothing reacts until Refresh or UpdateUI
    // is called.
    void DragTo(float x) { Strip()->GetPlacement().SetLocalPosition({x, 0.0f, 0.0f}); }
    std::int32_t MapOf(int slot) { return Item(slot)->GetComponent<ExportMapPointCtrl>()->GetExportMapID(); }

    std::vector<std::string> ids, names, pres;
    WorldPeachMapLogic peach;
    std::unique_ptr<MessageBoxLogic> box;
};

TEST_F(WorldPeachMapLogicTest, SetUpCapturesTheSevenSlots) {
    // The valid slots are 0 to 6. Outside them the node is null, the position zero and the angle
    // 0, so callers may probe without checking the range first.
    EXPECT_EQ(peach.GetPeachItemByIndex(7), nullptr);
    EXPECT_EQ(peach.GetPeachItemByIndex(-1), nullptr);
    EXPECT_EQ(peach.GetPeachItemPosByIndex(0), stage::Vector3(-171.0f, -90.0f, 0.0f));
    EXPECT_EQ(peach.GetPeachItemPosByIndex(7), stage::Vector3(0.0f));
    EXPECT_NEAR(peach.GetPeachItemAngleByIndex(0), 21.9f, 1e-3f);
    EXPECT_EQ(peach.GetPeachItemAngleByIndex(-1), 0.0f);
}

TEST_F(WorldPeachMapLogicTest, AShortListSnapsBackOnEveryRefresh) {
    Passed(2);
    DragTo(-50.0f);
    peach.SetVisible(true);
    // Two passed, one current and one locked map make four entries. They fit in seven slots, so
    // there is nothing to scroll and the strip returns to 0 from -50.
    EXPECT_EQ(Strip()->GetPlacement().LocalPosition(), stage::Vector3(0.0f));
    EXPECT_EQ(Strip()->GetComponent<stage::ClipPanel>()->ClipOffset(), stage::Vector2(0.0f));
    EXPECT_EQ(MapOf(0), 501);
    EXPECT_EQ(MapOf(2), 503);
    EXPECT_EQ(MapOf(3), 504) << "the next, locked map";
    EXPECT_TRUE(Item(3)->ActiveSelf());
    EXPECT_FALSE(Item(4)->ActiveSelf());
    EXPECT_EQ(Item(4)->GetPlacement().LocalPosition(), stage::Vector3(-70.0f, 0.0f, 0.0f));
}

TEST_F(WorldPeachMapLogicTest, TheStripIsClampedToTheLastPageAndGlides) {
    // Eleven entries come from nine passed maps plus the current one and the next.
    Passed(9);  // 501..509 passed, 510 current, 511 next: eleven entries
    DragTo(-300.0f);
    peach.SetVisible(true);
    // b = 70 * (11 - 7) = 280: -300 is clamped.
    EXPECT_EQ(Strip()->GetPlacement().LocalPosition(), stage::Vector3(-280.0f, 0.0f, 0.0f));

    // Without clearing, map 510 would keep its unlocked record from the longer run and would no
    // longer stand for the next, untouched map.
    role->GetCharInfo().m_waroffoginfo->m_MapData.Clear();
    Passed(8);  // 501..508 passed, 509 current, 510 next: ten entries
    DragTo(-300.0f);
    peach.Refresh(false);
    // Ten entries allow 70 * (10 - 7) = 210 units, so -300 stops at -210.
    EXPECT_EQ(Strip()->GetPlacement().LocalPosition(), stage::Vector3(-210.0f, 0.0f, 0.0f));
    EXPECT_EQ(Strip()->GetComponent<stage::ClipPanel>()->ClipOffset(), stage::Vector2(210.0f, 0.0f));
    // A shift of 210 at 70 per entry is three whole entries, so slot 0 shows the fourth map, 504.
    // Its x becomes -171 + 210 = 39, which keeps it in the same place on the screen.
    EXPECT_EQ(MapOf(0), 504) << "c = 3";
    EXPECT_EQ(Item(0)->GetPlacement().LocalPosition(), stage::Vector3(39.0f, -90.0f, 0.0f));
    EXPECT_NEAR(Item(0)->GetPlacement().LocalEulerAngles().z, 21.9f, 1e-3f) << "f = 0";

    // A shift of 35 is half an entry. The first map stays 501, and the slots stand halfway to
    // their neighbours: slot 0 turns by 3.65 degrees and sinks by 15, slot 1 sinks by half of 50.
    DragTo(-35.0f);
    peach.Refresh(false);
    EXPECT_EQ(MapOf(0), 501) << "c = 0";
    EXPECT_NEAR(Item(0)->GetPlacement().LocalEulerAngles().z, 21.9f + 3.65f, 1e-3f);
    EXPECT_NEAR(Item(0)->GetPlacement().LocalPosition().y, -90.0f - 15.0f, 1e-4f);
    EXPECT_NEAR(Item(1)->GetPlacement().LocalPosition().y, -40.0f - 0.5f * 50.0f, 1e-4f);
    // The x of slot 1 stays at its base, -171 + 70 = -101, because no whole entry has been
    // scrolled past. The half step shows in height and angle.
    EXPECT_EQ(Item(1)->GetPlacement().LocalPosition().x, -101.0f);
}

TEST_F(WorldPeachMapLogicTest, TheDragRefillsFromAThirdOfACell) {
    Passed(8);
    peach.SetVisible(true);
    DragTo(-2.0f);
    peach.UpdateUI(0.0f, 0.0f);
    // LastX is the strip's position at the last fill. A move of 2 units leaves it alone and a move
    // of 3 updates it, so small jitters do not rebuild the slots.
    EXPECT_EQ(peach.LastX(), 0.0f) << "2 units: no re-fill";
    DragTo(-3.0f);
    peach.UpdateUI(0.0f, 0.0f);
    EXPECT_EQ(peach.LastX(), -3.0f);
}

TEST_F(WorldPeachMapLogicTest, TheCounterShowsFreeTripsThenTheCostThenNothing) {
    Passed(1);
    const WorldPeachMapUI& v = *peach.View();
    peach.SetVisible(true);
    // No trip has been made and one price step costs nothing, so one free trip is left.
    EXPECT_EQ(v.GetLabel_ExpMapCountObject()->Text(), "1");
    EXPECT_EQ(v.GetLabel_ExpMapTitleObject()->Text(), "left");
    TaskCounter(37, 1);
    peach.Refresh(false);
    // After the first trip the same label changes its meaning: it now shows the price 5, and the
    // title changes with it.
    EXPECT_EQ(v.GetLabel_ExpMapCountObject()->Text(), "5");
    EXPECT_EQ(v.GetLabel_ExpMapTitleObject()->Text(), "cost Peach");
    TaskCounter(37, 3);
    peach.Refresh(false);
    EXPECT_FALSE(v.GetLabel_ExpMapCountObject()->Node()->ActiveSelf());
    // The entry itself stays clickable at the limit, and it is the click that gives the "max" tip
    // and sends nothing.
    Click(Item(1)->FindChild("Button_City"));
    EXPECT_EQ(LastTip(), "max");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WorldPeachMapLogicTest, AFreeTripGoesAtOnceAPaidOneAsksFirst) {
    Passed(1);
    peach.SetVisible(true);
    stage::SceneNode* current = Item(1)->FindChild("Button_City");
    Click(current);
    EXPECT_EQ(Sent(), (std::vector<std::int32_t>{502}));
    // PeachMapID holds a map while the cost question is open. A free trip asks nothing, so it is 0
    // again after the request.
    EXPECT_EQ(peach.PeachMapID(), 0);

    TaskCounter(37, 1);
    // The second trip costs 5 and two peaches are held, so the tip names the missing 5 - 2 = 3.
    Hold(kPeachItem, 2);
    Click(current);
    EXPECT_EQ(LastTip(), "short 3 Peach");
    EXPECT_EQ(Sent().size(), 1u);
    // This brings the total to exactly 5, which must be enough.
    Hold(kPeachItem, 3);
    Click(current);
    EXPECT_TRUE(box->IsShow());
    // The map is remembered while the box is shown, because the answer arrives later through a
    // callback that carries just yes or no.
    EXPECT_EQ(peach.PeachMapID(), 502);
    peach.PeachMapItemClickCallBack(false);
    // Declining has to forget the map as well, or a later answer could start a trip to it.
    EXPECT_EQ(peach.PeachMapID(), 0);
    EXPECT_EQ(Sent().size(), 1u);
    Click(current);
    peach.PeachMapItemClickCallBack(true);
    // The first 502 is the free trip, still in the queue, and the second is the paid one.
    EXPECT_EQ(Sent(), (std::vector<std::int32_t>{502, 502}));
    EXPECT_EQ(peach.PeachMapID(), 0);
    EXPECT_EQ(role->GetItemCount(kPeachItem), 5) << "the client takes no item itself";
}

TEST_F(WorldPeachMapLogicTest, LockedAndClosedEntriesRefuse) {
    Passed(1);
    peach.SetVisible(true);
    Click(Item(2)->FindChild("Button_City"));
    // Without a record there is no lock to report, so the predecessor is checked, and 502 is not
    // yet passed.
    EXPECT_EQ(LastTip(), "pass P1") << "503 has no record; its pre-map is not passed";
    // An explicit locked record changes the answer to the lock itself, although 502 is still not
    // passed.
    Record(503, false, false);
    Click(Item(2)->FindChild("Button_City"));
    EXPECT_EQ(LastTip(), "locked P2");
    role->IsOpenPeachMap(false);
    tips->ClearlstTipsInfo();
    Click(Item(1)->FindChild("Button_City"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"closed"}));
    // The switch ends the click before the cost question, so neither a box nor a request follows.
    EXPECT_FALSE(box->IsShow());
    EXPECT_TRUE(Sent().empty());
    Click(peach.View()->GetButton_PeachMapHelpObject()->Node());
    EXPECT_EQ(Help(), "peachh/peachd");
}

}  // namespace

namespace {

// Without their documents the controllers register nothing and every call
// is a quiet no-op.
TEST_F(WorldMapScreensTest, ControllersWithoutTheirDocumentsDoNothing) {
    stage::LogCapture quiet;
    WorldMapLogic map;
    WorldExportMapLogic list;
    WorldPeachMapLogic peach;
    map.InitLogic("WorldMap");
    list.InitLogic("WorldExportMap");
    peach.InitLogic("WorldPeachMap");
    map.Refresh();
    map.ShowInfo(1, true);
    // The handlers are called with a null node as well, so they have to cope with a missing view
    // and a missing sender at once.
    map.Button_ExportMapExOnButtonClick(nullptr);
    map.Button_RewardItemOnButtonClick(nullptr);
    list.Refresh(true);
    list.ExportMapPointOnButtonClick(nullptr);
    peach.Refresh(true);
    peach.UpdateUI(0.0f, 0.0f);
    peach.PeachMapPointOnButtonClick(nullptr);
    // The lookups used by other code must give null here, just as they do for an unknown id on a
    // loaded screen.
    EXPECT_EQ(map.GetWorldMap(1), nullptr);
    EXPECT_EQ(map.GetGoSearchFoodObj(50), nullptr);
    EXPECT_EQ(peach.GetPeachItemByIndex(0), nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(NothingOpened());
}

}  // namespace
