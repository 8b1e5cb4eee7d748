#pragma once
// The game's answers to the fog of war: the current map's world-map row
// (GameLogicManager.CurMapID), the scene manager's scene and the hub's
// scene-fitting record. The main role's fog-of-war block and view, the
// adventure maps and the big mini-map belong to parts not built yet: until
// they land there is no block, no map is an adventure map and the mask goes
// nowhere.

#include "Tervalo/Environment/IFogOfWarHost.h"

class FogOfWarHost : public IFogOfWarHost {
public:
    std::optional<MapRecord> CurrentMap() override;
    WarOfFogDataInfo* FogData() override { return nullptr; }
    std::optional<float> RoleView() override { return std::nullopt; }
    void ChangeMask(const std::shared_ptr<stage::Texture>&) override {}
    std::uint32_t CurrentSceneID() override;
    // GameLogicManager.m_curAdjustSceneInfo.
    CAdjustSceneInfo* CurAdjustSceneInfo() override;
};
