#pragma once
// The base of every screen's view <Screen>UI, the component that a screen's
// controller puts on the screen's root. When it is created (inside the add,
// on an active root) it binds its widgets once: every active node of the
// world that carries the view's tag, in the search order, is looked up by its
// exact name in the view's widget table; a match stores the node (object
// widgets) or the node's widget of the entry's kind, null when the node has
// none, so the last node of a name wins. Nothing else ever binds it again.
// Views of the label pass then hand each non-empty label under the root to
// the UI text lookup. A view changes nothing else, sends nothing, owns
// nothing; its references read null once their node is gone.
//
// The views themselves are generated from TervaloUtil/Screens/views.desc.

#include "Stage/scene/NodeComponent.h"
#include "Utilites/Crypto/Fnv1a.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace stage {
class SceneNode;
}  // namespace stage

// The kinds of widget a view holds, named as the view description names them.
enum class WidgetKind : std::uint8_t {
    Object,    // the node itself
    Label,     // stage::TextLabel
    Button,    // stage::PushButton
    Sprite,    // stage::ImageSprite
    Texture,   // stage::TextureImage
    Grid,      // stage::GridLayout
    Table,     // stage::TableLayout
    Scroll,    // stage::ScrollArea (its ClipPanel on the same node)
    Toggle,    // stage::CheckToggle
    Slider,    // stage::ValueSlider, which is also the progress bar
    Input,     // stage::TextField
    Popup,     // stage::PopupList
    Viewport,  // stage::UiViewport
};

// The 32-bit FNV-1a hash of a widget name's bytes, by which a view's table
// is sorted (the generator computes the same).
constexpr std::uint32_t WidgetNameHash(std::string_view name) { return Fnv1a(name); }

class ScreenView : public stage::NodeComponent {
public:
    // One widget of a view's binding table.
    struct Widget {
        std::string_view name;  // the object name, matched exactly
        std::uint32_t hash;     // WidgetNameHash of the name
        WidgetKind kind;
        std::uint16_t slot;     // the field's place among the view's fields
    };
    struct Description {
        std::string_view className;
        std::string_view tag;          // "UI/" and the screen's name
        bool labelPass;
        std::span<const Widget> widgets;  // by hash, then by name
        // Stores the node, or its widget of the slot's kind, into the field.
        void (*bind)(ScreenView& view, std::size_t slot, stage::SceneNode& node);
        // What the slot's accessor answers (the node or the widget, or null).
        const void* (*read)(const ScreenView& view, std::size_t slot);
    };

    // Table 63 seen from a view: the Info text of the row whose Info text is
    // the label's text, or nothing. The installed lookup answers nothing
    // while the table is not loaded.
    using LabelTextLookup = std::function<std::optional<std::string>(const std::string& text)>;
    static void SetLabelTextLookup(LabelTextLookup lookup);
    static void ResetToDefaults();

    const Description& Describe() const { return *description_; }
    // The entry of the widget named so, or null.
    const Widget* FindWidget(std::string_view name) const;
    // What the accessor of a widget of this view answers.
    const void* Read(const Widget& widget) const { return description_->read(*this, widget.slot); }

    void OnCreated() override;

protected:
    explicit ScreenView(const Description& description) : description_(&description) {}
    ScreenView(const ScreenView&) = delete;

    // Adds the view to the root under its class name; false when the root
    // takes no component (it is destroyed).
    static bool AttachView(stage::SceneNode& root, const std::shared_ptr<ScreenView>& view);
    // A copy for a copied template: a fresh view with this one's settings
    // (type name, enabled), which binds when its own node is created.
    std::shared_ptr<stage::NodeComponent> CloneInto(std::shared_ptr<ScreenView> fresh) const;
    // The generated Attach helpers (ScreenViewSupport.h).
    template <class View>
    static View* AttachNew(stage::SceneNode& root);
    template <class View>
    static View* GetOrAttach(stage::SceneNode& root);

private:
    void Bind();
    void PassLabels();

    const Description* description_;
};
