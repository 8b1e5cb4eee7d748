/*
 * Connects one skinned part to the component entity that owns it: the owner generates the mesh
 * when the resource arrives, and Clear later removes exactly the entries recorded for this part.
 */
#include "HaldenEngine/Entity/SkinnedComponent.h"

#include "HaldenEngine/Entity/ComponentEntity.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Utilites/Logging/DebugCustom.h"

void SkinnedComponent::OnComponentResLoaded(const std::shared_ptr<Resource>& res) {
    if (auto* owner = dynamic_cast<ComponentEntity*>(m_parentEntity)) owner->GenerateSkinned(*this, res);
}

void SkinnedComponent::Restore(eComponent name, const std::shared_ptr<Resource>& res, std::int32_t,
                               const std::string&) {
    if (res && res->GetResInfo() && res->GetResInfo()->iType == eRT_AttachCompenont)
        DebugCustom::LogError("ECT_skinned Restore eRT_AttachCompenont");
    // The name and resource are set before loading starts, and the last two parameters are not
    // used for a skinned part.
    SetFrom(name, res);
    m_eComponentType = eComponentType_skinned;
    LoadComponentRes(res);
}

void SkinnedComponent::Clear() {
    if (auto* owner = dynamic_cast<ComponentEntity*>(m_parentEntity)) {
        // List iterators stay valid while other parts' entries are erased, which is what lets each
        // part keep its own. They must be erased from the owner before the records below are
        // dropped, and cannot be used again afterwards.
        for (auto it : m_materials) owner->m_wholeMaterials.erase(it);
        for (auto it : m_combineInstances) owner->m_wholeCombineInstances.erase(it);
        for (auto it : m_bones) owner->m_wholeBones.erase(it);
    }
    m_materials.clear();
    m_combineInstances.clear();
    m_bones.clear();
    DropInstance();
    ReleasePartResource();
}
