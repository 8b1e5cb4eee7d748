#pragma once
// What the pets ask of the game above them: the main role they follow, its
// travel and town questions, the game state, the scene kind and the pets'
// follow cameras. The base answers from the creature world's main role, the
// game state slot and the follow-camera template, on a scene that is not a
// 2D map; the game installs its own (CPet::SetHost), tests a double.

#include <cstdint>
#include <memory>

class CBiology;

namespace stage {
class SceneNode;
}

class PetHost {
public:
    virtual ~PetHost() = default;

    // GameMain.m_GameMainPlayer; none without a main role.
    virtual std::shared_ptr<CBiology> MainRole();
    // CMainRole.IsFlyMap: the main role travels to another map by the fly map.
    virtual bool MainRoleFlies();
    // CMainRole.IsInMainCity.
    virtual bool MainRoleInMainCity();
    // GameMain.GetGameState as its number; -1 without a game.
    virtual std::int32_t GameState();
    // SceneInfo.Is2DMap of the current scene's data.
    virtual bool Is2DMap() { return false; }
    // PlayerCamera.CreatePlayerFollowCam(transform, ""): a camera that draws
    // only the pet.
    virtual void CreateFollowCam(stage::SceneNode& target);
};
