// Grid and table positions, panels and scroll views.
#include "UiTestSupport.h"

#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/ScrollDragRelay.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/WrapContent.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

// Reads the local x and y of each direct child in child order, not in the order a layout sorted
// them, and drops z. A test that cares about depth has to read the placement itself.
std::vector<Vector2> Positions(const SceneNode& parent) {
    std::vector<Vector2> out;
    for (const auto& c : parent.Children()) {
        const Vector3 p = c->GetPlacement().LocalPosition();
        out.emplace_back(p.x, p.y);
    }
    return out;
}

// The cells are bare nodes without a widget, so the distance between them can come only from the
// cell size set on the grid. The nodes live in the rig's world, so the returned pointer is good
// only as long as the rig.
SceneNode* GridWith(uitest::UiRig& rig, int count) {
    SceneNode* g = rig.W().CreateNode("Grid");
    for (int i = 0; i < count; ++i) rig.W().CreateNode("cell" + std::to_string(i), g);
    return g;
}

TEST(UiLayout, GridPlacesCellsByArrangementLineLengthAndPivot) {
    using A = GridLayout::Arrangement;
    // The pivot shifts cells by the distance between the first and last cell positions, not by the
    // outer edges of the block. Five cells at two per line make two columns and three rows, so
    // Center moves them by half of 1 x 100 and half of 2 x 50, putting the first at (-50, 50). A
    // line length of 0 means one unbroken line.
    const struct {
        A arrangement;
        int perLine;
        Pivot pivot;
        std::vector<Vector2> expected;
    } cases[] = {
        {A::Horizontal, 2, Pivot::TopLeft, {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
        {A::Vertical, 2, Pivot::TopLeft, {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
        {A::Horizontal, 0, Pivot::TopLeft, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
        {A::Horizontal, 2, Pivot::Center, {{-50, 50}, {50, 50}, {-50, 0}, {50, 0}, {-50, -50}}},
        {A::Vertical, 2, Pivot::BottomRight, {{-200, 50}, {-200, 0}, {-100, 50}, {-100, 0}, {0, 50}}},
    };
    for (const auto& c : cases) {
        uitest::UiRig rig(false);
        SceneNode* g = GridWith(rig, 5);
        auto* grid = g->AddComponent<GridLayout>();
        grid->arrangement = c.arrangement;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->maxPerLine = c.perLine;
        grid->pivot = c.pivot;
        grid->Reposition();
        EXPECT_EQ(Positions(*g), c.expected) << PivotName(c.pivot) << " " << c.perLine;
    }
}

// The children are created as c, a, b so that child order and alphabetic order differ. With b
// inactive and skipped, a takes slot 0 and c slot 1, leaving no gap; once inactive cells count, b
// takes slot 1 and pushes c to 20.
TEST(UiLayout, GridSkipsInactiveCellsSortsAndKeepsDepth) {
    uitest::UiRig rig(false);
    SceneNode* g = rig.W().CreateNode("Grid");
    SceneNode* c = rig.W().CreateNode("c", g);
    SceneNode* a = rig.W().CreateNode("a", g);
    SceneNode* b = rig.W().CreateNode("b", g);
    // Of this position only the -3 may survive the layout: x and y are overwritten by the slot, z
    // is kept.
    a->GetPlacement().SetLocalPosition({7, 7, -3});
    auto* grid = g->AddComponent<GridLayout>();
    grid->cellWidth = 10;
    grid->cellHeight = 10;
    grid->sorting = ChildOrdering::Sorting::Alphabetic;
    b->SetActive(false);
    grid->Reposition();
    EXPECT_EQ(a->GetPlacement().LocalPosition(), Vector3(0, 0, -3));
    EXPECT_EQ(c->GetPlacement().LocalPosition(), Vector3(10, 0, 0));
    grid->hideInactive = false;
    grid->Reposition();
    EXPECT_EQ(b->GetPlacement().LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(c->GetPlacement().LocalPosition(), Vector3(20, 0, 0));

    // Laid out when it starts and when asked for the next frame.
    b->SetActive(true);
    grid->hideInactive = true;
    grid->sorting = ChildOrdering::Sorting::None;
    int reposition = 0;
    // Added after the two direct Reposition calls, so the count covers only layouts run by the
    // frames below: one for the component's start, one for the request.
    grid->onReposition.Add([&] { ++reposition; });
    rig.Step();
    EXPECT_EQ(reposition, 1);
    // With sorting off the slots follow child order again, so c goes back to 0, a to 10 and b to
    // 20.
    EXPECT_EQ(Positions(*g), (std::vector<Vector2>{{0, 0}, {10, 0}, {20, 0}}));
    rig.W().CreateNode("d", g);
    grid->repositionNow = true;
    rig.Step();
    EXPECT_EQ(reposition, 2);
    EXPECT_EQ(g->Child(3)->GetPlacement().LocalPosition(), Vector3(30, 0, 0));
}

// Each cell is placed by its centre. B sits in the second column, which starts at 40 + 2 x 5 = 50,
// so its x is 50 + 5 + 30 = 85, and its y is -(5 + 15) = -20. With top-left alignment the smaller
// A hangs from the top of its row at -(5 + 10) = -15; with centred alignment it drops to the
// middle of the row at -20.
TEST(UiLayout, TableSizesColumnsAndRowsByTheirLargestCells) {
    uitest::UiRig rig(false);
    SceneNode* t = rig.W().CreateNode("Table");
    const int sizes[4][2] = {{40, 20}, {60, 30}, {20, 40}, {30, 10}};
    for (int i = 0; i < 4; ++i) {
        SceneNode* cell = rig.W().CreateNode(std::string(1, static_cast<char>('A' + i)), t);
        cell->AddComponent<Widget>()->SetDimensions(sizes[i][0], sizes[i][1]);
    }
    auto* table = t->AddComponent<TableLayout>();
    table->columns = 2;
    table->padding = {5, 5};
    table->Reposition();
    // Columns 40 and 60 wide, rows 30 and 40 high, 5 of padding around each.
    EXPECT_EQ(Positions(*t), (std::vector<Vector2>{{25, -15}, {85, -20}, {15, -65}, {70, -50}}));

    table->cellAlignment = Pivot::Center;
    table->Reposition();
    EXPECT_EQ(Positions(*t), (std::vector<Vector2>{{25, -20}, {85, -20}, {25, -65}, {85, -65}}));

    // The block is 120 x 90; a centred table moves it by half of that.
    table->cellAlignment = Pivot::TopLeft;
    table->pivot = Pivot::Center;
    table->Reposition();
    EXPECT_EQ(Positions(*t), (std::vector<Vector2>{{-35, 30}, {25, 25}, {-45, -20}, {10, -5}}));

    // Rows going up from a bottom-left pivot; cells keep to their rows' tops.
    table->pivot = Pivot::BottomLeft;
    // The first row now fills y 0 to 40 and its padded top is 35, so A, 20 high, is centred at 25
    // and B, 30 high, at 20. The second row fills 40 to 90 with its padded top at 85, which puts
    // D, 10 high, at 80.
    table->direction = TableLayout::Direction::Up;
    table->Reposition();
    EXPECT_EQ(Positions(*t), (std::vector<Vector2>{{25, 25}, {85, 20}, {15, 65}, {70, 80}}));
}

// A vertical list of six 200 x 50 cells under a panel whose clip area is
// 200 x 100 around its origin; the content spans y 50 down to -250.
struct ListRig {
    // Declared first so that it is built before the nodes and outlives the raw pointers below,
    // which point into its world.
    uitest::UiRig rig;
    SceneNode* view;
    ClipPanel* panel;
    ScrollArea* scroll;
    std::vector<SceneNode*> cells;
    ListRig() {
        view = rig.W().CreateNode("Scroll");
        panel = view->AddComponent<ClipPanel>();
        panel->SetClipping(ClipPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 200, 100});
        scroll = view->AddComponent<ScrollArea>();
        scroll->movement = ScrollArea::Movement::Vertical;
        SceneNode* g = rig.W().CreateNode("Grid", view);
        // Cells are placed by their centres, so 25 puts the top edge of the first 50-high cell at
        // 50, level with the top of the clip area. The list therefore starts at its upper end,
        // with the view at 0.
        g->GetPlacement().SetLocalPosition({0, 25, 0});
        auto* grid = g->AddComponent<GridLayout>();
        grid->cellWidth = 200;
        grid->cellHeight = 50;
        grid->maxPerLine = 1;
        for (int i = 0; i < 6; ++i) {
            SceneNode* c = rig.Box("Item" + std::to_string(i), 0, 0, 200, 50, g);
            c->AddComponent<ScrollDragRelay>();
            cells.push_back(c);
        }
        // Laid out at once, so a test can measure the content before it has stepped a frame.
        grid->Reposition();
    }
    Vector3 Pos() const { return view->GetPlacement().LocalPosition(); }
};

// The content is 300 high and the clip area 100, which leaves 200 to scroll: amount 1 moves the
// view to y 200 and amount 0.5 to 100. The clip offset has to take the opposite value each time,
// or the visible window would travel with the content.
TEST(UiLayout, ScrollViewDragAmountsMoveThePanelAndItsClipOffsetTogether) {
    ListRig l;
    const Bounds b = l.scroll->GetBounds();
    EXPECT_EQ(b.Min(), Vector3(-100, -250, 0));
    EXPECT_EQ(b.Max(), Vector3(100, 50, 0));
    EXPECT_TRUE(l.scroll->ShouldMoveVertically());
    EXPECT_FALSE(l.scroll->ShouldMoveHorizontally());
    EXPECT_EQ(l.scroll->DragAmount(), Vector2(0, 0));

    l.scroll->SetDragAmount(0, 1, true);
    EXPECT_EQ(l.Pos(), Vector3(0, 200, 0));
    EXPECT_EQ(l.panel->ClipOffset(), Vector2(0, -200));
    EXPECT_EQ(l.scroll->DragAmount(), Vector2(0, 1));
    l.scroll->SetDragAmount(0, 0.5f, true);
    EXPECT_EQ(l.Pos(), Vector3(0, 100, 0));

    // The clip area stays where it was under the parent: an item that
    // scrolled out of it takes no hits.
    EXPECT_EQ(l.panel->WorldCorners()[0], Vector3(-100, -50, 0));
    // With the view at 100, Item2 is centred at 25 - 100 + 100 = 25 and covers y 0 to 50, so it is
    // hit at 20. Item1 covers 50 to 100 and lies under the point at 70, but that is above the clip
    // area's top at 50.
    const auto hit = l.rig.router.Raycast(uitest::UiRig::Screen(0, 20));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->node, l.cells[2]);
    EXPECT_FALSE(l.rig.router.Raycast(uitest::UiRig::Screen(0, 70)).has_value());

    l.scroll->ResetPosition();
    EXPECT_EQ(l.Pos(), Vector3(0, 0, 0));
    EXPECT_EQ(l.panel->ClipOffset(), Vector2(0, 0));
}

TEST(UiLayout, ScrollViewSpringsBackAfterADragPastItsEnd) {
    ListRig l;
    l.scroll->MoveRelative({0, -30, 0});  // the content's top is 30 below the clip's
    // Passing true corrects the position within the call. The result tells whether a correction
    // was needed, so a second call on the settled view returns false.
    EXPECT_TRUE(l.scroll->RestrictWithinBounds(true));
    EXPECT_EQ(l.Pos(), Vector3(0, 0, 0));
    EXPECT_FALSE(l.scroll->RestrictWithinBounds(true));

    l.scroll->MoveRelative({0, -30, 0});
    // Passing false hands the same correction to a SpringPanel on the view, which carries it out
    // over later frames. After one step the view must be strictly between -30 and 0, which rules
    // out both a jump and a spring that never started.
    EXPECT_TRUE(l.scroll->RestrictWithinBounds(false));
    auto* spring = l.view->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->target, Vector3(0, 0, 0));
    l.rig.Step();
    const float after1 = l.Pos().y;
    EXPECT_LT(after1, 0.0f);
    EXPECT_GT(after1, -30.0f);
    // The spring disables itself on arrival, and that ends the wait; 200 bounds it. The exact
    // comparisons afterwards require it to land on the target rather than merely close to it.
    EXPECT_TRUE(l.rig.fx.StepUntil([&] { return !spring->Enabled(); }, 200));
    EXPECT_EQ(l.Pos(), Vector3(0, 0, 0));
    EXPECT_EQ(l.panel->ClipOffset(), Vector2(0, 0));
}

TEST(UiLayout, DraggingACellScrollsItsListAlongTheAllowedAxis) {
    ListRig l;
    l.scroll->dragEffect = ScrollArea::DragEffect::None;
    l.rig.MoveTo(0, 0);
    l.rig.Down();
    // The press gets a frame of its own before the pointer moves, so that the movement is seen as
    // a drag of the pressed cell.
    l.rig.Step();
    l.rig.MoveTo(30, 40);  // only the vertical part moves a vertical list
    l.rig.Step();
    EXPECT_TRUE(l.scroll->IsDragging());
    EXPECT_EQ(l.Pos(), Vector3(0, 40, 0));
    l.rig.Up();
    l.rig.Step();
    EXPECT_FALSE(l.scroll->IsDragging());
    // 40 lies inside the scroll range of 0 to 200, so letting go must neither pull the list back
    // nor let it glide on.
    EXPECT_EQ(l.Pos(), Vector3(0, 40, 0));

    // Past the top, a drag without a spring is held at the end.
    l.rig.Down();
    l.rig.Step();
    // The pointer goes from y 40 to -100, a drag of -140 that would take the view from 40 to -100,
    // well past its end at 0.
    l.rig.MoveTo(30, -100);
    l.rig.Step();
    l.rig.Up();
    l.rig.Step();
    EXPECT_EQ(l.Pos(), Vector3(0, 0, 0));
}

// Both passes scroll the same way and differ only in the index limits. A cell's real index follows
// its y divided by the item size, so rows further down count negative: -150 is index -3.
TEST(UiLayout, RecyclingListsMoveCellsThatFellBehindAndRefillThem) {
    for (const bool limited : {false, true}) {
        uitest::UiRig rig(false);
        SceneNode* view = rig.W().CreateNode("Scroll");
        auto* panel = view->AddComponent<ClipPanel>();
        panel->SetClipping(ClipPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 200, 100});
        auto* scroll = view->AddComponent<ScrollArea>();
        scroll->movement = ScrollArea::Movement::Vertical;
        SceneNode* list = rig.W().CreateNode("List", view);
        // Four cells of 50 centred on the clip area: 0, -50, -100, -150
        // around the centre at -75.
        list->GetPlacement().SetLocalPosition({0, 75, 0});
        for (int i = 0; i < 4; ++i) rig.W().CreateNode("Cell" + std::to_string(i), list);
        auto* wrap = list->AddComponent<WrapContent>();
        wrap->itemSize = 50;
        wrap->cullContent = false;
        if (limited) {
            wrap->minIndex = -3;
            wrap->maxIndex = 0;
        }
        std::vector<std::pair<std::string, int>> filled;
        wrap->onInitializeItem = [&](SceneNode& cell, int, int realIndex) { filled.emplace_back(cell.Name(), realIndex); };
        rig.Step();
        EXPECT_EQ(filled, (std::vector<std::pair<std::string, int>>{{"Cell0", 0}, {"Cell1", -1}, {"Cell2", -2}, {"Cell3", -3}}));
        filled.clear();

        // Scrolled on by 60: the first cell is more than half the four
        // cells' span above the clip area's centre and goes to the end.
        scroll->MoveRelative({0, 60, 0});
        rig.Step();
        if (limited) {
            EXPECT_TRUE(filled.empty());  // index -4 lies past the last row
        } else {
            EXPECT_EQ(filled, (std::vector<std::pair<std::string, int>>{{"Cell0", -4}}));
            EXPECT_EQ(list->Child(0)->GetPlacement().LocalPosition(), Vector3(0, -200, 0));
        }
    }
}

}  // namespace
