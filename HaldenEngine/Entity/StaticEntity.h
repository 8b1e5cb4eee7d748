#pragma once
// Scenery that does not move: placed from the scene configuration, shown and
// hidden by the scene's quadtree and kept in the cache when it leaves view.
// Placement goes to the object only, never to the record; the materials of
// its mesh renderers can be swapped for the shader manager's.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/Entity.h"

namespace stage {
class SurfaceRenderer;
}

class StaticEntity : public Entity {
public:
    StaticEntity(std::uint32_t Handle, EntityInitNotify notify, eEntityType eType,
                 std::shared_ptr<EntityBaseInfo> entityInfo);

    void SetActive(bool bActive) override;
    void SetPos(const stage::Vector3& vPos) override;
    void SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float fVerifyHeight) override;
    void SetRot(const stage::Rotation& vRot) override;
    void SetScale(const stage::Vector3& vScale) override;
    bool IsStaticEntity() override { return true; }
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;
    void OnInited() override;
    void RestoreMaterial(ShaderType shadertype) override;
    void ApplyMaterial(ShaderType eType) override;
    bool HasUpdateWork() const override { return WaitsForLoad(); }

protected:
    std::vector<stage::ComponentRef<stage::SurfaceRenderer>> mrs;
    std::map<std::string, std::shared_ptr<stage::Material>> m_orgMat;
    std::set<std::shared_ptr<stage::Material>> m_curMats;

private:
    void OverrideMaterials(ShaderType eType);
};
