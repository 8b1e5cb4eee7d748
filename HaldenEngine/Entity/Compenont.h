#pragma once
// One attached part of a skeleton entity: it loads its own model, hangs the
// instance under a bone of its owner and may carry a bound effect. Clearing
// empties it and keeps it in its owner's slot; Restore fills it again.

#include <cstdint>
#include <memory>
#include <string>

#include "HaldenEngine/Entity/MaterialSwap.h"
#include "HaldenEngine/Entity/eComponent.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"

class BoneEntity;
class Resource;

namespace stage {
class SurfaceRenderer;
}

class Compenont {
public:
    static constexpr std::uint32_t kNoResource = 0xFFFFFFFF;

    // Loads nothing.
    Compenont(eComponent name, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
              const std::string& strBindBone);
    virtual ~Compenont();
    Compenont(const Compenont&) = delete;
    Compenont& operator=(const Compenont&) = delete;

    void LoadComponentRes(const std::shared_ptr<Resource>& res);
    virtual void OnComponentResLoaded(const std::shared_ptr<Resource>& res);
    virtual void Clear();
    virtual void Restore(eComponent eComponentPart, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
                         const std::string& strBindBone);
    void OnEffectResLoaded(const std::shared_ptr<Resource>& res);
    void OnEffectChange(std::int32_t effectResId, const std::string& strBindBone);
    void ApplyMaterial(const std::shared_ptr<stage::Material>& material, ShaderType shadertype,
                       const stage::Vector4& color, float alpha);
    void RestoreMaterial(ShaderType shadertype);

    // The mesh renderer of the instance, looked up again.
    stage::SurfaceRenderer* FindMeshRender();
    stage::SceneNode* GetAttachGameObject() const { return m_attachGameObject.Get(); }
    stage::SceneNode* GetEffectGameObject() const { return m_effectGameObject.Get(); }
    // A new instance of the part's resource when it has none.
    stage::SceneNode* EnsureInstance();

    std::uint32_t m_uiResID = kNoResource;
    eComponent m_eComponent = eComponent_none;
    eComponentType m_eComponentType = eComponentType_unknown;
    std::shared_ptr<Resource> m_resource;
    eBone m_eAttachBone = EB_none;
    BoneEntity* m_parentEntity = nullptr;
    stage::NodeRef m_attachGameObject;
    stage::ComponentRef<stage::SurfaceRenderer> m_MeshRender;
    std::shared_ptr<Resource> m_effectResource;
    stage::NodeRef m_effectGameObject;
    std::int32_t m_iEffectResId = -1;
    std::string m_strBindBone;

protected:
    void SetFrom(eComponent name, const std::shared_ptr<Resource>& res);
    // Removes the instance's bone-map entries, its material copies and the
    // instance itself.
    void DropInstance();
    // Drops the part's model resource with its pending request.
    void ReleasePartResource();

private:
    void ReleaseResource(std::shared_ptr<Resource>& res, void (Compenont::*slot)(const std::shared_ptr<Resource>&));
    void OnComponentLoadedSlot(const std::shared_ptr<Resource>& res) { OnComponentResLoaded(res); }
    void DropEffect();

    MaterialSwap m_material;
};
