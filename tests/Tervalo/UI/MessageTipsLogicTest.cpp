// The floating tips on their shipped document: the pace of the queue in
// float32 frames (the due frames from python3's struct), the cap of six
// lines, the empty text, the loading state, the refused hide, the cleared
// queue, the template and its copies, which go once faded out.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Stage/scene/World.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Queues or starts tips on a loaded MessageTips screen, advances it by hand in frames of 0.1 s and
// reads back the lines it holds. ShowTips puts a text in the queue, from which UpdateUI takes it
// when it is due, while StarShowTips makes the line at once. UpdateUI and the world run apart
// here: the fade and the destruction of nodes need a step of fx, so tests that look at either step
// the world as well.
constexpr float kFrame = 0.1f;

class MessageTipsLogicTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
    }
    // Runs frames of 0.1 s; the frame numbers (from 1) at which a line appeared.
    std::vector<int> Frames(int count) {
        // Compares the line count before and after each update, so a frame is recorded when a line
        // is removed as well as when one is added. Numbers restart at 1 with each call, whatever
        // ran before.
        std::vector<int> shown;
        for (int f = 1; f <= count; ++f) {
            const std::size_t before = tips.Lines().size();
            tips.UpdateUI(0.0f, kFrame);
            if (tips.Lines().size() != before) shown.push_back(f);
        }
        return shown;
    }
    // A line whose node or label no longer exists reads as "<gone>", so the result keeps one entry
    // per line and a mismatch shows which one is missing.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const stage::NodeRef& line : tips.Lines()) {
            auto* label = line ? line->GetComponentInChildren<stage::TextLabel>() : nullptr;
            texts.push_back(label ? label->Text() : "<gone>");
        }
        return texts;
    }
    // The due frames of the float32 clock, counted by python3.
    static std::vector<int> PythonFrames(int tipsQueued, int count) {
        // Packing to '<f' and back rounds each sum to float32, as a float member would. The clock
        // starts at 1.0, past the due time of 0.4, so the first tip goes out on frame 1; it then
        // restarts at 0 and reaches 0.4 after four steps of 0.1, which gives frames 5 and 9.
        const std::string script =
            "import struct\n"
            "f=lambda x: struct.unpack('<f', struct.pack('<f', x))[0]\n"
            "d=f(0.1); due=f(f(1.0)*f(0.4)); cur=f(1.0); q=" + std::to_string(tipsQueued) + "; out=[]\n"
            "for n in range(1," + std::to_string(count + 1) + "):\n"
            "    cur=f(cur+d)\n"
            "    if q and cur>=due:\n"
            "        q-=1; cur=0.0; out.append(n)\n"
            "print(' '.join(map(str,out)))\n";
        const auto path = externaltool::TempPath("tips");
        externaltool::WriteFile(path, script);
        const auto r = externaltool::RunCommand(externaltool::Python() + " " + path.string());
        EXPECT_EQ(r.status, 0);
        // The script prints the frame numbers parted by spaces; if it prints nothing the list
        // stays empty and the caller's comparison fails too.
        std::istringstream in(r.out);
        std::vector<int> frames;
        for (int n; in >> n;) frames.push_back(n);
        return frames;
    }

    MessageTipsLogic tips;
};

TEST_F(MessageTipsLogicTest, ABurstIsSpreadOneTipPerPointFourSeconds) {
    tips.ShowTips("a");
    tips.ShowTips("b");
    tips.ShowTips("c");
    const std::vector<int> frames = Frames(12);
    EXPECT_EQ(frames, PythonFrames(3, 12));
    EXPECT_EQ(frames, (std::vector<int>{1, 5, 9})) << "the next frame, then 0.4 s apart";
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(MessageTipsLogicTest, ATipAfterTheQueueEmptiedShowsAtTheNextFrame) {
    tips.ShowTips("a");
    Frames(1);
    // The clock read 0 when "a" went out and has gained only 0.1 s, so "b" could not be due by the
    // plain 0.4 s gap. An emptied queue must therefore make the next tip due at once.
    Frames(1);  // 0.1 s after the queue emptied
    tips.ShowTips("b");
    EXPECT_EQ(Frames(1), (std::vector<int>{1}));
}

TEST_F(MessageTipsLogicTest, TheSeventhLineDestroysTheOldestFirst) {
    std::vector<stage::NodeRef> lines;
    for (int i = 0; i < 7; ++i) {
        tips.StarShowTips("tip " + std::to_string(i));
        // Refs are kept from outside the controller, since the seventh call drops the first line
        // from Lines() and it could not be found there any more.
        lines.push_back(tips.Lines().back());
    }
    EXPECT_EQ(tips.Lines().size(), 6u);
    EXPECT_EQ(LineTexts().front(), "tip 1");
    // The list is already down to six, but the node itself is checked after a world step, when its
    // destruction has taken effect.
    fx.Step(1);
    EXPECT_FALSE(lines[0]) << "destroyed";
    EXPECT_TRUE(lines[1]);
}

TEST_F(MessageTipsLogicTest, EmptyAndLoadingTipsLeaveTheQueueAndShowNothing) {
    tips.ShowTips("");
    EXPECT_EQ(tips.Queue().size(), 1u) << "queued";
    // The empty tip is taken out by the first frame like any other; it only makes no line.
    Frames(1);
    EXPECT_TRUE(tips.Queue().empty());
    EXPECT_TRUE(tips.Lines().empty());

    GameMain::GetInstance().SetGameState(GameMain::eLoading);
    tips.ShowTips("lost");
    Frames(1);
    EXPECT_TRUE(tips.Queue().empty());
    EXPECT_TRUE(tips.Lines().empty());
}

TEST_F(MessageTipsLogicTest, TheScreenRefusesAHideAndClearingKeepsTheShownLines) {
    tips.ShowTips("one");
    EXPECT_TRUE(tips.IsShow());
    tips.SetVisible(false);
    EXPECT_TRUE(tips.IsShow());
    Frames(1);
    tips.ShowTips("two");
    tips.ShowTips("three");
    tips.ClearlstTipsInfo();
    // Ten frames are 1 s, more than the two gaps of 0.4 s that "two" and "three" would need, so a
    // tip left in the queue would show up here.
    Frames(10);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"one"}));
}

TEST_F(MessageTipsLogicTest, TheTemplateRestsAndItsCopiesPlayAndGoOnceFaded) {
    stage::SceneNode* pattern = Node("MessageTips/Panel_MessageTips/Animation");
    ASSERT_NE(pattern, nullptr);
    EXPECT_FALSE(pattern->ActiveSelf());
    tips.StarShowTips("played");
    ASSERT_EQ(tips.Lines().size(), 1u);
    stage::SceneNode* line = tips.Lines().front().Get();
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(line->Parent(), Node("MessageTips/Panel_MessageTips"));
    auto* animation = line->GetComponent<stage::WidgetAnimation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->Enabled());
    EXPECT_TRUE(animation->IsPlaying());
    tips.UpdateUI(0.0f, kFrame);
    EXPECT_EQ(tips.Lines().size(), 1u) << "a line stays while it floats";
    // The animation advances with the world, not with UpdateUI, so it is run to its end here
    // before the next update looks at the line.
    fx.StepSeconds(3.0);
    EXPECT_FALSE(animation->IsPlaying());
    // Faded out, the line goes at the next frame: a later tip is the one a
    // look for the tips' line finds.
    stage::NodeRef faded(line);
    // The update drops the line from the list at once, and the node goes with the world step after
    // it. The ref can still be asked then, which the raw pointer could not.
    tips.UpdateUI(0.0f, kFrame);
    EXPECT_TRUE(tips.Lines().empty());
    fx.Step(1);
    EXPECT_EQ(faded.Get(), nullptr);
}

TEST_F(MessageTipsLogicTest, ACopyWithoutALabelIsDestroyed) {
    stage::SceneNode* pattern = Node("MessageTips/Panel_MessageTips/Animation");
    stage::World::GetInstance().DestroyImmediate(pattern->FindChild("Label"));
    // Counted with the template as a child of the panel; an undestroyed copy would make it one
    // more after the step.
    const std::size_t children = Node("MessageTips/Panel_MessageTips")->ChildCount();
    tips.StarShowTips("no label");
    EXPECT_TRUE(tips.Lines().empty());
    fx.Step(1);
    EXPECT_EQ(Node("MessageTips/Panel_MessageTips")->ChildCount(), children);
}

}  // namespace
