#pragma once
// The few moving-model operations that effects and sounds take from the
// dynamic entity: placement written to the record first and to the object
// when there is one, the placement at load, binding under another entity's
// bone and the portrait particle scaling. The effect and sound entities
// derive from this until they derive from DynamicEntity itself; the
// signatures are DynamicEntity's, so the move is a change of base class.

#include <cstdint>
#include <memory>

#include "HaldenEngine/Entity/Entity.h"

class DynamicEntityStandIn : public Entity {
public:
    using Entity::Entity;

    void SetPos(const stage::Vector3& vPos) override;
    void SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float fVerifyHeight) override;
    void SetRot(const stage::Rotation& vRot) override;
    void SetScale(const stage::Vector3& vScale) override;
    bool IsStaticEntity() override { return false; }
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;

    // Only when inited: the object goes under the bone with zero local
    // position, unit scale and no turn, and becomes a child of the parent.
    virtual void Bind(stage::SceneNode* bone, Entity* parentEntity);
    // Scales the start size of every particle system under the object; 1
    // changes nothing.
    virtual void SetPhotoEffectScale(float fScale);
};
