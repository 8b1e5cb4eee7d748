/*
 * Ties document names to component types through one table, and bundle formats to the code that
 * builds their assets. Register hands each table entry to the factory, which then makes components
 * by calling the stored maker. Names reads the same table, so the list it gives cannot drift from
 * what is registered. Formats go to BundleFile rather than to a factory, and so are registered
 * separately.
 */
#include "Stage/ui/UiKinds.h"

#include "Stage/assets/BundleFile.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/ui/ActiveAnimation.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/FloatingText.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PointerCallbacks.h"
#include "Stage/ui/PopupList.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/ScreenAnchor.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/ScrollDragRelay.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/SpriteFrameAnimation.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/TypewriterText.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/UiRoot.h"
#include "Stage/ui/UiViewport.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Stage/ui/WrapContent.h"

#include <functional>
#include <memory>
#include <utility>

namespace stage {

namespace {

using Maker = std::function<std::shared_ptr<NodeComponent>()>;

// Pairs a name with a maker that builds a new T on each call. T must derive from NodeComponent and
// have a default constructor, or the conversion to Maker does not compile.
template <class T>
std::pair<std::string, Maker> Kind(const char* name) {
    return {name, [] { return std::make_shared<T>(); }};
}

// Built on first use and kept until the program ends, so the references handed out stay valid. A
// new component kind needs its header included above and an entry here; Register and Names then
// pick it up. The strings are what documents write, so changing one breaks the documents that use
// it.
const std::vector<std::pair<std::string, Maker>>& Table() {
    static const std::vector<std::pair<std::string, Maker>> table{
        Kind<UiRoot>("ui.root"),
        Kind<UiCamera>("ui.camera"),
        Kind<UiCollider>("ui.collider"),
        Kind<PointerCallbacks>("ui.events"),
        Kind<Widget>("ui.widget"),
        Kind<TextLabel>("ui.label"),
        Kind<ImageSprite>("ui.sprite"),
        Kind<TextureImage>("ui.texture"),
        Kind<PushButton>("ui.button"),
        Kind<CheckToggle>("ui.toggle"),
        Kind<ProgressBar>("ui.progress"),
        Kind<ValueSlider>("ui.slider"),
        Kind<TextField>("ui.input"),
        Kind<PopupList>("ui.popup"),
        Kind<GridLayout>("ui.grid"),
        Kind<TableLayout>("ui.table"),
        Kind<ClipPanel>("ui.panel"),
        Kind<ScrollArea>("ui.scroll"),
        Kind<ScrollDragRelay>("ui.scroll_relay"),
        Kind<SpringPanel>("ui.spring_panel"),
        Kind<ScreenAnchor>("ui.anchor"),
        Kind<UiViewport>("ui.viewport"),
        Kind<PositionTween>("ui.tween_position"),
        Kind<AlphaTween>("ui.tween_alpha"),
        Kind<ScaleTween>("ui.tween_scale"),
        Kind<WidgetAnimation>("ui.animation"),
        Kind<ActiveAnimation>("ui.active_animation"),
        Kind<PlayAnimationTrigger>("ui.play_animation"),
        Kind<TypewriterText>("ui.typewriter"),
        Kind<FloatingText>("ui.floating_text"),
        Kind<SpriteFrameAnimation>("ui.frame_sprite"),
        Kind<WrapContent>("ui.wrap_content"),
    };
    return table;
}

}  // namespace

void UiKinds::Register(ComponentFactory& factory) {
    // Asked of the factory itself, so each factory gets the kinds, and a repeated call does not
    // add them twice.
    if (factory.FirstTime("UiKinds")) {
        for (const auto& [name, make] : Table()) factory.Register(name, make);
    }
    // Outside the guard, so it runs on every call, including those for a factory that already has
    // the kinds.
    RegisterFormats();
}

void UiKinds::Register() { Register(ComponentFactory::GetInstance()); }

// Each format gets a function that turns an entry's bytes and name into an asset. The bundle
// reader gets the asset back as the return value, while the library is given the same object for
// lookup by name.
void UiKinds::RegisterFormats() {
    BundleFile::RegisterFormat(SpriteAtlas::kFormat,
                               [](const std::vector<std::uint8_t>& bytes, const std::string& name,
                                  const BundleFile&) -> std::shared_ptr<Asset> {
                                   auto atlas = SpriteAtlas::FromBytes(bytes, name);
                                   // Bytes that make no atlas add nothing to the library, and the
                                   // null goes back to the bundle reader.
                                   if (atlas) AtlasLibrary::GetInstance().Add(atlas);
                                   return atlas;
                               });
    BundleFile::RegisterFormat(BitmapFont::kFormat,
                               [](const std::vector<std::uint8_t>& bytes, const std::string& name,
                                  const BundleFile&) -> std::shared_ptr<Asset> {
                                   auto font = BitmapFont::FromBytes(bytes, name);
                                   // Fonts follow the same rule: only one that was really made
                                   // reaches the library.
                                   if (font) FontLibrary::GetInstance().Add(font);
                                   return font;
                               });
}

const std::vector<std::string>& UiKinds::Names() {
    // The names are copied out of the table once, in table order; later calls return the same
    // vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, make] : Table()) out.push_back(name);
        return out;
    }();
    return names;
}

}  // namespace stage
