// The component entity's parts and combined mesh.

#include "HaldenEngine/Entity/ComponentEntity.h"

#include <array>

#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/SkinnedCompenontResource.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

// The slot's numeric value is the index, so the names must stay in the order of the enumerators.
// Values outside the table, negative ones included, give an empty view.
std::string_view ComponentEntity::SlotName(eComponent slot) {
    static constexpr std::array<std::string_view, 15> names = {
        "eComponent_none",           "eComponent_SkinMesh_body",      "eComponent_SkinMesh_head",
        "eComponent_SkinMesh_Armor", "eComponent_SkinMesh_hand",      "eComponent_Attatch_Armor",
        "eComponent_Attatch_Hand_l", "eComponent_Attatch_Hand_r",     "eComponent_Attatch_shoulder_l",
        "eComponent_Attatch_Shoulder_r", "eComponent_Attatch_Effect", "eComponent_Attatch_Photo",
        "eComponent_Attatch_Ride_Link", "eComponent_Attatch_Wing",    "eComponent_MAX"};
    const auto i = static_cast<std::size_t>(slot);
    return i < names.size() ? names[i] : std::string_view{};
}

void ComponentEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    BoneEntity::LoadGameObjectByRes(res);
    if (stage::SkinnedRenderer* smr = m_SkinMeshRender.Get()) {
        // The order of the skeleton's bones matters, because Combine looks them up by index. They
        // are taken here, before Rebuild replaces the renderer's own bone list.
        for (const stage::NodeRef& bone : smr->Bones()) m_ComponentEntityBones.push_back(bone);
    }
    SetLayer(kCharacterLayer);
}

void ComponentEntity::FillMapBones() {
    // A loaded model without a skinned renderer is logged and its bone map left unfilled. With no
    // resource at all the base class still runs.
    if (m_SkinMeshRender.Get() == nullptr && m_res) {
        DebugCustom::LogError(m_res->GetResInfo()->strName + " has no skinned renderer: its bones are missing");
        return;
    }
    BoneEntity::FillMapBones();
}

void ComponentEntity::ChangeComponent(eComponent eComponentPart, const std::shared_ptr<Resource>& res,
                                      std::int32_t effectResId, const std::string& strBindBone) {
    // Changes requested before the model exists are dropped, not queued.
    if (m_Object.Get() == nullptr) return;
    // A slot that already has a part is handled by the base class; a new part object is made only
    // for an empty slot.
    if (FindComponent(eComponentPart) != nullptr) {
        BoneEntity::ChangeComponent(eComponentPart, res, effectResId, strBindBone);
        return;
    }
    const ResType type = res && res->GetResInfo() ? res->GetResInfo()->iType : eRT_UnKnown;
    std::unique_ptr<Compenont> part;
    if (type == eRT_SkinnedCompenont) part = std::make_unique<SkinnedComponent>(eComponentPart, res, effectResId, strBindBone);
    else if (type == eRT_AttachCompenont) part = std::make_unique<Compenont>(eComponentPart, res, effectResId, strBindBone);
    // Resource types other than skinned and attach leave the slot empty.
    if (!part) return;
    // The raw pointer stays valid after the move, since the map then owns the same object.
    Compenont* raw = part.get();
    m_components[eComponentPart] = std::move(part);
    raw->LoadComponentRes(res);
    raw->m_parentEntity = this;
}

void ComponentEntity::GenerateSkinned(SkinnedComponent& skinComponent, const std::shared_ptr<Resource>& res) {
    std::shared_ptr<Resource> partRes = skinComponent.m_resource;
    // When raw resources are loaded, a part without a resource of its own uses the one just
    // delivered.
    if (!partRes && GlobleConfig::IsLoadRawResource()) partRes = res;
    auto* skinRes = dynamic_cast<SkinnedCompenontResource*>(partRes.get());
    if (skinRes == nullptr) return;
    stage::SkinnedRenderer* smr = m_SkinMeshRender.Get();
    const stage::SkinnedRenderer* src = skinRes->GetMeshRenderer();
    if (smr == nullptr || src == nullptr) return;
    if (!src->Geometry()) {
        DebugCustom::LogWarning(std::string(SlotName(skinComponent.m_eComponent)) + "smr.sharedMesh null");
        return;
    }
    if (skinComponent.m_eComponentType != eComponentType_skinned) return;
    // The originals must be back before the lists grow. ApplySkinnedMaterial saves them only once,
    // so with two saved and a third material arriving, the override in Rebuild would otherwise
    // build two copies from the old list.
    RestoreSkinnedMaterial(m_curMatTypeRequest);
    Combine(skinComponent, skinRes->GetBoneIndics(), *src);
    Rebuild(*smr);
}

void ComponentEntity::Combine(SkinnedComponent& part, const std::vector<std::int32_t>& indices,
                              const stage::SkinnedRenderer& src) {
    // The part keeps the iterator of every entry it adds, which marks its share of the whole
    // lists. The containers must therefore keep iterators valid across later insertions.
    for (const auto& material : src.SharedMaterials())
        part.m_materials.push_back(m_wholeMaterials.insert(m_wholeMaterials.end(), material));
    const std::shared_ptr<stage::GeometryBuffer>& mesh = src.Geometry();
    // Each submesh becomes its own entry: a mesh with two gives (mesh, 0) and (mesh, 1).
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        part.m_combineInstances.push_back(
            m_wholeCombineInstances.insert(m_wholeCombineInstances.end(), stage::GeometryBuffer::CombinePart{mesh, i}));
    }
    for (std::int32_t index : indices) {
        // Indices outside the skeleton are skipped without a placeholder: with 60 bones, the
        // indices 3, 70 and 5 add bones 3 and 5.
        if (index < 0 || static_cast<std::size_t>(index) >= m_ComponentEntityBones.size()) continue;
        part.m_bones.push_back(m_wholeBones.insert(m_wholeBones.end(), m_ComponentEntityBones[index]));
    }
}

void ComponentEntity::Rebuild(stage::SkinnedRenderer& smr) {
    // The old combined mesh and material copies are dropped with their last holder.
    const std::vector<stage::GeometryBuffer::CombinePart> parts(m_wholeCombineInstances.begin(),
                                                                m_wholeCombineInstances.end());
    // Geometry, bones and materials are all read from lists to which the parts were appended in
    // the same order, so they have to be replaced together.
    smr.SetGeometry(stage::GeometryBuffer::Combine(parts));
    smr.SetBones(std::vector<stage::NodeRef>(m_wholeBones.begin(), m_wholeBones.end()));
    smr.SetSharedMaterials(std::vector<std::shared_ptr<stage::Material>>(m_wholeMaterials.begin(), m_wholeMaterials.end()));
    // The renderer now holds plain originals, so the current override, or just colour and alpha,
    // has to be applied again.
    ApplySkinnedMaterial();
    smr.SetEnabled(m_bRenderMesh);
}
