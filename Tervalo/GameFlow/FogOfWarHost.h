#pragma once
// The game's answers to the fog of war: the current map's world-map row
// (GameLogicManager.CurMapID) and the scene manager's scene. The main role's
// fog-of-war block and view, the adventure maps, the big mini-map and the minimap's
// scene-fitting record belong to parts not built yet: until they land there
// is no block, no map is an adventure map, the mask goes nowhere and there
// is no record to fill.

#include "Tervalo/Environment/IFogOfWarHost.h"

class FogOfWarHost : public IFogOfWarHost {
public:
    std::optional<MapRecord> CurrentMap() override;
    WarOfFogDataInfo* FogData() override { return nullptr; }
    std::optional<float> RoleView() override { return std::nullopt; }
    void ChangeMask(const std::shared_ptr<stage::Texture>&) override {}
    std::uint32_t CurrentSceneID() override;
    CAdjustSceneInfo* CurAdjustSceneInfo() override { return nullptr; }
};
