// Buttons, toggles and their groups, bars and sliders, pop-up lists and text
// fields.
#include "UiTestSupport.h"

#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PopupList.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ToggleGroup.h"
#include "Stage/ui/ValueSlider.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

// Drives the controls by pointer input, simulated clicks and setters, and reads the outcome from
// their values, their callbacks and the widgets they paint. Where position matters the pointer
// moves in world units and a frame step delivers the input; the tests built without a camera click
// nodes by name through the router or call the control directly. Callbacks learn which control
// sent them from a static Current().
TEST(UiWidgets, ButtonsShowTheirStateAndIgnoreClicksWhileDisabled) {
    uitest::UiRig rig;
    SceneNode* n = rig.Box("Button_OK", 0, 0, 100, 40);
    auto* sprite = n->AddComponent<ImageSprite>();
    sprite->SetSpriteName("btn_normal");
    sprite->SetColour(Colour::White());
    auto* button = n->AddComponent<PushButton>();
    button->pressedSprite = "btn_down";
    button->disabledColour = Colour{0.5f, 0.5f, 0.5f, 1.0f};
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    rig.Step();

    rig.MoveTo(0, 0);
    rig.Down();
    rig.Step();
    EXPECT_EQ(button->GetState(), PushButton::State::Pressed);
    EXPECT_EQ(sprite->SpriteName(), "btn_down");
    EXPECT_EQ(PushButton::Current(), nullptr);
    rig.Up();
    rig.Step();
    // The pointer still rests on the button, so a release leads to Hover and not to an idle state.
    // This test names no hover sprite, and the ordinary one returns.
    EXPECT_EQ(button->GetState(), PushButton::State::Hover);
    EXPECT_EQ(sprite->SpriteName(), "btn_normal");
    EXPECT_EQ(clicks, 1);

    button->SetEnabledState(false);
    EXPECT_EQ(sprite->GetColour(), (Colour{0.5f, 0.5f, 0.5f, 1.0f}));
    // Disabling switches the collider off, so the click below finds nothing to hit and the count
    // stays at 1.
    EXPECT_FALSE(n->GetComponent<UiCollider>()->Enabled());
    rig.ClickAt(0, 0);
    EXPECT_EQ(clicks, 1);
    button->SetEnabledState(true);
    EXPECT_EQ(sprite->GetColour(), Colour::White());
    rig.ClickAt(0, 0);
    EXPECT_EQ(clicks, 2);
}

TEST(UiWidgets, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    uitest::UiRig rig(false);
    std::vector<CheckToggle*> tabs;
    std::vector<Widget*> marks;
    for (int i = 0; i < 3; ++i) {
        SceneNode* n = rig.W().CreateNode("Tab" + std::to_string(i));
        SceneNode* mark = rig.W().CreateNode("Check", n);
        marks.push_back(mark->AddComponent<Widget>());
        auto* t = n->AddComponent<CheckToggle>();
        t->SetGroup(4);
        t->SetActiveSprite(marks.back());
        tabs.push_back(t);
    }
    std::vector<std::string> changes;
    for (auto* t : tabs) {
        t->onChange.Add([&changes] {
            changes.push_back(CheckToggle::Current()->Node()->Name() + (CheckToggle::Current()->Value() ? "+" : "-"));
        });
    }
    EXPECT_TRUE(rig.router.SimulateClick("Tab1"));
    EXPECT_TRUE(rig.router.SimulateClick("Tab2"));
    // Tab1 reports off before Tab2 reports on, so a listener hears of the loss first. The first
    // click gives a single entry because no toggle was on before it.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab1+", "Tab1-", "Tab2+"}));
    EXPECT_EQ(ToggleGroup::GetActive(rig.W(), 4), tabs[2]);
    EXPECT_FLOAT_EQ(marks[1]->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(marks[2]->Alpha(), 1.0f);
    // Clicking the one that is on keeps it on unless the group may have none.
    rig.router.SimulateClick("Tab2");
    EXPECT_TRUE(tabs[2]->Value());
    // The flag is set on the clicked toggle, not on the group, and lets its next click leave group
    // 4 with no active member.
    tabs[2]->optionCanBeNone = true;
    rig.router.SimulateClick("Tab2");
    EXPECT_EQ(ToggleGroup::GetActive(rig.W(), 4), nullptr);

    // Without a group a toggle just flips; Set without notify stays quiet.
    tabs[0]->SetGroup(0);
    changes.clear();
    rig.router.SimulateClick("Tab0");
    rig.router.SimulateClick("Tab0");
    tabs[0]->Set(true, false);
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0+", "Tab0-"}));
    EXPECT_TRUE(tabs[0]->Value());
}

TEST(UiWidgets, BarsShowTheirValueAndSlidersFollowThePointer) {
    uitest::UiRig rig;
    SceneNode* s = rig.Box("Slider", 0, 0, 200, 20);
    SceneNode* fg = rig.W().CreateNode("Foreground", s);
    auto* fgWidget = fg->AddComponent<Widget>();
    fgWidget->SetDimensions(200, 20);
    SceneNode* thumb = rig.W().CreateNode("Thumb", s);
    auto* slider = s->AddComponent<ValueSlider>();
    slider->SetBackground(s->GetComponent<Widget>());
    slider->SetForeground(fgWidget);
    slider->SetThumb(thumb);
    int changes = 0;
    slider->onChange.Add([&] { ++changes; });

    slider->SetValue(0.25f);
    EXPECT_EQ(fgWidget->DrawRegion(), Vector4(0, 0, 0.25f, 1));
    // The bar is 200 wide and centred on 0, so its left edge is at -100 and the thumb goes to -100
    // + 0.25 * 200 = -50.
    EXPECT_EQ(thumb->GetPlacement().WorldPosition(), Vector3(-50, 0, 0));
    slider->SetValue(7.0f);  // clamped
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(changes, 2);

    rig.MoveTo(50, 0);
    rig.Down();
    rig.Step();
    // The pointer's place along the bar gives the value: (50 + 100) / 200 = 0.75.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // The button is still held, so this move is a drag: (-60 + 100) / 200 = 0.2. The y of 5 has no
    // effect while the bar runs sideways.
    rig.MoveTo(-60, 5);
    rig.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    rig.Up();
    rig.Step();

    slider->SetNumberOfSteps(5);  // 0, 0.25, 0.5, 0.75, 1
    // Setting the steps snaps the present value too: 0.2 * 4 = 0.8 rounds to step 1, which is
    // 0.25.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    slider->SetFillDirection(ProgressBar::FillDirection::TopToBottom);
    // The region holds left, bottom, right and top as fractions with y upwards, so a quarter
    // filled from the top covers 0.75 to 1.
    EXPECT_EQ(fgWidget->DrawRegion(), Vector4(0, 0.75f, 1, 1));

    // A filled sprite shows the value by its fill amount.
    SceneNode* bar = rig.W().CreateNode("Exp");
    auto* fill = bar->AddComponent<ImageSprite>();
    fill->SetType(ImageSprite::Type::Filled);
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->SetForeground(fill);
    progress->SetValue(0.4f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
}

TEST(UiWidgets, PopupListsOpenChooseAndReportTheirChange) {
    uitest::UiRig rig;
    // The lookup is static and outlives this rig; the next rig's constructor resets it. The angle
    // brackets tell a translated text from a raw one.
    UiLocalization::SetLookup([](const std::string& k) { return "<" + k + ">"; });
    SceneNode* n = rig.Box("Popup_Server", 0, 0, 150, 30);
    SceneNode* shown = rig.W().CreateNode("Label", n);
    auto* label = shown->AddComponent<TextLabel>();
    auto* list = n->AddComponent<PopupList>();
    list->AddItem("North", "1");
    list->AddItem("South", "2");
    list->SetLabel(label);
    std::string reported;
    list->onChange.Add([&] { reported = PopupList::Current()->Value(); });
    rig.Step();
    EXPECT_EQ(list->Value(), "North");  // the first entry until one is chosen
    EXPECT_EQ(label->Text(), "North");

    EXPECT_TRUE(rig.router.SimulateClick("Popup_Server"));
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(list->ListNode()->ChildCount(), 2u);
    // The entries are widgets like any other: pressed and clicked by pointer.
    rig.ClickAt(0, -48);
    // The click at y = -48 lies below the box, whose lower edge is at -15, and lands on the second
    // entry.
    EXPECT_EQ(reported, "South");
    EXPECT_EQ(list->Data(), "2");
    // The list counts as closed straight after the choice; its node is looked for after one more
    // frame.
    EXPECT_FALSE(list->IsOpen());
    rig.Step();
    EXPECT_EQ(n->FindChild("Drop-down List"), nullptr);

    list->isLocalized = true;
    list->Select(0);
    // Translation changes the shown text alone: Value() still gives the raw "North" below.
    EXPECT_EQ(label->Text(), "<North>");
    EXPECT_EQ(list->SelectedIndex(), 0);
    list->Select(5);  // logged, nothing changes
    EXPECT_EQ(list->Value(), "North");
}

TEST(UiWidgets, TextFieldsLimitValidateAndMaskWhatEntersThem) {
    uitest::UiRig rig(false);
    SceneNode* n = rig.W().CreateNode("Input_Password");
    auto* label = n->AddComponent<TextLabel>();
    auto* field = n->AddComponent<TextField>();
    field->SetDefaultText("Password");
    field->SetCharacterLimit(5);
    int changes = 0;
    field->onChange.Add([&] { ++changes; });

    // The limit of 5 is used up by a, b, the emoji's two units and c, so def is dropped. The
    // literal is broken before cdef because those letters are hex digits and would otherwise join
    // the \x80 escape.
    field->SetValue("ab\xF0\x9F\x98\x80" "cdef");  // the emoji counts two
    EXPECT_EQ(field->Value(), "ab\xF0\x9F\x98\x80" "c");
    EXPECT_EQ(changes, 1);
    field->SetInputType(TextField::InputType::Password);
    // One star stands for each character, and here the emoji is one, though the limit counts it as
    // two.
    EXPECT_EQ(label->Text(), "****");

    field->SetValue("");
    // The default text is shown unmasked even in password mode, while the field is empty and not
    // selected.
    EXPECT_EQ(label->Text(), "Password");
    EXPECT_EQ(label->GetColour(), field->defaultColour);
    field->SetSelected(true);
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(n->FindChild("Caret")->ActiveSelf());
    EXPECT_NE(field->BlankTexture(), nullptr) << "made with the caret";
    field->Insert("xyz");
    EXPECT_EQ(field->CaretPosition(), 3u);
    field->SetSelection(1, 2);
    field->Insert("\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97");  // replaces "y"; only four fit
    // The inserted text is three characters of three bytes each. With x and z kept, 3 of the 5
    // places are free, so it fits whole. The caret counts characters, not bytes, and ends at 1 + 3
    // = 4.
    EXPECT_EQ(field->Value(), "x\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97z");
    EXPECT_EQ(field->CaretPosition(), 4u);
    field->RemoveFocus();
    EXPECT_FALSE(n->FindChild("Caret")->ActiveSelf());
    EXPECT_EQ(field->BlankTexture(), nullptr) << "destroyed by the clean-up";

    // Characters that break a mode's rule are dropped: Integer takes a minus at the front alone,
    // Float a single point, Alphanumeric no letters beyond ASCII. Username also lowers capitals,
    // and Name raises the first letter of each word and merges double spaces, but leaves the
    // letter after an apostrophe as it is.
    const struct {
        TextField::Validation v;
        const char* in;
        const char* out;
    } cases[] = {
        {TextField::Validation::Integer, "-12a3-", "-123"},
        {TextField::Validation::Float, "1.5.2x", "1.52"},
        {TextField::Validation::Alphanumeric, "ab_1 \xE4\xBD\xA0", "ab1"},
        {TextField::Validation::Username, "Bob_42!", "bob_42"},
        {TextField::Validation::Name, "john  o'neil", "John O'neil"},
    };
    // Limit 0 means no limit; the 5 set earlier would cut the longer names in the table.
    field->SetCharacterLimit(0);
    field->SetInputType(TextField::InputType::Standard);
    for (const auto& c : cases) {
        field->SetValidation(c.v);
        field->SetValue(c.in);
        EXPECT_EQ(field->Value(), c.out) << c.in;
    }
    field->SetValidation(TextField::Validation::None);
    field->SetValue("bad \xFF byte");
    // The byte FF can't occur in UTF-8, so it becomes the replacement character U+FFFD, and the
    // text around it stays.
    EXPECT_EQ(field->Value(), "bad \xEF\xBF\xBD byte");
}

}  // namespace
