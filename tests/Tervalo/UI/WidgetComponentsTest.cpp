// The widget components that screens put on their cells: the buff icon's
// countdown texts and colours, the material cell's name, cell and counts,
// and the recycling list's cell count, row indices and layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/UI/NeedMaterialItemCtrl.h"
#include "Tervalo/UI/UICustomWrapContent.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"

namespace {

using itemcelltest::Install;

// Tests cell widgets against small tables and colour strings filled in by the fixtures, then reads
// label texts, sprite names and callback arguments. The fixtures create the child nodes under the
// names the components use before adding the component. The table classes keep their rows in
// statics, so TearDown resets them before the base fixture's own clean-up. This helper returns the
// configured string for a colour id, which the expected texts carry as their prefix.
std::string Colour(int id) { return CColor_Configure::Instance().getColorString(id); }

class WidgetComponentsTest : public itemcelltest::ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        // Row 225 supplies the hour suffix, as in "2h", and row 735 the text shown in place of a
        // countdown for diamond effects.
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "225"}, {"m_strInfo", "h"}},
                                                   {{"m_nID", "735"}, {"m_strInfo", "diamond"}},
                                                   {{"m_nID", "465"}, {"m_strInfo", "{0}/{1} short"}},
                                                   {{"m_nID", "466"}, {"m_strInfo", "{0}/{1} met"}}});
        Install<CAltarBuffTable, CAltarBuffTableFixture>(
            {{{"m_nID", "3"}, {"m_strName", "Vigour"}, {"m_strDesc", "More"}, {"m_strIconName", "icon_1001"}},
             {{"m_nID", "4"}, {"m_strName", "Quiet"}, {"m_strIconName", "icon_2001"}}});
        Install<CEventSpeTable, CEventSpeTableFixture>({{{"m_nID", "9"}, {"m_strIconName", "icon_4001"}}});
        // Each id gets a string of its own, such as "[c7]", so a label's prefix reveals which
        // colour the widget picked.
        for (int id = 0; id < 30; ++id) {
            CColor_Configure::Instance().m_colorstring_configure.Set(id, "[c" + std::to_string(id) + "]");
        }
        stage::SceneNode* icon = MakeCell("Buff");
        fx.GetWorld().CreateNode("Item_Icon", icon)->AddComponent<stage::ImageSprite>();
        time = fx.GetWorld().CreateNode("Label_Time", icon)->AddComponent<stage::TextLabel>();
        buff = icon->AddComponent<Btn_buffCtrl>();
        // Read once, so that all start times in a test are counted from the same moment.
        now = CServerTime::Instance().GetNowTime(false);
    }
    void TearDown() override {
        CStringTable::ResetStatics();
        CAltarBuffTable::ResetStatics();
        CEventSpeTable::ResetStatics();
        ItemCellFixture::TearDown();
    }
    // Describes an effect that began the given number of seconds before now; the time left is
    // duration minus elapsed.
    CMainRoleStatusInfo Status(int id, int duration, std::int64_t elapsed) const {
        CMainRoleStatusInfo s;
        s.SetStatusID(id);
        s.SetActualTime(duration);
        s.SetTime(now - elapsed);
        return s;
    }

    Btn_buffCtrl* buff = nullptr;
    stage::TextLabel* time = nullptr;
    std::int64_t now = 0;
};

TEST_F(WidgetComponentsTest, TheCountdownShowsHoursMinutesAndTheShortColour) {
    struct Case {
        int left;
        std::string text;
    };
    // From an hour up the text is in hours, below that in minutes and seconds: 3599 is 59 * 60 +
    // 59. The colour changes between 60 and 59, and a time already past is held at 00:00.
    for (const Case& c : {Case{7200, Colour(CC_CHAT_NORMAL) + "2h"}, Case{3599, Colour(CC_CHAT_NORMAL) + "59:59"},
                          Case{60, Colour(CC_CHAT_NORMAL) + "01:00"}, Case{59, Colour(CC_NotMeet_Color) + "00:59"},
                          Case{-5, Colour(CC_NotMeet_Color) + "00:00"}}) {
        // Elapsed is 7300 - left, so the remaining time comes out as left; for -5 the effect began
        // 7305 s ago and is over.
        const CMainRoleStatusInfo s = Status(3, 7300, 7300 - c.left);
        buff->InitBufferData(&s);
        EXPECT_EQ(time->Text(), c.text) << c.left;
    }
    EXPECT_EQ(buff->BufferID(), 3);
    // If both ids gave the same string, the colour part of the cases above would prove nothing.
    EXPECT_NE(Colour(CC_CHAT_NORMAL), Colour(CC_NotMeet_Color));
    // The argument is the end time, not a duration. 6000 s are 100 minutes, and this path keeps
    // minutes and seconds even above an hour, where InitBufferData changes to hours.
    buff->UpdateAdsBuffTime(now + 6000);
    EXPECT_EQ(time->Text(), Colour(CC_CHAT_NORMAL) + "100:00") << "minutes are not held to two digits";
}

TEST_F(WidgetComponentsTest, TheRemainingTimeWrapsIn32Bits) {
    // Started 2^32 + 10 s ago with a duration of 100 s: 90 s left in 32 bits.
    const CMainRoleStatusInfo s = Status(3, 100, (std::int64_t{1} << 32) + 10);
    buff->InitBufferData(&s);
    EXPECT_EQ(time->Text(), Colour(CC_CHAT_NORMAL) + "01:30");
}

TEST_F(WidgetComponentsTest, DiamondEffectsAndSpecialEventsKeepTheirOwnTexts) {
    // The hook decides by id, and for such an effect the fixed text replaces the countdown
    // although 100 s are left.
    Btn_buffCtrl::MainRole().isDiamondBuff = [](std::int32_t id) { return id == 3; };
    const CMainRoleStatusInfo s = Status(3, 100, 0);
    buff->InitBufferData(&s);
    EXPECT_EQ(time->Text(), Colour(CC_CHATCHN_HYPER_QUALITY_2) + "diamond");
    buff->InitSpeBufferData(9);
    EXPECT_TRUE(buff->IsSpeEvent());
    EXPECT_EQ(time->Text(), "");
    const CMainRoleStatusInfo other = Status(4, 100, 0);
    // Once the icon stands for a special event, updates for ordinary effects are ignored: the text
    // stays empty and the id stays 9.
    buff->UpdateTime(&other);
    EXPECT_EQ(time->Text(), "") << "a special-event icon changes nothing";
    EXPECT_EQ(buff->BufferID(), 9);
    buff->Button_BufferOnClick(nullptr);  // the row has no description: no box
}

class NeedMaterialTest : public itemcelltest::ItemCellFixture {
protected:
    // Colour 21 is the one expected before the material's name. Strings 465 and 466 differ in
    // their last word, so the count label shows which of them was chosen.
    void SetUp() override {
        ItemCellFixture::SetUp();
        CColor_Configure::Instance().m_colorstring_configure.Set(21, "[c21]");
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "465"}, {"m_strInfo", "{0}/{1} short"}},
                                                   {{"m_nID", "466"}, {"m_strInfo", "{0}/{1} met"}}});
        stage::SceneNode* root = fx.GetWorld().CreateNode("Need");
        name = fx.GetWorld().CreateNode("Label_Name", root)->AddComponent<stage::TextLabel>();
        count = fx.GetWorld().CreateNode("Label_Count", root)->AddComponent<stage::TextLabel>();
        item = MakeCell("MaterialItem", root);
        item->AddComponent<stage::PushButton>();
        ctrl = root->AddComponent<NeedMaterialItemCtrl>();
    }
    void TearDown() override {
        CStringTable::ResetStatics();
        ItemCellFixture::TearDown();
    }
    NeedMaterialItemCtrl* ctrl = nullptr;
    stage::TextLabel* name = nullptr;
    stage::TextLabel* count = nullptr;
    stage::SceneNode* item = nullptr;
};

TEST_F(NeedMaterialTest, NameCellAndOwnedAgainstNeeded) {
    // Four are held and four needed: having exactly enough counts as met, and needing one more
    // turns the text to "short".
    cellHost.Hold(1001, 4, 77);
    ctrl->UpdateData(1001, 4);
    EXPECT_EQ(name->Text(), "[c21]" + CItemTable::Instance()->GetItemPair(1001)->GetItemName());
    EXPECT_EQ(Sprite(UICommon::s_strIcon, item)->SpriteName(), "icon_1001");
    EXPECT_EQ(count->Text(), "4/4 met");
    ctrl->UpdateData(1001, 5);
    EXPECT_EQ(count->Text(), "4/5 short");
    // Item 0 clears name and icon, but the count is still written; 0 of 0 counts as met.
    ctrl->UpdateData(0, 0);
    EXPECT_EQ(name->Text(), "");
    EXPECT_EQ(Sprite(UICommon::s_strIcon, item)->SpriteName(), "") << "a cleared cell";
    EXPECT_EQ(count->Text(), "0/0 met");
}

class UICustomWrapContentTest : public logictest::LogicFixture {
protected:
    // Builds a list of three cells, by default in a vertical scroll view whose clip region has the
    // given height. itemSize is set after the component is added, so InitData has to be called
    // later to take it into account. Without a scroll view the grid has no parent.
    UICustomWrapContent* List(int itemSize, int height, bool inScroll = true) {
        stage::SceneNode* parent = nullptr;
        if (inScroll) {
            parent = fx.GetWorld().CreateNode("View");
            auto* panel = parent->AddComponent<stage::ClipPanel>();
            panel->SetClipping(stage::ClipPanel::Clipping::SoftClip);
            panel->SetBaseClipRegion({0.0f, 0.0f, 300.0f, static_cast<float>(height)});
            parent->AddComponent<stage::ScrollArea>()->movement = stage::ScrollArea::Movement::Vertical;
        }
        stage::SceneNode* node = fx.GetWorld().CreateNode("Grid", parent);
        for (const char* c : {"0", "1", "2"}) fx.GetWorld().CreateNode(c, node);
        auto* list = node->AddComponent<UICustomWrapContent>();
        list->itemSize = itemSize;
        return list;
    }
};

TEST_F(UICustomWrapContentTest, CellsNeededRowIndicesAndLayout) {
    // The result is the whole cells that fit plus three: 500 / 100 gives 5 + 3 = 8, and 500 / 120
    // gives 4 + 3 = 7.
    EXPECT_EQ(List(100, 500)->InitData(), 8);
    EXPECT_EQ(List(120, 500)->InitData(), 7);
    EXPECT_EQ(List(100, 500, false)->InitData(), 0) << "outside a scroll view";
    // A cell size of 0 gives 0 cells instead of a division by zero.
    EXPECT_EQ(List(0, 500)->InitData(), 0) << "no cell size";

    UICustomWrapContent* list = List(120, 500);
    // The frame runs before the event is set, so anything filled during start-up stays out of the
    // record.
    fx.Step(1);
    std::vector<std::pair<int, int>> filled;
    list->SetInitializeItemEvent([&](stage::SceneNode&, int pos, int row) { filled.emplace_back(pos, row); });
    list->ResetPositions(3);
    EXPECT_TRUE(filled.empty()) << "from past the last cell nothing moves";
    // Placement starts at the given cell and leaves earlier ones alone. Cell 2 goes to y -2 * 120
    // = -240, and the reported row is that position over the cell size, so rows count downwards
    // from 0 as negative numbers.
    list->ResetPositions(1);
    EXPECT_EQ(filled, (std::vector<std::pair<int, int>>{{1, -1}, {2, -2}}));
    EXPECT_EQ(list->Cells()[2]->GetPlacement().LocalPosition(), stage::Vector3(0.0f, -240.0f, 0.0f));
    filled.clear();
    // The row follows from where the cell stands, not from its index: cell 0 at -180 gives -180 /
    // 120 = -1.5, which lies halfway between two rows.
    list->Cells()[0]->GetPlacement().SetLocalPosition({0.0f, -180.0f, 0.0f});
    list->UpdateItem(*list->Cells()[0], 0);
    EXPECT_EQ(filled, (std::vector<std::pair<int, int>>{{0, -2}})) << "-1.5 goes to the even -2";
}

}  // namespace
