// Every view on the shipped documents, table-driven: each binds every
// accessor to a widget of its kind in its own screen, while all the screens
// are loaded together, and the kind of a widget, not its name, decides what
// it binds.
#include "ScreenTestSupport.h"

#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// The kind a swap puts in place of a widget's own: a label, or a button in
// place of a label; an object gets a label beside whatever it carries.
WidgetKind Other(WidgetKind kind) { return kind == WidgetKind::Label ? WidgetKind::Button : WidgetKind::Label; }

void Swap(stage::World& world, stage::SceneNode& node, WidgetKind from, WidgetKind to) {
    screentest::RemoveWidget(world, node, from);
    world.FlushDestroys();
    screentest::AddWidget(node, to);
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
            EXPECT_EQ(view->Read(w), widget) << w.name;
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
        stage::SceneNode* root = world.Instantiate(*doc);
        std::vector<stage::SceneNode*> nodes;
        for (const ScreenView::Widget& w : d.widgets) nodes.push_back(FindTagged(*root, w.name, d.tag));
        for (std::size_t i = 0; i < d.widgets.size(); ++i) {
            const ScreenView::Widget& swapped = d.widgets[i];
            SCOPED_TRACE(std::string(swapped.name));
            stage::SceneNode& node = *nodes[i];
            Swap(world, node, swapped.kind, Other(swapped.kind));
            ScreenView* view = type.attach(*root);
            for (std::size_t j = 0; j < d.widgets.size(); ++j) {
                const ScreenView::Widget& w = d.widgets[j];
                const bool nulled = j == i && w.kind != WidgetKind::Object;
                ASSERT_EQ(view->Read(w), nulled ? nullptr : WidgetOf(*nodes[j], w.kind)) << w.name;
            }
            // Back as the document has it, for the next widget.
            world.Destroy(view);
            Swap(world, node, Other(swapped.kind), swapped.kind);
        }
        world.DestroyImmediate(root);
        world.FlushDestroys();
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
