#pragma once
// What the players ask of the game above them: the current pick of the
// pointer, the map's show type, the custom skills and the main role's
// equipment models. The base answers as a game without a pick, on a town
// map, with no custom skills; the game installs its own
// (CPlayer::SetHost), tests a double.

#include <cstdint>
#include <optional>

#include "Stage/math/Vectors.h"

class PlayerHost {
public:
    // GameMain.GetRayCheckResult: where the pointer's ray met the world.
    struct RayCheck {
        stage::Vector3 point{0.0f, 0.0f, 0.0f};
        bool hitTerrain = false;
        bool pickedCreature = false;
    };

    virtual ~PlayerHost() = default;
    virtual std::optional<RayCheck> GetRayCheckResult() { return std::nullopt; }
    // GameLogicManager.MapShowType is eMapType_Fight.
    virtual bool IsFightMap() { return false; }
    // GameCustomSkillMgr.IsCustomSkill.
    virtual bool IsCustomSkill(std::int64_t /*skillId*/) { return false; }
    // The icon of a custom skill (its skill-info row); none when it is not found.
    virtual std::optional<std::int32_t> CustomSkillIcon(std::int64_t /*skillId*/) { return std::nullopt; }
    // The map type (uType) of the current scene's map data
    // (SceneManager.GetMapData of the current scene); 0 without one.
    virtual std::uint32_t CurrentMapType() { return 0; }
    // GameMain.CheckMainRoleEquipModel: the weapon and equipment models.
    virtual void CheckMainRoleEquipModel() {}
};
