#pragma once
// The cut scenes' component types (the pack's holder, the director, the
// timeline manager, the surround formation) and the game's own track kinds,
// by the names the documents use.

namespace stage {
class ComponentFactory;
class TrackCatalog;
}  // namespace stage

class CutSceneKinds {
public:
    static void Register(stage::ComponentFactory& factory, stage::TrackCatalog& tracks);
};
