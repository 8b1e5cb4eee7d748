#include "TervaloUtil/Screens/ScreenView.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"

#include <algorithm>
#include <utility>
#include "Utilites/Core/ResetRegistry.h"

namespace {

ScreenView::LabelTextLookup& Lookup() {
    static ScreenView::LabelTextLookup lookup;
    return lookup;
}

}  // namespace

void ScreenView::SetLabelTextLookup(LabelTextLookup lookup) { Lookup() = std::move(lookup); }

void ScreenView::ResetToDefaults() { Lookup() = nullptr; }

const ScreenView::Widget* ScreenView::FindWidget(std::string_view name) const {
    // By hash: the names share long prefixes ("Label_", "Button_"), which a
    // search comparing texts would read again at every step.
    const std::uint32_t hash = WidgetNameHash(name);
    const auto widgets = description_->widgets;
    auto it = std::lower_bound(widgets.begin(), widgets.end(), hash,
                               [](const Widget& w, std::uint32_t h) { return w.hash < h; });
    for (; it != widgets.end() && it->hash == hash; ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

void ScreenView::OnCreated() {
    Bind();
    if (description_->labelPass) PassLabels();
}

bool ScreenView::AttachView(stage::SceneNode& root, const std::shared_ptr<ScreenView>& view) {
    view->SetTypeName(std::string(view->description_->className));
    return root.AttachComponent(view) != nullptr;
}

std::shared_ptr<stage::NodeComponent> ScreenView::CloneInto(std::shared_ptr<ScreenView> fresh) const {
    fresh->SetTypeName(TypeName());
    fresh->SetEnabled(Enabled());
    return fresh;
}

void ScreenView::Bind() {
    const stage::World* world = GetWorld();
    if (!world) return;
    // The whole world, not only the root's subtree: a tagged node anywhere
    // binds, an untagged one under the root does not.
    world->Walk([this](stage::SceneNode& node) {
        if (node.Tag() == description_->tag) {
            if (const Widget* w = FindWidget(node.Name())) description_->bind(*this, w->slot, node);
        }
        return true;
    });
}

void ScreenView::PassLabels() {
    const LabelTextLookup& lookup = Lookup();
    if (!lookup) return;
    // The key and the written text are the same column of the table, so no
    // label's text changes; the pass only decides whether the table is read.
    for (stage::TextLabel* label : Node()->GetComponentsInChildren<stage::TextLabel>()) {
        if (label->Text().empty()) continue;
        if (auto text = lookup(label->Text())) label->SetText(std::move(*text));
    }
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kScreenViewStandingReset = ResetRegistry::Standing(&ScreenView::ResetToDefaults);
