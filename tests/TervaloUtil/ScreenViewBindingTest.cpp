// The binding rules of a view, on small scenes built in code: what the tag
// search finds, which of two nodes of a name wins, what is never bound, the
// kind deciding over the name, and the label pass.
#include "ScreenTestSupport.h"

#include "TervaloUtil/Screens/BigMinimapUI.h"
#include "TervaloUtil/Screens/ExchangeUI.h"
#include "TervaloUtil/Screens/GameMainUI.h"
#include "TervaloUtil/Screens/HeroDetailUI.h"
#include "TervaloUtil/Screens/HeroEquipUI.h"
#include "TervaloUtil/Screens/MessageBoxUI.h"

#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using screentest::Tagged;

namespace {

struct Scene {
    stage::WorldFixture fx;
    stage::World& world = fx.GetWorld();
};

// A root of the view's screen, tagged as a document tags it.
stage::SceneNode* Root(Scene& s, const ScreenView::Description& d) {
    return Tagged(s.world, d, std::string(d.tag.substr(3)));
}

stage::SceneNode* Button(Scene& s, const ScreenView::Description& d, const std::string& name, stage::SceneNode* parent) {
    stage::SceneNode* n = Tagged(s.world, d, name, parent);
    n->AddComponent<stage::PushButton>();
    return n;
}

}  // namespace

TEST(ScreenViewBinding, WithoutTaggedNodesEveryAccessorIsNullAndTheAttachCompletes) {
    Scene s;
    stage::SceneNode* root = s.world.CreateNode("HeroDetail");
    HeroDetailUI* view = HeroDetailUI::Attach(*root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Node(), root);
    EXPECT_EQ(view->TypeName(), "HeroDetailUI");
    ASSERT_EQ(view->Describe().widgets.size(), 284u);
    for (const ScreenView::Widget& w : view->Describe().widgets) EXPECT_EQ(view->Read(w), nullptr) << w.name;
    EXPECT_EQ(view->GetHeroDetailObject(), nullptr);
}

TEST(ScreenViewBinding, TheLastOfTwoNodesOfANameWinsEvenWithoutTheKind) {
    for (const bool lastHasButton : {false, true}) {
        SCOPED_TRACE(lastHasButton);
        Scene s;
        const auto& d = HeroEquipUI::kDescription;
        stage::SceneNode* root = Root(s, d);
        stage::SceneNode* first = Tagged(s.world, d, "Button_Close", root);
        stage::SceneNode* last = Tagged(s.world, d, "Button_Close", root);
        (lastHasButton ? last : first)->AddComponent<stage::PushButton>();
        HeroEquipUI* view = HeroEquipUI::Attach(*root);
        EXPECT_EQ(view->GetButton_CloseObject(), lastHasButton ? last->GetComponent<stage::PushButton>() : nullptr);
    }
}

TEST(ScreenViewBinding, TheTagDecidesNotTheRootsSubtreeAndNamesMatchExactly) {
    Scene s;
    const auto& d = HeroEquipUI::kDescription;
    stage::SceneNode* root = Root(s, d);
    // Tagged, under another root: bound.
    stage::SceneNode* elsewhere = s.world.CreateNode("Elsewhere");
    stage::SceneNode* close = Button(s, d, "Button_Close", elsewhere);
    // Under the root without the tag, or tagged with a name one case off: not.
    s.world.CreateNode("Button_Equip", root)->AddComponent<stage::PushButton>();
    Button(s, d, "button_LevelUp", root);
    Button(s, d, "Button_LevelUp ", root);
    // Another screen's tag under this root: not.
    Button(s, HeroDetailUI::kDescription, "Button_Upgrade", root);
    HeroEquipUI* view = HeroEquipUI::Attach(*root);
    EXPECT_EQ(view->GetButton_CloseObject(), close->GetComponent<stage::PushButton>());
    EXPECT_EQ(view->GetButton_EquipObject(), nullptr);
    EXPECT_EQ(view->GetButton_LevelUpObject(), nullptr);
    EXPECT_EQ(view->GetButton_UpgradeObject(), nullptr);
    EXPECT_EQ(view->GetHeroEquipObject(), root);
}

TEST(ScreenViewBinding, AHiddenNodeNeverBindsAndADestroyedOneReadsNull) {
    Scene s;
    const auto& d = HeroEquipUI::kDescription;
    stage::SceneNode* root = Root(s, d);
    stage::SceneNode* hidden = Button(s, d, "Button_Close", root);
    hidden->SetActive(false);
    stage::SceneNode* panel = Tagged(s.world, d, "Panel_HeroEquip", root);
    stage::SceneNode* underHidden = Button(s, d, "Button_Equip", panel);
    panel->SetActive(false);
    stage::SceneNode* doomed = Button(s, d, "Button_Upgrade", root);
    stage::SceneNode* grid = Tagged(s.world, d, "Grid_CanEquipInfo", root);
    grid->AddComponent<stage::GridLayout>();

    HeroEquipUI* view = HeroEquipUI::Attach(*root);
    hidden->SetActive(true);
    panel->SetActive(true);
    EXPECT_EQ(view->GetButton_CloseObject(), nullptr);
    EXPECT_EQ(view->GetPanel_HeroEquipObject(), nullptr);
    EXPECT_EQ(view->GetButton_EquipObject(), nullptr);
    EXPECT_NE(underHidden->GetComponent<stage::PushButton>(), nullptr);
    // Shown now, and bound by nothing: a second view would see them.
    EXPECT_NE(HeroEquipUI::Attach(*root)->GetButton_CloseObject(), nullptr);

    ASSERT_NE(view->GetButton_UpgradeObject(), nullptr);
    s.world.Destroy(doomed);
    s.world.Destroy(grid->GetComponent<stage::GridLayout>());
    s.world.FlushDestroys();
    EXPECT_EQ(view->GetButton_UpgradeObject(), nullptr);
    EXPECT_EQ(view->GetGrid_CanEquipInfoObject(), nullptr);
    EXPECT_EQ(view->GetHeroEquipObject(), root);
}

// The kind decides, not the name's prefix: each name with the widget its
// name suggests binds nothing (but an object, which binds whatever its node
// carries), and with the widget of its kind binds.
TEST(ScreenViewBinding, TheKindDecidesNotTheName) {
    using Suggest = void (*)(stage::SceneNode&);
    struct Case {
        std::int32_t screen;
        const char* widget;
        Suggest suggested;
    };
    const std::vector<Case> cases = {
        {eUI_HeroDetail, "Label_SkillActStar", [](stage::SceneNode& n) { n.AddComponent<stage::TextLabel>(); }},
        {eUI_HeroDetail, "Button_Genius", [](stage::SceneNode& n) { n.AddComponent<stage::PushButton>(); }},
        {eUI_GameMain, "Grid_QuestInfo", [](stage::SceneNode& n) { n.AddComponent<stage::GridLayout>(); }},
        {eUI_BigMinimap, "Texture_Mask", [](stage::SceneNode& n) { n.AddComponent<stage::TextureImage>(); }},
        {eUI_Exchange, "Label_InputKey", [](stage::SceneNode& n) { n.AddComponent<stage::TextLabel>(); }},
        {eUI_HeroDetail, "Slider_HeroWait", [](stage::SceneNode& n) { n.AddComponent<stage::ProgressBar>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        const ScreenViewType* type = ScreenViews::Find(c.screen);
        ASSERT_NE(type, nullptr);
        const ScreenView::Description& d = *type->description;
        const ScreenView::Widget* w = nullptr;
        for (const auto& x : d.widgets) w = x.name == c.widget ? &x : w;
        ASSERT_NE(w, nullptr);
        for (const bool ownKind : {false, true}) {
            Scene s;
            stage::SceneNode* node = Tagged(s.world, d, c.widget);
            if (ownKind) {
                screentest::AddWidget(*node, w->kind);
            } else {
                c.suggested(*node);
            }
            ScreenView* view = type->attach(*s.world.CreateNode(std::string(d.tag.substr(3))));
            const bool bound = ownKind || w->kind == WidgetKind::Object;
            EXPECT_EQ(view->Read(*w) != nullptr, bound) << ownKind;
            EXPECT_EQ(view->Read(*w), bound ? screentest::WidgetOf(*node, w->kind) : nullptr) << ownKind;
        }
    }
    static_assert(std::is_same_v<decltype(std::declval<HeroDetailUI>().GetLabel_SkillActStarObject()), stage::PushButton*>);
    static_assert(std::is_same_v<decltype(std::declval<HeroDetailUI>().GetButton_GeniusObject()), stage::CheckToggle*>);
    static_assert(std::is_same_v<decltype(std::declval<GameMainUI>().GetGrid_QuestInfoObject()), stage::TableLayout*>);
    static_assert(std::is_same_v<decltype(std::declval<BigMinimapUI>().GetTexture_MaskObject()), stage::SceneNode*>);
    static_assert(std::is_same_v<decltype(std::declval<ExchangeUI>().GetLabel_InputKeyObject()), stage::TextField*>);
    static_assert(std::is_same_v<decltype(std::declval<HeroDetailUI>().GetSlider_HeroWaitObject()), stage::ValueSlider*>);
}

TEST(ScreenViewBinding, TheLabelPassLooksUpNonEmptyLabelsOnActiveNodesAndKeepsTheirTexts) {
    Scene s;
    std::vector<std::string> asked;
    const auto& d = MessageBoxUI::kDescription;
    auto label = [&](const std::string& name, const std::string& text, stage::SceneNode* parent) {
        stage::SceneNode* n = Tagged(s.world, d, name, parent);
        n->AddComponent<stage::TextLabel>()->SetText(text);
        return n;
    };
    stage::SceneNode* root = Root(s, d);
    label("Label_Title", "确定", root);
    label("Label_MessageInfo", "", root);
    label("Caption", "no Info text", root);                   // untagged labels under the root are passed too
    label("Hidden", "隐藏", root)->SetActive(false);
    stage::SceneNode* outside = label("Label_Title", "外面", s.world.CreateNode("Other"));

    // Without a lookup installed nothing is looked up.
    ScreenView::ResetToDefaults();
    MessageBoxUI::Attach(*root);

    ScreenView::SetLabelTextLookup([&](const std::string& text) -> std::optional<std::string> {
        asked.push_back(text);
        if (text == "确定") return text;  // table 63 answers its Info text with the same text
        return std::nullopt;
    });
    MessageBoxUI* view = MessageBoxUI::Attach(*root);
    EXPECT_EQ(asked, (std::vector<std::string>{"确定", "no Info text"}));
    // The last tagged Label_Title is the one outside the root; the pass read the root's.
    EXPECT_EQ(view->GetLabel_TitleObject(), outside->GetComponent<stage::TextLabel>());
    EXPECT_EQ(root->FindChild("Label_Title")->GetComponent<stage::TextLabel>()->Text(), "确定");
    EXPECT_EQ(root->FindChild("Caption")->GetComponent<stage::TextLabel>()->Text(), "no Info text");
    EXPECT_EQ(outside->GetComponent<stage::TextLabel>()->Text(), "外面");

    // A view without the pass never asks.
    asked.clear();
    HeroEquipUI::Attach(*root);
    EXPECT_TRUE(asked.empty());
    ScreenView::ResetToDefaults();
}
