// The bowl screen on its shipped document: the skill page's book list by
// the first pick's quality and the quality filters, the picks of a stack,
// the submit's ordered checks and requests, the event page's fixed
// material, the submit button and the lock, and the result after a raise.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Messages/Msg_C_S_ReqEventSpeItemMake.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillQualityLvUp.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/LevelUpSkillQualityData.h"
#include "Tervalo/Skills/LevelUpSkillQualityLogic.h"
#include "Tervalo/Skills/SkillQualityCells.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/CEventItemMakeTable.h"
#include "TervaloUtil/Tables/CEventItemMakeTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {
namespace {

using Row = std::vector<std::pair<std::string_view, std::string_view>>;
using Ids = std::vector<std::int64_t>;

// The rows differ in id and quality alone, so what the list shows or hides cannot come from the
// art's type.
Row BowlArt(const char* id, const char* quality) {
    return {{"m_nID", id}, {"m_strName", id}, {"m_strType", "WaiGong"}, {"m_nQuality", quality}, {"m_strChildType", "DaoFa"}};
}

// Drives the real screen logic on the loaded document. The picks live in the data singleton, which
// the screen and the tests both change, so it is reset around each test.
class LevelUpSkillQualityScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LevelUpSkillQualityData::ResetInstance();
        // The texts 10 and 11 end in a space because the missing amount is appended to them. 54
        // takes the material's name and a number.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "10"}, {"m_strInfo", "money short "}}, {{"m_nID", "11"}, {"m_strInfo", "silver short "}},
            {{"m_nID", "54"}, {"m_strInfo", "need {0} x{1}"}},  {{"m_nID", "675"}, {"m_strInfo", "not open"}},
            {{"m_nID", "952"}, {"m_strInfo", "too few"}},       {{"m_nID", "954"}, {"m_strInfo", "too good"}},
            {{"m_nID", "1010"}, {"m_strInfo", "too few units"}}, {{"m_nID", "49"}, {"m_strInfo", "no room"}},
            {{"m_nID", "123"}, {"m_strInfo", "bag full"}},
        });
        // The qualities repeat the ones the tests give to the bag items of the same ids.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({BowlArt("401", "1"), BowlArt("402", "3"),
                                                               BowlArt("403", "5"), BowlArt("404", "6")});
        std::vector<Row> items;
        for (const char* id : {"401", "402", "403", "404"}) items.push_back({{"m_nID", id}, {"m_strType", "Skill"}});
        items.push_back({{"m_nID", "801"}, {"m_strName", "Jade"}, {"m_strType", "Material"}});
        items.push_back({{"m_nID", "802"}, {"m_strName", "Pearl"}, {"m_strType", "Material"}});
        tablefixture::Install<CItemTable, CItemTableFixture>(items);
        // Quality 3 has both costs, and the submit test expects the money amount to be shown and
        // checked. Quality 1 costs silver alone.
        tablefixture::Install<CQualityTable, CQualityTableFixture>({
            {{"m_nQuality", "1"}, {"m_nSkillSliver", "40"}},
            {{"m_nQuality", "3"}, {"m_nSkillMoney", "500"}, {"m_nSkillSliver", "900"}},
        });
        // The rows are keyed by the material and name the made item separately: 801 gives 901 and
        // 802 gives 902.
        tablefixture::Install<CEventItemMakeTable, CEventItemMakeTableFixture>({
            {{"m_nID", "801"}, {"m_nMakeItem", "901"}, {"m_nNeedSliver", "10"}},
            {{"m_nID", "802"}, {"m_nMakeItem", "902"}},
        });
        // Role() needs a main role in the roster. The tests then set its money, its silver and the
        // flag of the event page.
        S_Hero r = rostertest::Record(7, 2, eHS_Fight);
        r.bMainRole = true;
        r.ustLevel = 20;
        GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
        // Fatal, because InitLogic binds to the nodes of this document. A fatal failure in SetUp
        // also keeps gtest from running the test body.
        ASSERT_NE(screendoc::LoadScreen("LevelUpSkillQuality"), nullptr);
        screen.InitLogic("LevelUpSkillQuality");
        tipsHost->registry[eUI_LevelUpSkillQuality] = &screen;
        // Starts hidden, so the SetVisible(true) in a test is a real opening.
        screen.SetVisible(false);
    }
    void TearDown() override {
        // The registry holds a plain pointer to the member screen, so the entry must go before the
        // fixture object is destroyed.
        tipsHost->registry.erase(eUI_LevelUpSkillQuality);
        LevelUpSkillQualityData::ResetInstance();
        CEventItemMakeTable::ResetStatics();
        UiFixture::TearDown();
    }
    static LevelUpSkillQualityData& Bowl() { return LevelUpSkillQualityData::GetInstance(); }
    // The listed bag entries as "only id x count", by only id.
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        // Inactive cells are skipped, so a cell counts as listed when the player could see it.
        for (const stage::NodeRef& ref : screen.Cells()) {
            const stage::SceneNode* cell = ref.Get();
            if (cell == nullptr || !cell->ActiveSelf()) continue;
            const auto* ctrl = cell->GetComponent<SkillQualityLvUpCtrl>();
            out.push_back(std::to_string(ctrl->GetOnlyID()) + "x" + std::to_string(ctrl->GetCount()));
        }
        // Sorted as text, which makes the expectations independent of the cell order.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Presses the listed cell of that bag entry through the screen's own handler, so the list is
    // refreshed as after a click. It returns straight after the press, as the press may change the
    // cells being walked.
    void Pick(std::int64_t lOnlyID) {
        for (const stage::NodeRef& ref : screen.Cells()) {
            stage::SceneNode* cell = ref.Get();
            if (cell != nullptr && cell->ActiveSelf() && cell->GetComponent<SkillQualityLvUpCtrl>()->GetOnlyID() == lOnlyID)
                return screen.SkillQualityLvUpBtnOnButtonClick(cell);
        }
        // An entry that is not listed cannot be picked this way. Tests that need such a pick call
        // AddMat on the data.
        ADD_FAILURE() << "not listed: " << lOnlyID;
    }
    void Unpick(stage::PushButton* cell) { screen.SkillMatBtnOnButtonClick(cell->Node()); }

    LevelUpSkillQualityLogic screen;
};

TEST_F(LevelUpSkillQualityScreenTest, TheFirstPickDecidesTheListedQuality) {
    // Two separate books of quality 1, 1001 and 1005, so that one is left to list once the other
    // is picked.
    Put(401, 1001, 1, 1);
    Put(402, 1002, 1, 3);
    Put(403, 1003, 1, 5);
    Put(404, 1004, 1, 6);
    Put(401, 1005, 1, 1);
    screen.SetVisible(true);
    // Below the ceiling of quality 6 only.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1001x1", "1002x1", "1003x1", "1005x1"}));
    // The pick limits the list to quality 3, and its single unit is now in a slot, so nothing is
    // left.
    Pick(1002);
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    // 1001 is not listed, so it goes in past the screen, and the refresh has to be asked for. The
    // list stays empty because the first slot still holds quality 3.
    Bowl().AddMat(1001);
    screen.Refresh(false);
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    // Taking the first pick out lets the next filled slot decide.
    Unpick(screen.GetUI()->GetSkillMatInfo1Object());
    // Slot 1 is empty now and the slot holding 1001 decides: quality 1, of which 1005 is the
    // remaining book.
    EXPECT_EQ(Listed(), std::vector<std::string>{"1005x1"});
    // A closed filter hides its quality at once; reopening opens all five.
    Bowl().InitMatInfo();
    // Filter 0 belongs to quality 1, so 1001 and 1005 disappear.
    screen.ClickQuality(0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1002x1", "1003x1"}));
    screen.SetVisible(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1001x1", "1002x1", "1003x1", "1005x1"}));
}

TEST_F(LevelUpSkillQualityScreenTest, PicksOfAStackLowerItsCountAndASixthChangesNothing) {
    // Two stacks of three of the same skill, to show that picks are counted per bag entry and not
    // per skill.
    Put(402, 2001, 3, 3);
    Put(402, 2002, 3, 3);
    screen.SetVisible(true);
    Pick(2001);
    // The shown count is the stack less its picked units, 3 - 1 = 2. The other stack is untouched.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2001x2", "2002x3"}));
    Pick(2001);
    Pick(2001);
    // At 3 - 3 = 0 the stack leaves the list.
    EXPECT_EQ(Listed(), std::vector<std::string>{"2002x3"});
    Pick(2002);
    Pick(2002);
    EXPECT_EQ(Bowl().GetSelMatCount(), 5);
    // One unit of 2002 is still listed, so the press arrives, and the full slots are what refuse
    // it.
    Pick(2002);
    EXPECT_EQ(Bowl().GetSelMat(), (Ids{2001, 2001, 2001, 2002, 2002}));
    // The sixth cell has no slot with the default count of five.
    stage::PushButton* sixth = screen.GetUI()->GetSkillMatInfo6Object();
    // Pressing a cell beyond the needed count must leave the five picks alone.
    Unpick(sixth);
    EXPECT_EQ(Bowl().GetSelMatCount(), 5);
}

// The configured count decides how many slots are filled, so an absurd value must be bounded by
// the cells that exist.
TEST_F(LevelUpSkillQualityScreenTest, AHugeConfiguredCountKeepsSixSlotsAndRefusesTheRaise) {
    CommonXML& common = CommonXML::Instance();
    // CommonXML is shared by the tests, so the value is saved here and put back at the end.
    const std::int32_t kept = common.m_nSkillQualityNeedMatCount;
    common.m_nSkillQualityNeedMatCount = INT32_MAX;
    // Nine units outlast the seven presses, so the seventh is refused by the six slots and not by
    // an empty stack.
    Put(402, 2001, 9, 3);
    screen.SetVisible(true);
    for (int i = 0; i < 7; ++i) Pick(2001);
    EXPECT_EQ(Bowl().GetSelMatCount(), 6);
    screen.StartOpe();
    // The raise still compares with the configured count, and six picks are below it.
    EXPECT_EQ(LastTip(), "too few");
    EXPECT_TRUE(Sent<Msg_C_S_ReqSkillQualityLvUp>().empty());
    common.m_nSkillQualityNeedMatCount = kept;
}

TEST_F(LevelUpSkillQualityScreenTest, SubmitChecksComeInOrder) {
    Put(402, 2001, 5, 3);
    Put(404, 4001, 5, 6);
    // 320 is short of the 500 that quality 3 costs, but that must not show until enough books are
    // picked.
    Role()->SetCharAttr(eCharAttr_Money, 320);
    screen.SetVisible(true);
    for (int i = 0; i < 4; ++i) Pick(2001);
    screen.StartOpe();
    // Four picks and too little money: the count is checked first.
    EXPECT_EQ(LastTip(), "too few");
    Pick(2001);
    screen.StartOpe();
    // The missing amount is 500 - 320 = 180.
    EXPECT_EQ(LastTip(), "money short 180");
    // The cost shows the money amount beside the money icon.
    EXPECT_EQ(screen.GetUI()->GetLabel_NeedGoldObject()->Text(), "500");
    EXPECT_EQ(screen.GetUI()->GetSprite_GoldItemObject()->SpriteName(), "money");
    Role()->SetCharAttr(eCharAttr_Money, 600);
    screen.StartOpe();
    const auto sent = Sent<Msg_C_S_ReqSkillQualityLvUp>();
    ASSERT_EQ(sent.size(), 1u);
    // One entry per picked unit, filled up with zeros to ten.
    EXPECT_EQ(sent[0]->lstSkillMat, (Ids{2001, 2001, 2001, 2001, 2001, 0, 0, 0, 0, 0}));
    // The submit follows the lock each frame.
    EXPECT_TRUE(LogicCommonNet::IsLock());
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(screen.GetUI()->GetButton_LvUpQualityObject()->IsEnabledState());
    LogicCommonNet::IsLock(false);
    screen.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(screen.GetUI()->GetButton_LvUpQualityObject()->IsEnabledState());
    // Books at the ceiling are refused.
    Bowl().InitMatInfo();
    // The list leaves quality 6 out, so these books are added past it. The submit has to refuse
    // them on its own.
    for (int i = 0; i < 5; ++i) Bowl().AddMat(4001);
    screen.StartOpe();
    EXPECT_EQ(LastTip(), "too good");
}

TEST_F(LevelUpSkillQualityScreenTest, ASuccessfulRaiseShowsTheItemAndEmptiesTheSlots) {
    Put(402, 2001, 5, 3);
    // Stands in the bag as the raised book, so that the reply can refer to an existing item.
    Put(403, 3001, 1, 5);
    screen.SetVisible(true);
    for (int i = 0; i < 5; ++i) Pick(2001);
    // The reply is fed to the data directly, without a request before it.
    Bowl().AckSkillQualityLvUp(3001);
    EXPECT_EQ(Bowl().MakeSkillQualityOnlyID(), 3001);
    EXPECT_EQ(Bowl().GetSelMatCount(), 0);
    // The first and the fifth cell are the two ends of the filled range. Both must have dropped
    // their ids with the slots.
    for (stage::PushButton* cell : {screen.GetUI()->GetSkillMatInfo1Object(), screen.GetUI()->GetSkillMatInfo5Object()})
        EXPECT_EQ(cell->Node()->GetComponent<SkillMatInfoCtrl>()->GetOnlyID(), 0);
    // The next pick clears the result.
    Pick(2001);
    EXPECT_EQ(Bowl().MakeSkillQualityOnlyID(), 0);
}

TEST_F(LevelUpSkillQualityScreenTest, TheEventPageFixesItsMaterialByTheFirstPick) {
    // One unit of 801 against four of 802, so the same page can run into the stock check and also
    // succeed.
    Put(801, 8001, 1);
    Put(802, 8002, 4);
    screen.SetVisible(true);
    screen.SetCurSelType(LevelUpSkillQualityData::ePageType_EventSpe);
    EXPECT_EQ(LastTip(), "not open");
    // The refused switch leaves the page as it was.
    EXPECT_EQ(Bowl().CurEventMakeType(), LevelUpSkillQualityData::ePageType_Skill);
    // This flag on the role is what opens the event page.
    Role()->IsOpenBowlEventItem(true);
    screen.SetCurSelType(LevelUpSkillQualityData::ePageType_EventSpe);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"8001x1", "8002x4"}));
    Pick(8001);
    // The first pick fixes the material. 802 vanishes as the wrong one and 801 because its single
    // unit is picked.
    EXPECT_EQ(Bowl().SelMakeMatID(), 801);
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    screen.StartOpe();
    EXPECT_EQ(LastTip(), "too few units");
    // Two units picked from a bag that holds one.
    Bowl().AddMat(8001);
    screen.StartOpe();
    // Two picks satisfy the count, so the submit now stops at what the bag really holds.
    EXPECT_EQ(LastTip(), "need Jade x1");
    Unpick(screen.GetUI()->GetEventItemMatInfo1Object());
    Unpick(screen.GetUI()->GetEventItemMatInfo2Object());
    // The material is released once no pick remains, and both entries come back.
    EXPECT_EQ(Bowl().SelMakeMatID(), 0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"8001x1", "8002x4"}));
    Pick(8002);
    Pick(8002);
    screen.StartOpe();
    const auto sent = Sent<Msg_C_S_ReqEventSpeItemMake>();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the row by its material 802, not by the made item 902.
    EXPECT_EQ(sent[0]->nMakeItemID, 802);
    EXPECT_EQ(sent[0]->lstItemOnlyID, (Ids{8002, 8002, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LevelUpSkillQualityScreenTest, AFullBagRefusesARaiseAndAMake) {
    // All five units would be used up and the stack would go, yet the raise is refused: the bag's
    // room is judged as it stands at the submit.
    Put(401, 1001, 5, 1);
    Put(802, 8002, 2);
    // Covers the 40 silver of quality 1, so the cost cannot be what stops the raise.
    Role()->SetCharAttr(eCharAttr_Sliver, 100);
    Role()->IsOpenBowlEventItem(true);
    // The two entries put above fill this limit exactly.
    CommonXML::Instance().m_nBagMaxCount = 2;
    screen.SetVisible(true);
    for (int i = 0; i < 5; ++i) Pick(1001);
    screen.StartOpe();
    // The raise uses string 123, while the make below uses 49 for the same full bag.
    EXPECT_EQ(LastTip(), "bag full");
    screen.SetCurSelType(LevelUpSkillQualityData::ePageType_EventSpe);
    Pick(8002);
    Pick(8002);
    screen.StartOpe();
    EXPECT_EQ(LastTip(), "no room");
    EXPECT_TRUE(TakeNumbers().empty());
}

}  // namespace
TEST_F(LevelUpSkillQualityScreenTest, ASkillBookCellKeepsItsIdsAndItsMark) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* cell = world.CreateNode("SkillInfo");
    // The cell finds its sprites by these child names.
    for (const char* part : {"Item_Bg", "Item_Icon", "Item_Quality", "Item_SelectBg"})
        world.CreateNode(part, cell)->AddComponent<stage::ImageSprite>();
    auto* ctrl = cell->AddComponent<SkillInfoCtrl>();
    const auto book = Put(402, 3001, 1, 3);
    // The second argument is the selection mark, which starts on here and can be changed without
    // touching the ids.
    ctrl->InitSkillData(book.get(), true);
    EXPECT_EQ(ctrl->GetOnlyID(), 3001);
    EXPECT_EQ(ctrl->GetItemID(), 402);
    EXPECT_TRUE(ctrl->IsSel());
    ctrl->SetSelPicVisable(false);
    EXPECT_FALSE(ctrl->IsSel());
    CCustomSkill own;
    own.lOnlyID = 880001;
    // A custom skill goes through the other overload and hands over its own lOnlyID.
    ctrl->InitSkillData(&own, false);
    EXPECT_EQ(ctrl->GetOnlyID(), 880001);
    EXPECT_FALSE(ctrl->IsSel());
    ctrl->ClearData(false);
    EXPECT_EQ(ctrl->GetOnlyID(), 880001) << "kept unless asked";
    // The cast picks the overload, as a bare nullptr would fit both pointer types. A null item
    // clears both ids, and the mark stays off although true is passed.
    ctrl->InitSkillData(static_cast<const CCharItem*>(nullptr), true);
    EXPECT_EQ(ctrl->GetOnlyID(), 0);
    EXPECT_EQ(ctrl->GetItemID(), 0);
    EXPECT_FALSE(ctrl->IsSel());
    // Without an item the quality sprite goes back to the lowest background.
    EXPECT_EQ(cell->FindChild("Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "QualityBg1");
}

}  // namespace herodatatest
