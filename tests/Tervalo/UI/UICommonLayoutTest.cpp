// The layout helpers of UICommon: line sprites checked against python3's
// float32 arithmetic, and the scroll positions of a grid's panel.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpringPanel.h"
#include "Tervalo/UI/UICommon.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using UICommonLayoutTest = logictest::LogicFixture;

// Brings an angle into 0 to 360 so that two spellings of one direction compare equal: -90 becomes
// 270, and -180 and 180 both become 180. std::fmod keeps the sign of its first argument, hence the
// added turn for negative remainders.
float Normalised(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

// Each line is worked out twice, by python3 and by UpdateLineAngle. For (1,1) to (-4,-2), dx is
// -5, dy is -3 and the length 5.83, so the width is 6; acos(5/5.83) truncates to 30 degrees and
// the lower left quadrant makes it 30-180 = -150.
TEST_F(UICommonLayoutTest, ALineSpriteTakesItsLengthAndAngleAsFloat32Arithmetic) {
    const struct {
        float x0, y0, x1, y1;
    } cases[] = {{0, 0, -5, 0}, {0, 0, 0, -5}, {0, 0, 3, 4}, {0, 0, 4, 3}, {0, 0, 5, 12},
                 {0, 0, 1, 1},  {2, 2, -1, 6}, {1, 1, -4, -2}, {0, 0, 0, 5}, {0, 0, 7, -1}};
    // width = int(L) + 1 with L in double; the angle in float32 with 3.1415927.
    std::string script =
        "import math,struct\n"
        "f=lambda v: struct.unpack('f',struct.pack('f',v))[0]\n"
        "for x0,y0,x1,y1 in [";
    for (const auto& c : cases) {
        script += "(" + std::to_string(c.x0) + "," + std::to_string(c.y0) + "," + std::to_string(c.x1) + "," +
                  std::to_string(c.y1) + "),";
    }
    // Python computes in doubles, so f() rounds each intermediate value to float32; leaving one
    // out can push an angle across a whole degree before int() truncates it. With dx at 0 the
    // angle is 90 or -90 by the sign of dy, and dy of 0 counts as upward.
    script +=
        "]:\n"
        " dx=f(x1-x0); dy=f(y1-y0); L=math.sqrt(dx*dx+dy*dy)\n"
        " a=int(f(f(f(math.acos(f(abs(dx)/f(L))))*180)/f(3.1415927))) if dx else 0\n"
        " r=(90 if dy>=0 else -90) if dx==0 else ((-a if dy<0 else a) if dx>0 else (180-a if dy>0 else a-180))\n"
        " print(int(L)+1, r)\n";
    // The script has line breaks and quotes of its own, so it goes through a file and just a short
    // exec line is passed on.
    const std::string path = ::testing::TempDir() + "line_angle.py";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    std::istringstream expected(logictest::PythonText(("exec(open('" + path + "').read())").c_str()));

    stage::SceneNode* line = fx.GetWorld().CreateNode("Line");
    auto* sprite = line->AddComponent<stage::ImageSprite>();
    for (const auto& c : cases) {
        int width = 0, angle = 0;
        // Answers are read in the order of the cases, one pair each. A missing pair ends the test
        // here, before zeros could be compared as if they were results.
        ASSERT_TRUE(expected >> width >> angle) << "python3 answered";
        // The two z values differ by 18 to show that depth does not count: (3,4) would otherwise
        // be 18.68 long and 19 wide, not 6.
        UICommon::UpdateLineAngle(line, {c.x0, c.y0, 9.0f}, {c.x1, c.y1, -9.0f});
        EXPECT_EQ(sprite->Width(), width) << c.x1 << "," << c.y1;
        EXPECT_NEAR(Normalised(line->GetPlacement().LocalEulerAngles().z), Normalised(static_cast<float>(angle)), 1e-3)
            << c.x1 << "," << c.y1;
    }
}

// These expectations are fixed numbers and need no python3. Fractions are cut, not rounded: (4,3)
// is 36.87 degrees and gives 36, and (1,1) is 1.41 long and gives 1+1 = 2. Two equal points have
// dx and dy of 0, so the width is 1 and the angle 90.
TEST_F(UICommonLayoutTest, TheKnownLineAnglesAndTwoEqualPointsTakeTheUprightBranch) {
    stage::SceneNode* line = fx.GetWorld().CreateNode("Line");
    auto* sprite = line->AddComponent<stage::ImageSprite>();
    const struct {
        float x, y;
        int width;
        float angle;
    } cases[] = {{-5, 0, 6, -180}, {0, -5, 6, -90}, {3, 4, 6, 53}, {4, 3, 6, 36}, {5, 12, 14, 67}, {1, 1, 2, 45},
                 {0, 0, 1, 90}};
    for (const auto& c : cases) {
        UICommon::UpdateLineAngle(line, {0.0f, 0.0f, 0.0f}, {c.x, c.y, 0.0f});
        EXPECT_EQ(sprite->Width(), c.width) << c.x << "," << c.y;
        EXPECT_NEAR(Normalised(line->GetPlacement().LocalEulerAngles().z), Normalised(c.angle), 1e-3) << c.x << "," << c.y;
    }
}

// A soft-clipped panel of 400 by 300 over cells of 100 by 100 shows 4 cells across and 3 down. The
// start position (7,8,3) is off the origin, so a panel left alone can be told from one reset to 0.
class ScrollPosTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        stage::World& w = fx.GetWorld();
        panelNode = w.CreateNode("Panel");
        panel = panelNode->AddComponent<stage::ClipPanel>();
        panel->SetClipping(stage::ClipPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0.0f, 0.0f, 400.0f, 300.0f});
        panelNode->AddComponent<stage::ScrollArea>();
        spring = panelNode->AddComponent<stage::SpringPanel>();
        // The grid hangs below the panel's node because the scroll helpers are handed the grid and
        // must find the panel from there.
        grid = w.CreateNode("Grid", panelNode)->AddComponent<stage::GridLayout>();
        grid->cellWidth = 100.0f;
        grid->cellHeight = 100.0f;
        panelNode->GetPlacement().SetLocalPosition({7.0f, 8.0f, 3.0f});
    }
    stage::Vector3 Position() const { return panelNode->GetPlacement().LocalPosition(); }
    // Gives the spring a target other than 0, so that a later 0 proves the helper wrote it.
    void Retarget() { spring->target = stage::Vector3(5.0f); }

    stage::SceneNode* panelNode = nullptr;
    stage::ClipPanel* panel = nullptr;
    stage::SpringPanel* spring = nullptr;
    stage::GridLayout* grid = nullptr;
};

// Indices start at 0, so index 3 is the fourth cell and still in view. Index 5 with 4 in view lies
// 5-4+1 = 2 cells beyond, which moves the panel by -200.
TEST_F(ScrollPosTest, AnIndexPastTheCellsInViewMovesThePanelByTheCellsBeyond) {
    Retarget();
    UICommon::SetScrollViewPos(grid, 3, ePosType_Width);  // 4 cells in view
    EXPECT_EQ(Position(), stage::Vector3(7.0f, 8.0f, 3.0f));
    EXPECT_EQ(spring->target, stage::Vector3(0.0f)) << "the spring's target is set in every case";
    UICommon::SetScrollViewPos(grid, 5, ePosType_Width);
    EXPECT_EQ(Position(), stage::Vector3(-200.0f, 0.0f, 3.0f));
    EXPECT_EQ(panel->ClipOffset(), stage::Vector2(200.0f, 0.0f));
    // The height call also brings x back from -200 to 0: the position is set afresh, not added to
    // the last one. The clip offset is the opposite of the move, which keeps the window in place
    // while the content shifts.
    UICommon::SetScrollViewPos(grid, 3, ePosType_Height);  // 3 cells in view
    EXPECT_EQ(Position(), stage::Vector3(0.0f, -100.0f, 3.0f));
    EXPECT_EQ(panel->ClipOffset(), stage::Vector2(0.0f, 100.0f));
}

// Cells in view come from dividing the panel's size by the cell's, so 0 or a negative size gives
// no usable number. The spring's target is still reset.
TEST_F(ScrollPosTest, ACellOfNoSizeLeavesThePanelWhereItIs) {
    for (float size : {0.0f, -20.0f}) {
        grid->cellWidth = size;
        Retarget();
        UICommon::SetScrollViewPos(grid, 9, ePosType_Width);
        EXPECT_EQ(Position(), stage::Vector3(7.0f, 8.0f, 3.0f)) << size;
        EXPECT_EQ(spring->target, stage::Vector3(0.0f)) << size;
    }
    // A grid with no panel above it, and no grid at all, must simply return; reaching the end of
    // the test is the check.
    stage::SceneNode* loose = fx.GetWorld().CreateNode("Loose");
    UICommon::SetScrollViewPos(loose->AddComponent<stage::GridLayout>(), 9, ePosType_Width);
    UICommon::SetScrollViewPos(nullptr, 9, ePosType_Width);
}

// With false x and y go to 0 and z stays 3; with true z goes to 0 as well. The offset starts at
// (4,4) so that its reset can be seen.
TEST_F(ScrollPosTest, TheInitialPositionKeepsZUnlessAskedAndEmptiesTheClipOffset) {
    panel->SetClipOffset({4.0f, 4.0f});
    Retarget();
    UICommon::SetScrollViewInitPos(grid->Node(), false);
    EXPECT_EQ(Position(), stage::Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(panel->ClipOffset(), stage::Vector2(0.0f));
    EXPECT_EQ(spring->target, stage::Vector3(0.0f));
    UICommon::SetScrollViewInitPos(grid->Node(), true);
    EXPECT_EQ(Position(), stage::Vector3(0.0f));
    UICommon::SetScrollViewInitPos(panelNode, true);  // no panel above: nothing
}

}  // namespace
