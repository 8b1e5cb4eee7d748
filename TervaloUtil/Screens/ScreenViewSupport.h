#pragma once
// What the generated views are made of: the stores and answers of a view's
// bind and read switches, which check at compile time that the kind of each
// slot, its field's type and its accessor's type agree, and the two ways a
// view is put on its root. Only the generated view sources include this.

#include "TervaloUtil/Screens/ScreenView.h"

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PopupList.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiViewport.h"
#include "Stage/ui/ValueSlider.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

namespace screenview {

template <class T>
inline constexpr WidgetKind kKindOf = WidgetKind::Object;
template <> inline constexpr WidgetKind kKindOf<stage::TextLabel> = WidgetKind::Label;
template <> inline constexpr WidgetKind kKindOf<stage::PushButton> = WidgetKind::Button;
template <> inline constexpr WidgetKind kKindOf<stage::ImageSprite> = WidgetKind::Sprite;
template <> inline constexpr WidgetKind kKindOf<stage::TextureImage> = WidgetKind::Texture;
template <> inline constexpr WidgetKind kKindOf<stage::GridLayout> = WidgetKind::Grid;
template <> inline constexpr WidgetKind kKindOf<stage::TableLayout> = WidgetKind::Table;
template <> inline constexpr WidgetKind kKindOf<stage::ScrollArea> = WidgetKind::Scroll;
template <> inline constexpr WidgetKind kKindOf<stage::CheckToggle> = WidgetKind::Toggle;
template <> inline constexpr WidgetKind kKindOf<stage::ValueSlider> = WidgetKind::Slider;
template <> inline constexpr WidgetKind kKindOf<stage::TextField> = WidgetKind::Input;
template <> inline constexpr WidgetKind kKindOf<stage::PopupList> = WidgetKind::Popup;
template <> inline constexpr WidgetKind kKindOf<stage::UiViewport> = WidgetKind::Viewport;

// The stores of a view's bind switch, one per widget type, each checking
// that the field's type is the one of the kind the description gives.
[[gnu::noinline]] inline void StoreNode(stage::NodeRef& field, stage::SceneNode& node) { field = node.Ref(); }

template <class T>
[[gnu::noinline]] void StoreWidget(stage::ComponentRefBase& field, stage::SceneNode& node) {
    field.SetBase(node.GetComponent<T>());
}

template <WidgetKind K>
void Store(stage::NodeRef& field, stage::SceneNode& node) {
    static_assert(K == WidgetKind::Object, "a node field of a widget kind");
    StoreNode(field, node);
}

template <WidgetKind K, class T>
void Store(stage::ComponentRef<T>& field, stage::SceneNode& node) {
    static_assert(K != WidgetKind::Object && kKindOf<T> == K, "a widget field of another kind");
    StoreWidget<T>(field, node);
}

// What an accessor answers, checked against the kind in the same way.
template <WidgetKind K, class T>
const void* Answer(T* widget) {
    static_assert(K == WidgetKind::Object ? std::is_same_v<T, stage::SceneNode> : kKindOf<T> == K,
                  "an accessor of another kind");
    return widget;
}

}  // namespace screenview

// The attach of a view that adds: a second view on the same root is a
// second, separately bound component.
template <class View>
View* ScreenView::AttachNew(stage::SceneNode& root) {
    std::shared_ptr<View> view = View::Create();
    View* raw = view.get();
    return AttachView(root, view) ? raw : nullptr;
}

// The attach of a view that gets or adds: a view already on the root (one
// that the screen's document carries, bound when it was created) is kept.
template <class View>
View* ScreenView::GetOrAttach(stage::SceneNode& root) {
    if (View* view = root.GetComponent<View>()) return view;
    return AttachNew<View>(root);
}
