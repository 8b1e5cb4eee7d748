#pragma once
// Messages from the platform to the game addressed by object name: a method
// name plus one text, delivered to the active node of that name (every
// component with that operation). A missing object or operation is logged
// and dropped.

#include <string>
#include <string_view>

namespace stage {

class World;

class NamedObjectMessenger {
public:
    explicit NamedObjectMessenger(World* world = nullptr) : world_(world) {}

    // Bound to World::GetInstance() unless given a world.
    static NamedObjectMessenger& GetInstance();
    static void ResetInstance();

    void SetWorld(World* world) { world_ = world; }
    bool Send(std::string_view objectName, std::string_view method, const std::string& text);

private:
    World* world_;
};

}  // namespace stage
