#pragma once
// The entity that shows an effect: its model's particle systems on layer 9.
// A model scaled on x has its particle systems driven by hand each frame
// (restarted and simulated up to the time since start), since particle
// systems do not follow their node's scale.

#include <memory>
#include <vector>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/scene/ComponentRef.h"

class EffectEntity : public DynamicEntity {
public:
    static constexpr std::int32_t kEffectLayer = 9;

    EffectEntity(std::uint32_t Handle, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> entityInfo);

    void ReAlive(std::uint32_t uNewHandle, std::shared_ptr<EntityBaseInfo> info, Entity* entSleepObj) override;
    bool Update(float fTime, float fDTime) override;
    // Also while particle systems are driven by hand for a scale.
    bool HasUpdateWork() const override { return DynamicEntity::HasUpdateWork() || !m_lstPSApplyScale.empty(); }
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;

    void StopParticles();
    stage::ParticleEmitter* GetParticleSystem() const { return m_particleSystem.Get(); }
    std::size_t HandDrivenCount() const { return m_lstPSApplyScale.size(); }

private:
    stage::ComponentRef<stage::ParticleEmitter> m_particleSystem;
    std::vector<stage::ComponentRef<stage::ParticleEmitter>> m_lstPSApplyScale;
};
