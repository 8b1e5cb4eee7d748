// The skill-breakthrough screen on its shipped document: the slots of the
// breakthrough table for the skill's big level and quality, picking and
// giving back books, the start button's checks and the request, and a fresh
// start at every opening.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuPoSkillStart.h"
#include "Tervalo/Skills/TuPoLogic.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/CSkillTuPoTable.h"
#include "TervaloUtil/Tables/CSkillTuPoTableFixture.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {
namespace {

using Row = std::vector<std::pair<std::string_view, std::string_view>>;
using Ids = std::vector<std::int64_t>;

// The row keeps string_views of both arguments, so callers must pass text that outlives the table
// install; the string literals used here do.
Row TuPoArt(const char* id, const char* quality) {
    return {{"m_nID", id},           {"m_strName", id},    {"m_strType", "WaiGong"}, {"m_nQuality", quality},
            {"m_strChildType", "DaoFa"}, {"m_nNeedSex", "-1"}, {"m_strSkillShow", id},   {"m_strChildShow", "sabre"}};
}

class TuPoScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "288"}, {"m_strInfo", "conditions unmet"}},
            {{"m_nID", "901"}, {"m_strInfo", "no books"}},
            {{"m_nID", "909"}, {"m_strInfo", "wrong quality"}},
        });
        // 401 of quality 3, 402 of quality 4, 403 of quality 1; the books
        // 410 and 411 of quality 3, 412 of quality 5, 413 of quality 4.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({TuPoArt("401", "3"), TuPoArt("402", "4"), TuPoArt("403", "1"),
                                                               TuPoArt("410", "3"), TuPoArt("411", "3"), TuPoArt("412", "5"),
                                                               TuPoArt("413", "4")});
        std::vector<Row> items;
        for (const char* id : {"410", "411", "412", "413"}) items.push_back({{"m_nID", id}, {"m_strType", "Skill"}});
        // Item 5000 has no row in the skill table above. The custom book test puts it in the bag
        // under the id of a custom skill, which supplies the quality and child type instead.
        items.push_back({{"m_nID", "5000"}, {"m_strType", "ZCWuXue"}});
        tablefixture::Install<CItemTable, CItemTableFixture>(items);
        // Big level 2 (levels 11 to 20); big level 3 (21 to 30).
        tablefixture::Install<CSkillTuPoTable, CSkillTuPoTableFixture>({
            {{"m_nID", "2"}, {"m_strQuality3", "3*1|3*1"}, {"m_strQuality4", "4*2"}},
            {{"m_nID", "3"}, {"m_strQuality4", "4*1"}},
            {{"m_nID", "4"}, {"m_strQuality3", "3*1|3*1|3*1|3*1"}},
        });
        // A fatal failure here ends SetUp and gtest then skips the test body, so no test runs
        // against a screen without its document.
        ASSERT_NE(screendoc::LoadScreen("TuPo"), nullptr);
        screen.InitLogic("TuPo");
        // The registry holds a plain pointer to a member of this fixture, so TearDown has to erase
        // it before the fixture is destroyed.
        tipsHost->registry[eUI_TuPo] = &screen;
        // Starting hidden gives IsShow() a meaning in the tests: it turns true through ShowTupo,
        // and stays false where the opening is refused.
        screen.SetVisible(false);
    }
    void TearDown() override {
        tipsHost->registry.erase(eUI_TuPo);
        // The table's rows are static and would otherwise carry over into the next test.
        CSkillTuPoTable::ResetStatics();
        UiFixture::TearDown();
    }
    // Puts the skill at the given level and opens the screen for it. The level has to be set
    // before ShowTupo, because the big level picks the table row: the default 20 gives row 2, 30
    // gives row 3. nSkill must be one of the hero's three skills, since the lookup result is
    // dereferenced unchecked.
    std::shared_ptr<CHero> Open(std::int64_t nSkill, std::int32_t nLevel = 20) {
        // The hero is made at the first call and kept, so a second Open in the same test reopens
        // the screen for the same hero.
        if (!hero) {
            hero = Hero({{401, 20}, {402, 20}, {403, 20}}, 7);
            Data().SelOnlyID(7);
        }
        hero->GetSkillByID(nSkill)->SetSkillLv(nLevel);
        Data().m_nCurSelSkillID = nSkill;
        screen.ShowTupo();
        return hero;
    }
    // The listed book cell of a bag item's only id.
    stage::SceneNode* Cell(std::int64_t lOnlyID) {
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() && ref.Get()->Name() == std::to_string(lOnlyID))
                return ref.Get();
        return nullptr;
    }
    Ids Listed() {
        Ids out;
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf()) out.push_back(std::stoll(ref.Get()->Name()));
        // Sorted so that the expected lists don't depend on the order of the cells.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Calls the click handler directly and then refreshes, so later checks see the slots and the
    // button after both steps. Picking a chosen book again gives it back. A missing cell fails the
    // test but returns from this helper alone.
    void Pick(std::int64_t lOnlyID) {
        stage::SceneNode* cell = Cell(lOnlyID);
        ASSERT_NE(cell, nullptr) << lOnlyID;
        screen.ItemOnButtonClick(cell);
        screen.Refresh(false);
    }
    // Ids in slot order, with 0 for a slot that holds no book.
    Ids SlotIds() const {
        Ids out;
        for (const CSkillTuPoSlot& s : screen.Slots()) out.push_back(s.m_nItemID);
        return out;
    }
    bool MakeEnabled() const { return screen.GetUI()->GetButton_MakeObject()->IsEnabledState(); }
    // One flag for each of the three material cells, true while the cell has a slot waiting for a
    // book. False can mean two things: with two slots and the first filled, the result is false,
    // true, false, where the last cell has no slot at all.
    std::vector<bool> EmptyMarks() const {
        TuPoUI* ui = screen.GetUI();
        return {ui->GetSprite_AddMaterial1Object()->Node()->ActiveSelf(),
                ui->GetSprite_AddMaterial2Object()->Node()->ActiveSelf(),
                ui->GetSprite_AddMaterial3Object()->Node()->ActiveSelf()};
    }

    TuPoLogic screen;
    std::shared_ptr<CHero> hero;
};

TEST_F(TuPoScreenTest, BigLevelsComeInBandsOfTen) {
    const auto h = Hero({{401, 1}}, 9);
    const struct {
        std::int32_t level;
        std::int32_t big;
    } cases[] = {{10, 1}, {11, 2}, {20, 2}, {21, 3}};
    // The upper edge belongs to the lower band: 20 is still big level 2, and 21 begins big level
    // 3.
    for (const auto& c : cases) {
        h->GetSkillByID(401)->SetSkillLv(c.level);
        EXPECT_EQ(h->GetSkillBigLv(401), c.big) << c.level;
    }
}

TEST_F(TuPoScreenTest, OneSlotOfTwoUnitsNeedsTwoOfTheBook) {
    Put(413, 3001, 1, 4);
    Open(402);
    ASSERT_TRUE(screen.IsShow());
    ASSERT_EQ(screen.Slots().size(), 1u);
    EXPECT_EQ(screen.Slots()[0].m_nCount, 2);
    EXPECT_EQ(screen.Slots()[0].m_nQuality, 4);
    EXPECT_EQ(EmptyMarks(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(screen.GetUI()->GetMaterialAddItem2Object()->Node()->ActiveSelf());
    Pick(3001);
    EXPECT_EQ(SlotIds(), Ids{413});
    // The mark goes away as soon as a book is chosen, even though one unit of the two is still
    // lacking; the button is what reports the shortage.
    EXPECT_EQ(EmptyMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(MakeEnabled());
    Put(413, 3002, 1, 4);
    // Units are counted by book, not by stack: 3001 and 3002 are both book 413, so together they
    // meet "4*2" without a second pick.
    screen.Refresh(false);
    EXPECT_TRUE(MakeEnabled());
}

TEST_F(TuPoScreenTest, PickingFillsTheFirstFittingSlotAndPickingAgainGivesBack) {
    Put(410, 1001, 1, 3);
    Put(410, 1002, 1, 3);
    Put(411, 1101, 1, 3);
    Put(412, 1201, 1, 5);
    Open(401);
    ASSERT_EQ(screen.Slots().size(), 2u);
    // Only books of the needed quality are listed.
    EXPECT_EQ(Listed(), (Ids{1001, 1002, 1101}));
    Pick(1001);
    // The slot takes the book's item id 410, not the stack's id 1001 that names the cell.
    EXPECT_EQ(SlotIds(), (Ids{410, 0}));
    EXPECT_EQ(Data().lstTuPoMat, Ids{410});
    Pick(1001);
    EXPECT_EQ(SlotIds(), (Ids{0, 0}));
    EXPECT_TRUE(Data().lstTuPoMat.empty());
    Pick(1001);
    Pick(1101);
    EXPECT_EQ(SlotIds(), (Ids{410, 411}));
    EXPECT_EQ(Data().lstTuPoMat, (Ids{410, 411}));
    EXPECT_TRUE(MakeEnabled());
    // Two stacks of one book are one book: the other stack gives it back.
    Pick(1002);
    // The second slot keeps its book when the first is emptied, while the pick list below closes
    // up to a single entry.
    EXPECT_EQ(SlotIds(), (Ids{0, 411}));
    EXPECT_EQ(Data().lstTuPoMat, Ids{411});
    // The slot cell's click empties it too.
    screen.MaterialAddItemOnButtonClick(1);
    // The argument counts from zero, so 1 empties the second slot, which held 411.
    EXPECT_EQ(SlotIds(), (Ids{0, 0}));
    EXPECT_TRUE(Data().lstTuPoMat.empty());
}

TEST_F(TuPoScreenTest, ABookOfAnotherQualityIsRefusedOnlyWhileASlotIsEmpty) {
    Put(410, 1001, 1, 3);
    Put(411, 1101, 1, 3);
    const auto wrong = Put(412, 1201, 1, 5);
    Open(401);
    // The list leaves out book 412 for its quality, so no cell offers it. The test borrows the
    // cell of 1001 and swaps the item inside.
    stage::SceneNode* cell = Cell(1001);
    ASSERT_NE(cell, nullptr);
    const auto offer = [&] {
        const auto original = cell->GetComponent<StoreItemCtrl>()->GetCharItem();
        cell->GetComponent<StoreItemCtrl>()->InitItemData(wrong, ItemShowType::eType_StorePack, false, false, true, false);
        screen.ItemOnButtonClick(cell);
        // The original item goes back in, because the later Pick(1001) clicks this same cell.
        cell->GetComponent<StoreItemCtrl>()->InitItemData(original, ItemShowType::eType_StorePack, false, false, true, false);
    };
    offer();
    EXPECT_EQ(Tips(), std::vector<std::string>{"wrong quality"});
    EXPECT_EQ(SlotIds(), (Ids{0, 0}));
    Pick(1001);
    Pick(1101);
    offer();
    // Still the one tip from the first offer: with both slots filled, the wrong book changes
    // nothing and brings no message.
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_EQ(SlotIds(), (Ids{410, 411}));
}

TEST_F(TuPoScreenTest, ACustomSkillBookMeetsOnlyASlotOfOneUnit) {
    CCustomSkill& book = Custom(880002);
    book.nQuality = 4;
    // Skills 401 and 402 share one child type in the table above, so the value taken from 401 fits
    // 402 as well.
    book.nChildType = hero_rows::SkillChildType(401).value_or(0);
    Put(5000, 880002, 1, 4);
    Open(402);
    Pick(880002);
    // A custom book is recorded by its own id 880002, not by the item id 5000 it has in the bag.
    EXPECT_EQ(SlotIds(), Ids{880002});
    EXPECT_FALSE(MakeEnabled());
    // Level 30 moves to big level 3, where quality 4 asks for "4*1", so the same single book is
    // now enough. Opening again also drops the earlier pick; otherwise the next Pick would give
    // the book back.
    Open(402, 30);
    Pick(880002);
    EXPECT_EQ(SlotIds(), Ids{880002});
    EXPECT_TRUE(MakeEnabled());
}

TEST_F(TuPoScreenTest, AQualityWithoutMaterialsStartsWithAnEmptyList) {
    Open(403);
    ASSERT_TRUE(screen.IsShow());
    // Row 2 exists but has no entry for quality 1. That gives zero slots and an open screen,
    // unlike a missing row, which keeps the screen closed.
    EXPECT_TRUE(screen.Slots().empty());
    EXPECT_EQ(EmptyMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(MakeEnabled());
    EXPECT_TRUE(screen.GetUI()->GetLabel_NoMatObject()->Node()->ActiveSelf());
    EXPECT_EQ(screen.GetUI()->GetLabel_NoMatObject()->Text(), "no books");
    screen.Button_MakeOnButtonClick(nullptr);
    const auto sent = Sent<Msg_C_S_ReqTuPoSkillStart>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lHeroOnlyID, 7);
    EXPECT_EQ(sent[0]->nSkillID, 403);
    EXPECT_TRUE(sent[0]->lstMatID.empty());
}

TEST_F(TuPoScreenTest, StartRefusesARepeatedIdAndSendsThePicks) {
    Put(410, 1001, 1, 3);
    Put(411, 1101, 1, 3);
    Open(401);
    // The list is written directly because clicks can't produce a repeat: a second click on 410
    // gives it back.
    Data().lstTuPoMat = {410, 410};
    screen.Button_MakeOnButtonClick(nullptr);
    EXPECT_EQ(LastTip(), "conditions unmet");
    EXPECT_TRUE(TakeNumbers().empty());
    Data().lstTuPoMat.clear();
    Pick(1001);
    Pick(1101);
    screen.Button_MakeOnButtonClick(nullptr);
    const auto sent = Sent<Msg_C_S_ReqTuPoSkillStart>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lstMatID, (Ids{410, 411}));
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(TuPoScreenTest, EveryOpeningStartsWithoutPicks) {
    Put(410, 1001, 1, 3);
    Open(401);
    Pick(1001);
    screen.Button_CloseOnButtonClick(nullptr);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_TRUE(Data().lstTuPoMat.empty());
    Open(401);
    EXPECT_EQ(SlotIds(), (Ids{0, 0}));
    EXPECT_EQ(EmptyMarks(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(screen.GetSel(410));
    // Hidden by another screen, then opened for another skill: the old pick
    // is not carried into the new request.
    Pick(1001);
    // This hides the screen without the close button, so the empty list checked below has to come
    // from the opening itself.
    screen.SetVisible(false);
    Open(402);
    EXPECT_TRUE(Data().lstTuPoMat.empty());
    EXPECT_EQ(SlotIds(), Ids{0});
}

TEST_F(TuPoScreenTest, MoreMaterialsThanCellsAreLoggedOnceAtOpening) {
    // The capture must exist before Open, since the warning is raised while the screen opens.
    stage::LogCapture log;
    Open(401, 35);
    ASSERT_TRUE(screen.IsShow());
    // Level 35 is big level 4, whose row has four entries. All four stay in the slot list although
    // the screen has three material cells.
    EXPECT_EQ(screen.Slots().size(), 4u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "lists 4 materials"));
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u);
    screen.Refresh(false);
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u);
    EXPECT_EQ(EmptyMarks(), (std::vector<bool>{true, true, true}));
}

TEST_F(TuPoScreenTest, NoRowForTheBigLevelKeepsTheScreenClosed) {
    // Level 45 is big level 5, and the table installed in SetUp ends at row 4.
    Open(401, 45);
    EXPECT_FALSE(screen.IsShow());
}

}  // namespace
}  // namespace herodatatest
