// The star row and the drag-to-turn area: how many stars show, swipes told
// from slow drags by the first delta, and the meridian page stepped once on
// release while the detail screen is shown.

#include <memory>
#include <string>
#include <vector>

#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Utilites/Core/HostSlot.h"

namespace {

struct PageHost : TouchMoveHost {
    bool IsHeroDetailShown() override { return shown; }
    void OnChangePage(bool bLeft) override { pages.push_back(bLeft ? "left" : "right"); }
    bool shown = true;
    std::vector<std::string> pages;
};

class HeroStarTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<PageHost>();
        HostSlot<TouchMoveHost>::Set(host);
    }
    void TearDown() override { HostSlot<TouchMoveHost>::Set(nullptr); }
    stage::WorldFixture fx;
    std::shared_ptr<PageHost> host;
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

TEST_F(HeroStarTouchTest, OnlyASwipeStepsTheMeridianPageOnRelease) {
    auto* touch = fx.MakeNode("Touch")->AddComponent<TouchMove>();
    // A slow drag: first delta 2, then a large one; never a page.
    touch->OnPress(true);
    touch->OnDrag({2.0f, 0.0f});
    touch->OnDrag({-20.0f, 0.0f});
    EXPECT_TRUE(touch->IsTouch());
    EXPECT_FALSE(touch->IsLeft());
    touch->OnPress(false);
    EXPECT_TRUE(host->pages.empty());
    // Exactly 3 is no swipe either.
    touch->OnDrag({3.0f, 0.0f});
    touch->OnPress(false);
    EXPECT_TRUE(host->pages.empty());
    // A swipe to the left, then a press without a drag.
    touch->OnDrag({-10.0f, 0.0f});
    EXPECT_TRUE(touch->IsLeft());
    touch->OnPress(false);
    EXPECT_EQ(host->pages, std::vector<std::string>{"left"});
    EXPECT_FALSE(touch->IsTouch());
    touch->OnPress(true);
    EXPECT_EQ(host->pages, std::vector<std::string>{"left"});
    touch->OnDrag({4.0f, 0.0f});
    touch->OnPress(false);
    EXPECT_EQ(host->pages, (std::vector<std::string>{"left", "right"}));
    // Without the detail screen the swipe only turns the model.
    host->shown = false;
    touch->OnDrag({-10.0f, 0.0f});
    touch->OnPress(false);
    EXPECT_EQ(host->pages.size(), 2u);
    EXPECT_FALSE(touch->IsLeft());
}

}  // namespace
