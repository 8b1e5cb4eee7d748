#pragma once
// What the fog of war asks of the world: the world-map record of the current
// map, the main role's fog-of-war block, the big mini-map, the scene and the
// minimap's scene-fitting record. The
// game installs one implementation at start-up (FogOfWar3D::SetHost); tests
// install a double. Without one there is no map record and no role.

#include <cstdint>
#include <memory>
#include <optional>

class CAdjustSceneInfo;
class WarOfFogDataInfo;

namespace stage {
class Texture;
}

class IFogOfWarHost {
public:
    // The world-map record of GameLogicManager.CurMapID, as far as the fog reads it.
    struct MapRecord {
        std::int32_t id = 0;
        bool resetMapPoint = false;  // m_bResetMapPoint
        bool fightMap = false;
        bool adventureMap = false;
    };

    virtual ~IFogOfWarHost() = default;

    virtual std::optional<MapRecord> CurrentMap() = 0;
    // The main role's fog-of-war block; null without a role or a block.
    virtual WarOfFogDataInfo* FogData() = 0;
    // The main role's view attribute in tiles (eCharAttr_View); none without a role.
    virtual std::optional<float> RoleView() = 0;
    // BigMinimapLogic.ChangeMask.
    virtual void ChangeMask(const std::shared_ptr<stage::Texture>& mask) = 0;
    // SceneManager's current scene number.
    virtual std::uint32_t CurrentSceneID() = 0;
    // GameLogicManager.m_curAdjustSceneInfo, which the fog fitting fills;
    // null when the game has none.
    virtual CAdjustSceneInfo* CurAdjustSceneInfo() = 0;
};
