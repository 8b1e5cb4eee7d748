// Every view on the shipped documents, table-driven: each binds every
// accessor to a widget of its kind in its own screen, while all the screens
// are loaded together, and the kind of a widget, not its name, decides what
// it binds.
#include "ScreenTestSupport.h"

#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using screentest::FindTagged;
using screentest::WidgetOf;

namespace {

struct AllScreens {
    stage::WorldFixture fx;
    std::map<std::int32_t, stage::SceneNode*> roots;

    AllScreens() {
        screentest::RegisterKinds();
        for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
            auto doc = screentest::ShippedDocument(n);
            EXPECT_TRUE(doc) << AllUIsName(n);
            if (doc) roots[n] = fx.GetWorld().Instantiate(*doc);
        }
    }
};

// Another kind's widget in place of the node's own; an object gets a label
// beside whatever it carries.
void Swap(stage::World& world, stage::SceneNode& node, WidgetKind kind) {
    if (kind == WidgetKind::Object) {
        screentest::AddWidget(node, WidgetKind::Label);
        return;
    }
    screentest::RemoveWidget(world, node, kind);
    world.FlushDestroys();
    screentest::AddWidget(node, kind == WidgetKind::Label ? WidgetKind::Button : WidgetKind::Label);
}

}  // namespace

TEST(AllScreenViews, EveryShippedDocumentBindsEveryAccessorWhileAllScreensAreLoaded) {
    AllScreens all;
    ASSERT_EQ(all.roots.size(), 101u);
    ASSERT_EQ(ScreenViews::All().size(), 99u);
    for (const ScreenViewType& type : ScreenViews::All()) {
        const ScreenView::Description& d = *type.description;
        SCOPED_TRACE(std::string(d.className));
        stage::SceneNode* root = all.roots.at(type.screen);
        EXPECT_EQ(root->Tag(), d.tag);
        ScreenView* view = type.attach(*root);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Node(), root);
        for (const ScreenView::Widget& w : d.widgets) {
            // Its own screen's node: Button_Close alone stands in 68 views.
            stage::SceneNode* node = FindTagged(*root, w.name, d.tag);
            ASSERT_NE(node, nullptr) << w.name;
            const void* widget = WidgetOf(*node, w.kind);
            EXPECT_NE(widget, nullptr) << w.name;
            EXPECT_EQ(w.read(*view), widget) << w.name;
        }
    }
}

TEST(AllScreenViews, SwappingOneWidgetForAnotherKindNullsExactlyThatAccessor) {
    stage::WorldFixture fx;
    screentest::RegisterKinds();
    stage::World& world = fx.GetWorld();
    for (const ScreenViewType& type : ScreenViews::All()) {
        const ScreenView::Description& d = *type.description;
        SCOPED_TRACE(std::string(d.className));
        const auto doc = screentest::ShippedDocument(type.screen);
        ASSERT_TRUE(doc);
        for (const ScreenView::Widget& swapped : d.widgets) {
            SCOPED_TRACE(std::string(swapped.name));
            stage::SceneNode* root = world.Instantiate(*doc);
            Swap(world, *FindTagged(*root, swapped.name, d.tag), swapped.kind);
            ScreenView* view = type.attach(*root);
            for (const ScreenView::Widget& w : d.widgets) {
                stage::SceneNode* node = FindTagged(*root, w.name, d.tag);
                const bool nulled = &w == &swapped && w.kind != WidgetKind::Object;
                ASSERT_EQ(w.read(*view), nulled ? nullptr : WidgetOf(*node, w.kind)) << w.name;
            }
            world.DestroyImmediate(root);
            world.FlushDestroys();
        }
    }
}

TEST(AllScreenViews, OnlyTheViewsOfTheLabelPassLookTheirLabelsUp) {
    AllScreens all;
    int calls = 0;
    ScreenView::SetLabelTextLookup([&](const std::string& text) -> std::optional<std::string> {
        ++calls;
        return text;
    });
    for (auto& [n, root] : all.roots) {
        for (stage::TextLabel* label : root->GetComponentsInChildren<stage::TextLabel>()) label->SetText("x");
    }
    int passViews = 0;
    for (const ScreenViewType& type : ScreenViews::All()) {
        const ScreenView::Description& d = *type.description;
        SCOPED_TRACE(std::string(d.className));
        stage::SceneNode* root = all.roots.at(type.screen);
        calls = 0;
        type.attach(*root);
        const int labels = static_cast<int>(root->GetComponentsInChildren<stage::TextLabel>().size());
        EXPECT_EQ(calls, d.labelPass ? labels : 0);
        passViews += d.labelPass ? 1 : 0;
    }
    EXPECT_EQ(passViews, 35);
    ScreenView::ResetToDefaults();
}
