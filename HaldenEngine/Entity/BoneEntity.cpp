// The bone entity's bones and parts: the two bone tables, the bone map, part
// replacement and the attachment of parts to fixed and aimed bones.

#include "HaldenEngine/Entity/BoneEntity.h"

#include <array>
#include <functional>

#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Logged alone when a table has no bone name for the part, and with the name appended when the
// model lacks that bone.
const std::string kNoBone = "AttachSkinned cann't find bone ";

// The node and every node under it, inactive ones included, the node first.
void ForEachUnder(stage::SceneNode& root, const std::function<void(stage::SceneNode&)>& visit) {
    visit(root);
    for (const auto& child : root.Children()) ForEachUnder(*child, visit);
}

}  // namespace

BoneEntity::BoneEntity(std::uint32_t Handle, EntityInitNotify notify, eEntityType eType,
                       std::shared_ptr<EntityBaseInfo> entityInfo)
    : DynamicEntity(Handle, std::move(notify), eType, std::move(entityInfo)) {}

// Its waiting parts go with it from the count of every model's.
BoneEntity::~BoneEntity() { s_queuedComponents -= m_dynanmicAttachesQuest.size(); }

// The enum value is the index, so the table must keep the order of eBone: value 2 gives
// "R_hand_node". A value beyond the table gives null, and a negative one does too, since the cast
// turns it into a huge index.
const char* BoneEntity::Bone2BoneName(eBone eBonePart) {
    static constexpr std::array<const char*, 9> names = {
        nullptr,           "B_md_node",     "R_hand_node",    "L_hand_node", "Bip001 R UpperArm",
        "Bip001 L UpperArm", "Bip001 Spine1", "B_md_node_Zq", nullptr};
    const auto i = static_cast<std::size_t>(eBonePart);
    return i < names.size() ? names[i] : nullptr;
}

// Indexed by eComponent in the same way: 5 to 9 and 13 have a fixed bone, for example 13 gives
// "Wing_node". A null here is what makes StaticAttached queue the part instead of attaching it.
const char* BoneEntity::Attach2BoneName(eComponent eComponentPart) {
    static constexpr std::array<const char*, 15> names = {
        nullptr,          nullptr, nullptr, nullptr, nullptr, "Bone_Armor_001", "L_hand_node", "R_hand_node",
        "Bip001 L UpperArm", "Bip001 R UpperArm", nullptr, nullptr, nullptr, "Wing_node", nullptr};
    const auto i = static_cast<std::size_t>(eComponentPart);
    return i < names.size() ? names[i] : nullptr;
}

// ---- bones ----

stage::SceneNode* BoneEntity::GetBind(const std::string& boneName) {
    auto it = m_mapBones.find(boneName);
    return it != m_mapBones.end() ? it->second.Get() : nullptr;
}

// Without the bone the entity's recorded position is used, and without a record the origin, so
// callers get a usable point in each case.
stage::Vector3 BoneEntity::GetBindPos(const std::string& boneName) {
    if (stage::SceneNode* bone = GetBind(boneName)) return bone->GetPlacement().WorldPosition();
    if (m_EntityBaseInfo) return m_EntityBaseInfo->m_vPos;
    return {0.0f, 0.0f, 0.0f};
}

void BoneEntity::FillMapBones() {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    // emplace keeps the first entry of a name. As parents are visited before their children, the
    // node met first in that walk wins over later namesakes.
    ForEachUnder(*obj, [this](stage::SceneNode& n) { m_mapBones.emplace(n.Name(), n.Ref()); });
}

void BoneEntity::RemoveBonesUnder(stage::SceneNode& root) {
    ForEachUnder(root, [this](stage::SceneNode& n) {
        auto it = m_mapBones.find(n.Name());
        // The pointer is compared as well as the name, so an entry that a namesake elsewhere in
        // the model holds is kept.
        if (it != m_mapBones.end() && it->second.Get() == &n) m_mapBones.erase(it);
    });
}

void BoneEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    DynamicEntity::LoadGameObjectByRes(res);
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    m_SkinMeshRender = stage::ComponentRef<stage::SkinnedRenderer>(obj->GetComponent<stage::SkinnedRenderer>());
    // The map can only be filled once the base class has loaded the object, as it is built from
    // the object's nodes.
    FillMapBones();
    ApplySkinnedMaterial();
}

void BoneEntity::OnInited() {
    Entity::OnInited();
    ResetAnimation();
}

// ---- parts ----

Compenont* BoneEntity::FindComponent(eComponent eComponentPart) const {
    auto it = m_components.find(eComponentPart);
    return it != m_components.end() ? it->second.get() : nullptr;
}

eBone BoneEntity::GetComponentBone(eComponent eComponentPart) const {
    const Compenont* part = FindComponent(eComponentPart);
    return part != nullptr ? part->m_eAttachBone : EB_none;
}

// Does nothing before the model exists. A known slot keeps its Compenont and is refilled only when
// the resource id differs, whereas its effect is updated either way; an unknown slot gets a new
// one.
void BoneEntity::ChangeComponent(eComponent eComponentPart, const std::shared_ptr<Resource>& res,
                                 std::int32_t effectResId, const std::string& strBindBone) {
    if (m_Object.Get() == nullptr) return;
    Compenont* part = FindComponent(eComponentPart);
    if (part != nullptr) {
        // No resource counts as an id of its own, so passing null to a slot that holds one clears
        // it.
        const std::uint32_t id = res && res->GetResInfo() ? res->GetResInfo()->nResID : Compenont::kNoResource;
        if (part->m_uiResID != id) {
            part->Clear();
            part->Restore(eComponentPart, res, effectResId, strBindBone);
        }
        part->OnEffectChange(effectResId, strBindBone);
        part->m_parentEntity = this;
        return;
    }
    auto fresh = std::make_unique<Compenont>(eComponentPart, res, effectResId, strBindBone);
    // The raw pointer stays valid after the move below, because only the ownership passes to the
    // map.
    part = fresh.get();
    m_components[eComponentPart] = std::move(fresh);
    part->m_parentEntity = this;
    // A new part loads as a component entity's does; it would never attach otherwise.
    part->LoadComponentRes(res);
}

// The part is emptied but stays in m_components, so a later ChangeComponent for this slot takes
// the refill path.
void BoneEntity::RemoveComponent(eComponent eComponentPart) {
    if (Compenont* part = FindComponent(eComponentPart)) part->Clear();
}

void BoneEntity::HangUnder(stage::SceneNode& node, stage::SceneNode& bone) {
    node.SetParent(&bone, stage::Reparent::ResetLocal);
    stage::Placement& p = node.GetPlacement();
    p.SetLocalRotation(stage::Rotation::Identity());
    p.SetLocalPosition({0.0f, 0.0f, 0.0f});
    p.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The material override comes off before the move and goes on again after FindMeshRender, so that
// it reaches the renderers found then.
void BoneEntity::PlaceOnBone(Compenont& component, stage::SceneNode& inst, stage::SceneNode& bone) {
    component.RestoreMaterial(m_curMatTypeRequest);
    HangUnder(inst, bone);
    inst.SetLayer(kAttachLayer);
    component.FindMeshRender();
    component.ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
}

// Fits one node of a part to a portrait copy. Emitters not drawn as meshes are shrunk through
// their start size; nodes drawn as meshes rely on the UIParticleSystemCtrl component. Each node
// ends with local scale 1 and exactly one such component added if it had none.
void BoneEntity::ScalePhotoNode(stage::SceneNode& node) {
    if (auto* ps = node.GetComponent<stage::ParticleEmitter>()) {
        // Switched off while its emitter is changed, and on again afterwards, whatever its state
        // was before.
        node.SetActive(false);
        if (node.GetComponent<stage::SurfaceRenderer>() != nullptr &&
            ps->RenderMode() != stage::ParticleRenderMode::Mesh) {
            // Multiplies the current values: at photo scale 0.5 a start size of 4 becomes 2, and
            // for stretched particles a lifetime of 2 becomes 1. A second pass over the same node
            // would scale them again.
            ps->SetStartSize(ps->StartSize() * m_fPhotoScale);
            if (ps->RenderMode() == stage::ParticleRenderMode::Stretched)
                ps->SetStartLifetime(ps->StartLifetime() * m_fPhotoScale);
        } else {
            node.GetPlacement().SetLocalScale({1.0f, 1.0f, 1.0f});
            if (node.GetComponent<UIParticleSystemCtrl>() == nullptr) node.AddComponent<UIParticleSystemCtrl>();
        }
        node.SetActive(true);
    }
    node.GetPlacement().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (node.GetComponent<UIParticleSystemCtrl>() == nullptr) node.AddComponent<UIParticleSystemCtrl>();
}

// Attaches a part whose slot has a fixed bone right away. Other slots go to the queue that
// UpdateComponent works off, because their bone depends on m_eAttachBone.
void BoneEntity::StaticAttached(Compenont& component) {
    const char* boneName = Attach2BoneName(component.m_eComponent);
    if (boneName == nullptr) {
        DebugCustom::LogWarning(kNoBone);
        m_dynanmicAttachesQuest.push_back(component.m_eComponent);
        // Moves together with the queue: UpdateComponent takes one off for each part attached, and
        // the destructor subtracts what still waits.
        ++s_queuedComponents;
        return;
    }
    // Entered before the checks below, so the slot is listed even when its resource or bone turns
    // out to be missing.
    m_dynanmicAttachesCompleted.push_back(component.m_eComponent);
    if (!component.m_resource) {
        DebugCustom::LogError("element resource cann't load  ");
        return;
    }
    stage::SceneNode* bone = GetBind(boneName);
    if (bone == nullptr) {
        DebugCustom::LogWarning(kNoBone + boneName);
        return;
    }
    stage::SceneNode* inst = component.EnsureInstance();
    if (inst == nullptr) return;
    PlaceOnBone(component, *inst, *bone);
    // A part instance without children is left unscaled, even in a portrait copy.
    const bool photo = m_fPhotoScale != 1.0f && inst->ChildCount() > 0;
    ForEachUnder(*inst, [this, photo](stage::SceneNode& n) {
        if (photo) ScalePhotoNode(n);
        // Assignment replaces an existing entry of the same name, so the part's own nodes win
        // here, unlike the emplace in DynanmicAttached.
        m_mapBones[n.Name()] = n.Ref();
    });
    // Repeated after the walk, since ScalePhotoNode may have changed the nodes since PlaceOnBone
    // did this.
    component.FindMeshRender();
    component.ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
    inst->SetActive(true);
    inst->SetActive(m_bRenderMesh);
}

// Hangs a part on the bone named by its m_eAttachBone. False means that nothing was attached,
// which lets UpdateComponent keep the slot queued.
bool BoneEntity::DynanmicAttached(Compenont& component) {
    const char* boneName = Bone2BoneName(component.m_eAttachBone);
    if (boneName == nullptr) {
        DebugCustom::LogWarning(kNoBone);
        return false;
    }
    stage::SceneNode* bone = GetBind(boneName);
    if (bone == nullptr) {
        DebugCustom::LogWarning(kNoBone + boneName);
        return false;
    }
    if (!component.m_resource) return false;
    stage::SceneNode* inst = component.EnsureInstance();
    if (inst == nullptr) return false;
    PlaceOnBone(component, *inst, *bone);
    ForEachUnder(*inst, [this](stage::SceneNode& n) { m_mapBones.emplace(n.Name(), n.Ref()); });
    inst->SetActive(m_bRenderMesh);
    return true;
}

bool BoneEntity::DynamicComponentAssign(eBone eDestBone, Compenont* component) {
    if (component == nullptr) return false;
    // Already assigned to that bone counts as success, with no new attachment.
    if (component->m_eAttachBone == eDestBone) return true;
    component->m_eAttachBone = eDestBone;
    return DynanmicAttached(*component);
}

// For a part with an instance, EB_none means its current bone and another value moves it there.
// Without an instance eAimBone is not read: the part goes to its own bone, or to EB_back if it has
// none yet.
bool BoneEntity::AttachComponentToBone(eComponent eComponentPart, eBone eAimBone) {
    Compenont* part = FindComponent(eComponentPart);
    if (part == nullptr) return false;
    if (part->GetAttachGameObject() != nullptr) {
        if (eAimBone == EB_none) return DynanmicAttached(*part);
        return DynamicComponentAssign(eAimBone, part);
    }
    if (part->m_eAttachBone == EB_none) part->m_eAttachBone = EB_back;
    return DynanmicAttached(*part);
}

// Attaches at most one waiting part per call and returns its slot number, or 0 when none was
// attached. A part that fails stays at the front and is tried again on the next call, so those
// behind it wait.
int BoneEntity::UpdateComponent() {
    if (m_dynanmicAttachesQuest.empty()) return 0;
    const eComponent slot = m_dynanmicAttachesQuest.front();
    if (!AttachComponentToBone(slot, EB_none)) return 0;
    m_dynanmicAttachesQuest.pop_front();
    --s_queuedComponents;
    m_dynanmicAttachesCompleted.push_back(slot);
    return static_cast<int>(slot);
}

void BoneEntity::Destroy() {
    // Parts are cleared before the base class runs its Destroy, since their instances hang under
    // this model's bones. The Compenont objects themselves stay in the map.
    for (auto& [slot, part] : m_components) {
        if (part) part->Clear();
    }
    m_curMatTypeRequest = ST_MAX;
    m_mapBones.clear();
    DynamicEntity::Destroy();
}
