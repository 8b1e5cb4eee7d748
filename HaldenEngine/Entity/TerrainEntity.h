#pragma once
// The static entity that carries the scene's terrain: drawn without cast
// shadows and far details, on the terrain layer the height probe hits.

#include "HaldenEngine/Entity/StaticEntity.h"

namespace stage {
class TerrainField;
}

class TerrainEntity : public StaticEntity {
public:
    static constexpr std::int32_t kTerrainLayer = 30;

    TerrainEntity(std::uint32_t Handle, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> entityInfo);

    bool Update(float fTime, float fDTime) override;
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;

    // The scene sets it when the terrain has loaded.
    void SetLightMapIndex(std::int32_t iIndex);
    stage::TerrainField* GetTerrain() const;

protected:
    stage::ComponentRef<stage::TerrainField> m_curTerrain;
};
