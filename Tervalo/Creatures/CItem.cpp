/*
 * Carries a ground item from model choice to removal. InitConfigureAndChangeModel asks ModelResID
 * for a resource and starts the load; the box flags must be set by then, because they choose the
 * resource. AutoExecuteAI pushes the born state once after loading if the first-entry flag is up,
 * and the stand state otherwise. Update runs the disappear and cache timers first, and a cached
 * item gets no further than that. Otherwise it processes the state, the marker and the pick, where
 * m_bSend joins Update, which sets it, to CheckInValid, which clears it.
 */
#include "Tervalo/Creatures/CItem.h"

#include <any>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/ShowId.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Gives null for a zero or invalid handle and for an entity that is not a DynamicEntity, so
// callers test the pointer and not the handle.
std::shared_ptr<DynamicEntity> DynamicOf(std::uint32_t handle) {
    if (handle == 0 || handle == EntityManager::kInvalidHandle) return nullptr;
    std::shared_ptr<Entity> entity;
    EntityManager::_GetEntityMap(false).TryGetValue(handle, entity);
    return std::dynamic_pointer_cast<DynamicEntity>(entity);
}

std::shared_ptr<EntityBaseInfo> ItemEntityInfo(std::uint32_t uResId, ResType type) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = uResId;
    info->m_eResType = type;
    info->ilayer = CItem::kItemLayer;
    info->m_bStatic = false;
    return info;
}

using creature_states::MainRole;

}  // namespace

CItem::CItem(std::uint64_t uId, std::uint16_t uItemBaseID, std::uint16_t ustItemCnt, std::uint64_t ownerData,
             bool bSingleOwner, float fProtectTime, std::int32_t nQuality, std::int32_t nIntensifyLv)
    : CBiology(uId),
      m_uItemBaseID(uItemBaseID),
      m_ustItemCnt(ustItemCnt),
      m_owner_data(ownerData),
      m_bSingleOwner(bSingleOwner),
      m_protect_time(fProtectTime),
      m_nQuality(nQuality),
      m_nIntensifyLv(nIntensifyLv) {
    // Set in the body because a base class member cannot stand in this initializer list.
    m_classId = tEntity_Class_Item;
}

void CItem::Destroy() {
    BiologyHUDLogic::Remove(m_NameModule);
    DeleteModel(m_ent);
    DeleteModel(m_tempEnt);
    DeleteModel(m_showTargetEnt);
    // The stand state holds the item: dropping it lets the item go.
    ClearState();
    if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) hud->DeleteHUDEffect(GetUid());
}

// The boss and treasure flags count only when m_bBox is set, and the boss flag wins if both are
// up. A plain item takes its id from the item table.
std::int32_t CItem::ModelResID() const {
    std::int32_t resId = 0;
    const CommonXML& xml = CommonXML::Instance();
    if (!m_bBox) {
        const auto& table = CItemTable::Instance();
        const auto row = table ? table->GetItemPair(m_uItemBaseID) : nullptr;
        if (!row) {
            DebugCustom::LogError("Can not found item base info ID:" + stage::IntegerToString(m_uItemBaseID));
            return 0;
        }
        resId = row->m_nResID;
    } else if (m_bBossDropBox) {
        resId = xml.m_nSceneBossBoxResID;
    } else if (m_bTreasureDigBox) {
        // For a treasure box the item's base id is the key to the model, not an item table row.
        resId = xml.GetTreasureDigBoxModelID(m_uItemBaseID);
    } else {
        resId = xml.m_nSceneBoxResID;
    }
    if (resId == 0) DebugCustom::LogError("错误的资源ID,itemID=" + stage::IntegerToString(m_uItemBaseID));
    return resId;
}

// An item that still has its model is only switched on again. When ModelResID finds nothing, the
// method returns false before the base set-up runs.
bool CItem::InitConfigureAndChangeModel() {
    if (m_ent) {
        SetActive(true);
    } else {
        const std::int32_t resId = ModelResID();
        if (resId == 0) return false;
        // The load may finish after the item is gone, so the callback holds no ownership.
        // weak_from_this needs an item already held by a shared_ptr; otherwise the callback would
        // find nothing to notify.
        std::weak_ptr<CBiology> weak = weak_from_this();
        const EntityInitNotify loaded = [weak](Entity* entity, const std::any&) {
            if (auto self = weak.lock()) self->OnEntityLoaded(entity, nullptr);
        };
        // With the flag down, _InitNameModule makes no plate and Update skips UpdatePlayerUIInfo.
        m_bCanShowName = false;
        m_ent = DynamicOf(EntityManager::CreateEntity(eDynamicEntity, loaded,
                                                      ItemEntityInfo(static_cast<std::uint32_t>(resId), eRT_Bone)));
        if (m_ent) RequestMaterial(m_ent.get(), ST_TOONY);
    }
    if (m_ent) m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    return CBiology::InitConfigureAndChangeModel();
}

void CItem::_InitNameModule() {
    if (!m_bCanShowName) return;
    SetName();
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) return;
    m_NameModule->ShowState(false);
}

void CItem::SetHide(bool bNeedHide, bool /*bNative*/) {
    // More than a shortcut: a second show with m_bActive true would pass !true below and switch
    // the item off.
    if (bNeedHide == m_bNeedHide) return;
    m_bNeedHide = bNeedHide;
    // SetActive shows the models only while the item is not hidden.
    SetActive(bNeedHide ? false : !m_bActive);
}

void CItem::AutoExecuteAI(StateID, float, float) {
    // Until the model is loaded the item just stands and the flag stays up, so the born state
    // still comes afterwards.
    if (m_bFristEnterScene && IsInited()) {
        m_bFristEnterScene = false;
        stage::SceneNode* obj = m_ent->GetObject();
        // Keeps the model's default clip from starting by itself.
        if (auto* clips = obj ? obj->GetComponent<stage::ClipPlayer>() : nullptr) clips->playAutomatically = false;
        PushCommand(StateID_Born);
        return;
    }
    PushCommand(StateID_Stand);
    // Processes the stand state within this call instead of leaving it to the next Update.
    ObjectState::ProcessStateDirectly(shared_from_this());
}

void CItem::OnMsgEnterMySight() {
    if (IsHide()) SetHide(false, true);
    CBiology::OnMsgEnterMySight();
}

// Nothing may follow this call in the method, as the manager owns the item and can release it
// here.
void CItem::OnMsgExitMySight(bool) { GameItemMgr::GetInstance().RemoveItem(GetUid()); }

void CItem::Update(float fTime, float fDeltaTime) {
    SetUpdateTime(fTime, fDeltaTime);
    if (m_protect_time > 0.0f) m_protect_time -= fDeltaTime;
    if (m_isDisAppear) {
        // The limit is tested before the time is added. With a limit of 1.0 and steps of 0.4 the
        // sum reaches 1.2 in the third update, and the fourth one starts caching.
        if (m_disAppearPassTime > fDisAppearTime) {
            m_bCache = true;
        } else {
            m_disAppearPassTime += fDeltaTime;
        }
    }
    if (m_bCache) {
        // Clearing m_isDisAppear makes the switch-off happen once; later updates only count the
        // cache time until beKilled is set.
        if (m_isDisAppear) {
            SetActive(false);
            m_isDisAppear = false;
        }
        if (m_fCachePassTime <= fCacheTime) {
            m_fCachePassTime += fDeltaTime;
        } else {
            beKilled = true;
        }
        return;
    }
    if (m_bCanShowName) UpdatePlayerUIInfo();
    if (m_bProcessState) ObjectState::ProcessState(*this, m_curState, fTime, fDeltaTime);
    // The stand-by model goes once the real one is ready.
    if (m_tempEnt && IsInited()) DeleteModel(m_tempEnt);
    UpdateTargetMarker();

    const std::shared_ptr<CBiology> role = MainRole();
    // m_bSend is set only when CheckPickItem accepts, so a refused pick is tried again in the next
    // update.
    if (!m_bSend && m_protect_time <= 0.0f) {
        if (role && !role->IsDied() && GameDropItemMgr::GetInstance().CheckPickItem(GetUid())) {
            m_bSend = true;
            // What the pick set off may have moved a camera the plate pass kept.
            CBiology::PlatePass::Forget();
        }
    } else if (role && !role->IsDied()) {
        CheckInValid();
    }
}

void CItem::UpdateTargetMarker() {
    const std::shared_ptr<CBiology> role = MainRole();
    if (!role || role->Target().get() != this) {
        DeleteModel(m_showTargetEnt);
        return;
    }
    if (m_showTargetEnt) return;
    m_showTargetEnt =
        DynamicOf(EntityManager::CreateEntity(eEffectEntity, nullptr, ItemEntityInfo(ShowId::Mouse_Show_Target_Effect, eRT_Effect)));
    if (!m_showTargetEnt) return;
    m_showTargetEnt->SetScale(kTargetMarkerScale);
    // The position is taken once, at creation; later updates keep the marker where it is.
    m_showTargetEnt->SetPos(GetPos());
}

void CItem::CheckInValid() {
    if (!m_bSend) return;
    float fRadius = static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis);
    // With a pick distance of 3 and the role 2 away, the first check uses radius 1 and lets go of
    // the latch. m_bFirstPick falls whatever the outcome, so later checks use 3.
    if (m_bFirstPick && GameItemMgr::IsBossDropPoint(GetUid())) {
        fRadius = kBossDropFirstReleaseRadius;
        m_bFirstPick = false;
    }
    const std::shared_ptr<CBiology> role = MainRole();
    if (!role) return;
    const stage::Vector3 pos = GetPos();
    if (!role->IsInValidRadius(pos.x, pos.z, fRadius)) m_bSend = false;
}

// Only the low 32 bits of the owner data are compared: 0x0000000500000007 matches a role whose
// database id is 7. Without a main role a single-owner item gives 1.
std::int32_t CItem::IsCanPick() const {
    if (!m_bSingleOwner) return 0;
    const std::shared_ptr<CBiology> role = MainRole();
    const std::uint32_t owner = static_cast<std::uint32_t>(m_owner_data & 0xFFFFFFFFu);
    return role && owner == static_cast<std::uint32_t>(role->GetDBid()) ? 0 : 1;
}
