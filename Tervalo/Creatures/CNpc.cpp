// The NPC: its model, plate and quest mark, the dialog and transport
// triggers of its frame, hiding and the selection effect.

#include "Tervalo/Creatures/CNpc.h"

#include <any>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Effect/EffectEntity.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CreatureHide.h"
#include "Tervalo/Creatures/CreatureModels.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/GameState/ShowId.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/World/MapElementNet.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

// GetTextColor hands this enumerator out as a plain number that indexes the colour table, so a
// renumbered enum stops the build here instead of changing the plate colour.
static_assert(CC_NAME_NORMAL_PET == 40);

namespace {

// The plate's name part floats this far above the plate's root.
const stage::Vector3 kNameOffset{0.0f, 1.0f, 0.0f};
// Where a new plate waits until its first placement.
const stage::Vector3 kPlateParking{3000.0f, 3000.0f, 3000.0f};
// The nav agent of an NPC standing in a fight.
constexpr float kBattleAgentRadius = 0.2f;

// The game states in which transport points react. In others RoleInTransportRange reports bInState
// as false and CheckTransport leaves its flags as they are.
bool TransportState(std::int32_t state) {
    return state == GameState::eProbe || state == GameState::eTreasureHouse || state == GameState::ePetProbe;
}

// May be null. Callers keep the returned pointer in a local, so the raw CMainRole pointer they
// cast from it stays valid for the rest of the function.
std::shared_ptr<CBiology> MainRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The game-wide box; nothing without it.
void ShowBox(const std::string& strTitle, const std::string& strText, MessageBoxLogic::MessageBoxBtnClickCallBack callback,
             std::int32_t eType) {
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) box->Show(strTitle, strText, std::move(callback), eType);
}

std::shared_ptr<const CWorldMapCfgPair> MapRow(std::int32_t nMapId) {
    const auto& maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapId) : nullptr;
}

// The exploration degree the main role reached on the map; none without its record.
const CMapInfo* MapRecord(std::int32_t nMapId) {
    const std::shared_ptr<CBiology> role = MainRole();
    const auto* main = dynamic_cast<const CMainRole*>(role.get());
    return main ? main->GetMapInfoByID(nMapId) : nullptr;
}

// A map without a record counts as unexplored, even for a need of 0. The limit itself passes: with
// a need of 60, a degree of 60.0 is enough and 59.9 is not.
bool Explored(std::int32_t nMapId, std::int32_t nNeed) {
    const CMapInfo* info = MapRecord(nMapId);
    return info && info->GetExplore() >= static_cast<float>(nNeed);
}

std::string Title() { return LogicCommon::TableString(eEnumType_WarmAlarm); }

// "Explore more" with the degree the way needs; a text that asks for more
// than the one number is logged and shown as it stands.
void ShowExploreTooSmall(std::int32_t nNeed) {
    const std::string text = LogicCommon::TableString(eEnumType_ExploreSmall);
    std::string shown;
    if (!stage::TryFormat(shown, text, nNeed)) {
        DebugCustom::LogError("CNpc: string " + stage::IntegerToString(static_cast<std::int32_t>(eEnumType_ExploreSmall)) + " is no degree text");
        shown = text;
    }
    ShowBox(Title(), shown, nullptr, eTypeConfirm);
}

}  // namespace

// bNpcQuYu decides in OnEntityLoaded whether the model goes on kAreaLayer or kModelLayer.
CNpc::CNpc(std::uint64_t uId, bool bNpcQuYu) : CBiology(uId), m_bNpcQuYu(bNpcQuYu) {
    m_classId = tEntity_Class_Npc;
}

// ---- model set-up

bool CNpc::InitConfigureAndChangeModel() {
    // m_nNpcID has to be set before this runs. The row is replaced even when the lookup fails, so
    // m_pNpc can be null afterwards, and the other methods test it before use.
    const auto& npcs = CNpcTable::Instance();
    m_pNpc = npcs ? npcs->GetNpcPair(m_nNpcID) : nullptr;
    if (!m_pNpc) {
        DebugCustom::LogError("error npcid---" + stage::IntegerToString(m_nNpcID));
        return false;
    }
    std::int32_t resId = m_pNpc->m_nResID;
    // A row without a usable model id falls back to the shared empty model. Set-up fails only if
    // that id is below 1 as well.
    if (resId < 1) resId = CommonXML::Instance().m_nEmptyResID;
    if (resId < 1) {
        DebugCustom::LogError("配置的默认模型资源信息错误");
        return false;
    }
    // An entity that already exists is kept and merely switched on again; resId matters only when
    // a new one is made.
    if (m_ent) {
        if (!GetActive()) SetActive(true);
    } else {
        m_ent = CreatureModels::MakeBoneModel(*this, static_cast<std::uint32_t>(resId));
    }
    if (!m_ent) {
        DebugCustom::LogWarning("cnpc m_ent null");
        return false;
    }
    // The uid is stored on the entity as text, so code that holds just the entity can find the
    // creature it belongs to.
    m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    return CBiology::InitConfigureAndChangeModel();
}

// Finishes the set-up steps that need the loaded model. Row scale goes on before the base class
// handles the load; plate, hiding, layer, nav agent and quest mark follow it.
void CNpc::OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) {
    if (m_ent && m_pNpc) SetScale(m_pNpc->m_fBodyScaleRate);
    CBiology::OnEntityLoaded(entity, userObject);
    // Transport points get a name only if they lead to a hidden map, the same rule ShowName
    // applies.
    if (m_NameModule && (!m_bIsTransport || m_nHideMapEnterID > 0)) {
        m_NameModule->CreateCreatureName(m_Name, GetTextColorString(), kNameOffset);
        if (stage::SceneNode* root = m_NameModule->GetRootObj()) root->GetPlacement().SetLocalPosition(kPlateParking);
    }
    // Hidden before its model arrived: the loaded model and its parts are
    // hidden too. SetHide would skip it, as the flag does not change.
    if (m_bNeedHide) CreatureHide::Reapply(*this);
    if (entity) entity->SetLayer(m_bNpcQuYu ? kAreaLayer : kModelLayer);
    // Outside a fight the nav agent is switched off and its radius set to 0; in a fight it is on
    // with the small battle radius.
    if (stage::PathFollower* agent = m_ent && m_ent->GetObject() ? m_ent->GetNavAgent() : nullptr) {
        agent->SetEnabled(InBattle);
        agent->radius = InBattle ? kBattleAgentRadius : 0.0f;
    }
    UpdateTaskState();
}

// ---- quest mark

void CNpc::UpdateTaskState() {
    // Cheap to call repeatedly, because an unchanged kind returns before anything is deleted or
    // built. The new kind is stored before its effect is made, so a kind that yields no effect is
    // not tried again until the kind changes.
    const std::int32_t kind = GameQuestMgr::GetInstance().GetQuestOpeType(m_nNpcID);
    if (kind == m_taskstate) return;
    DeleteModel(m_taskEnt);
    m_taskstate = static_cast<eNPCTipsType>(kind);
    DebugCustom::Log("CNpc: NPC " + stage::IntegerToString(m_nNpcID) + " shows quest mark " +
                     stage::IntegerToString(kind));
    std::uint32_t effect = 0;
    // Each test includes both ends, so the enumerators of a group must stay contiguous, with its
    // NotDone value lowest and its Done value highest.
    if (kind >= eNpcTips_QuestNotDone && kind <= eNpcTips_QuestDone) {
        effect = ShowId::TaskAccept_Effect;
    } else if (kind >= eNpcTips_SectsQuestNotDone && kind <= eNpcTips_SectsQuestDone) {
        effect = ShowId::SectsTaskAccept_Effect;
    } else if (kind >= eNpcTips_SlideQuestNotDone && kind <= eNpcTips_SlideQuestDone) {
        effect = ShowId::SlideTaskAccept_Effect;
    } else {
        return;
    }
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_bStatic = false;
    info->ilayer = kAreaLayer;
    info->m_eResType = eRT_Effect;
    info->m_nResID = effect;
    // The effect may finish loading after the NPC is gone. The weak pointer lets the callback do
    // nothing then, and keeps a pending load from prolonging the NPC's life.
    std::weak_ptr<CBiology> weak = weak_from_this();
    const EntityInitNotify loaded = [weak](Entity* entity, const std::any&) {
        if (auto self = std::static_pointer_cast<CNpc>(weak.lock())) self->OnEffloadObjectLoaded(entity);
    };
    std::shared_ptr<DynamicEntity> made = CreatureModels::Made(EntityManager::CreateEntity(eEffectEntity, loaded, info));
    // Anything but an effect entity, null included, is dropped here and m_taskEnt stays without a
    // mark. The load callback works on the entity it is passed, so it does not depend on m_taskEnt
    // being assigned yet.
    if (!dynamic_cast<EffectEntity*>(made.get())) return;
    m_taskEnt = std::move(made);
    m_taskEnt->SetLayer(kMarkLayer);
    // A mark made while the NPC is hidden must start inactive, or it would float over an invisible
    // NPC.
    if (m_bNeedHide) m_taskEnt->SetActive(false);
}

void CNpc::OnEffloadObjectLoaded(Entity* entity) {
    stage::SceneNode* obj = entity ? entity->GetObject() : nullptr;
    if (!obj) return;
    // Doubles the current multiplier rather than setting a fixed one: 1.5 becomes 3.0, and a
    // second run on the same object would make it 6.0. It must therefore run once per loaded
    // effect.
    for (stage::ParticleEmitter* particles : obj->GetComponentsInChildren<stage::ParticleEmitter>(true)) {
        particles->SetStartSizeMultiplier(particles->StartSizeMultiplier() * 2.0f);
    }
}

// ---- name and plate

void CNpc::SetName(const std::string& strName) {
    // The name is kept even without a plate; OnEntityLoaded reads m_Name when it fills the plate
    // in.
    m_Name = strName;
    if (m_NameModule) m_NameModule->ChangeCreatureName(strName, GetTextColorString());
}

// A point that leads to a hidden map carries that map's name instead of the NPC's own. If the map
// has no row, the name stays as it was.
void CNpc::SetName() {
    if (m_nHideMapEnterID > 0) {
        if (const auto map = MapRow(m_nHideMapEnterID)) SetName(map->strMapName());
    } else if (m_pNpc) {
        SetName(m_pNpc->strName());
    }
}

// The row's own switch is overruled for hidden map points, which show their name either way.
bool CNpc::IsShowName() const { return m_pNpc && (m_pNpc->m_bShowName || m_nHideMapEnterID > 0); }

// The name is set first, so on the first run it is just stored. A second run reuses the plate,
// renames it and switches its parts off again.
void CNpc::_InitNameModule() {
    SetName();
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) return;
    m_NameModule->ShowState(false);
    m_NameModule->IsShowName(false);
    m_NameModule->HideStatus(true);
}

// The wish is recorded in m_bShowHUD before the early returns, so it is kept even when there is no
// plate or the point may not show a name.
void CNpc::ShowName(bool bShow) {
    m_bShowHUD = bShow;
    if (!m_NameModule) return;
    // A plain transport point never shows a name; hiding still reaches it.
    if (bShow && m_bIsTransport && m_nHideMapEnterID <= 0) return;
    m_NameModule->IsShowName(bShow);
}

std::int32_t CNpc::GetTextColor() { return CC_NAME_NORMAL_PET; }

// An index past the colour table is left to the base class instead of being looked up.
std::string CNpc::GetTextColorString() {
    const std::int32_t colour = GetTextColor();
    if (colour < Color_Configure_MAX) return CColor_Configure::Instance().getColorString(colour);
    return CBiology::GetTextColorString();
}

void CNpc::SetHp(std::int32_t nHp) {
    SetMaxHp(nHp);
    UpdateHp();
}

// The first collider found decides: the walker controller, then a capsule, then a box, for which
// the general GetBounds is used. Without a model or collider the result is a default Bounds.
stage::Bounds CNpc::GetNpcBounds() {
    if (!m_ent) return {};
    if (const stage::WalkerController* walker = m_ent->GetCharacterCtrl()) return walker->WorldBounds();
    const stage::SceneNode* obj = m_ent->GetObject();
    if (!obj) return {};
    if (const auto* capsule = obj->GetComponent<stage::CapsuleCollider>()) return capsule->WorldBounds();
    if (obj->GetComponent<stage::BoxCollider>()) return GetBounds();
    return {};
}

// ---- hiding

void CNpc::SetHide(bool bNeedHide, bool /*bNative*/) {
    // Repeating the current state does nothing, which is why OnEntityLoaded uses Reapply for a
    // late model. A map that keeps creatures shown blocks calls in both directions, so m_bNeedHide
    // does not change through here.
    if (m_bNeedHide == bNeedHide || CreatureHide::MapKeepsShown()) return;
    CreatureHide::Apply(*this, bNeedHide, "NPCHide");
}

void CNpc::OnMsgEnterMySight() {
    if (m_bNeedHide) SetHide(false, true);
    CBiology::OnMsgEnterMySight();
}

// Hiding comes before LeaveScene, so the NPC is still in the scene while its parts are switched
// off. Death and plain leaving are treated alike.
void CNpc::OnMsgExitMySight(bool /*bDie*/) {
    if (!m_bNeedHide) SetHide(true, true);
    LeaveScene();
}

// ---- photo copy

std::shared_ptr<DynamicEntity> CNpc::GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) {
    // Hands out the existing copy, possibly null, and makes none, hence bIsNew is always false.
    bIsNew = false;
    return m_copyEnt;
}

void CNpc::ShowPhotoObject(std::int32_t /*nStage*/) {
    // A stored action sync marks the copy as already standing, so repeated calls do not restart
    // the animation.
    if (m_copyEntActionSync || !m_copyEnt) return;
    using creature_states::ActionSpec;
    const ActionPtr stand =
        creature_states::MakeAction(shared_from_this(),
                                    ActionSpec{}.Full(GlobleConfig::s_strStand).CrossTime(0.2f).CallbackTime(1.0f));
    m_copyEntActionSync = m_copyEnt->SyncAction(stand);
}

void CNpc::DestoryPhotoObject(std::int32_t /*nStage*/) { DeleteModel(m_copyEnt); }

// ---- selection effect

void CNpc::CreateSelEff() {
    stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr;
    if (!obj) return;
    UIEffectCtrl* effect = obj->GetComponent<UIEffectCtrl>();
    // The component is added and set up once; later selections reuse it, since ClearSelEff
    // disables it without removing it.
    if (!effect) {
        effect = obj->AddComponent<UIEffectCtrl>();
        effect->tex = stage::NodeRef(obj);
        effect->strResName = CenterEffectUI::GetNpcSelEffName();
    }
    // Switching off first gives an effect that is already running a fresh start; enabling it alone
    // would change nothing.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
}

void CNpc::ClearSelEff() {
    stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr;
    if (UIEffectCtrl* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr) effect->SetEnabled(false);
}

void CNpc::ShowCurMapInfo() { (void)GameState::GetInstance().CurMapID(); }

// ---- the frame

void CNpc::Update(float fTime, float fDeltaTime) {
    SetUpdateTime(fTime, fDeltaTime);
    CBiology::Update(fTime, fDeltaTime);
    // IsInited has to hold before the model's node is dereferenced below. The mark takes its
    // height from the middle of the bounds and its z offset from the model's scale: a scale of 1
    // gives 1.8 + 1.5 = 3.3, a scale of 2 gives 5.1.
    if (m_taskEnt && m_ent && m_ent->IsInited()) {
        const stage::Vector3 p = GetPos();
        const float fScaleZ = m_ent->GetObject()->GetPlacement().LocalScale().z;
        m_taskEnt->SetPos(stage::Vector3{p.x, GetNpcBounds().center.y, p.z + 1.8f * fScaleZ + 1.5f});
        const stage::SceneNode* mark = m_taskEnt->GetObject();
        if (mark && mark->Layer() != kMarkLayer) m_taskEnt->SetLayer(kMarkLayer);
    }
    // Lifts an NPC that sank below the tower floor back onto it; x and z stay, and higher
    // positions are left alone.
    if (KindOfRow().bTowerFloor) {
        const stage::Vector3 p = GetPos();
        if (p.y < kTowerFloor) SetPos(stage::Vector3{p.x, kTowerFloor, p.z});
    }
    CheckTransport();
    if (!m_bIsTransport) CheckDialogItemShow();
}

const CNpc::RowKind& CNpc::KindOfRow() {
    // The kind is cached against the row pointer, so the type is worked out again only when m_pNpc
    // changes, not on each frame. Solo arena rows count as tower floor rows too.
    if (m_rowKind.row != m_pNpc) {
        const bool bSolo = m_pNpc && m_pNpc->IsSoloArena();
        const bool bTower = m_pNpc && CNpcTable::GetNPCType(m_pNpc->m_strNPCType) == eNpc_NPCType::eNPCType_PaTa;
        m_rowKind = {m_pNpc, bTower || bSolo, bSolo};
    }
    return m_rowKind;
}

void CNpc::CheckNpc() {
    if (!m_bIsTransport) CheckDialogItemShow();
}

void CNpc::CheckDialogItemShow() {
    // NPCs bound to a building do not start a talk by distance.
    if (!m_pNpc || m_pNpc->m_nBindBuildID > 0) return;
    float fRadius = static_cast<float>(CommonXML::Instance().m_nDialogRadius);
    // Solo arena NPCs widen the radius with their body: a radius of 4 at scale 1.5 becomes 6. A
    // scale of 0 or less leaves it unchanged.
    if (KindOfRow().bSoloArena && m_pNpc->m_fBodyScaleRate > 0.0f) fRadius *= m_pNpc->m_fBodyScaleRate;
    const std::shared_ptr<CBiology> role = MainRole();
    if (!role) return;
    const stage::Vector3 p = GetPos();
    // Stepping out of the radius clears the flag, so the next approach can start a talk again.
    if (!role->IsInValidRadius(p.x, p.z, fRadius)) {
        m_bCheckMessage = false;
        return;
    }
    if (m_bCheckMessage) return;
    // Set before the talk starts, so each stay within the radius triggers one attempt, even if the
    // check is reached again meanwhile.
    m_bCheckMessage = true;
    // What the talk starts may move or change the cameras a plate pass kept.
    CBiology::PlatePass::Forget();
    GameNpcMgr::GetInstance().TryTalkWithNpc(shared_from_this());
}

// ---- transport points

bool CNpc::RoleInTransportRange(bool& bInState) {
    // Gives two answers: bInState says whether the check applies at all, the return value whether
    // the main role is in range. Without a role bInState turns false, so CheckTransport does not
    // mistake that for the role walking away.
    bInState = m_bIsTransport && TransportState(GameState::GetInstance().GetGameState());
    if (!bInState) return false;
    const std::shared_ptr<CBiology> role = MainRole();
    if (!role) {
        bInState = false;
        return false;
    }
    const stage::Vector3 r = role->GetPos();
    return IsInValidRadius(r.x, r.z, kTransportRadius);
}

// A main role already standing in range is marked here, which keeps CheckTransport silent until
// the role has left the range and come back.
void CNpc::UpdateFirstEnter() {
    bool bInState = false;
    if (RoleInTransportRange(bInState)) m_bFirstEnter = true;
}

void CNpc::CheckTransport() {
    if (!m_ent) return;
    bool bInState = false;
    const bool bInRange = RoleInTransportRange(bInState);
    if (!bInState) return;
    if (!bInRange) {
        m_bMessage = false;
        m_bFirstEnter = false;
        return;
    }
    if (m_bMessage || m_bFirstEnter) return;
    // One prompt per visit: the flag stays set whatever the prompt leads to, and leaving the range
    // clears it.
    m_bMessage = true;
    const std::shared_ptr<CBiology> role = MainRole();
    if (auto* main = dynamic_cast<CMainRole*>(role.get())) main->m_bColliderStopMove = true;
    CBiology::PlatePass::Forget();
    ShowTransportPrompt();
}

void CNpc::ShowTransportPrompt() {
    const std::shared_ptr<CBiology> role = MainRole();
    const auto* main = dynamic_cast<const CMainRole*>(role.get());
    const GameState& state = GameState::GetInstance();
    // The cases are tried in order: a running adventure, a current map without a row, a point into
    // a hidden map, the way out of one, and last the way onward. At most one of them answers.
    if (main && main->IsOpenAdventure() && state.CurRandAdventureID() >= 1) {
        const std::int32_t text =
            LogicCommon::GetInstance().IsMainCityAdventure() ? eEnumType_GotoMainCityMap : eEnumType_GotoLastMap;
        ShowBox(Title(), LogicCommon::TableString(text),
                [](bool bPress) { GameNpcMgr::GetInstance().TransportQiYuCallBack(bPress); }, eTypeYesNo);
        return;
    }
    const std::int32_t nCurMap = state.CurMapID();
    // With no row for the current map there is nothing to check or ask, so the role is sent to the
    // main city directly, if that transition is set.
    if (!MapRow(nCurMap)) {
        if (const auto& enterMainCity = GameTransitions::Get().enterMainCity) enterMainCity(false, true);
        return;
    }
    if (m_nHideMapEnterID > 0) {
        PromptHiddenMapEntry(nCurMap);
    } else if (!PromptHiddenMapExit(nCurMap)) {
        PromptOnward(nCurMap);
    }
}

void CNpc::PromptHiddenMapEntry(std::int32_t nCurMap) {
    const std::shared_ptr<CBiology> role = MainRole();
    const auto* main = dynamic_cast<const CMainRole*>(role.get());
    const std::int32_t eventId =
        main ? main->GetSpeEventIDByType(static_cast<eEventSpe_SpeEventType>(kSpeEventHideMap)) : 0;
    // eventId is 0 without a main role, so this first test also guards the use of main after it.
    if (eventId < 1 || !main->IsSpeEventHideMapID(nCurMap)) return;
    const auto& events = CEventSpeTable::Instance();
    const auto event = events ? events->GetEventSpePair(eventId) : nullptr;
    if (!event) return;
    // The event row's m_nNpcID serves here as the exploration degree needed, not as the id of an
    // NPC.
    if (!Explored(nCurMap, event->m_nNpcID)) {
        ShowExploreTooSmall(event->m_nNpcID);
        return;
    }
    const auto target = MapRow(m_nHideMapEnterID);
    if (target && target->m_bIsHideMap) {
        // Entry asks no yes or no question. The request to delete this point goes out before the
        // one to change maps.
        MapElementNet::ReqDelElement(static_cast<std::int64_t>(GetUid()), m_nPointIndex, false, true);
        WorldMapNet::ReqFlyToMap(m_nHideMapEnterID, true);
        return;
    }
    ShowBox(Title(), LogicCommon::TableString(eEnumType_NotHideMap), nullptr, eTypeConfirm);
}

bool CNpc::PromptHiddenMapExit(std::int32_t nCurMap) {
    const std::shared_ptr<CBiology> role = MainRole();
    const auto* main = dynamic_cast<const CMainRole*>(role.get());
    // True means the box was shown. Any missing piece on the way returns false, and
    // ShowTransportPrompt then falls through to PromptOnward.
    if (!main || !main->IsInHideMap()) return false;
    const std::int32_t eventMap = main->GetEventMapID();
    if (eventMap < 1) return false;
    const auto row = MapRow(eventMap);
    if (!row) return false;
    const auto& points = CSceneMapPointTable::Instance();
    // The event map's m_nRandMonsterMaxLevel is used as the key into the scene map points, whose
    // row must list the current hidden map.
    const auto point = points ? points->GetSceneMapPointPair(row->m_nRandMonsterMaxLevel) : nullptr;
    if (!point || !point->IsHaveHideMapID(nCurMap)) return false;
    // The box's callback carries just the yes or no, so the manager must be given this NPC before
    // the box opens.
    GameNpcMgr::GetInstance().HideMapEnter(std::static_pointer_cast<CNpc>(shared_from_this()));
    ShowBox(Title(), LogicCommon::TableString(eEnumType_GotoLastMap),
            [](bool bPress) { GameNpcMgr::GetInstance().TransportHideCallBack(bPress); }, eTypeYesNo);
    return true;
}

void CNpc::PromptOnward(std::int32_t nCurMap) {
    const auto row = MapRow(nCurMap);
    if (!row) return;
    // The degree is required even when there is no next map and the way leads back to the city.
    if (!Explored(nCurMap, row->m_nEntenNextMapExploreNeed)) {
        ShowExploreTooSmall(row->m_nEntenNextMapExploreNeed);
        return;
    }
    // A next map id below 1 means there is none. That changes the question alone; both answers go
    // through the same callback.
    const std::int32_t text = row->m_nNextMap >= 1 ? eEnumType_GotoNextMap : eEnumType_ComeBackCity;
    ShowBox(Title(), LogicCommon::TableString(text),
            [](bool bPress) { GameNpcMgr::GetInstance().TransportCallBack(bPress); }, eTypeYesNo);
}
