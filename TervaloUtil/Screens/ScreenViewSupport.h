#pragma once
// What the generated views are made of: the entry of a widget in a view's
// binding table, made from the field and its accessor so that the kind, the
// field's type and the accessor's type cannot disagree, and the two ways a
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
constexpr WidgetKind kKindOf = WidgetKind::Object;
template <> constexpr WidgetKind kKindOf<stage::TextLabel> = WidgetKind::Label;
template <> constexpr WidgetKind kKindOf<stage::PushButton> = WidgetKind::Button;
template <> constexpr WidgetKind kKindOf<stage::ImageSprite> = WidgetKind::Sprite;
template <> constexpr WidgetKind kKindOf<stage::TextureImage> = WidgetKind::Texture;
template <> constexpr WidgetKind kKindOf<stage::GridLayout> = WidgetKind::Grid;
template <> constexpr WidgetKind kKindOf<stage::TableLayout> = WidgetKind::Table;
template <> constexpr WidgetKind kKindOf<stage::ScrollArea> = WidgetKind::Scroll;
template <> constexpr WidgetKind kKindOf<stage::CheckToggle> = WidgetKind::Toggle;
template <> constexpr WidgetKind kKindOf<stage::ValueSlider> = WidgetKind::Slider;
template <> constexpr WidgetKind kKindOf<stage::TextField> = WidgetKind::Input;
template <> constexpr WidgetKind kKindOf<stage::PopupList> = WidgetKind::Popup;
template <> constexpr WidgetKind kKindOf<stage::UiViewport> = WidgetKind::Viewport;

template <class Field>
struct FieldOf;

// An object widget holds the node.
template <class View>
struct FieldOf<stage::NodeRef View::*> {
    using Owner = View;
    using Answer = stage::SceneNode;
    static constexpr WidgetKind kKind = WidgetKind::Object;
    static void Store(stage::NodeRef& field, stage::SceneNode& node) { field = node.Ref(); }
};

// Any other widget holds the node's widget of its type, or null.
template <class View, class T>
struct FieldOf<stage::ComponentRef<T> View::*> {
    using Owner = View;
    using Answer = T;
    static constexpr WidgetKind kKind = kKindOf<T>;
    static_assert(kKind != WidgetKind::Object, "a widget field of a type with no kind");
    static void Store(stage::ComponentRef<T>& field, stage::SceneNode& node) {
        field.SetBase(node.GetComponent<T>());
    }
};

template <class Getter>
struct AccessorOf;

template <class View, class R>
struct AccessorOf<R* (View::*)() const> {
    using Owner = View;
    using Answer = R;
};

template <auto Field>
void Bind(ScreenView& view, stage::SceneNode& node) {
    using F = FieldOf<decltype(Field)>;
    F::Store(static_cast<typename F::Owner&>(view).*Field, node);
}

template <auto Getter>
const void* Read(const ScreenView& view) {
    using A = AccessorOf<decltype(Getter)>;
    return (static_cast<const typename A::Owner&>(view).*Getter)();
}

template <auto Field, auto Getter>
constexpr ScreenView::Widget Entry(std::string_view name, std::uint32_t hash) {
    using F = FieldOf<decltype(Field)>;
    using A = AccessorOf<decltype(Getter)>;
    static_assert(std::is_same_v<typename F::Answer, typename A::Answer>, "the accessor answers another type");
    static_assert(std::is_same_v<typename F::Owner, typename A::Owner>, "the accessor is another view's");
    return {name, hash, F::kKind, &Bind<Field>, &Read<Getter>};
}

}  // namespace screenview

// The attach of a view that adds: a second view on the same root is a
// second, separately bound component.
template <class View>
View* ScreenView::AttachNew(stage::SceneNode& root) {
    auto view = std::make_shared<View>();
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
