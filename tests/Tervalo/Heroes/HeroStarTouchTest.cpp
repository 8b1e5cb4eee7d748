// The star row and the drag-to-turn area: how many stars show, and swipes
// told from slow drags by the first delta (the meridian page a swipe steps
// is the meridian page's test).

#include <memory>
#include <string>
#include <vector>

#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"

namespace {

class HeroStarTouchTest : public ::testing::Test {
protected:
    stage::WorldFixture fx;
};

TEST_F(HeroStarTouchTest, TheRowShowsTheFirstStarsUpToNine) {
    stage::SceneNode* row = fx.MakeNode("Stars");
    auto* label = fx.MakeNode("Stars/Label_text")->AddComponent<stage::TextLabel>();
    label->SetText("kept");
    std::vector<stage::SceneNode*> sprites;
    for (int n = 1; n <= 9; ++n) {
        sprites.push_back(fx.MakeNode("Stars/Sprite_Star" + std::to_string(n)));
        sprites.back()->AddComponent<stage::ImageSprite>();
    }
    auto* stars = row->AddComponent<HeroStarCtrl>();
    auto shown = [&] {
        int count = 0;
        for (int n = 1; n <= 9; ++n) {
            if (sprites[static_cast<std::size_t>(n - 1)]->ActiveSelf()) {
                EXPECT_EQ(count, n - 1) << "the shown stars come first";
                ++count;
            }
        }
        return count;
    };
    for (const auto& [count, expected] : std::vector<std::pair<int, int>>{{0, 0}, {5, 5}, {9, 9}, {12, 9}, {-1, 0}}) {
        stars->UpDateStar(count);
        EXPECT_EQ(shown(), expected) << count;
    }
    EXPECT_EQ(label->Text(), "kept");
}

TEST_F(HeroStarTouchTest, OnlyAFirstDeltaBeyondThreeIsASwipeAndAReleaseEndsIt) {
    auto* touch = fx.MakeNode("Touch")->AddComponent<TouchMove>();
    // A slow drag: first delta 2, then a large one; never a swipe.
    touch->OnPress(true);
    touch->OnDrag({2.0f, 0.0f});
    touch->OnDrag({-20.0f, 0.0f});
    EXPECT_TRUE(touch->IsTouch());
    EXPECT_FALSE(touch->IsLeft());
    touch->OnPress(false);
    EXPECT_FALSE(touch->IsTouch());
    // Exactly 3 is no swipe either; 4 is one to the right.
    touch->OnDrag({3.0f, 0.0f});
    EXPECT_FALSE(touch->IsRight());
    touch->OnPress(false);
    touch->OnDrag({4.0f, 0.0f});
    EXPECT_TRUE(touch->IsRight());
    touch->OnPress(false);
    EXPECT_FALSE(touch->IsRight());
    // A swipe to the left; the release ends it.
    touch->OnDrag({-10.0f, 0.0f});
    EXPECT_TRUE(touch->IsLeft());
    touch->OnPress(false);
    EXPECT_FALSE(touch->IsTouch());
    EXPECT_FALSE(touch->IsLeft());
}

}  // namespace
