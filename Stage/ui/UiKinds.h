#pragma once
// Makes the widget kinds known to node-tree documents: registers each
// component under its document name ("ui.label", "ui.button", ...) with the
// component factory, and the atlas and font documents with the bundle
// reader, so atlases and fonts in a bundle are made on load and become
// available by name (AtlasLibrary, FontLibrary). Start-up calls Register
// once; calling it again changes nothing.
//
//   ui.root  ui.camera  ui.collider  ui.events  ui.widget  ui.label
//   ui.sprite  ui.texture  ui.button  ui.toggle  ui.progress  ui.slider
//   ui.input  ui.popup  ui.grid  ui.table  ui.panel  ui.scroll
//   ui.scroll_relay  ui.spring_panel  ui.anchor  ui.viewport
//   ui.tween_position  ui.tween_alpha  ui.tween_scale  ui.animation
//   ui.active_animation  ui.play_animation  ui.typewriter
//   ui.floating_text  ui.frame_sprite  ui.wrap_content

#include <string>
#include <vector>

namespace stage {

class ComponentFactory;

class UiKinds {
public:
    static void Register(ComponentFactory& factory);
    // Into the shared factory.
    static void Register();
    static void RegisterFormats();
    static const std::vector<std::string>& Names();
};

}  // namespace stage
