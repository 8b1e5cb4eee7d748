/*
 * Builds display copies of heroes, pets, monsters, carts and plain resources, and hangs them under
 * a partner node that the caller supplies. Create stores the ids and the partner, then has
 * InitConfigureAndChangeModel look up the resource and request the model. When the model has
 * loaded, OnEntityLoaded shows the partner and uses PhotoPartner::Place to set layer, angles and
 * scale. The partner and the ids must therefore be stored before the model is requested. Dragging
 * turns the partner and not the model, and DestoryPhotoObject gives up the model and its state.
 */
#include "Tervalo/Creatures/CPhotoModels.h"

#include <cmath>
#include <string_view>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyEffectView.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureModel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CCartTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CPetTable.h"

namespace {

// Half a turn about y, given to the model itself, so the partner's own angles can start from 0.
const stage::Vector3 kFacingViewer{0.0f, 180.0f, 0.0f};

// A building slot of a town or wine-house scene carries the building trigger;
// its partner stays shown while the model loads.
bool IsBuildingSlot(const stage::SceneNode& node) {
    for (const auto& c : node.Components())
        if (c && c->TypeName() == "BuildColliderCtrl") return true;
    return false;
}

// The partner of a hero or pet copy while its model loads.
void HideUnlessBuildingSlot(stage::SceneNode* partner) {
    if (partner == nullptr) return;
    // A partner hidden here is shown again by Place once the model is there. A building slot is
    // instead switched on if it was off.
    if (!IsBuildingSlot(*partner)) {
        partner->SetActive(false);
    } else if (!partner->ActiveSelf()) {
        partner->SetActive(true);
    }
}

// Stands in for the body scale when a copy has no table row; 1 without a loaded object.
float OwnScaleX(const DynamicEntity& model) {
    const stage::SceneNode* node = model.GetObject();
    return node != nullptr ? node->GetPlacement().LocalScale().x : 1.0f;
}

bool SpeWeaponSwitchOn() {
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
    return master && master->IsOpenSpeWeapon();
}

float Now() { return stage::FrameClock::GetInstance().Time(); }

}  // namespace

// ---- the partner

void PhotoPartner::Turn(float fDragX) {
    // The remainder keeps the sign of the angle, so the value stays between -360 and 360: from 10
    // a drag of 30 gives -20, and from -350 a drag of 20 gives -370, stored as -10. The sum is
    // kept here and not read back from the node, so it goes on counting even while there is no
    // partner.
    m_vecCurEulerAngles.y = std::fmod(m_vecCurEulerAngles.y - fDragX, 360.0f);
    if (stage::SceneNode* node = parterObj.Get()) node->GetPlacement().SetLocalEulerAngles(m_vecCurEulerAngles);
}

// Turn(0) writes the cleared angles to the partner. A null or unloaded model is allowed: then only
// the partner is reset, and Place gives the model its angles later.
void PhotoPartner::Reset(DynamicEntity* model) {
    m_vecCurEulerAngles = {0.0f, 0.0f, 0.0f};
    Turn(0.0f);
    if (stage::SceneNode* node = model != nullptr ? model->GetObject() : nullptr)
        node->GetPlacement().SetLocalEulerAngles(kFacingViewer);
}

// Shows the partner first, which ends the hiding done when the model was requested. The controller
// is switched off before the node is moved, so it has no part in the placement.
void PhotoPartner::Place(DynamicEntity& model, std::int32_t nLayer, const stage::Vector3& angles, float fScale) {
    SetActive(true);
    model.SetLayer(nLayer);
    stage::SceneNode* node = model.GetObject();
    if (node == nullptr) return;
    // Read from the object: the load notification comes before the entity
    // has found its components.
    if (auto* walker = node->GetComponent<stage::WalkerController>()) walker->SetEnabled(false);
    // The old local values need no conversion to the new parent, as position, angles and scale are
    // all overwritten next.
    node->SetParent(parterObj.Get(), stage::Reparent::KeepLocal);
    stage::Placement& placement = node->GetPlacement();
    placement.SetLocalPosition({0.0f, 0.0f, 0.0f});
    placement.SetLocalEulerAngles(angles);
    placement.SetLocalScale({fScale, fScale, fScale});
}

std::int32_t PhotoPartner::Layer() const {
    const stage::SceneNode* node = parterObj.Get();
    return node != nullptr ? node->Layer() : 0;
}

void PhotoPartner::SetActive(bool bActive) {
    if (stage::SceneNode* node = parterObj.Get()) node->SetActive(bActive);
}

// Hangs the model under a new partner at the origin, facing along it.
static void MoveToPartner(PhotoPartner& partner, DynamicEntity* model, stage::SceneNode* obj) {
    // The new partner is recorded before the model is looked at, so a model that is still loading
    // is placed under it later. The drag angle collected so far is kept, and the next Turn applies
    // it to the new node. Layer and scale also stay as Place left them.
    partner.parterObj = stage::NodeRef(obj);
    obj->SetActive(true);
    stage::SceneNode* node = model->GetObject();
    if (node == nullptr) return;
    if (auto* walker = node->GetComponent<stage::WalkerController>()) walker->SetEnabled(false);
    node->SetParent(obj, stage::Reparent::KeepLocal);
    node->GetPlacement().SetLocalPosition({0.0f, 0.0f, 0.0f});
    node->GetPlacement().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// ---- the hero copy

CPhotoPlayer::CPhotoPlayer() : CPlayer(tEntity_Class_HeroPhoto, 0) {}

// Never returns null: without a partner the caller gets a copy that has no model and asked for
// none. A failed set-up is not reported either, so a caller that needs to know must look at the
// copy's model.
std::shared_ptr<CPhotoPlayer> CPhotoPlayer::Create(std::int32_t nHeroID, stage::SceneNode* parterObj,
                                                   stage::SceneNode* parterEffObj, std::int64_t lHeroOnlyID,
                                                   bool bSitState, bool bChangeLayer) {
    auto copy = std::make_shared<CPhotoPlayer>();
    if (parterObj == nullptr) return copy;
    copy->m_nHeroID = nHeroID;
    copy->m_partner.parterObj = stage::NodeRef(parterObj);
    copy->parterEffObj = stage::NodeRef(parterEffObj);
    copy->m_lHeroOnlyID = lHeroOnlyID;
    copy->m_bSitState = bSitState;
    copy->m_bChangeLayer = bChangeLayer;
    copy->m_classId = tEntity_Class_HeroPhoto;
    copy->InitConfigureAndChangeModel();
    copy->ClearModelAngles();
    return copy;
}

bool CPhotoPlayer::InitConfigureAndChangeModel() {
    m_uEffectOnlyID = 0;
    const std::shared_ptr<CHeroTable>& heroes = CHeroTable::Instance();
    m_pHeroPair = heroes ? heroes->GetHeroPair(m_nHeroID) : nullptr;
    if (!m_pHeroPair || m_pHeroPair->m_nResID <= 0) return false;
    m_nResID = m_pHeroPair->m_nResID;
    // A second call refreshes the row and the resource id but keeps the model that is already
    // there.
    if (m_copyEnt) return true;
    m_copyEnt = CreateCreatureModel(*this, eBoneEntity, static_cast<std::uint32_t>(m_nResID));
    // Both pointers share one model, so inherited code that works on m_ent acts on the copy.
    // DestoryPhotoObject has to let go of both.
    m_ent = m_copyEnt;
    HideUnlessBuildingSlot(m_partner.parterObj.Get());
    return true;
}

void CPhotoPlayer::OnEntityLoaded(Entity* /*entity*/, const std::shared_ptr<void>& /*userObject*/) {
    if (!m_copyEnt) return;
    // The partner's layer is used only if the caller asked for it and the partner still exists.
    const std::int32_t layer = m_bChangeLayer && m_partner.parterObj ? m_partner.Layer() : kHeroPhotoLayer;
    if (m_bSitState) {
        const CommonXML& xml = CommonXML::Instance();
        m_partner.Place(*m_copyEnt, layer, xml.GetModelDir(m_nWineHouseHeroPos), xml.m_fPhotoScale);
    } else {
        const float b = m_pHeroPair ? m_pHeroPair->m_fBodyScaleRate : OwnScaleX(*m_copyEnt);
        // The factors come to 60, so a body scale of 1.2 gives 72. A sitting hero takes the
        // configured scale as it is, without the body scale.
        m_partner.Place(*m_copyEnt, layer, kFacingViewer, b * 360.0f / 4.0f * 2.0f / 3.0f);
    }
    // Comes after the placement, and again only if the switch is on; the effect is created at the
    // world position of its own node, not of the model.
    if (SpeWeaponSwitchOn()) UpdateSpeWeaponEffect();
    PushCommand(m_bSitState ? StateID_Sit : StateID_Stand);
    if (m_curState) m_curState->StartState(Now(), StateID_Null);
}

// A sitting hero keeps the direction configured for its seat, so drags, resets and new partner
// angles are ignored for it.
void CPhotoPlayer::ChangeEulerAngles(float fDragX, float /*fDragY*/) {
    if (!m_bSitState) m_partner.Turn(fDragX);
}

void CPhotoPlayer::ClearModelAngles() {
    if (!m_bSitState) m_partner.Reset(m_copyEnt.get());
}

void CPhotoPlayer::ChangeParentEulerAngles(const stage::Vector3& angles) {
    if (m_bSitState) return;
    // Goes past the collected drag angle, so the next Turn replaces these angles with its own.
    if (stage::SceneNode* node = m_partner.parterObj.Get()) node->GetPlacement().SetLocalEulerAngles(angles);
}

void CPhotoPlayer::ChangeParentObj(stage::SceneNode* obj, std::int32_t /*nSlot*/) {
    if (obj == nullptr || !m_copyEnt) return;
    MoveToPartner(m_partner, m_copyEnt.get(), obj);
}

// An id of 0 means no effect, which makes repeated calls harmless. The copy is told first, while
// the id is still known, then the manager deletes the effect.
void CPhotoPlayer::DeleteSpeWeaponEffect() {
    if (m_uEffectOnlyID == 0) return;
    OnEffectDestory(m_uEffectOnlyID);
    GameEffectMgr::GetInstance().DeleteEffect(m_uEffectOnlyID);
    m_uEffectOnlyID = 0;
}

// The old effect goes before anything is checked, so a copy has one effect at most and every early
// return leaves it with none. An effect needs a hero from the roster whose weapon row is marked
// special and names an effect above 0.
void CPhotoPlayer::UpdateSpeWeaponEffect() {
    DeleteSpeWeaponEffect();
    stage::SceneNode* at = parterEffObj.Get();
    if (m_nHeroID <= 0 || m_lHeroOnlyID <= 0 || at == nullptr) return;
    const std::shared_ptr<CHero> hero = CMonster::RosterHero(m_lHeroOnlyID);
    const std::int32_t itemId = hero ? CMonster::WeaponItemID(*hero) : 0;
    const std::shared_ptr<CEquipTable>& equips = CEquipTable::Instance();
    const auto row = itemId > 0 && equips ? equips->GetEquipPair(itemId) : nullptr;
    if (!row || !row->m_bIsSpeWeapon || row->m_nEquipEffect <= 0) return;
    const stage::Vector3 pos = at->GetPlacement().WorldPosition();
    BiologyEffectView view(*this);
    m_uEffectOnlyID = GameEffectMgr::GetInstance().CreatePhotoBindEffect(
        static_cast<std::uint32_t>(row->m_nEquipEffect), view, pos.x, pos.y, pos.z, 0.0f, 1.0f);
}

void CPhotoPlayer::DestoryPhotoObject(std::int32_t /*nStage*/) {
    if (SpeWeaponSwitchOn()) {
        // With hero id 0, UpdateSpeWeaponEffect removes the old effect and returns before it
        // creates a new one.
        m_nHeroID = 0;
        UpdateSpeWeaponEffect();
    }
    DeleteModel(m_copyEnt);
    m_ent.reset();
    m_pHeroPair.reset();
    ClearState();
}

// ---- the pet copy

CPhotoPet::CPhotoPet() : CPlayer(tEntity_Class_HeroPhoto, 0) {}

std::shared_ptr<CPhotoPet> CPhotoPet::Create(std::int32_t nPetID, stage::SceneNode* parterObj,
                                             stage::SceneNode* /*parterEffObj*/, std::uint64_t /*uId*/,
                                             float fPhotoScale) {
    auto copy = std::make_shared<CPhotoPet>();
    if (parterObj == nullptr) return copy;
    copy->m_nPetID = nPetID;
    copy->m_partner.parterObj = stage::NodeRef(parterObj);
    copy->m_fPhotoScale = fPhotoScale;
    copy->m_classId = tEntity_Class_HeroPhoto;
    copy->InitConfigureAndChangeModel();
    return copy;
}

bool CPhotoPet::InitConfigureAndChangeModel() {
    m_nResID = 0;
    // An id below 1 means no pet to show and counts as success without a model; an id of 1 or more
    // must have a row with a resource, or the call fails.
    if (m_nPetID >= 1) {
        const std::shared_ptr<CPetTable>& pets = CPetTable::Instance();
        const auto row = pets ? pets->GetPetPair(m_nPetID) : nullptr;
        if (!row || row->m_nResID < 1) return false;
        m_nResID = row->m_nResID;
    }
    if (m_copyEnt || m_nPetID < 1) return true;
    m_copyEnt = CreateCreatureModel(*this, eBoneEntity, static_cast<std::uint32_t>(m_nResID));
    m_ent = m_copyEnt;
    HideUnlessBuildingSlot(m_partner.parterObj.Get());
    return true;
}

void CPhotoPet::OnEntityLoaded(Entity* /*entity*/, const std::shared_ptr<void>& /*userObject*/) {
    if (!m_copyEnt) return;
    const std::shared_ptr<CPetTable>& pets = CPetTable::Instance();
    const auto row = pets ? pets->GetPetPair(m_nPetID) : nullptr;
    // The row's own angles come first; m_fAngles about y is used only when the row cannot be
    // found.
    const stage::Vector3 angles = row ? row->m_vecUIAngle : stage::Vector3{0.0f, m_fAngles, 0.0f};
    // The factors come to 300, so a photo scale of 0.5 gives 150.
    m_partner.Place(*m_copyEnt, m_partner.Layer(), angles, m_fPhotoScale * 360.0f / 6.0f * 5.0f);
    // The shadow parts get a fixed place, tilt and size relative to the root bone, replacing what
    // the model brought along.
    if (stage::SceneNode* root = m_copyEnt->GetBind("Root_node")) {
        for (const auto& child : root->Children()) {
            if (child->Name().find("shadow") == std::string::npos) continue;
            stage::Placement& placement = child->GetPlacement();
            placement.SetLocalPosition({0.0f, -0.08f, -0.06f});
            placement.SetLocalEulerAngles({14.4f, -6.0f, -8.27f});
            placement.SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    PushCommand(StateID_Stand);
    if (m_curState) m_curState->StartState(Now(), StateID_Null);
}

void CPhotoPet::ChangeParentEulerAngles(const stage::Vector3& angles) {
    if (stage::SceneNode* node = m_partner.parterObj.Get()) node->GetPlacement().SetLocalEulerAngles(angles);
}

void CPhotoPet::ChangeParentObj(stage::SceneNode* obj, std::int32_t /*nSlot*/) {
    if (obj == nullptr || !m_copyEnt) return;
    MoveToPartner(m_partner, m_copyEnt.get(), obj);
}

void CPhotoPet::DestoryPhotoObject(std::int32_t /*nStage*/) {
    DeleteModel(m_copyEnt);
    m_ent.reset();
    ClearState();
}

// ---- the monster-based copies

bool CPhotoMonsterBase::RequestModel() {
    // The caller must have set m_nMonsterResID to 1 or more. The standing state is processed at
    // once instead of waiting for an update. That step needs shared_from_this, so the copy must
    // already be owned by a shared_ptr, as the Create methods see to; a constructor could not call
    // this.
    m_copyEnt = CreateCreatureModel(*this, eBoneEntity, static_cast<std::uint32_t>(m_nMonsterResID));
    PushCommand(StateID_Stand);
    ObjectState::ProcessStateDirectly(shared_from_this());
    // The partner is hidden whatever kind of slot it is, until OnEntityLoaded places the model.
    m_partner.SetActive(false);
    return true;
}

void CPhotoMonsterBase::OnEntityLoaded(Entity* /*entity*/, const std::shared_ptr<void>& /*userObject*/) {
    if (!m_copyEnt || !m_partner.parterObj) return;
    // Angles and scale are asked of the copy itself, so the kinds share this step and differ only
    // in those answers.
    m_partner.Place(*m_copyEnt, m_partner.Layer(), ModelAngles(), ModelScale(*m_copyEnt));
}

std::shared_ptr<CPhotoMonster> CPhotoMonster::Create(std::int32_t nMonsterID, stage::SceneNode* parterObj,
                                                     std::uint64_t uId, bool bIsNeedCallBack, float fPhotoScale) {
    auto copy = std::make_shared<CPhotoMonster>(uId);
    if (parterObj == nullptr) return copy;
    copy->MonsterID(nMonsterID);
    copy->m_partner.parterObj = stage::NodeRef(parterObj);
    copy->m_bIsNeedCallBack = bIsNeedCallBack;
    copy->m_fPhotoScale = fPhotoScale;
    copy->InitConfigureAndChangeModel();
    copy->ClearModelAngles();
    return copy;
}

bool CPhotoMonster::InitConfigureAndChangeModel() {
    const std::shared_ptr<CMonsterTable>& monsters = CMonsterTable::Instance();
    m_pMonsterPair = monsters ? monsters->GetMonsterPair(MonsterID()) : nullptr;
    // The row is read before the model is checked, so a repeated call still refreshes
    // m_pMonsterPair, which ModelScale needs.
    if (!m_pMonsterPair || m_pMonsterPair->m_nResID < 1) return false;
    m_nMonsterResID = m_pMonsterPair->m_nResID;
    if (m_copyEnt) return true;
    return RequestModel();
}

float CPhotoMonster::ModelScale(const DynamicEntity& model) const {
    const float b = m_pMonsterPair ? m_pMonsterPair->m_fBodyScaleRate : OwnScaleX(model);
    // The factors come to 90, so a body scale of 0.8 gives 72.
    return b * 360.0f / 4.0f;
}

void CPhotoMonsterBase::DestoryPhotoObject(std::int32_t nStage) {
    CMonster::DestoryPhotoObject(nStage);
    ClearState();
}

void CPhotoMonster::DestoryPhotoObject(std::int32_t nStage) {
    CPhotoMonsterBase::DestoryPhotoObject(nStage);
    // Dropped last, after the inherited clean-up; from then on ModelScale would fall back to the
    // model's own scale.
    m_pMonsterPair.reset();
}

std::shared_ptr<CPhotoCart> CPhotoCart::Create(std::int32_t nCartID, stage::SceneNode* parterObj,
                                               stage::SceneNode* /*parterEffObj*/, std::uint64_t uId,
                                               float fPhotoScale) {
    auto copy = std::make_shared<CPhotoCart>(uId);
    if (parterObj == nullptr) return copy;
    // The cart id is kept in the monster id's place, and InitConfigureAndChangeModel looks it up
    // in the cart table.
    copy->MonsterID(nCartID);
    copy->m_partner.parterObj = stage::NodeRef(parterObj);
    copy->m_fPhotoScale = fPhotoScale;
    copy->InitConfigureAndChangeModel();
    return copy;
}

bool CPhotoCart::InitConfigureAndChangeModel() {
    // Having a model already, or no cart id, counts as done; only an id without a usable row makes
    // the call fail.
    if (m_copyEnt || MonsterID() < 1) return true;
    const std::shared_ptr<CCartTable>& carts = CCartTable::Instance();
    const auto row = carts ? carts->GetCartPair(MonsterID()) : nullptr;
    if (!row || row->m_nCartModelID < 1) return false;
    m_nMonsterResID = row->m_nCartModelID;
    return RequestModel();
}

std::shared_ptr<CPhotoCommon> CPhotoCommon::Create(std::int32_t nMonsterID, stage::SceneNode* parterObj,
                                                   std::uint64_t uId, std::int32_t nResID, bool bIsNeedCallBack,
                                                   float fPhotoScale) {
    auto copy = std::make_shared<CPhotoCommon>(uId);
    if (parterObj == nullptr) return copy;
    copy->MonsterID(nMonsterID);
    copy->m_partner.parterObj = stage::NodeRef(parterObj);
    // The resource comes straight from the caller and no table is read, so the monster id plays no
    // part in choosing the model.
    copy->m_nMonsterResID = nResID;
    copy->m_bIsNeedCallBack = bIsNeedCallBack;
    copy->m_fPhotoScale = fPhotoScale;
    copy->InitConfigureAndChangeModel();
    copy->ClearModelAngles();
    return copy;
}

bool CPhotoCommon::InitConfigureAndChangeModel() {
    // Never fails: a resource id below 1 simply leaves the copy without a model.
    if (m_copyEnt || m_nMonsterResID < 1) return true;
    return RequestModel();
}
