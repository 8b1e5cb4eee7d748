#pragma once
// An effect bound under a bone of another entity's model (a creature, its
// portrait copy, a growing plot). The creature code stores the bone once
// its own model exists; the effect's model binds there when it loads, or
// at that later Bind. Parents on the portrait layers 20 and 21 put the
// effect on layer 24 at half particle size.

#include <cstdint>
#include <string>

#include "HaldenEngine/Effect/EffectObject.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class SceneNode;
}

class BindEffectObject : public EffectObject {
public:
    static constexpr std::int32_t kPortraitLayerA = 20;
    static constexpr std::int32_t kPortraitLayerB = 21;
    static constexpr std::int32_t kPortraitEffectLayer = 24;

    using EffectObject::EffectObject;

    void OnEntityInitNofity(Entity* entity, const std::any& userObject) override;
    void Update(float fTime, float fDTime) override { EffectObject::Update(fTime, fDTime); }

    void Bind(stage::SceneNode* bone, Entity* parentEntity);
    // The template's first bone; none without template.
    const std::string* GetBindBoneName() const { return m_config ? &m_config->strBindBone1 : nullptr; }
    bool IsEntityLoaded() const { return m_bEntityLoaded; }
    Entity* GetParentEntity() const;

private:
    bool m_bEntityLoaded = false;
    bool m_bSetParenets = false;
    stage::NodeRef m_tansBone;
    // The parent by handle, so a released parent is seen as gone.
    std::uint32_t m_parentHandle = 0;
    bool m_bParentStatic = false;
};
