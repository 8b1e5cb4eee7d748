/*
 * Connects the entity base to this folder by filling two slots of its hook table; the lambdas
 * capture nothing and look everything up when called.
 */
#include "HaldenEngine/Animation/EntityAnimationHooks.h"

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/Entity/Entity.h"
#include "Stage/scene/SceneNode.h"

void EntityAnimationHooks::Install(EntityHooks& hooks) {
    hooks.attachObjectHelper = [](stage::SceneNode& obj, Entity& entity) {
        auto* helper = obj.GetComponent<GameObjectHelper>();
        // A helper already on the object is reused, so attaching again only relinks it to the new
        // entity.
        if (helper == nullptr) helper = obj.AddComponent<GameObjectHelper>();
        helper->SetHelpObject(&entity);
        return helper;
    };
    hooks.templateByName = [](const std::string& name) {
        return StateMachinesResouceManager::GetInstance().GetStateMachineByName(name);
    };
}

void EntityAnimationHooks::Install() { Install(Entity::Hooks()); }
