// The help window on its shipped document: an empty text hides it, a second
// call replaces the texts, and the close button hides it.

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

class HelpLogicTest : public boxtest::PopupFixture {
protected:
    std::string Shown() {
        if (!help.IsShow()) return "<hidden>";
        HelpUI* ui = help.GetHelpUI();
        return ui->GetLabel_HelpTitleObject()->Text() + "|" + ui->GetLabel_HelpInfoObject()->Text();
    }
    HelpLogic help;
};

TEST_F(HelpLogicTest, AnEmptyTextHidesAndASecondCallReplacesTheTexts) {
    Load(help, "Help");
    help.ShowHelp("", "x");
    EXPECT_EQ(Shown(), "<hidden>");
    help.ShowHelp("Pets", "Feed them.");
    help.ShowHelp("Pets", "Walk them.");
    EXPECT_EQ(Shown(), "Pets|Walk them.");
    help.ShowHelp("Pets", "");
    EXPECT_EQ(Shown(), "<hidden>");

    help.ShowHelp("Map", "Travel.");
    EXPECT_EQ(Shown(), "Map|Travel.");
    UIMessageManager::GetInstance().OnClick(help.GetHelpUI()->GetButton_CloseObject()->Node());
    EXPECT_EQ(Shown(), "<hidden>");
}

}  // namespace
