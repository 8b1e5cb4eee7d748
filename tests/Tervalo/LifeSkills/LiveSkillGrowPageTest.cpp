// The life-skill screen's growing page on its shipped document: the event
// table, the seed and tool lists, the plot cells and operation rows, and the
// sowing, tending, harvest and clearing requests with their replies, over
// the main role made as the login makes it and the real request queue.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/PlayerData/CGrowMapInfo.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/GrowEvents.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/LifeSkills/GrowItemCtrl.h"
#include "Tervalo/LifeSkills/GrowListCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillOpeBtnCtrl.h"
#include "Tervalo/LifeSkills/PlotZones.h"
#include "Tervalo/LifeSkills/MainRoleLiveSkills.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowStart.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Stage/ui/ValueSlider.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "TervaloUtil/Tables/CGrowTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillToolTable.h"
#include "TervaloUtil/Tables/CLiveSkillToolTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using itemcelltest::Install;

// Seeds: 501 needs level 1, 502 level 4, 503 level 5; 504 yields no crop.
constexpr std::int32_t kPageSeed = 501;
constexpr std::int32_t kPageSeedLv4 = 502;
constexpr std::int32_t kPageSeedLv5 = 503;
constexpr std::int32_t kPageNoCrop = 504;
// The tools as the common settings name them.
constexpr std::int32_t kToolRemove = 601, kToolWeed = 602, kToolFert = 603, kToolInsect = 604, kToolWater = 605, kToolAnimal = 606;

// Base fixture for the page's tests. SetUp fills the settings and table singletons and the role's
// grow data before the page is initialised, and TearDown empties the same singletons, so a test
// may install its own rows or change a setting without passing it on to the next one.
class LiveSkillGrowPageTest : public itemcelltest::ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        world.SetUp();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        CommonXML& xml = CommonXML::Instance();
        // These ids are plain settings that the event table reads through member pointers. They
        // have to match the item rows 601 to 606 installed below, because the tips print the
        // item's name, as in "missing tool605".
        xml.m_nRemoveItem = kToolRemove;
        xml.m_nChuCaoItem = kToolWeed;
        xml.m_nShiFeiItem = kToolFert;
        xml.m_nChuChongItem = kToolInsect;
        xml.m_nJiaoShuiItem = kToolWater;
        xml.m_nQuGanDongWuItem = kToolAnimal;
        // Seeds carry the child type Grow and tools the type Prop. Each name holds its own id, so
        // a tip or label with the wrong item in it shows up at once in a failed comparison.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "501"}, {"m_strName", "seed501"}, {"m_strChildType", "Grow"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "502"}, {"m_strName", "seed502"}, {"m_strChildType", "Grow"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "503"}, {"m_strName", "seed503"}, {"m_strChildType", "Grow"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "504"}, {"m_strName", "seed504"}, {"m_strChildType", "Grow"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "601"}, {"m_strName", "tool601"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "602"}, {"m_strName", "tool602"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "603"}, {"m_strName", "tool603"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "604"}, {"m_strName", "tool604"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "605"}, {"m_strName", "tool605"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "606"}, {"m_strName", "tool606"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
        });
        // A crop row has its own id, separate from the seed's item id: item 501 is crop 5, and
        // requests and plot records carry the 5. Item 504 gets no row here, which makes it the
        // seed without a crop.
        Install<CGrowTable, CGrowTableFixture>({
            {{"m_nID", "5"}, {"m_nItemID", "501"}, {"m_nNeedLevel", "1"}, {"m_strChengShu", "60#1*50"}},
            {{"m_nID", "6"}, {"m_nItemID", "502"}, {"m_nNeedLevel", "4"}},
            {{"m_nID", "7"}, {"m_nItemID", "503"}, {"m_nNeedLevel", "5"}},
        });
        // The texts are short so that the tests can compare whole strings. Row 12 is a prefix put
        // before the tool's name, hence its trailing blank, while rows 417, 424 and 887 take a
        // name or a level in place of {0}.
        Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "12"}, {"m_strInfo", "missing "}}, {{"m_nID", "57"}, {"m_strInfo", "warning"}},
             {{"m_nID", "417"}, {"m_strInfo", "sown {0}"}}, {{"m_nID", "419"}, {"m_strInfo", "no weeds"}},
             {{"m_nID", "420"}, {"m_strInfo", "no drought"}}, {{"m_nID", "421"}, {"m_strInfo", "no fertiliser"}},
             {{"m_nID", "422"}, {"m_strInfo", "no insects"}}, {{"m_nID", "423"}, {"m_strInfo", "no animals"}},
             {{"m_nID", "424"}, {"m_strInfo", "level too low for {0}"}}, {{"m_nID", "483"}, {"m_strInfo", "grow up"}},
             {{"m_nID", "843"}, {"m_strInfo", "nothing ripe"}}, {{"m_nID", "882"}, {"m_strInfo", "clear?"}},
             {{"m_nID", "883"}, {"m_strInfo", "nothing to clear"}}, {{"m_nID", "884"}, {"m_strInfo", "nothing to tend"}},
             {{"m_nID", "887"}, {"m_strInfo", "needs level {0}"}}});
        // A fatal failure here makes gtest skip the test body but still run TearDown, so TearDown
        // has to cope with a fixture that is only partly set up.
        root = screendoc::LoadScreen("LiveSkill");
        ASSERT_NE(root, nullptr);
        page.InitLogic("LiveSkill");
        // The registry holds the address of a fixture member, not a page of its own. The release
        // test depends on this entry, since it ends the swipe through UIUpdate instead of calling
        // the page.
        host->registry[eUI_LiveSkill] = &page;
        // The growing area: eight plot positions.
        area = fx.GetWorld().CreateNode("GrowArea");
        area->AddComponent<GrowColliderCtrl>();
        // Each plot stands at an x equal to its index, so a sowing request's fPosX tells which
        // node it was taken from: plot 1 gives 1.0 and plot 2 gives 2.0.
        for (int i = 0; i < 8; ++i) {
            stage::SceneNode* p = fx.GetWorld().CreateNode("plot" + std::to_string(i), area);
            p->GetPlacement().SetLocalPosition({static_cast<float>(i), 0.0f, 2.0f});
        }
        // Level 3 puts the seeds on both sides of the list's limit: 502 needs one level more and
        // is shown grey, 503 needs two more and is left out.
        SetLevel(3);
    }
    void TearDown() override {
        // The page is hidden first, while the role, the tables and the grow manager it works with
        // still exist.
        page.SetVisible(false);
        GameGrowMgr::GetInstance().CleanUp(true);
        GameGrowMgr::ResetInstance();
        CGrowTable::m_instance = nullptr;
        // The experience, life-skill and tool tables are installed by single tests only, yet they
        // are emptied after every test, so those tests need no cleanup of their own.
        CExp_CollectTable::m_instance = nullptr;
        CLiveSkillTable::ResetStatics();
        CLiveSkillToolTable::ResetStatics();
        CStringTable::ResetStatics();
        CommonXML::ResetInstance();
        world.TearDown();
        ItemCellFixture::TearDown();
    }
    // Changes the role's data only. When the page is already open, the tests refresh it before
    // they read a label or the seed list.
    void SetLevel(std::int32_t n) { world.Master().m_pGrowData.SetLevel(n); }
    // Puts a plot record straight into the role's data, without a request or a reply. The argument
    // order differs from AddGrowMapInfo, which takes the crop before the state. The defaults mean
    // no pending event and crop 5, the crop of seed 501. The reference returned lets a test move
    // the plot to another stage later.
    CGrowMapInfo& Plot(std::int32_t id, std::int32_t state, std::int32_t event = 0, std::int32_t crop = 5) {
        return world.Master().m_pGrowData.AddGrowMapInfo(id, crop, state, 0, event, 0, {1.0f, 2.0f}, 3);
    }
    // Gives null when the plot has no record, which is how the tests recognise an empty or cleared
    // plot.
    CGrowMapInfo* Record(std::int32_t id) { return world.Master().m_pGrowData.GetGrowMapInfo(id); }
    // Also used on a page that is already shown, where it acts as a refresh and does not close the
    // page.
    void Open() { page.ShowGrowList(0, 0, area); }
    stage::SceneNode* Node(const std::string& path) const { return root->FindChild(path); }
    stage::SceneNode* Cell(int n) const { return page.GetGrowListByIndex(n); }
    // The button inside the plot's cell, not the cell itself. Drops and swipes are aimed at this
    // node.
    stage::SceneNode* GrowButton(int n) const { return page.GetGrowListCtrl(n)->GetButton_GrowObj(); }
    stage::SceneNode* RowPart(int n, const char* name) const { return page.GetGrowOpeBtnByIndex(n)->FindChild(name); }
    // A stand-in for a dragged item cell: only its name counts.
    stage::SceneNode* Dragged(const std::string& name) { return fx.GetWorld().CreateNode(name); }
    // The names of the visible cells in list order. Cells are kept and reused between tabs, so
    // hidden ones must be skipped: the raw cell list can be longer than what the player sees.
    std::vector<std::string> ShownCells() const {
        std::vector<std::string> out;
        for (const auto& ref : page.GrowItemCells())
            if (ref.Get() && ref.Get()->ActiveSelf()) out.push_back(ref.Get()->Name());
        return out;
    }
    // Reads the requests of one type without removing them, so sizes add up over a test: after one
    // sowing, a refused second one leaves the size at 1. It is static so that a lambda without
    // captures can call it while stepping frames.
    template <class M>
    static std::vector<M*> Sent() {
        return makingtest::MakingWorld::Sent<M>();
    }
    // Takes the tips and leaves none behind, unlike Sent. Each check therefore sees only what was
    // shown since the call before it, and an empty result proves that the last steps were silent.
    std::vector<std::string> Tips() {
        std::vector<std::string> out;
        out = tips->Take();
        return out;
    }

    makingtest::MakingWorld world;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    LiveSkillLogic page;
    stage::SceneNode* root = nullptr;
    stage::SceneNode* area = nullptr;
};

TEST_F(LiveSkillGrowPageTest, EachEventHasOneRowOfToolButtonMarkClipAndTips) {
    struct Case {
        std::int32_t event, tool, mismatch, world;
        const char *button, *mark, *clip;
    };
    // The mismatch tips do not follow the event numbers: events 2, 3 and 4 use rows 421, 422 and
    // 420. A row computed from the event number would be wrong, so each one is spelled out. The
    // fourth column is the tip row of the mark in the world, which CGrow keeps separately.
    const Case cases[] = {
        {1, kToolWeed, 419, 684, "Button_ChuCao", "Sprite_Cao", "GrowChuCao"},
        {2, kToolFert, 421, 686, "Button_ShiFei", "Sprite_Fei", "GrowShiFei"},
        {3, kToolInsect, 422, 687, "Button_ZhuoChong", "Sprite_Chong", "GrowZhuoChong"},
        {4, kToolWater, 420, 685, "Button_JiaoShui", "Sprite_Shui", "GrowJiaoShui"},
        {5, kToolAnimal, 423, 688, "Button_QuGan", "Sprite_DongWu", "GrowQuGan"},
    };
    const CommonXML& xml = CommonXML::Instance();
    for (const Case& c : cases) {
        const GrowEventRow* row = growevents::Of(c.event);
        ASSERT_NE(row, nullptr) << c.event;
        // The row stores a pointer to a CommonXML member rather than an id, so it follows whatever
        // the settings hold at the time of the call. GetGrowNeedItem must arrive at the same tool.
        EXPECT_EQ(xml.*(row->pTool), c.tool) << c.event;
        EXPECT_EQ(xml.GetGrowNeedItem(c.event), c.tool) << c.event;
        EXPECT_EQ(row->nMismatchTip, c.mismatch) << c.event;
        EXPECT_EQ(CGrow::EventMarkOf(c.event).nTipRow, c.world) << c.event;
        EXPECT_STREQ(row->strButton, c.button);
        EXPECT_STREQ(row->strMark, c.mark);
        EXPECT_STREQ(row->strClip, c.clip);
    }
    // Event 0 means nothing is pending and 6 is one past the last event. Both must give null, so
    // callers have to check the row before using it.
    EXPECT_EQ(growevents::Of(0), nullptr);
    EXPECT_EQ(growevents::Of(6), nullptr);
}

TEST_F(LiveSkillGrowPageTest, TheSeedListHidesSeedsTwoLevelsUpAndTheToolTabReusesItsCells) {
    Open();
    EXPECT_TRUE(page.IsShow());
    EXPECT_TRUE(Node("GrowInfo")->ActiveSelf());
    // Level 3: 502 (needs 4) is listed grey, 503 (needs 5) is not, 504 has no crop.
    ASSERT_EQ(ShownCells(), (std::vector<std::string>{"501", "502", "504"}));
    // The second cell holds 502. Its control and label pointers are used again after the refresh
    // below, which works because a refresh refills the existing cells and does not create new
    // ones.
    stage::SceneNode* grey = page.GrowItemCells()[1].Get();
    auto* ctrl = grey->GetComponent<GrowItemCtrl>();
    EXPECT_TRUE(ctrl->IsGray());
    EXPECT_TRUE(grey->FindChild("Item_Mask")->ActiveSelf());
    auto* name = grey->FindChild("Item_Growname")->GetComponent<stage::TextLabel>();
    EXPECT_EQ(name->Text(), "needs level 4");
    EXPECT_EQ(name->GetColour(), stage::Colour::Red());
    // One level up moves the whole window: 502 is now within reach and loses its grey look, and
    // 503, needing 5 against 4, is just one level away and joins the list.
    SetLevel(4);
    page.RefreshGrowInfo(false);
    EXPECT_FALSE(ctrl->IsGray());
    EXPECT_EQ(name->Text(), "seed502");
    EXPECT_EQ(name->GetColour(), stage::Colour::White());
    EXPECT_FALSE(grey->FindChild("Item_Mask")->ActiveSelf());
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"501", "502", "503", "504"}));

    // The tool tab: remove, insect, water, fertiliser in the same cells.
    world.Hold(kToolFert, 2);
    page.SetCurGrowOpeType(eOpeType_Other);
    // The order is that of the tab, not of the ids. The weeding tool 602 and the animal tool 606
    // are not listed at all.
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"601", "604", "605", "603"}));
    // Four seeds were shown before and four tools are shown now, so no cell may have been added.
    EXPECT_EQ(page.GrowItemCells().size(), 4u);
    // Sprite_Sel marks a tool the player still has to get. It depends on the count held: two
    // fertilisers switch it off, no watering tool leaves it on.
    const auto sel = [&](int i) { return page.GrowItemCells()[i].Get()->FindChild("Sprite_Sel")->ActiveSelf(); };
    EXPECT_FALSE(sel(0)) << "the clearing tool is never wanted";
    EXPECT_FALSE(sel(1)) << "the insect tool is never wanted";
    EXPECT_TRUE(sel(2)) << "no watering tool held";
    EXPECT_FALSE(sel(3)) << "fertiliser held";
    page.SetCurGrowOpeType(eOpeType_ZhongZi);
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"501", "502", "503", "504"}));
    EXPECT_EQ(page.GetFirstGrowItem(), page.GrowItemCells()[0].Get());
}

// Covers the cell's other way of being filled, from an owned item instead of a table row. The
// count is shown only in this form, and the second argument switches the selection mark.
TEST_F(LiveSkillGrowPageTest, AnOwnedItemFillsACellWithItsCountAndNullClearsIt) {
    Open();
    stage::SceneNode* cell = page.GrowItemCells()[0].Get();
    auto* ctrl = cell->GetComponent<GrowItemCtrl>();
    const auto count = [&] { return cell->FindChild("Label_Count")->GetComponent<stage::TextLabel>(); };
    CCharItem owned;
    owned.m_nItemID = kToolFert;
    owned.m_nItemCount = 3;
    owned.m_nQuality = 2;
    ctrl->UpdateData(&owned, true);
    EXPECT_TRUE(cell->FindChild("Label_Count")->ActiveSelf());
    EXPECT_EQ(count()->Text(), "3");
    EXPECT_TRUE(cell->FindChild("Sprite_Sel")->ActiveSelf());
    EXPECT_FALSE(ctrl->IsGray());
    // The cast gives the null its type, so the call takes an owned item just as the one above
    // does. Null must hide the count and the mark, because the same cell may be showing a
    // different entry next.
    ctrl->UpdateData(static_cast<const CCharItem*>(nullptr), false);
    EXPECT_FALSE(cell->FindChild("Label_Count")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("Sprite_Sel")->ActiveSelf());
}

// A pending event comes before the harvest: plot 0 is ripe (state 6) but has insects, so it offers
// the insect button and no harvest button. Plot 1, equally ripe with no event, offers the harvest.
TEST_F(LiveSkillGrowPageTest, ThePlotCellAndRowShowThePendingEventOrTheHarvest) {
    Plot(0, 6, 3);  // ripe, with insects
    Plot(1, 6, 0);  // ripe
    Open();
    for (const char* mark : {"Sprite_Cao", "Sprite_Fei", "Sprite_Shui", "Sprite_DongWu"})
        EXPECT_FALSE(Cell(0)->FindChild(mark)->ActiveSelf()) << mark;
    EXPECT_TRUE(Cell(0)->FindChild("Sprite_Chong")->ActiveSelf());
    EXPECT_TRUE(RowPart(0, "Button_ZhuoChong")->ActiveSelf());
    EXPECT_FALSE(RowPart(0, "Button_Get")->ActiveSelf());
    for (const char* b : {"Button_ChuCao", "Button_ShiFei", "Button_JiaoShui", "Button_QuGan"})
        EXPECT_FALSE(RowPart(0, b)->ActiveSelf()) << b;
    EXPECT_TRUE(RowPart(1, "Button_Get")->ActiveSelf());
    EXPECT_FALSE(RowPart(2, "Button_Get")->ActiveSelf()) << "no record";
    // The time label: hidden, it takes no text.
    LiveSkillOpeBtnCtrl* row = page.GetGrowOpeBtnCtrl(0);
    row->SetShowTime(false);
    row->ShowTime("01:00:00");
    EXPECT_EQ(RowPart(0, "Label_GrowTime")->GetComponent<stage::TextLabel>()->Text(), "");
    row->SetShowTime(true);
    row->ShowTime("01:00:00");
    EXPECT_EQ(RowPart(0, "Label_GrowTime")->GetComponent<stage::TextLabel>()->Text(), "01:00:00");
    // The flag picks the button or the whole cell of a plot. The valid indexes are 0 to 7, so 8
    // must give null and not the last plot.
    EXPECT_EQ(page.GetFirstGrowOpeBtn(1, true), GrowButton(1));
    EXPECT_EQ(page.GetFirstGrowOpeBtn(1, false), Cell(1));
    EXPECT_EQ(page.GetFirstGrowOpeBtn(8, true), nullptr);
}

TEST_F(LiveSkillGrowPageTest, DroppingSeedsSowsOnlyEmptyPlotsAtTheirWorldPositions) {
    Plot(2, 3);
    Open();
    // The dropped node's name is read as the item id: "501" leads to seed 501 and so to crop 5.
    // Plot 2 already has a record in state 3, so the second drop sends nothing.
    page.OnDragItemToTuDi(Dragged("501"), GrowButton(1));
    page.OnDragItemToTuDi(Dragged("501"), GrowButton(2));  // has a crop
    auto sown = Sent<Msg_C_S_ReqGrowStart>();
    ASSERT_EQ(sown.size(), 1u);
    EXPECT_EQ(sown[0]->nGrowMapID, 1);
    EXPECT_EQ(sown[0]->nGrowID, 5);
    EXPECT_FLOAT_EQ(sown[0]->fPosX, 1.0f);
    // A seed above the level shows 424; names that are no ids and tools on
    // no plot change nothing.
    page.OnDragItemToTuDi(Dragged("502"), GrowButton(3));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"level too low for seed502"}));
    // The whole name must be a positive number. "501x" would pass as 501 if only the leading
    // digits were read, and that would sow a seed nobody dropped.
    page.OnDragItemToTuDi(Dragged("abc"), GrowButton(3));
    page.OnDragItemToTuDi(Dragged("501x"), GrowButton(3));
    page.OnDragItemToTuDi(Dragged("-5"), GrowButton(3));
    // Here the seed is valid and the target is not: first a node that is no plot, then an
    // operation button, which takes tools only. Neither sends a request nor shows a tip.
    page.OnDragItemToTuDi(Dragged("501"), Node("Button_Close"));
    page.OnDragItemToOpeBtn(Dragged("501"), RowPart(3, "Button_Get"));
    EXPECT_EQ(Sent<Msg_C_S_ReqGrowStart>().size(), 1u);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(LiveSkillGrowPageTest, SwipingSowsEachEmptyPlotOnceAndATooHighSeedEndsTheSwipe) {
    Plot(2, 3);
    Open();
    stage::SceneNode* cell = page.GrowItemCells()[0].Get();
    page.GrowItemOnBtnPress(cell, true);
    // Passes over plots 0, 1, 2 and 1 again. Plot 2 has a crop and the second visit to 1 is
    // ignored, so two requests remain, for plots 0 and 1 in that order.
    for (int n : {0, 1, 2, 1}) page.SwipeOver(GrowButton(n));
    // Leaving the widgets or crossing one that is no plot must do nothing, since a pointer often
    // passes over gaps between two plots.
    page.SwipeOver(nullptr);
    page.SwipeOver(Node("Button_Close"));  // no plot
    auto sown = Sent<Msg_C_S_ReqGrowStart>();
    ASSERT_EQ(sown.size(), 2u);
    EXPECT_EQ(sown[0]->nGrowMapID, 0);
    EXPECT_EQ(sown[1]->nGrowMapID, 1);
    page.ClearSelGrow();
    EXPECT_EQ(page.SelGrowObj(), nullptr);

    // The press is accepted even for a grey seed. The level is checked at the first plot, which
    // ends the swipe without a tip, whereas dropping the same seed on a plot shows row 424.
    page.GrowItemOnBtnPress(page.GrowItemCells()[1].Get(), true);  // 502 needs 4
    page.SwipeOver(GrowButton(3));
    EXPECT_EQ(page.SelGrowObj(), nullptr);
    EXPECT_EQ(Sent<Msg_C_S_ReqGrowStart>().size(), 2u);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(LiveSkillGrowPageTest, TendingChecksTheEventAndTheToolAndSendsOncePerPlot) {
    Plot(0, 3, 4);  // drought
    Plot(1, 3, 3);  // insects
    Plot(2, 3, 1);  // weeds
    Open();
    // The tool fits the drought, so the check of the event passes and the check of the bag fails:
    // the role holds no 605, and the tip is row 12 followed by the tool's name.
    page.OnDragItemToTuDi(Dragged("605"), GrowButton(0));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"missing tool605"}));
    // Fertiliser on a plot with weeds. The role holds no fertiliser either, but the mismatch tip
    // appears, so the event is checked before the bag. The tip belongs to the event of the dropped
    // tool (2, row 421), not to the plot's own event.
    page.OnDragItemToTuDi(Dragged("603"), GrowButton(2));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no fertiliser"}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqGrowOpe>().empty());
    // The test gives the role no insect tool and the request still goes out: unlike watering, this
    // event needs nothing from the bag.
    page.OnDragItemToOpeBtn(Dragged("604"), RowPart(1, "Button_ZhuoChong"));
    page.OnDragItemToOpeBtn(Dragged("604"), RowPart(1, "Button_ZhuoChong"));
    auto sent = Sent<Msg_C_S_ReqGrowOpe>();
    ASSERT_EQ(sent.size(), 1u) << "the second tending finds the plot busy";
    EXPECT_EQ(sent[0]->nGrowMapID, 1);
    EXPECT_EQ(sent[0]->nEventID, 3);
    // The plot counts as busy from the request until it is refused or its reply has been dealt
    // with. Its button is hidden meanwhile, which keeps a second request for the same event from
    // being sent.
    EXPECT_TRUE(page.IsPlayGrowOpeAnim(1));
    EXPECT_FALSE(RowPart(1, "Button_ZhuoChong")->ActiveSelf());
    // Plot 5 has no record, so there is nothing to tend. The call returns false and shows row 884.
    EXPECT_FALSE(page.StartGrowOpe(5, 1));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"nothing to tend"}));
}

TEST_F(LiveSkillGrowPageTest, AMismatchedOrRefusedTendingFreesThePlotAndStillTakesTheReply) {
    Plot(1, 3, 3);
    Plot(2, 3, 1);
    Open();
    ASSERT_TRUE(page.StartGrowOpe(1, 3));
    Record(1)->SetEventID(4);  // the plot moved on before the reply
    // The reply answers event 3 while the record now says 4, so the clip is left out and row 422
    // is shown. The reply's values are stored all the same: the event is cleared, the state
    // becomes 4 and the health 7. Dropping the reply would leave the record behind the server's.
    page.AckGrowOpe(1, 3, 4, 900, 7);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no insects"}));
    EXPECT_FALSE(page.IsPlayGrowOpeAnim(1)) << "no clip, so no wait";
    EXPECT_EQ(Record(1)->GetEventID(), 0);
    EXPECT_EQ(Record(1)->GetState(), 4);
    EXPECT_EQ(Record(1)->GetHealth(), 7);

    world.Hold(kToolWeed, 1);
    // Weeding does need its tool, hence the one held above. The refusal frees the plot and brings
    // the button back, and the same single tool is enough for the second start below, so starting
    // does not use it up.
    ASSERT_TRUE(page.StartGrowOpe(2, 1));
    page.AckGrowOpeRefused(2);
    EXPECT_FALSE(page.IsPlayGrowOpeAnim(2));
    EXPECT_TRUE(RowPart(2, "Button_ChuCao")->ActiveSelf());
    // A matching reply plays the clip and waits for its end.
    ASSERT_TRUE(page.StartGrowOpe(2, 1));
    page.AckGrowOpe(2, 1, 4, 900, 0);
    // The plot stays busy after the reply because the clip is still playing; only its end frees
    // it. The wait is bounded, so a clip that never ended would fail the test and not hang it.
    EXPECT_TRUE(page.IsPlayGrowOpeAnim(2));
    EXPECT_TRUE(fx.StepUntil([&] { return !page.IsPlayGrowOpeAnim(2); }, 20));
    // Replies for plots outside 0..7 or without a record change nothing.
    page.AckGrowOpe(9, 1, 4, 900, 0);
    page.AckGrowOpe(5, 1, 4, 900, 0);
    EXPECT_EQ(Record(5), nullptr);
}

TEST_F(LiveSkillGrowPageTest, HarvestAllCountsRipePlotsAndCropKinds) {
    Open();
    page.ReqAllGetGrowHarvest();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"nothing ripe"}));
    // The records are added after the page was opened and without a refresh, so the request counts
    // from the role's data and not from what is drawn. The count is 3, the ripe plots, although
    // only two different crops, 5 and 6, are among them.
    Plot(0, 6, 0, 5);
    Plot(1, 6, 0, 5);
    Plot(2, 6, 0, 6);
    page.ReqAllGetGrowHarvest();
    auto all = Sent<Msg_C_S_ReqAllGrowHarvest>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->nCount, 3);
}

TEST_F(LiveSkillGrowPageTest, ClearingAsksThenClearsOnlyWhatWasSent) {
    Plot(3, 3);
    Open();
    page.StartRemoveGrow(4);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"nothing to clear"}));
    // Dropping the clearing tool only asks the question and remembers plot 3. Nothing is sent
    // until the callback, and answering no must leave the record and the queue untouched.
    page.OnDragItemToTuDi(Dragged("601"), GrowButton(3));
    EXPECT_EQ(page.PendingRemove(), 3);
    page.StartRemoveGrowCallBack(false);
    EXPECT_NE(Record(3), nullptr);
    EXPECT_TRUE(Sent<Msg_C_S_ReqGrowHarvest>().empty());
    // The shared lock held: nothing is sent and the plot stays.
    LogicCommonNet::IsLock(true);
    page.StartRemoveGrow(3);
    page.StartRemoveGrowCallBack(true);
    EXPECT_NE(Record(3), nullptr);
    EXPECT_TRUE(Sent<Msg_C_S_ReqGrowHarvest>().empty());
    LogicCommonNet::IsLock(false);
    page.StartRemoveGrow(3);
    page.StartRemoveGrowCallBack(true);
    auto sent = Sent<Msg_C_S_ReqGrowHarvest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->bRemove);
    EXPECT_EQ(sent[0]->nGrowMapID, 3);
    // A clearing that was sent removes the record at once, without waiting for the reply. An
    // ordinary harvest keeps its record until the reply comes.
    EXPECT_EQ(Record(3), nullptr);
    EXPECT_EQ(page.PendingRemove(), 0);
}

TEST_F(LiveSkillGrowPageTest, TheSowingAndHarvestRepliesStoreThePlotAndTheLevel) {
    Open();
    // Crop 5 on plot 4, with time 1234 and event 2. The new record starts in state 1, and the cell
    // shows the fertiliser mark without the test refreshing the page.
    page.AckGrowStart(5, 4, 2, 3.0f, 4.0f, 1234, 2);
    ASSERT_NE(Record(4), nullptr);
    EXPECT_EQ(Record(4)->GetState(), 1);
    EXPECT_EQ(Record(4)->GetTime(), 1234);
    EXPECT_EQ(Record(4)->GetEventID(), 2);
    EXPECT_EQ(page.LiveSkillID(), 4);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"sown seed501"}));
    EXPECT_TRUE(Cell(4)->FindChild("Sprite_Fei")->ActiveSelf());
    // Crop 99 has no table row, so the reply is dropped whole and leaves no record on plot 5.
    page.AckGrowStart(99, 5, 2, 3.0f, 4.0f, 1234, 0);  // no crop row
    EXPECT_EQ(Record(5), nullptr);

    // The reply carries the new level itself and not a gain: the role goes from 3 to 5, not to 8.
    // It also clears the plot.
    page.AckGrowHarvest(4, 77, 5, true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"grow up"}));
    EXPECT_EQ(Record(4), nullptr);
    EXPECT_EQ(world.role->GetGrowLevel(), 5);
    EXPECT_EQ(world.role->GetGrowExp(), 77);
}

TEST_F(LiveSkillGrowPageTest, TheHeaderReadsMaxAtTheTopLevelAndTheBarIsFullWithoutANeed) {
    // The need for leaving a level stands in the row of the next one. At level 1 the header reads
    // row 2, so 20 of 50 gives "20/50" and a bar at 0.4.
    Install<CExp_CollectTable, CExp_CollectTableFixture>({{{"m_nLevel", "2"}, {"m_nGrowExp", "50"}},
                                                          {{"m_nLevel", "3"}, {"m_nGrowExp", "80"}}});
    LiveSkillUI* ui = page.GetLiveSkillUI();
    ASSERT_NE(ui, nullptr);
    const auto bar = [&] { return ui->GetSlider_GrowExpObject()->Value(); };
    world.Master().m_pGrowData.SetExp(20);
    SetLevel(1);
    Open();
    EXPECT_EQ(ui->GetLabel_GrowLvObject()->Text(), "1");
    EXPECT_EQ(ui->GetLabel_GrowExpObject()->Text(), "20/50");
    EXPECT_FLOAT_EQ(bar(), 0.4f);
    // Level 3 would need row 4, which does not exist. The label then reads MAX and the bar is
    // full, and no division by a missing need takes place.
    SetLevel(3);  // the highest level with a need
    page.Refresh(false);
    EXPECT_EQ(ui->GetLabel_GrowExpObject()->Text(), "MAX");
    EXPECT_FLOAT_EQ(bar(), 1.0f) << "no row 4: nothing needed";
}

TEST_F(LiveSkillGrowPageTest, AReleaseOverTheUiEndsTheSwipeThroughTheScreensOwnCall) {
    Open();
    page.GrowItemOnBtnPress(page.GrowItemCells()[0].Get(), true);
    ASSERT_NE(page.SelGrowObj(), nullptr);
    GamePlayerMgr::FillMainRoleRow();
    // The release travels through the general UI update and not through ClearSelGrow. Afterwards
    // the seed must be let go, so passing over a plot sows nothing.
    UIUpdate::Instance().CheckButtonUp();
    EXPECT_EQ(page.SelGrowObj(), nullptr);
    page.SwipeOver(GrowButton(0));
    EXPECT_TRUE(Sent<Msg_C_S_ReqGrowStart>().empty());
}

TEST_F(LiveSkillGrowPageTest, TheLandPanelShowsBothLevelsAndTheNeedsAndStopsAtTheTop) {
    Install<CLiveSkillTable, CLiveSkillTableFixture>(
        {{{"m_nID", "4"}, {"m_strType", "ZhongZhi"}, {"m_strName", "Growing"}}});
    // One row for each land level. A need is item*count with | between items, so "602*2|603*1"
    // asks for two of 602 and one of 603; "10*2" becomes rate 10 and count 2.
    Install<CLiveSkillToolTable, CLiveSkillToolTableFixture>({
        {{"m_nID", "1"}, {"m_nTuDiAddExp", "3"}, {"m_strTuDiQualityRate", "10*2"}, {"m_strTuDiNeed", "602*2|603*1"}},
        {{"m_nID", "2"}, {"m_nTuDiAddExp", "5"}, {"m_strTuDiQualityRate", "20*3"}, {"m_strTuDiNeed", "602*4"}},
    });
    Install<CStringTable, CStringTableFixture>({{{"m_nID", "440"}, {"m_strInfo", "top"}},
                                                {{"m_nID", "818"}, {"m_strInfo", "{0} +{1}"}},
                                                {{"m_nID", "842"}, {"m_strInfo", "rate {0} count {1}"}}});
    world.Hold(kToolWeed, 3);  // two asked: met; no fertiliser
    const auto farmland = MainRoleLiveSkills::ToolSlot(eLiveSkillEx_Type::eType_ZhongZhi);
    world.Master().SetLiveSkillToolLv(farmland, 1);
    Open();
    LiveSkillUI* ui = page.GetLiveSkillUI();
    ASSERT_NE(ui, nullptr);
    page.ShowTuDiLvUp(true);
    EXPECT_TRUE(ui->GetPanel_TuDiLvUpInfoObject()->ActiveSelf());
    EXPECT_EQ(ui->GetLabel_CurLvObject()->Text(), "1");
    // Two lines from two texts: row 818 takes the skill's name and the added experience, row 842
    // the rate and the count. The next level's text is built the same way from tool row 2.
    EXPECT_EQ(ui->GetLabel_CurDescObject()->Text(), "Growing +3\nrate 10 count 2");
    EXPECT_EQ(ui->GetLabel_NextLvObject()->Text(), "2");
    EXPECT_EQ(ui->GetLabel_NextDescObject()->Text(), "Growing +5\nrate 20 count 3");
    const CColor_Configure& colours = CColor_Configure::Instance();
    EXPECT_EQ(ui->GetLabel_Need1Object()->Text(), "2");
    // The label shows the amount asked for and the colour tells whether it is held: 3 held of 602
    // against 2 is met, none held of 603 against 1 is not.
    EXPECT_EQ(ui->GetLabel_Need1Object()->GetColour(), colours.getColorex(CC_Meet_Color));
    EXPECT_EQ(ui->GetLabel_Need2Object()->Text(), "1");
    EXPECT_EQ(ui->GetLabel_Need2Object()->GetColour(), colours.getColorex(CC_NotMeet_Color));
    // If both colours were equal, the colour checks above would pass whatever the panel did.
    EXPECT_NE(colours.getColorex(CC_Meet_Color), colours.getColorex(CC_NotMeet_Color));
    // The button is on although the second need is not met. What turns it off is the lack of a
    // next level, as the second half shows.
    EXPECT_TRUE(ui->GetButton_TuDiLevelUpObject()->IsEnabledState());

    // At the top both next texts read the top-level row, the button is off,
    // and the top row's needs are still shown.
    world.Master().SetLiveSkillToolLv(farmland, 2);
    page.ShowTuDiLvUp(true);
    EXPECT_EQ(ui->GetLabel_CurLvObject()->Text(), "2");
    EXPECT_EQ(ui->GetLabel_NextLvObject()->Text(), "top");
    EXPECT_EQ(ui->GetLabel_NextDescObject()->Text(), "top");
    EXPECT_EQ(ui->GetLabel_Need1Object()->Text(), "4");
    // Row 2 asks for four of 602 and the role still holds three, so the need that was met at level
    // 1 is now unmet.
    EXPECT_EQ(ui->GetLabel_Need1Object()->GetColour(), colours.getColorex(CC_NotMeet_Color));
    EXPECT_FALSE(ui->GetButton_TuDiLevelUpObject()->IsEnabledState());
    page.ShowTuDiLvUp(false);
    EXPECT_FALSE(ui->GetPanel_TuDiLvUpInfoObject()->ActiveSelf());
}

TEST_F(LiveSkillGrowPageTest, OpeningTheShownPageAgainRefreshesItWithTheListScrolledBack) {
    Open();
    ASSERT_TRUE(page.IsShow());
    stage::SceneNode* scroll = Node("GrowInfo")->FindChild("ScrollView_GrowList");
    ASSERT_NE(scroll, nullptr);
    // Moves the list away from its start by hand, so that the check for 0 below proves the
    // reopening put it back.
    scroll->GetPlacement().SetLocalPosition({0.0f, 40.0f, 0.0f});
    Plot(1, 6);
    Open();
    EXPECT_TRUE(page.IsShow());
    EXPECT_FLOAT_EQ(scroll->GetPlacement().LocalPosition().y, 0.0f);
    EXPECT_TRUE(RowPart(1, "Button_Get")->ActiveSelf()) << "the plots are drawn again";
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"501", "502", "504"}));
    // The tool tab's own refresh keeps the scroll where it is.
    scroll->GetPlacement().SetLocalPosition({0.0f, 40.0f, 0.0f});
    page.Refresh(false);
    EXPECT_FLOAT_EQ(scroll->GetPlacement().LocalPosition().y, 40.0f);
}

TEST_F(LiveSkillGrowPageTest, TheHarvestClipEndsInTheHarvestRequestOnlyWithAFreeBagCell) {
    Plot(0, 6);
    Plot(1, 6);
    Open();
    // Clicks the row's own button handler, since the request comes from the end of the row's clip
    // and not from a call on the page.
    LiveSkillOpeBtnCtrl* row = page.GetGrowOpeBtnCtrl(0);
    row->Button_GetOnButtonClick(RowPart(0, "Button_Get"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqGrowHarvest>().empty()) << "the clip plays first";
    ASSERT_TRUE(fx.StepUntil([] { return !Sent<Msg_C_S_ReqGrowHarvest>().empty(); }, 20));
    auto sent = Sent<Msg_C_S_ReqGrowHarvest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nGrowID, 5);
    EXPECT_EQ(sent[0]->nGrowMapID, 0);
    EXPECT_FALSE(sent[0]->bRemove);
    // Sending leaves the record in place, so a request that gets no reply does not lose the crop
    // on screen.
    EXPECT_NE(Record(0), nullptr) << "the reply clears the plot";

    // A full bag: the clip ends without a request.
    CommonXML::Instance().m_nBagMaxCount = 1;
    world.Hold(kToolWeed, 1);
    page.GetGrowOpeBtnCtrl(1)->Button_GetOnButtonClick(RowPart(1, "Button_Get"));
    // A fixed number of steps, because the expected outcome is that nothing is sent and there is
    // no event to wait for. The plot must be free again afterwards, or its row would stay blocked.
    fx.Step(20);
    EXPECT_EQ(Sent<Msg_C_S_ReqGrowHarvest>().size(), 1u);
    EXPECT_FALSE(page.IsPlayGrowOpeAnim(1));
}

TEST_F(LiveSkillGrowPageTest, SettingTheSameStageTwiceKeepsItsEffectAndANewStageReloadsIt) {
    // Only the sprouting and ripe stages get an icon, which states 2 and 6 use below. State 3 has
    // none, and that gives the test its stage without an effect.
    Install<CGrowTable, CGrowTableFixture>({{{"m_nID", "5"}, {"m_nItemID", "501"}, {"m_nNeedLevel", "1"},
                                             {"m_strFaYaIcon", "eff_sprout"}, {"m_strChengShuIcon", "eff_ripe"}}});
    CGrowMapInfo& plot = Plot(0, 2);
    Open();
    GrowListCtrl* cell = page.GetGrowListCtrl(0);
    stage::SceneNode* bg = Cell(0)->FindChild("Sprite_GrowBg");
    auto* eff = bg->GetComponent<UIEffectCtrl>();
    ASSERT_NE(eff, nullptr);
    EXPECT_TRUE(bg->ActiveSelf());
    EXPECT_EQ(cell->StageEffect(), "eff_sprout");
    EXPECT_TRUE(eff->Enabled());
    // A reload turns the effect off and on again; the same stage does not.
    eff->SetEnabled(false);
    cell->InitData();
    EXPECT_FALSE(eff->Enabled()) << "the same stage was loaded again";
    plot.SetState(6);
    cell->InitData();
    EXPECT_EQ(cell->StageEffect(), "eff_ripe");
    EXPECT_TRUE(eff->Enabled());
    // A stage without an icon hides the background and keeps the effect.
    plot.SetState(3);
    cell->InitData();
    EXPECT_FALSE(bg->ActiveSelf());
    EXPECT_EQ(cell->StageEffect(), "eff_ripe");
    // Forgets the stored name as well, so the next InitData does not take the stage for one
    // already loaded.
    cell->ClearGrowEff();
    EXPECT_EQ(cell->StageEffect(), "");
}

TEST_F(LiveSkillGrowPageTest, ASwipeFollowsThePointerThroughTheUiRayCast) {
    // The camera node is made before GameData is initialised, and the plots' world positions are
    // turned into screen points through this same camera.
    stage::SceneNode* camNode = fx.GetWorld().CreateNode("GameUINsxCamera");
    auto* camera = camNode->AddComponent<stage::UiCamera>();
    camera->SetOrthographicSize(360.0f);
    GameData::ResetInstance();
    GameData::GetInstance().InitData();
    Plot(1, 3);
    Open();
    fx.Step(1);
    // The order matters: the mouse is moved, the new frame takes over its position, and only then
    // does the page update and look for the widget under it.
    const auto point = [&](stage::Vector2 screen) {
        fx.Input().MoveMouse(screen);
        fx.Input().BeginFrame();
        page.UpdateUI(0.0f, 0.05f);
    };
    const auto over = [&](int n) { point(camera->WorldToScreen(GrowButton(n)->GetPlacement().WorldPosition())); };
    // No swipe under way: the pointer sows nothing.
    over(0);
    EXPECT_TRUE(Sent<Msg_C_S_ReqGrowStart>().empty());
    page.GrowItemOnBtnPress(page.GrowItemCells()[0].Get(), true);
    // Plot 0 is hovered for two frames and plot 1 is planted, so this pass sows 0 and 2. Resting
    // on a plot must not send a request every frame.
    for (int n : {0, 0, 1, 2}) over(n);
    // Leaving the widgets neither ends the swipe nor makes it forget its plots: coming back to
    // plot 2 sends nothing new.
    point({-20.0f, -20.0f});  // off the screen's widgets
    over(2);
    auto sown = Sent<Msg_C_S_ReqGrowStart>();
    ASSERT_EQ(sown.size(), 2u) << "plot 1 has a crop; each empty plot once";
    EXPECT_EQ(sown[0]->nGrowMapID, 0);
    EXPECT_EQ(sown[1]->nGrowMapID, 2);
    EXPECT_FLOAT_EQ(sown[1]->fPosX, 2.0f);
    // TearDown does not touch GameData, so the test that initialised it resets it here.
    GameData::ResetInstance();
}

}  // namespace
