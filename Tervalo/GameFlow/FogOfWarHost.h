#pragma once
// The game's answers to the fog of war: the current map's world-map row
// (GameLogicManager.CurMapID), the scene manager's scene and the hub's
// scene-fitting record; the mask goes to the big minimap. The main role's
// fog-of-war block and view and the adventure maps belong to parts not built
// yet: until they land there is no block and no map is an adventure map.

#include "Tervalo/Environment/IFogOfWarHost.h"

class FogOfWarHost : public IFogOfWarHost {
public:
    std::optional<MapRecord> CurrentMap() override;
    WarOfFogDataInfo* FogData() override { return nullptr; }
    std::optional<float> RoleView() override { return std::nullopt; }
    // The big minimap's fog mask.
    void ChangeMask(const std::shared_ptr<stage::Texture>& mask) override;
    std::uint32_t CurrentSceneID() override;
    // GameLogicManager.m_curAdjustSceneInfo.
    CAdjustSceneInfo* CurAdjustSceneInfo() override;
};
