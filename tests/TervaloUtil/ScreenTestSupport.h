#pragma once
// The shipped screen bundles, and widgets made and read by their kind.

#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/ScreenView.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Screens/eAllUIs.h"

#include "Stage/assets/BundleFile.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PopupList.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiKinds.h"
#include "Stage/ui/UiViewport.h"
#include "Stage/ui/ValueSlider.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace screentest {

inline void RegisterKinds() {
    stage::UiKinds::Register();
    ScreenViews::Register(stage::ComponentFactory::GetInstance());
}

inline std::string DocumentName(std::int32_t screen) { return "ui_" + AllUIsName(screen).substr(4); }

// The shipped template of a screen: its bundle's entry of that name (beside
// which a bundle holds only the atlases its screen carries).
inline std::shared_ptr<stage::NodeTemplate> ShippedDocument(std::int32_t screen) {
    const std::string entry = DocumentName(screen);
    std::string file = entry;
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / (file + ".bundle"));
    if (!bundle || !bundle->Contains(entry)) return nullptr;
    return bundle->LoadAsset<stage::NodeTemplate>(entry);
}

// Calls f.template operator()<T>() with the widget type of a kind; nothing
// for an object.
template <class F>
void ForKind(WidgetKind kind, F&& f) {
    switch (kind) {
        case WidgetKind::Object: break;
        case WidgetKind::Label: f.template operator()<stage::TextLabel>(); break;
        case WidgetKind::Button: f.template operator()<stage::PushButton>(); break;
        case WidgetKind::Sprite: f.template operator()<stage::ImageSprite>(); break;
        case WidgetKind::Texture: f.template operator()<stage::TextureImage>(); break;
        case WidgetKind::Grid: f.template operator()<stage::GridLayout>(); break;
        case WidgetKind::Table: f.template operator()<stage::TableLayout>(); break;
        case WidgetKind::Scroll: f.template operator()<stage::ScrollArea>(); break;
        case WidgetKind::Toggle: f.template operator()<stage::CheckToggle>(); break;
        case WidgetKind::Slider: f.template operator()<stage::ValueSlider>(); break;
        case WidgetKind::Input: f.template operator()<stage::TextField>(); break;
        case WidgetKind::Popup: f.template operator()<stage::PopupList>(); break;
        case WidgetKind::Viewport: f.template operator()<stage::UiViewport>(); break;
    }
}

// What an accessor of the kind answers for the node: the node itself for an
// object, else its widget of the kind or null.
inline const void* WidgetOf(stage::SceneNode& node, WidgetKind kind) {
    const void* out = kind == WidgetKind::Object ? &node : nullptr;
    ForKind(kind, [&]<class T>() { out = node.GetComponent<T>(); });
    return out;
}

// Puts a widget of the kind on the node, as a document does.
inline void AddWidget(stage::SceneNode& node, WidgetKind kind) {
    if (kind == WidgetKind::Scroll) node.AddComponent<stage::ClipPanel>();
    ForKind(kind, [&]<class T>() { node.AddComponent<T>(); });
}

// Takes the node's widget of the kind off (at the end of the frame).
inline void RemoveWidget(stage::World& world, stage::SceneNode& node, WidgetKind kind) {
    ForKind(kind, [&]<class T>() { world.Destroy(node.GetComponent<T>()); });
}

// The node of a name and tag in a subtree (the last in pre-order, as the
// binding keeps the last), or null.
inline stage::SceneNode* FindTagged(stage::SceneNode& node, std::string_view name, std::string_view tag) {
    stage::SceneNode* found = (node.Name() == name && node.Tag() == tag) ? &node : nullptr;
    for (const auto& child : node.Children()) {
        if (stage::SceneNode* n = FindTagged(*child, name, tag)) found = n;
    }
    return found;
}

// A tagged node of the view's screen under a parent (a root when null).
inline stage::SceneNode* Tagged(stage::World& world, const ScreenView::Description& view, const std::string& name,
                                stage::SceneNode* parent = nullptr) {
    stage::SceneNode* n = world.CreateNode(name, parent);
    n->SetTag(std::string(view.tag));
    return n;
}

}  // namespace screentest
