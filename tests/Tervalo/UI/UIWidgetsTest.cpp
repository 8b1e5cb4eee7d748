// The game's own widgets: the chat layout on the built-in font widths, the
// chat input's timing and clean-up, the cool-down slider, the typewriter on
// real time, the masked sprite, the wrapped rows, and a document that
// carries them all.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PopupList.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiKinds.h"
#include "Stage/ui/UiLocalization.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/UI/ShowItemCtrl.h"
#include "Tervalo/UI/UIBaseChat.h"
#include "Tervalo/UI/UIBaseInput.h"
#include "Tervalo/UI/UISliderEffect.h"
#include "Tervalo/UI/UISliderThumbInfo.h"
#include "Tervalo/UI/UISpriteMask.h"
#include "Tervalo/UI/UITypewriterEffect.h"
#include "Tervalo/UI/UIWrapContentItem.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

// Drives widgets in a small in-process world and reads the results back from their fields and
// labels. Tests create nodes, attach components, call them directly and advance the world with
// fx.Step, so a number of steps stands for an exact stretch of time. The chat, slider and
// typewriter fixtures extend this one with prebuilt widgets, whose pointers they borrow from the
// world. The colour configuration and the localisation lookup are shared by the whole process, so
// they are reset around the tests. The last test builds its widgets from a document instead of by
// hand.
class UIWidgetsTest : public ::testing::Test {
protected:
    // With the default of 0.1 s a frame, Step(3) is 0.3 s. The typewriter tests pass a smaller
    // delta.
    explicit UIWidgetsTest(double frameDelta = 0.1) : fx(Options(frameDelta)) {}
    // Static because it runs in the constructor's initialiser list, while fx is still to be built.
    static stage::WorldFixture::Options Options(double frameDelta) {
        stage::WorldFixture::Options o;
        o.ui = true;
        o.frameDelta = frameDelta;
        return o;
    }
    void SetUp() override {
        GameKinds::Register();
        CColor_Configure::ResetInstance();
    }
    // A lookup set by one test would otherwise go on translating keys in the next; the popup test
    // relies on this and does not undo its own.
    void TearDown() override {
        CColor_Configure::ResetInstance();
        stage::UiLocalization::ResetLookup();
    }
    stage::World& W() { return fx.GetWorld(); }

    stage::WorldFixture fx;
};

class ChatTest : public UIWidgetsTest {
protected:
    // Label and input share one node, so the caret and highlight that the input makes are sought
    // under label->Node(). The base SetUp has to run first, since it clears the colours left by
    // earlier tests.
    void SetUp() override {
        UIWidgetsTest::SetUp();
        stage::SceneNode* inputNode = W().CreateNode("Input");
        label = inputNode->AddComponent<stage::TextLabel>();
        input = inputNode->AddComponent<UIBaseInput>();
        chat = W().CreateNode("Chat")->AddComponent<UIBaseChat>();
        chat->m_chatInput = stage::ComponentRef<UIBaseInput>(input);
    }
    // CalculateExpressionPos rewrites the string it is given, so the text is taken by value and
    // the changed copy returned. The positions go to chat->eList and chat->expInLine, which keep
    // entries from earlier calls; tests that need a fresh result clear them first.
    std::string Layout(std::string text) {
        chat->CalculateExpressionPos(text);
        return text;
    }
    // Gives the line numbers flagged in expInLine; an entry whose flag is false is left out.
    std::vector<std::int32_t> Lines() const {
        std::vector<std::int32_t> out;
        for (const auto& [line, present] : chat->expInLine) {
            if (present) out.push_back(line);
        }
        return out;
    }

    stage::TextLabel* label = nullptr;
    UIBaseInput* input = nullptr;
    UIBaseChat* chat = nullptr;
};

// What a marker turns into in the text: "/e001" has five characters and its gap seven, so the
// laid-out text is two longer than the typed one.
const std::string kGap(7, ' ');

TEST_F(ChatTest, AMarkerBecomesTheGapAndPlacesItsExpression) {
    // The offset is taken off the x position: the marker stands at width 0, so x is 0 - 4 = -4. In
    // the stored vector y is the line index and z the expression number.
    chat->m_offsetX = 4;
    EXPECT_EQ(Layout("/e001"), kGap);
    EXPECT_EQ(chat->eList, (std::vector<stage::Vector3>{{-4.0f, 0.0f, 1.0f}}));
    EXPECT_EQ(Lines(), std::vector<std::int32_t>{0});
    EXPECT_EQ(chat->lineList, std::vector<std::string>{kGap});

    chat->eList.clear();
    chat->expInLine.clear();
    // The number 0 still becomes a gap and marks its line, but adds no position.
    EXPECT_EQ(Layout("/e000"), kGap);
    EXPECT_TRUE(chat->eList.empty()) << "expression 0 places nothing";
    EXPECT_EQ(Lines(), std::vector<std::int32_t>{0});

    chat->expInLine.clear();
    // A marker needs three characters after "/e". "/e01" has two and "/e" none, so both stay as
    // plain text, and unlike a full-length marker they do not enter their line in expInLine.
    for (const char* shortText : {"/e01", "/e", "abcd"}) {
        EXPECT_EQ(Layout(shortText), shortText);
        EXPECT_TRUE(Lines().empty()) << shortText;
    }
}

TEST_F(ChatTest, MarkerNumbersReadAsIntegersWithSpacesAndASign) {
    const struct {
        const char* text;
        const char* laidOut;
        float number;  // 0: none placed
    } cases[] = {{"/e 7 ", "       ", 7}, {"/e-01", "       ", -1}, {"/e- 1", "/e- 1", 0}, {"/e+12", "       ", 12},
                 {"/exyz", "/exyz", 0}};
    for (const auto& c : cases) {
        chat->eList.clear();
        chat->expInLine.clear();
        EXPECT_EQ(Layout(c.text), c.laidOut) << c.text;
        // Both sides must agree: a number other than 0 has to leave a position, and a case marked
        // 0 has to leave none.
        EXPECT_EQ(chat->eList.empty(), c.number == 0.0f) << c.text;
        if (!chat->eList.empty()) {
            EXPECT_EQ(chat->eList[0].z, c.number) << c.text;
        }
        EXPECT_EQ(Lines(), std::vector<std::int32_t>{0}) << "the line is entered either way: " << c.text;
    }
}

TEST_F(ChatTest, LinesBreakAtTheBaseLineWidthAndAMarkerNearTheEndStaysThere) {
    // The built-in font at 16: 8 pixels a Latin character.
    const std::string a42(42, 'a'), a44(44, 'a'), a45(45, 'a'), a46(46, 'a');
    EXPECT_EQ(Layout(a42 + "/e002"), a42 + kGap);
    EXPECT_EQ(chat->eList.back(), stage::Vector3(0.0f, 1.0f, 2.0f)) << "w 336 > 330: the next line";
    EXPECT_EQ(chat->lineList, (std::vector<std::string>{a42 + " ", kGap}));
    EXPECT_EQ(Lines(), std::vector<std::int32_t>{1});

    Layout(a44 + "/e003");
    EXPECT_EQ(chat->eList.back(), stage::Vector3(352.0f, 0.0f, 3.0f)) << "345 < w 352 < 360: the end of the line";
    EXPECT_EQ(chat->lineList, std::vector<std::string>{a44 + " "});

    // 45 characters take exactly 360 pixels, and a line breaks only once it is wider than that.
    Layout(a45);
    EXPECT_EQ(chat->lineList, std::vector<std::string>{a45}) << "360 is no break";
    // The 46th character brings the width to 368 and still stays on its line; the break comes
    // after it, so "bb" starts the next one.
    Layout(a46 + "bb");
    EXPECT_EQ(chat->lineList, (std::vector<std::string>{a46, "bb"}));
    // One position is left from "/e002" and one from "/e003". lineList behaves differently: it
    // holds the lines of the latest call alone, as the checks above show.
    EXPECT_EQ(chat->eList.size(), 2u) << "eList grows over calls";
}

TEST_F(ChatTest, WidthsAreRoundedHalfToEvenLikePython) {
    // One, three and five characters give widths of 7.5, 22.5 and 37.5. Half to even makes them 8,
    // 22 and 38. The middle one is the telling case, since rounding halves up would give 23.
    label->SetFontSize(15);  // 7.5 pixels a Latin character
    const std::string rounded = logictest::PythonText("print(round(7.5), round(22.5), round(37.5))");
    std::vector<float> xs;
    for (const char* prefix : {"a", "aaa", "aaaaa"}) {
        // Without this, eList[0] would still be the position from the previous prefix.
        chat->eList.clear();
        Layout(std::string(prefix) + "/e001");
        ASSERT_EQ(chat->eList.size(), 1u);
        xs.push_back(chat->eList[0].x);
    }
    std::ostringstream got;
    // The line break matches the one that Python's print puts after its output, as the two texts
    // are compared whole.
    got << xs[0] << " " << xs[1] << " " << xs[2] << "\n";
    EXPECT_EQ(got.str(), rounded);
}

TEST_F(ChatTest, SelectingWaitsMoreThanAFifthOfASecondOfScaledTime) {
    input->SetValue("hello");
    input->SetSelected(true);
    // ClearInput empties the field, takes the selection away and starts the wait that SetSelect
    // checks.
    chat->ClearInput();
    EXPECT_EQ(input->Value(), "");
    EXPECT_FALSE(input->IsSelected());
    fx.Step(1);  // 0.1 s
    // SetSelect does not queue a request: called 0.1 s after the clearing it does nothing, and it
    // has to be called again once the wait is over.
    chat->SetSelect();
    EXPECT_FALSE(input->IsSelected());
    fx.Step(2);  // 0.3 s
    chat->SetSelect();
    EXPECT_TRUE(input->IsSelected());

    chat->ClearInput();
    // The scale must change before the step. The one frame then counts as 0.1 * 3 = 0.3 s, past
    // the 0.2 s limit, whereas by real time the input would stay unselected.
    fx.Clock().SetTimeScale(3.0f);
    fx.Step(1);  // 0.1 s of real time is 0.3 s scaled
    chat->SetSelect();
    EXPECT_TRUE(input->IsSelected());
}

TEST_F(ChatTest, TheBoundsRoutineScrollsToTheEndOfATallChat) {
    stage::SceneNode* area = W().CreateNode("Area");
    auto* panel = area->AddComponent<stage::ClipPanel>();
    panel->SetClipping(stage::ClipPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, 100.0f, 100.0f});
    auto* scroll = area->AddComponent<stage::ScrollArea>();
    scroll->movement = stage::ScrollArea::Movement::Vertical;
    auto* content = W().CreateNode("Content", area)->AddComponent<stage::ImageSprite>();
    // The content is 300 high in a clip region of 100, so there is something to scroll. The bar is
    // the second argument of SetScrollBars, and the first is left null.
    content->SetDimensions(100, 300);
    auto* bar = W().CreateNode("Bar")->AddComponent<stage::ProgressBar>();
    scroll->SetScrollBars(nullptr, bar);
    chat->m_chatArea = area->Ref();
    fx.Step(1);
    // Set to 0 after the first frame, so that a value of 1 later on can only come from what runs
    // after this point.
    bar->SetValue(0.0f);

    chat->StartRoutine(chat->UpdateBounds());
    EXPECT_EQ(bar->Value(), 0.0f) << "the routine waits 0.1 s first";
    // Three frames are 0.3 s, well past the routine's wait of 0.1 s.
    fx.Step(3);
    EXPECT_EQ(bar->Value(), 1.0f);

    // Now 50 high in a region of 100. The check asks only that the bar is not sent to the end; it
    // fixes no other value, because the scroll area may set the bar itself.
    content->SetDimensions(100, 50);
    bar->SetValue(0.0f);
    chat->StartRoutine(chat->UpdateBounds());
    fx.Step(3);
    EXPECT_NE(bar->Value(), 1.0f) << "content that fits stays";
}

TEST_F(ChatTest, TheInputsCleanUpDestroysCaretHighlightAndBlankTexture) {
    input->SetSelected(true);
    ASSERT_NE(label->Node()->FindChild("Caret"), nullptr);
    ASSERT_NE(label->Node()->FindChild("Highlight"), nullptr);
    ASSERT_NE(input->BlankTexture(), nullptr);
    input->RemoveFocus();
    // The checks follow one frame after RemoveFocus, so the nodes need not disappear within the
    // call itself.
    fx.Step(1);
    EXPECT_EQ(label->Node()->FindChild("Caret"), nullptr);
    EXPECT_EQ(label->Node()->FindChild("Highlight"), nullptr);
    EXPECT_EQ(input->BlankTexture(), nullptr);
    // Focus has to build the caret again from nothing, since the clean-up left neither node nor
    // texture behind.
    input->SetSelected(true);
    EXPECT_NE(label->Node()->FindChild("Caret"), nullptr) << "made again on the next focus";

    input->SetText("ab");
    EXPECT_EQ(input->GetText(), "ab");
    // Position 1 lies between the two letters, so the insertion gives "aXb" and not "abX".
    input->SetCaretPosition(1);
    input->InsertText("X");
    EXPECT_EQ(input->GetText(), "aXb");
}

TEST_F(ChatTest, TheInputTakesThePopupListsValueOnlyWhileItReports) {
    auto* list = W().CreateNode("List")->AddComponent<stage::PopupList>();
    list->AddItem("sword_key");
    list->AddItem("axe_key");
    // SetCurrentSelection takes no argument: it asks which popup list is reporting at that moment.
    // It therefore has an effect when called from onChange, which runs inside SetValue, as the
    // checks right after it without a frame between show.
    list->onChange.Add([this] { input->SetCurrentSelection(); });
    list->SetValue("axe_key");
    EXPECT_EQ(input->Value(), "axe_key");
    // Unknown keys come back unchanged. Lookup and flag are both set before SetValue, because the
    // input copies the text during that call; without the flag it got the raw key above.
    stage::UiLocalization::SetLookup([](const std::string& key) { return key == "sword_key" ? "Sword" : key; });
    list->isLocalized = true;
    list->SetValue("sword_key");
    EXPECT_EQ(input->Value(), "Sword");
    input->SetValue("typed");
    input->SetCurrentSelection();
    EXPECT_EQ(input->Value(), "typed") << "outside a report nothing changes";
}

class SliderTest : public UIWidgetsTest {
protected:
    // Entries 3 and 4 get reds of 0.3 and 0.4, so a test can tell the label's text colour from its
    // effect colour. The callback stores the node it is given, which lets tests check both how
    // often and for which node the effect reported.
    void SetUp() override {
        UIWidgetsTest::SetUp();
        for (int id : {3, 4}) {
            CColor_Configure::Instance().m_color_configure.Set(id, stage::Colour{0.1f * id, 0.0f, 0.0f, 1.0f});
        }
        stage::SceneNode* root = W().CreateNode("Skill");
        slider = W().CreateNode("Slider", root)->AddComponent<stage::ValueSlider>();
        foreground = W().CreateNode("Fore", slider->Node())->AddComponent<stage::ImageSprite>();
        slider->SetForeground(foreground);
        label = W().CreateNode("Label", root)->AddComponent<stage::TextLabel>();
        effect = root->AddComponent<UISliderEffect>();
        effect->m_Slider = stage::ComponentRef<stage::ValueSlider>(slider);
        effect->m_progressLabel = stage::ComponentRef<stage::TextLabel>(label);
        effect->SetSliderCoolTimeFinishedCallBack([this](stage::SceneNode* n) { finished.push_back(n); });
    }
    stage::ValueSlider* slider = nullptr;
    stage::ImageSprite* foreground = nullptr;
    stage::TextLabel* label = nullptr;
    UISliderEffect* effect = nullptr;
    std::vector<stage::SceneNode*> finished;
};

TEST_F(SliderTest, NoCoolTimeIsReadyAtOnce) {
    label->SetText("5");
    // No frame runs in this test: the finish report, the hiding and the emptied label all happen
    // inside SetCoolTime.
    effect->SetCoolTime(0.0f);
    EXPECT_EQ(finished, std::vector<stage::SceneNode*>{effect->Node()});
    EXPECT_FALSE(label->Node()->ActiveSelf());
    EXPECT_FALSE(foreground->Node()->ActiveSelf());
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(effect->ShowCoolTime(), 0.0f);
    // A negative time is treated like 0 and reports again, so a repeated call is not swallowed.
    effect->SetCoolTime(-2.0f);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(SliderTest, WhileCoolingTheLabelReadsTheSecondsLeftPlusOne) {
    effect->SetCoolTime(10.0f);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(label->Node()->ActiveSelf());
    EXPECT_TRUE(foreground->Node()->ActiveSelf());
    EXPECT_EQ(label->GetColour(), (stage::Colour{0.3f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label->EffectColour(), (stage::Colour{0.4f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label->EffectDistance(), stage::Vector2(0.8f, 0.8f));
    // The label shows the whole seconds left plus one, so 2.4 gives 2 + 1 = 3, and the slider
    // shows the share left, 2.4 / 10 = 0.24. Both are read after a frame has run.
    effect->UpdateCoolTime(2.4f);
    fx.Step(1);
    EXPECT_EQ(label->Text(), "3");
    EXPECT_FLOAT_EQ(slider->Value(), 0.24f);
    // The effect does not run a clock of its own. Its owner has to keep calling UpdateCoolTime,
    // down to 0, or the cool-down never finishes.
    fx.Step(1);
    EXPECT_EQ(label->Text(), "3") << "nothing counts down by itself";
    effect->UpdateCoolTime(0.0f);
    EXPECT_EQ(finished.size(), 1u);
    // Another frame after the end must not report a second time.
    fx.Step(1);
    EXPECT_EQ(finished.size(), 1u) << "idle again";
}

TEST_F(SliderTest, AMissingSliderOrLabelSkipsItsPart) {
    stage::SceneNode* bare = W().CreateNode("Bare");
    auto* lone = bare->AddComponent<UISliderEffect>();
    int calls = 0;
    lone->m_SliderCoolTimeFinishedCallBackInvoker.Add([&](stage::SceneNode*) { ++calls; });
    // With neither slider nor label set, the whole cycle still runs and reports exactly once, at
    // 0; the call with 1.5 s left reports nothing.
    lone->SetCoolTime(3.0f);
    lone->UpdateCoolTime(1.5f);
    fx.Step(1);
    lone->UpdateCoolTime(0.0f);
    EXPECT_EQ(calls, 1);

    // A slider without a foreground still gets its value: the full 2 s are left, so 2 / 2 = 1.
    auto* noFore = W().CreateNode("NoFore")->AddComponent<stage::ValueSlider>();
    lone->m_Slider = stage::ComponentRef<stage::ValueSlider>(noFore);
    lone->SetCoolTime(2.0f);
    fx.Step(1);
    EXPECT_FLOAT_EQ(noFore->Value(), 1.0f);
}

class TypewriterTest : public UIWidgetsTest {
protected:
    // Small frames, so each character shows within 10 ms of its time.
    TypewriterTest() : UIWidgetsTest(0.01) {}

    // The text has to be on the label before the effect is added, because the effect takes it over
    // and empties the label at that moment. The speed can follow, as no frame has run yet. Each
    // call makes a new node and points label at it, so Run watches the latest one.
    UITypewriterEffect* Write(const std::string& text, std::int32_t cps) {
        stage::SceneNode* n = W().CreateNode("Text");
        label = n->AddComponent<stage::TextLabel>();
        label->SetOverflow(stage::TextLabel::Overflow::ResizeFreely);
        label->SetText(text);
        auto* effect = n->AddComponent<UITypewriterEffect>();
        effect->charsPerSecond = cps;
        return effect;
    }
    // The real time at which each new text appeared.
    std::vector<std::pair<std::string, float>> Run(int frames) {
        std::vector<std::pair<std::string, float>> shown;
        for (int i = 0; i < frames; ++i) {
            fx.Step(1);
            if (label->Node() == nullptr) break;
            // Records changes only, so a pause shows up as the gap between two times. Characters
            // that appear in the same frame count as one entry.
            if (shown.empty() || shown.back().first != label->Text()) {
                shown.emplace_back(label->Text(), fx.Clock().UnscaledTime());
            }
        }
        return shown;
    }
    stage::TextLabel* label = nullptr;
};

TEST_F(TypewriterTest, TenCharactersASecondWithLongerPausesAfterStops) {
    fx.Clock().SetTimeScale(0.0f);  // real time: the scaled clock stands still
    UITypewriterEffect* effect = Write("Hi.\nYo!?", 10);
    EXPECT_EQ(label->Text(), "") << "the creation step empties the label";
    EXPECT_EQ(effect->mText, "Hi.\nYo!?");
    EXPECT_FALSE(label->Markup());
    // 400 frames are 4 s, more than the 1.6 s that the waits add up to.
    const auto shown = Run(400);
    const std::vector<std::string> texts = {"H", "Hi", "Hi.", "Hi.\n", "Hi.\nY", "Hi.\nYo", "Hi.\nYo!", "Hi.\nYo!?"};
    // At 10 characters a second the plain wait is 0.1 s; after a full stop, a line break or an
    // exclamation mark it is four times that. Eight texts have seven waits between them, so the
    // closing question mark has none.
    const std::vector<float> waits = {0.1f, 0.1f, 0.4f, 0.4f, 0.1f, 0.1f, 0.4f};  // after H, i, ., \n, Y, o, !
    ASSERT_EQ(shown.size(), texts.size());
    EXPECT_NEAR(shown[0].second, 0.01f, 1e-4) << "the first frame";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(shown[i].first, texts[i]);
        if (i > 0) {
            // A character can only appear on a frame, so a wait may be off by one frame of 0.01 s;
            // the rest is room for float rounding.
            EXPECT_NEAR(shown[i].second - shown[i - 1].second, waits[i - 1], 0.0101) << i;
        }
    }
    EXPECT_NE(label->Node()->GetComponent<UITypewriterEffect>(), nullptr) << "no end event: it stays";
}

TEST_F(TypewriterTest, MinusOneShowsEverythingAtOnceAndAnEndEventRemovesTheEffect) {
    UITypewriterEffect* effect = Write("All at once", -1);
    int ended = 0;
    // Registering an end event also decides the effect's fate: it is removed from its node when it
    // finishes, while without one it stays, as the test above checks. The pointer is therefore not
    // used after the end.
    effect->RegisterTypewriterEnd([&] { ++ended; });
    const auto shown = Run(5);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].first, "All at once");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label->Node()->GetComponent<UITypewriterEffect>(), nullptr);

    UITypewriterEffect* cut = Write("A long line", 10);
    cut->RegisterTypewriterEnd([&] { ++ended; });
    // One frame shows only the start of the text at this speed, so the full text below comes from
    // EndTypewriterEffect, which also fires the event within the call.
    fx.Step(1);
    cut->EndTypewriterEffect();
    EXPECT_EQ(label->Text(), "A long line") << "finished at once";
    EXPECT_EQ(ended, 2);
}

TEST_F(TypewriterTest, APrefixNeverEndsInsideASurrogatePair) {
    // The four bytes are one character that UTF-16 holds as two units, so a cut by units could
    // fall in its middle. The literal is split before "b" because b is a hex digit and would
    // otherwise be read as part of the escape.
    Write("a\xF0\x9F\x98\x80" "b", 100);
    const auto shown = Run(50);
    std::vector<std::string> texts;
    for (const auto& s : shown) texts.push_back(s.first);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80" "b"}));
}

TEST_F(UIWidgetsTest, AMaskedSpriteCopiesItsMaskOnceAndFollowsTheAtlasTexture) {
    auto atlas = std::make_shared<stage::SpriteAtlas>("Icons");
    atlas->SetTexture("atlas_a");
    auto mask = std::make_shared<stage::UiMaterial>("UI/Mask");
    mask->SetMainTexture("old");
    mask->SetTexture("_Mask", "circle");
    const std::pair<const char*, float> numbers[] = {{"_WidthRate", 0.5f}, {"_HeightRate", 0.25f}, {"_XOffset", 1.0f},
                                                     {"_YOffset", 2.0f}};
    for (const auto& [name, value] : numbers) mask->SetFloat(name, value);
    // A value outside the copied set, to show that the sprite's own material takes over the named
    // properties and not everything.
    mask->SetFloat("_Other", 9.0f);
    stage::SceneNode* n = W().CreateNode("Masked");
    auto* sprite = n->AddComponent<stage::ImageSprite>();
    sprite->SetAtlas(atlas);
    sprite->SetMaterial(mask);
    auto* masked = n->AddComponent<UISpriteMask>();
    fx.Step(1);
    ASSERT_TRUE(masked->m_bInitMaterial);
    const auto own = sprite->Material();
    ASSERT_NE(own, mask);
    EXPECT_EQ(own->Shader(), "UI/Mask");
    EXPECT_EQ(own->GetTextureName("_Mask"), "circle");
    for (const auto& [name, value] : numbers) EXPECT_EQ(own->GetFloat(name), value) << name;
    EXPECT_FALSE(own->HasFloat("_Other"));
    // The main texture comes from the atlas, not from the mask, which still says "old".
    EXPECT_EQ(own->MainTextureName(), "atlas_a");
    EXPECT_EQ(mask->MainTextureName(), "old") << "the asset's material is left alone";
    // The texture is followed frame by frame on the same material object, so a later atlas change
    // needs no new copy.
    atlas->SetTexture("atlas_b");
    fx.Step(1);
    EXPECT_EQ(sprite->Material(), own) << "made once";
    EXPECT_EQ(own->MainTextureName(), "atlas_b");

    auto* plain = W().CreateNode("Plain")->AddComponent<UISpriteMask>();
    fx.Step(1);
    EXPECT_FALSE(plain->m_bInitMaterial) << "no sprite";

    // A sprite without a material of its own draws with its atlas's.
    auto shared = std::make_shared<stage::SpriteAtlas>("Shared");
    shared->SetTexture("shared_tex");
    shared->Material()->SetTexture("_Mask", "square");
    shared->Material()->SetFloat("_XOffset", 3.0f);
    stage::SceneNode* m = W().CreateNode("FromAtlas");
    auto* atlasSprite = m->AddComponent<stage::ImageSprite>();
    // No SetMaterial here, so the mask settings are read from the atlas's material. The sprite
    // must still end up with its own copy, because other sprites may draw with the shared one.
    atlasSprite->SetAtlas(shared);
    m->AddComponent<UISpriteMask>();
    fx.Step(1);
    ASSERT_NE(atlasSprite->Material(), nullptr);
    EXPECT_NE(atlasSprite->Material(), shared->Material());
    EXPECT_EQ(atlasSprite->Material()->GetTextureName("_Mask"), "square");
    EXPECT_EQ(atlasSprite->Material()->GetFloat("_XOffset"), 3.0f);
    EXPECT_EQ(atlasSprite->Material()->MainTextureName(), "shared_tex");
}

TEST_F(UIWidgetsTest, WrappedRowsHoldCountEntries) {
    UIWrapContentItem row;
    row.m_Count = 3;
    row.m_Width = 90;
    // The row count is rounded up: 4 entries at 3 a row need 2 rows, 9 fill exactly 3, and 0 need
    // none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 3}, {9, 3}};
    for (const auto& [entries, rows] : cases) EXPECT_EQ(row.RowCount(entries), rows) << entries;
    // Index times width: 2 * 90 = 180.
    EXPECT_EQ(row.EntryX(2), 180.0f);
    // A count of 0 must not be divided by; four entries then give four rows.
    row.m_Count = 0;
    EXPECT_EQ(row.RowCount(4), 4) << "no count per row: one entry a row";
}

TEST_F(UIWidgetsTest, ADocumentCarriesTheGamesWidgetsAndTheirSettings) {
    // References are written as paths below the root, such as "Cool/Slider", and resolve to a
    // component or a node depending on the field. In "Story" the label stands before the
    // typewriter, which needs the text to be there when it is created.
    const nlohmann::json doc = nlohmann::json::parse(R"({"format": "stage.nodes/1", "root": {
        "name": "Screen", "children": [
          {"name": "Reward", "components": [{"type": "ShowItemCtrl", "settings": {"m_nItemID": 1001, "m_nItemCnt": 3}}],
           "children": [{"name": "Item_Icon", "components": [{"type": "ui.sprite"}]},
                        {"name": "Item_Quality", "components": [{"type": "ui.sprite"}]}]},
          {"name": "Input", "components": [{"type": "ui.label"},
             {"type": "UIBaseInput", "settings": {"correctState": true, "correctStyle": 2, "characterLimit": 30}}]},
          {"name": "Area", "components": [{"type": "ui.panel"}, {"type": "ui.scroll"}]},
          {"name": "Chat", "components": [{"type": "UIBaseChat", "settings": {
             "m_offsetX": 5, "BASELINEWIDTH": 300, "m_chatInput": "Input", "m_chatArea": "Area"}}]},
          {"name": "Cool", "components": [{"type": "UISliderEffect", "settings": {
             "m_Slider": "Cool/Slider", "m_progressLabel": "Cool/Label"}}],
           "children": [{"name": "Slider", "components": [{"type": "ui.slider"}, {"type": "UISliderThumbInfo"}]},
                        {"name": "Label", "components": [{"type": "ui.label"}]}]},
          {"name": "Story", "components": [{"type": "ui.label", "settings": {"text": "Once"}},
             {"type": "UITypewriterEffect", "settings": {"charsPerSecond": 20}}]},
          {"name": "Mask", "components": [{"type": "ui.sprite"}, {"type": "UISpriteMask"}]},
          {"name": "Row", "components": [{"type": "UIWrapContentItem", "settings": {"m_Count": 4, "m_Width": 90}}]}]}})");
    auto tmpl = stage::NodeDocumentLoader().Load(doc, "widgets");
    ASSERT_NE(tmpl, nullptr);
    stage::SceneNode* root = W().Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    const auto at = [root](const char* path) { return root->FindChild(path); };

    auto* reward = at("Reward")->GetComponent<ShowItemCtrl>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(std::make_pair(reward->GetItemID(), reward->GetItemCount()), std::make_pair(1001, 3));
    // The settings do not mention the icon; the component finds it through its child node.
    EXPECT_EQ(reward->m_Item_Icon.Get(), at("Reward/Item_Icon")->GetComponent<stage::ImageSprite>());
    auto* input = at("Input")->GetComponent<UIBaseInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->correctState);
    EXPECT_EQ(input->correctStyle, UIBaseInput::CorrectStyle::Energy);
    EXPECT_EQ(input->CharacterLimit(), 30) << "the field's own settings too";
    auto* chat = at("Chat")->GetComponent<UIBaseChat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->m_offsetX, 5);
    EXPECT_EQ(chat->BASELINEWIDTH, 300);
    EXPECT_EQ(chat->m_chatInput.Get(), input);
    EXPECT_EQ(chat->m_chatArea.Get(), at("Area"));
    auto* cool = at("Cool")->GetComponent<UISliderEffect>();
    ASSERT_NE(cool, nullptr);
    EXPECT_EQ(cool->m_Slider.Get(), at("Cool/Slider")->GetComponent<stage::ValueSlider>());
    EXPECT_EQ(cool->m_progressLabel.Get(), at("Cool/Label")->GetComponent<stage::TextLabel>());
    EXPECT_NE(at("Cool/Slider")->GetComponent<UISliderThumbInfo>(), nullptr);
    auto* story = at("Story")->GetComponent<UITypewriterEffect>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->charsPerSecond, 20);
    // The label's text has moved into the effect, so label settings are applied before the effect
    // is made.
    EXPECT_EQ(story->mText, "Once");
    EXPECT_NE(at("Mask")->GetComponent<UISpriteMask>(), nullptr);
    auto* row = at("Row")->GetComponent<UIWrapContentItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::make_pair(row->m_Count, row->m_Width), std::make_pair(4, 90));
}

}  // namespace
