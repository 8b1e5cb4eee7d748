#pragma once
// Registers the dungeon components under their class names, so scene
// documents carry them: Generator2D, DungeonMap.

namespace stage {
class ComponentFactory;
}  // namespace stage

class DungeonKinds {
public:
    static void Register(stage::ComponentFactory& factory);
    static void Register();
};
