// The box opening screen on its shipped document beside the dig screen:
// the column starts and cells, the totals of a result, when OK shows, the
// replays, the repaint order and its delay, the price window, server
// openings, failed openings and the mended configurations.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Messages/Msg_S_C_Ack_THouseOpenBox.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/Town/TreasureOpenResultLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

using KindValues = std::vector<std::int32_t>;

class TreasureBoxLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        TreasureScreensTest::SetUp();
        std::vector<std::string> ids;
        for (int id = 501; id <= 522; ++id) ids.push_back(std::to_string(id));
        std::vector<Cells> items;
        for (const std::string& id : ids) items.push_back({{"m_nID", id}, {"m_strName", id}, {"m_strType", "Material"}});
        Install<CItemTable, CItemTableFixture>(items);
        Kinds(8);
        // Box 1: 501 x2 at 5 (bulletin), 502 x1 at 0, 503 x3 at 1; box 2:
        // 501 x1 at 0, 504 x1 at 2; box 3: ten rows; box 4: four rows; box
        // 5: 506 x10 at 500,000; boxes 6 to 8: one row each.
        std::vector<Row> rows = {{501, 1, 2, 5, true}, {502, 1, 1, 0}, {503, 1, 3, 1}, {501, 2, 1, 0}, {504, 2, 1, 2}};
        for (int j = 0; j < 10; ++j) rows.push_back({505 + j % 5, 3, 1, j});
        for (int j = 0; j < 4; ++j) rows.push_back({510 + j, 4, 1, 10 + j});
        rows.push_back({506, 5, 10, 500000});
        for (int box = 6; box <= 8; ++box) rows.push_back({514 + box, box, 1, 1});
        Rows(rows);
        CommonXML::Instance().m_sTHouseCfg.nDigNeedItem = 2;
        Open(dig, "MainTreasure", eUI_MainTreasure);
        Open(box, "TreasureBox", eUI_TreasureBox);
        Open(result, "TreasureOpenResult", eUI_TreasureOpenResult);
        dig.SetVisible(false);
        box.SetVisible(false);
        result.SetVisible(false);
        Boxes({3, 2, 0, 0, 0, 0, 0, 0});
    }
    void TearDown() override {
        CItemTable::m_instance = nullptr;
        TreasureScreensTest::TearDown();
    }
    static void Kinds(int n) {
        auto& boxes = CommonXML::Instance().m_sTHouseCfg.sBox;
        boxes.clear();
        for (int id = 1; id <= n; ++id) {
            STHouseBoxCfg cfg;
            cfg.nBoxID = id;
            cfg.strIcon = "box" + std::to_string(id);
            boxes.push_back(cfg);
        }
    }
    struct Row {
        int item, box, count, score;
        bool bull = false;
    };
    static void Rows(const std::vector<Row>& rows) {
        std::vector<Cells> cells;
        std::vector<std::string> texts;
        texts.reserve(rows.size() * 5);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const Row& r = rows[k];
            for (int v : {static_cast<int>(k) + 1, r.item, r.box, r.count, r.score}) texts.push_back(std::to_string(v));
        }
        for (std::size_t k = 0; k < rows.size(); ++k) {
            cells.push_back({{"m_nID", texts[5 * k]},
                             {"m_nItemID", texts[5 * k + 1]},
                             {"m_nBoxID", texts[5 * k + 2]},
                             {"m_nCount", texts[5 * k + 3]},
                             {"m_nPriceScore", texts[5 * k + 4]},
                             {"m_bIsBull", rows[k].bull ? "True" : "False"}});
        }
        Install<CTreasureHouseBoxItemTable, CTreasureHouseBoxItemTableFixture>(cells);
    }
    void Boxes(std::vector<std::int32_t> counts) { Record().vBoxCount = std::move(counts); }

    // One frame: the world (reels, routines), then the screen's update with
    // the real elapsed seconds, as the game's frame runs it.
    void Frame() {
        fx.Step();
        box.UpdateUI(0.0f, fx.Clock().UnscaledDeltaTime());
    }
    template <class Condition>
    bool FramesUntil(Condition condition, int maxFrames = 1200) {
        for (int k = 0; k < maxFrames; ++k) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    bool Shown(stage::PushButton* b) { return b->Node()->ActiveSelf(); }
    bool OkShown() { return Shown(box.View()->GetButton_OKObject()); }
    bool AllAtRest() {
        for (int n = 0; n < 8; ++n) {
            if (!box.Reel(n)->isStopUpdatePos) return false;
        }
        return true;
    }
    static std::int32_t Price(stage::SceneNode* cell) { return cell->GetComponent<Icon_BoxCtrl>()->GetPrice(); }
    stage::SceneNode* Cell(int column, std::size_t k) { return (*box.ColumnCells(column))[k].Get(); }
    static KindValues Eight(std::initializer_list<std::int32_t> head) {
        KindValues v(head);
        v.resize(8, 0);
        return v;
    }

    MainTreasureLogic dig;
    TreasureBoxLogic box;
    TreasureOpenResultLogic result;
};

TEST_F(TreasureBoxLogicTest, ShowingBuildsTheColumnsOnceAndStartsThemOneEveryFifthOfASecond) {
    fx.Clock().SetTimeScale(0.5f);  // the column interval runs on real time
    fx.SetFrameDelta(0.1);          // frames that fall on the interval
    box.SetVisible(true);
    ASSERT_EQ(box.ColumnCells(2)->size(), 10u);
    for (std::size_t j = 0; j < 10; ++j) {
        stage::SceneNode* cell = Cell(2, j);
        EXPECT_EQ(cell->Name(), std::to_string(j + 1));
        const stage::Vector3 at = cell->GetPlacement().LocalPosition();
        EXPECT_EQ(at, stage::Vector3(0.0f, -105.0f * (static_cast<float>(j) - 1.0f), 0.0f)) << j;
    }
    EXPECT_EQ(box.StripIcons().size(), 8u);
    EXPECT_EQ(box.GetShowBoxCount(0), 3);
    EXPECT_EQ(box.GetShowBoxCount(1), 2);
    EXPECT_EQ(box.GetShowBoxCount(8), 0);
    EXPECT_TRUE(Shown(box.View()->GetButton_StopObject()));
    EXPECT_FALSE(OkShown());
    // A reel starts its spin at speed 1 (it turns at 3 before).
    std::array<double, 8> started{};
    started.fill(-1.0);
    const double t0 = fx.Clock().UnscaledTimeAsDouble();
    ASSERT_TRUE(FramesUntil([&] {
        bool all = true;
        for (int n = 0; n < 8; ++n) {
            if (started[n] < 0.0 && box.Reel(n)->IsSpinning()) started[n] = fx.Clock().UnscaledTimeAsDouble() - t0;
            all = all && started[n] >= 0.0;
        }
        return all;
    }, 100));
    for (int n = 0; n < 8; ++n) EXPECT_NEAR(started[n], 0.2 * n, 1e-4) << n;
    // The cells are made once; a second show reuses them.
    stage::SceneNode* first = Cell(2, 0);
    box.SetVisible(false);
    box.SetVisible(true);
    EXPECT_EQ(Cell(2, 0), first);
    EXPECT_EQ(box.ColumnCells(2)->size(), 10u);
}

TEST_F(TreasureBoxLogicTest, AResultAddsCountsMoneyAndDigItemsPerKind) {
    Boxes({3, 2, 0, 4, 1000, 0, 0, 0});
    box.SetVisible(true);
    // Kinds 0 and 1 both give 501; kind 2 gives nothing (item 0); kind 3's
    // index 12 lies past its four rows; kind 4 is 1,000 boxes of 10 at
    // 500,000.
    box.OpenResult(Eight({501, 501, 0, 513, 506}), Eight({0, 0, 0, 12, 0}), false);
    const TreasureBoxLogic::ResultMap& items = *box.ResultItems();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Get(501), 3 * 2 + 2 * 1);
    EXPECT_EQ(items.Get(506), 10000);
    EXPECT_EQ(box.GetMoney(), 30 + 5'000'000'000LL);
    EXPECT_EQ(box.GetCurConsumeSpeItem(), 2 * (3 + 2 + 4 + 1000));
    EXPECT_EQ(box.BoxIndexes(), Eight({0, 0, 0, 12, 0}));
    // The bulletin row adds the player's own line to the dig screen's ticker.
    ASSERT_EQ(dig.WaitingTips().size(), 1u);
    EXPECT_EQ(box.Reel(3)->m_nRandIndex, -1);
    EXPECT_TRUE(box.Reel(7)->m_bHaveResult);
}

TEST_F(TreasureBoxLogicTest, OkShowsOnlyOnceAllEightColumnsHaveRestedWithAResult) {
    box.SetVisible(true);
    box.OpenResult(Eight({501}), Eight({0}), false);
    ASSERT_TRUE(FramesUntil([&] { return OkShown(); }, 900));
    EXPECT_TRUE(AllAtRest());
    EXPECT_TRUE(box.ResultAnimEnd());
    EXPECT_FALSE(Shown(box.View()->GetButton_StopObject()));
    EXPECT_FALSE(Shown(box.View()->GetButton_CloseObject()));
    // OK: the open-result screen shows the box screen's own map.
    UIMessageManager::GetInstance().OnClick(box.View()->GetButton_OKObject()->Node());
    EXPECT_TRUE(result.IsShow());
    EXPECT_EQ(result.Items(), box.ResultItems());
    EXPECT_EQ(result.View()->GetLabel_GetMoneyObject()->Text(), "30");
    EXPECT_EQ(result.View()->GetLabel_DecMoneyObject()->Text(), "6");
    // A second opening starts with Stop and Close again.
    box.SetVisible(true);
    EXPECT_FALSE(OkShown());
    EXPECT_TRUE(Shown(box.View()->GetButton_StopObject()));
    EXPECT_TRUE(Shown(box.View()->GetButton_CloseObject()));
}

TEST_F(TreasureBoxLogicTest, HiddenTheReelsTurnOnAndComeToRestWithTheResult) {
    box.SetVisible(true);
    box.OpenResult(Eight({501}), Eight({0}), false);
    ASSERT_TRUE(FramesUntil([&] { return box.Reel(7)->IsSpinning(); }, 100));
    box.SetVisible(false);
    const float before = Cell(0, 0)->GetPlacement().LocalPosition().y;
    Frame();
    EXPECT_NE(Cell(0, 0)->GetPlacement().LocalPosition().y, before) << "the cells move while hidden";
    ASSERT_TRUE(FramesUntil([&] { return AllAtRest(); }, 900));
    EXPECT_TRUE(box.ResultAnimEnd());
    EXPECT_FALSE(box.IsShow());
}

// The reel of a column is the first one on it now: none once the column's
// reels are gone, one added is seen at once, a second waits behind it, and
// once the first is gone the next frame's look finds the second.
TEST_F(TreasureBoxLogicTest, TheReelOfAColumnIsTheFirstOneOnItNow) {
    stage::SceneNode* column = box.GetGridByIndex(2);
    ASSERT_NE(column, nullptr);
    for (ScollItemMove* old : column->GetComponents<ScollItemMove>()) column->GetWorld()->Destroy(old);
    Frame();
    EXPECT_EQ(box.Reel(2), nullptr);
    auto* first = column->AddComponent<ScollItemMove>();
    EXPECT_EQ(box.Reel(2), first);
    auto* second = column->AddComponent<ScollItemMove>();
    EXPECT_EQ(box.Reel(2), first);
    column->GetWorld()->Destroy(first);
    EXPECT_EQ(box.Reel(2), first) << "still on the column until the frame ends";
    Frame();
    EXPECT_EQ(box.Reel(2), second);
    column->GetWorld()->Destroy(second);
    Frame();
    EXPECT_EQ(box.Reel(2), nullptr);
}

TEST_F(TreasureBoxLogicTest, AResultAfterAllColumnsRestedSpinsThemOnceMore) {
    box.SetVisible(true);
    // The set of columns at rest only grows until all eight have reported.
    std::size_t most = 0;
    ASSERT_TRUE(FramesUntil([&] {
        most = std::max(most, box.EndedColumns());
        return most >= 5 && box.EndedColumns() == 0;
    }, 900));
    EXPECT_FALSE(OkShown());
    // The last of the eight came to rest without a result: the columns
    // start again at once.
    EXPECT_FALSE(box.Reel(0)->isStopUpdatePos);
    EXPECT_EQ(box.EndedColumns(), 0u);
    box.OpenResult(Eight({501}), Eight({0}), false);
    EXPECT_FALSE(OkShown());
    ASSERT_TRUE(FramesUntil([&] { return OkShown(); }, 900));
    EXPECT_TRUE(AllAtRest());
}

TEST_F(TreasureBoxLogicTest, EmptyArraysEndAtOnceAndArraysOfDifferentLengthsAreIgnored) {
    box.SetVisible(true);
    box.OpenResult({501, 0}, {0}, false);
    EXPECT_FALSE(box.HaveResult());
    box.OpenResult({}, {}, false);
    EXPECT_TRUE(OkShown());
    EXPECT_TRUE(box.ResultItems()->Empty());
    EXPECT_EQ(box.GetMoney(), 0);
    EXPECT_EQ(box.GetCurConsumeSpeItem(), 0);
}

TEST_F(TreasureBoxLogicTest, WithoutBoxCountsTheFirstColumnAtRestReplays) {
    Boxes({});
    box.SetVisible(true);
    EXPECT_EQ(box.OpenBoxCount(), 0);
    box.Reel(0)->AniMoveSpeed = 7.0f;
    box.EndTreasureBoxOpen(4);
    EXPECT_EQ(box.EndedColumns(), 0u);
    EXPECT_FLOAT_EQ(box.Reel(0)->AniMoveSpeed, 1.0f) << "column 0 spins again";
    EXPECT_FALSE(OkShown());
}

TEST_F(TreasureBoxLogicTest, TheRepaintPutsTheRowBeforeTheResultFirst) {
    box.SetVisible(true);
    // Box 2 has two rows: 501 at price 0 and 504 at price 2.
    box.RefreshResultByIndex(1, 0);
    EXPECT_EQ(Price(Cell(1, 0)), 2);
    EXPECT_EQ(Price(Cell(1, 1)), 0);
    // Box 4's prices are 10..13; an index past its rows is its last row.
    struct Case {
        std::int32_t index;
        std::array<std::int32_t, 4> prices;
    };
    for (const Case& c : {Case{0, {13, 10, 11, 12}}, Case{2, {11, 12, 13, 10}}, Case{12, {12, 13, 10, 11}}}) {
        box.RefreshResultByIndex(3, c.index);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(Price(Cell(3, k)), c.prices[k]) << c.index << " cell " << k;
            EXPECT_EQ(Cell(3, k)->Name(), std::to_string(k + 1));
        }
    }
    // Without a given index the stored result of the column is used.
    box.OpenResult(Eight({501, 501, 0, 511}), Eight({0, 0, 0, 1}), false);
    box.RefreshResultByIndex(3, -1);
    EXPECT_EQ(Price(Cell(3, 1)), 11);
}

TEST_F(TreasureBoxLogicTest, TheRepaintComesTwoAndAHalfSecondsAfterTheLaterOfShowAndResult) {
    fx.Clock().SetTimeScale(0.5f);  // the delay runs on real time
    std::vector<std::int32_t> pending = {3, 2, 0, 0, 0, 0, 0, 0};
    const auto waitForRepaint = [&] {
        const double t0 = fx.Clock().UnscaledTimeAsDouble();
        EXPECT_TRUE(FramesUntil([&] { return !dig.HaveNeedBoxCount(); }, 200));
        return fx.Clock().UnscaledTimeAsDouble() - t0;
    };
    // A result held before the show (pending counts): 2.5 s from the show.
    box.OpenResult(Eight({501}), Eight({0}), false);
    dig.SetNeedBoxCount(&pending);
    box.SetVisible(true);
    EXPECT_TRUE(box.HaveResult());
    EXPECT_NEAR(waitForRepaint(), 2.5, 1.0 / 30.0 + 1e-6);
    // A result one second after the show: 2.5 s from the result.
    box.SetVisible(true);
    EXPECT_FALSE(box.HaveResult());
    for (int k = 0; k < 30; ++k) Frame();
    box.OpenResult(Eight({501}), Eight({0}), false);
    dig.SetNeedBoxCount(&pending);
    EXPECT_NEAR(waitForRepaint(), 2.5, 1.0 / 30.0 + 1e-6);
}

TEST_F(TreasureBoxLogicTest, ThePriceComesFromTheFirstCellInsideTheWindow) {
    box.SetVisible(true);
    Frame();  // the reels start (and unfreeze) in their first frame
    for (int n = 0; n < 8; ++n) box.Reel(n)->StopFun();
    stage::TextLabel* label = box.GetLabelByIndex(0);
    // Box 1's prices: 10, 0, 3.
    struct Case {
        float y0, y1, y2;
        const char* shown;
    };
    for (const Case& c : {Case{40.0f, 200.0f, 200.0f, "10"}, Case{40.5f, 200.0f, -65.0f, "3"},
                          Case{-65.5f, 300.0f, 0.0f, "3"}, Case{0.0f, 0.0f, 0.0f, "10"}}) {
        const float ys[] = {c.y0, c.y1, c.y2};
        for (std::size_t k = 0; k < 3; ++k) Cell(0, k)->GetPlacement().SetLocalPosition(stage::Vector3(0.0f, ys[k], 0.0f));
        label->SetText("-");
        Frame();
        EXPECT_EQ(label->Text(), c.shown) << c.y0 << " " << c.y1 << " " << c.y2;
    }
    EXPECT_EQ(box.GetLabelByIndex(8), nullptr);
    EXPECT_EQ(box.GetGridByIndex(-1), nullptr);
    EXPECT_NE(box.GetScrollViewByIndex(7), nullptr);
}

TEST_F(TreasureBoxLogicTest, AServerOpeningRunsTheDigScreensEffectOrKeepsTheCountsPending) {
    dig.SetVisible(true);
    box.OpenResult(Eight({501}), Eight({0}), true);
    EXPECT_TRUE(box.IsShow()) << "the dig screen's effect call-back shows the box screen";
    EXPECT_TRUE(box.HaveResult());
    EXPECT_FALSE(dig.HaveNeedBoxCount());

    box.SetVisible(false);
    dig.SetVisible(false);
    box.OpenResult(Eight({502}), Eight({1}), true);
    EXPECT_FALSE(box.IsShow());
    ASSERT_TRUE(dig.HaveNeedBoxCount());
    EXPECT_EQ(dig.GetBoxCount(0), 3);
    // The next show spins with the stored result.
    box.SetVisible(true);
    EXPECT_TRUE(box.HaveResult());
    EXPECT_EQ(box.ResultItems()->Get(502), 3);
}

TEST_F(TreasureBoxLogicTest, AFailedOpeningShowsItsTipAndClosesTheShownScreen) {
    MainTreasureNet::Instance().ProcessMsg(*Reply(16, eTHOT_Open));
    EXPECT_FALSE(box.IsShow()) << "a hidden screen stays hidden";
    box.SetVisible(true);
    MainTreasureNet::Instance().ProcessMsg(*Reply(0, eTHOT_Open));
    EXPECT_TRUE(box.IsShow()) << "a success leaves it to reply 1503";
    tips->tips.clear();
    MainTreasureNet::Instance().ProcessMsg(*Reply(16, eTHOT_Open));
    EXPECT_FALSE(box.IsShow());
    EXPECT_EQ(box.OpenBoxCount(), 0);
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"123"}));
    // Reply 1503 reaches the screen.
    Msg_S_C_Ack_THouseOpenBox open;
    open.vBoxItem = {501, 0, 0, 0, 0, 0, 0, 0};
    open.vBoxIndex = {0, 0, 0, 0, 0, 0, 0, 0};
    open.bAutoOver = false;
    MainTreasureNet::Instance().ProcessMsg(open);
    EXPECT_EQ(box.ResultItems()->Get(501), 6);
    EXPECT_FALSE(box.IsShow());
}

TEST_F(TreasureBoxLogicTest, FiveBoxKindsLeaveThreeEmptyColumnsThatRestAtOnce) {
    Kinds(5);
    box.SetVisible(true);
    EXPECT_TRUE(box.ColumnCells(5)->empty());
    EXPECT_TRUE(box.ColumnCells(7)->empty());
    EXPECT_EQ(box.StripIcons().size(), 5u);
    box.OpenResult(Eight({501}), Eight({0}), false);
    ASSERT_TRUE(FramesUntil([&] { return OkShown(); }, 900));
    EXPECT_TRUE(AllAtRest());
}

}  // namespace
}  // namespace thousetest
