#pragma once
// Where the entity base reaches work that layers built after it own: each
// slot is filled at start-up by its owner (tests fill doubles). An empty
// slot leaves that step out: no helper, no template, no cooking.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Entity;
class GameObjectHelper;
class IResBakedData;

namespace stage {
class SceneNode;
class ScriptTemplate;
class SkinnedRenderer;
}  // namespace stage

struct EntityHooks {
    using TemplatePtr = std::shared_ptr<const stage::ScriptTemplate>;

    // The scene's ground height under (x, z), where a cooked entity is shown again.
    std::function<float(float x, float z)> groundHeight;
    // Stops the particles of an effect child handed back on release.
    std::function<void(Entity& effect)> stopEffect;
    // The object's animation-event helper, added when missing and linked
    // back to the entity.
    std::function<GameObjectHelper*(stage::SceneNode& obj, Entity& entity)> attachObjectHelper;
    // A state-machine template by name from the template registry.
    std::function<TemplatePtr(const std::string& name)> templateByName;
    // A state-machine template from its asset path (local-version mode).
    std::function<TemplatePtr(const std::string& path)> templateAtPath;
    // Whether the object carries its model's mesh-cooking component.
    std::function<bool(const stage::SceneNode& obj)> hasCookingData;
    // Cooks the object's skinned mesh into the description's shared cooked
    // data (made on first use) under the folder; true when it counts as cooked.
    std::function<bool(std::shared_ptr<IResBakedData>& cookData, const std::string& strResName,
                       stage::SceneNode& obj, stage::SkinnedRenderer* smr, stage::SceneNode* parent)>
        buildCookData;
};
