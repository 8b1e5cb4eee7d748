// The weapon on a creature's model, the photo copy's actions, the cast-range
// effects and the target marker.

#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/eComponent.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/enumPartId.h"

namespace {

// Handles what is attached to a creature: the weapon in the right hand, actions mirrored on
// m_copyEnt, cast-range effects and the target marker. Weapon changes apply only to component
// models and the weapon part. Effects are kept as handles and deleted through GameEffectMgr.
bool IsComponentModel(const DynamicEntity* m) { return m && m->GetEntityType() == eComponentEntity; }

}  // namespace

// The test is on the creature's own m_ent, but the weapon goes onto the model passed in. An id of
// 0 or less, or one without resource info, changes nothing.
void CBiology::ChangeEquip(std::int32_t nPart, std::int32_t nResId, std::int32_t nEffectResId, DynamicEntity* model) {
    if (!IsComponentModel(m_ent.get()) || nResId <= 0) return;
    std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(static_cast<std::uint32_t>(nResId));
    if (!info || nPart != eWeaponItemPart || !model) return;
    model->ChangeComponent(eComponent_Attatch_Hand_r, std::make_shared<Resource>(std::move(info)), nEffectResId,
                           BoneEntity::Bone2BoneName(EB_hand_r));
}

void CBiology::UnEquip(std::int32_t nPart) {
    if (!IsComponentModel(m_ent.get()) || nPart != eWeaponItemPart) return;
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->m_ent) role->m_ent->RemoveComponent(eComponent_Attatch_Hand_r);
}

bool CBiology::SyncCopyAction(const ActionPtr& action) {
    if (!m_copyEnt) return false;
    // Set before SyncAction so that the trigger is already in place when the action starts.
    ObjectState::SetAnimOnceTrigger(m_copyEnt.get(), true);
    return m_copyEnt->SyncAction(action);
}

void CBiology::StopCastRangeEffect() {
    std::vector<std::uint32_t>* handles = GetCastRangeEffectID();
    if (!handles || handles->empty()) return;
    for (const std::uint32_t h : *handles) {
        if (h != 0) GameEffectMgr::GetInstance().DeleteEffect(h);
    }
    // Cleared so that a second stop does not delete the same handles again; zero entries are
    // skipped above.
    handles->clear();
}

// Binds the marker to the model's root node only once both are initialised, as the node is looked
// up on the loaded model.
void CBiology::OnShowTargetEffectLoad(Entity*, const std::any&) {
    if (!m_showTargetEnt || !m_showTargetEnt->IsInited() || !m_ent || !m_ent->IsInited()) return;
    m_showTargetEnt->Bind(m_ent->GetBind("Root_node"), m_ent.get());
}
