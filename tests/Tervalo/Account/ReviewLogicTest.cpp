// The review prompt: made by the registry for its number, and either button
// only closes it.

#include <gtest/gtest.h>

#include "Tervalo/Account/ReviewLogic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

class ReviewLogicTest : public boxtest::PopupFixture {};

TEST_F(ReviewLogicTest, TheRegistryMakesTheRealController) {
    bool found = false;
    for (const AllUIRegistration& r : AllUIRegistrations()) {
        if (r.number != eUI_Review) continue;
        found = true;
        // The created controller is a temporary that lives until the end of this statement, long
        // enough for the cast to look at it.
        EXPECT_NE(dynamic_cast<ReviewLogic*>(r.create().get()), nullptr);
    }
    // Without this check the test would pass when no registration carries the number.
    EXPECT_TRUE(found);
}

TEST_F(ReviewLogicTest, EitherButtonOnlyCloses) {
    ReviewLogic screen;
    Load(screen, "Review");
    // The text is taken before the first click, so a change made by either button would show.
    const std::string reward = Text("Review/Label_RewardInfo");
    for (const char* button : {"Review/Button_Good", "Review/Button_Close"}) {
        screen.SetVisible(true);
        Click(button);
        EXPECT_FALSE(screen.IsShow()) << button;
        EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), 0) << button;
        EXPECT_EQ(Text("Review/Label_RewardInfo"), reward);
    }
}

}  // namespace
