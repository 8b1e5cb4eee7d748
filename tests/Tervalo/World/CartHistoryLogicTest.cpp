// The escort history screen on its shipped document: the own cart's
// entries newest slot first, lines reused and the rest hidden, the close
// button.

#include <gtest/gtest.h>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Records/SCartHistoryInfo.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/CartHistoryLogic.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/World/CartSupport.h"

namespace {

using carttest::Cart;

stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

class CartHistoryLogicTest : public carttest::CartFixture {
protected:
    // The world is created with its UI enabled, which the screen document loaded in SetUp needs.
    CartHistoryLogicTest() : fx(UiOptions()) {}
    void SetUp() override {
        CartFixture::SetUp();
        // The view types must be registered before the document is loaded, and the document must
        // be loaded before InitLogic connects the screen to it.
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        ASSERT_NE(screendoc::LoadScreen("CartHistory"), nullptr);
        screen.InitLogic("CartHistory");
        // The registry holds a plain pointer to this fixture's member, so the entry is valid no
        // longer than the test object itself.
        tipsHost->registry[eUI_CartHistory] = &screen;
        At(1893456000);
    }
    void TearDown() override {
        UIMessageManager::SetForwarding(false);
        CartFixture::TearDown();
    }
    // The own cart with entries in the given slots, slot n started at T + n
    // as an arrival of n money.
    static void Own(const std::vector<int>& slots) {
        SCartDataServer cart = Cart(1, 2);
        for (int n : slots) {
            // The slot number indexes the 30 slots directly, so callers must pass 0 to 29.
            auto& e = (*cart.sCartHistory->sCartHistory)[static_cast<std::size_t>(n)].emplace();
            // Slot 2 gets the start time 0, so it holds an entry and still counts as empty.
            e.lStartTime = n == 2 ? 0 : 1893456000 + 3600 * n;
            e.nHisType = 5;
            e.nCartID = 2;
            e.nDecCartMoney = n;
        }
        CartData::GetInstance().SetMyCartData(cart);
    }
    static std::string Text(stage::SceneNode* line, const char* child) {
        // A missing line, child or label ends in a marker text naming the child, so a failed
        // comparison tells what was absent instead of crashing.
        stage::SceneNode* node = line != nullptr ? line->FindChild(child) : nullptr;
        const stage::TextLabel* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : "<no " + std::string(child) + ">";
    }
    std::size_t ShownLines() const {
        std::size_t n = 0;
        // Lines are kept for reuse and hidden when not needed, so the size of the list says
        // nothing about what is shown; the active ones are counted.
        for (const auto& r : screen.Lines()) n += r.Get() != nullptr && r.Get()->ActiveSelf() ? 1 : 0;
        return n;
    }

    // The world is declared before the screen, so it is built first and destroyed last.
    stage::WorldFixture fx;
    CartHistoryLogic screen;
};

TEST_F(CartHistoryLogicTest, TheNewestSlotComesFirstAndEmptyOnesLeaveNoGap) {
    Own({0, 1, 2, 3, 4});
    ASSERT_NE(screen.View(), nullptr);
    screen.SetVisible(true);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_FALSE(screen.View()->GetCartHistoryInfoObject()->ActiveSelf()) << "the template stays hidden";
    ASSERT_EQ(ShownLines(), 4u);
    stage::SceneNode* first = screen.Lines()[0].Get();
    EXPECT_EQ(Text(first, "Label_Time"), "01/01 12:00:00");
    EXPECT_EQ(Text(first, "Label_Desc"), "Silver cart home with 4");
    EXPECT_EQ(Text(screen.Lines()[2].Get(), "Label_Desc"), "Silver cart home with 1");

    Own({29});
    screen.SetVisible(true);
    EXPECT_EQ(ShownLines(), 1u) << "lines beyond are hidden";
    EXPECT_EQ(Text(screen.Lines()[0].Get(), "Label_Desc"), "Silver cart home with 29");

    ASSERT_NE(screen.View()->GetButton_CloseObject(), nullptr);
    // The click goes through the message manager with the button's node, so the test covers the
    // button's connection to the screen and not just the closing.
    UIMessageManager::GetInstance().OnClick(screen.View()->GetButton_CloseObject()->Node());
    EXPECT_FALSE(screen.IsShow());
}

}  // namespace
