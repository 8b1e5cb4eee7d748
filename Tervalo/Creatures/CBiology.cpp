/*
 * Supplies the base behaviour of a creature: fallback bodies for slots that the kinds override,
 * hit-point and name-plate reads, and queries passed on to whichever engine model currently stands
 * for the creature. Up to three models can exist at once (mount, transformation, own), and each
 * query walks them in its own order, with the first model present answering alone. With no model,
 * queries return a neutral value such as zero, false or an empty list. Animation offers pass
 * through a small memory of the last refusal, which spares an idle creature from asking the same
 * model again each frame.
 */
#include "Tervalo/Creatures/CBiology.h"

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/ComponentAttaches.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

CBiology::CBiology(std::uint64_t uId) : CThing(uId) {}

CBiology::~CBiology() = default;

// ---- slots whose base only reports that a kind must provide them ----

float CBiology::CalcTimePerTile() { return 0.5f / CommonXML::Instance().m_fRoleMoveSpeed; }

std::int32_t CBiology::GetMoveSpeed() {
    DebugCustom::LogError("GetMoveSpeed这个方法必须继承");
    return 1;
}
std::int32_t CBiology::GetLevel() {
    DebugCustom::LogError("GetLevel这个方法必须继承");
    return 0;
}
// The value is dropped here: a kind that does not override the setter keeps its old maximum, and
// only the log shows it.
void CBiology::SetMaxHp(std::int32_t) { DebugCustom::LogWarning("SetMaxHp这个函数必须继承"); }
void CBiology::SetMaxMp(std::int32_t) { DebugCustom::LogWarning("SetMaxMp这个函数必须继承"); }
void CBiology::SetHp(std::int32_t) { DebugCustom::LogError("SetHp这个方法必须继承"); }
std::int32_t CBiology::GetMp() {
    DebugCustom::LogError("GetMp这个方法必须继承");
    return 0;
}
void CBiology::SetMp(std::int32_t) { DebugCustom::LogError("SetMp这个方法必须继承"); }
std::int32_t CBiology::GetMaxMp() {
    DebugCustom::LogWarning("GetMaxMp这个函数必须继承");
    return 0;
}
void CBiology::SetName() { DebugCustom::LogWarning("SetName这个函数必须继承"); }
void CBiology::SetNameColor(const std::string&) { DebugCustom::LogWarning("SetNameColor这个函数必须继承"); }
std::string CBiology::GetNameColor(std::int32_t, std::int32_t) {
    DebugCustom::LogWarning("GetNameColor这个函数必须继承");
    return {};
}
std::uint32_t CBiology::GetAssaultMoveSpeed() {
    DebugCustom::LogWarning("需要实现GetAssaultMoveSpeed");
    return 0;
}
float CBiology::GetGodHeadNameHeight() {
    DebugCustom::LogWarning("需要实现GetHeadNameHeight");
    return 0.0f;
}
void CBiology::ShowName(bool) { DebugCustom::LogWarning("ShowName这个函数必须继承"); }
void CBiology::ShowLive(bool) { DebugCustom::LogWarning("ShowLive这个函数必须继承"); }
void CBiology::ShowHeadTopInfo(bool) { DebugCustom::LogWarning("ShowHeadTopInfo这个函数必须实现"); }
void CBiology::OnSeeDamage(float, bool, bool) { DebugCustom::LogError("OnSeeDamage 此接口必须实现"); }
CBiology::DamageResultPtr CBiology::GetFinalResult() {
    DebugCustom::LogError("GetFinalResult 此接口必须实现");
    return nullptr;
}
void CBiology::SetFastPlaySpeed(float) { DebugCustom::LogError("SetFastPlaySpeed 此接口必须实现"); }
void CBiology::SetHasDoneSecondAttack(bool) { DebugCustom::LogError("SetHasDoneSecondAttack 此接口必须实现"); }
void CBiology::PopDamageResult(const DamageResultPtr&, bool) { DebugCustom::LogError("PopDamageResult 此接口必须实现"); }
void CBiology::ScaleAnimationCurve(const std::shared_ptr<stage::KeyedCurve>&) {
    DebugCustom::LogError("设置当前缩放动画曲线， 此接口必须实现");
}
void CBiology::UpdateStatusIcon(const std::vector<std::int32_t>&, std::int32_t) {
    DebugCustom::LogError("UpdateStatusIcon 此接口必须实现");
}
void CBiology::Say(const std::string&) { DebugCustom::LogError("Say 接口必须被实现"); }
// Reported only while state logging is on, unlike most of the fallbacks above, which log on every
// call.
void CBiology::CheckCharaBodyStatusInAttack() {
    if (GlobleConfig::m_bLogState) DebugCustom::LogError("CheckCharaBodyStatusInAttack必须被实现");
}
void CBiology::CheckCharaAttackBodyStatus() {
    if (GlobleConfig::m_bLogState) DebugCustom::LogError("CheckCharaAttackBodyStatus必须被实现");
}
std::shared_ptr<CFightAuras> CBiology::GetFightAuras() {
    if (GlobleConfig::m_bLogState) DebugCustom::LogError("GetAuras必须被实现");
    return nullptr;
}
void CBiology::OnMsgExitMySight(bool) { DebugCustom::LogError("此接口必须实现---OnMsgExitMySight"); }

// ---- values ----

namespace {

// A missing record or attribute set reads as 0, so a creature without fight data reports 0 hit
// points and a maximum of 0. Callers that divide by the result must test it first.
std::int32_t CharAttr(const CFormularData* data, int attr) {
    if (!data || !data->m_charattr) return 0;
    return static_cast<std::int32_t>(data->m_charattr->GetCharAttr(attr));
}

}  // namespace

std::int32_t CBiology::GetHp() { return CharAttr(FormularData(), eCharAttr_HP); }
std::int32_t CBiology::GetMaxHp() { return CharAttr(FormularData(), eCharAttr_HPMax); }

void CBiology::UpdateHp() {
    if (!m_NameModule) return;
    const std::int32_t nMax = GetMaxHp();
    // Both numbers are cast before dividing, since integer division would turn 30 of 120 into 0
    // instead of 0.25. A maximum of 0 gives an empty bar rather than a division by zero. The ratio
    // is not clamped, so 150 of 100 passes 1.5 on.
    const float ratio = nMax != 0 ? static_cast<float>(GetHp()) / static_cast<float>(nMax) : 0.0f;
    m_NameModule->UpdateHPInfo(ratio, nMax);
}

std::string CBiology::GetTextColorString() { return GlobleConfig::Color_Default(); }

// The start flag is ignored: starting and stopping both drop the target and report success.
bool CBiology::ShowDance(bool) {
    SetTarget(nullptr);
    return true;
}

void CBiology::AutoExecuteAI(StateID, float, float) {
    // Nothing is pushed in just one case: in the arena map while its status is not the fight.
    // Outside the arena, or once the fight runs, the creature is sent to stand.
    if (!Arn_NowInMap() || Arn_NowTheBattle()) PushAndProcess(StateID_Stand);
}

void CBiology::CheckDialogItemShow() {
    // Cleared before the role is looked up, so that without a main role the flag ends false
    // instead of keeping its last answer.
    m_bCheckMessage = false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const stage::Vector3 p = role->GetPos();
    m_bCheckMessage = IsInValidRadius(p.x, p.z, static_cast<float>(CommonXML::Instance().m_nDialogRadius));
}

void CBiology::OnMsgEnterMySight() {
    EnterScene();
    // Tested after EnterScene, so a plate that an override makes there is covered as well.
    if (m_NameModule && !m_NameModule->IsNameVisible()) m_NameModule->SetNameVisible(true);
}

// ---- models ----

DynamicEntity* CBiology::MovingModel() const { return m_rideEnt ? m_rideEnt.get() : m_ent.get(); }

// Takes the caller's own pointer by reference so that the member itself ends null, which makes a
// second call do nothing. The handle has to be read before the reset.
void CBiology::DeleteModel(std::shared_ptr<DynamicEntity>& model) {
    if (!model) return;
    EntityManager::DeleteEntity(model->GetEntityHandle(), false, false);
    model.reset();
}

stage::Vector3 CBiology::GetPos() {
    // The mount comes first because it carries the creature; the transformation and then the own
    // model answer only when those before them are absent.
    for (const auto* m : {m_rideEnt.get(), m_revEnt.get(), m_ent.get()}) {
        if (m) return m->GetPos();
    }
    return {0.0f, 0.0f, 0.0f};
}

stage::Vector3 CBiology::GetScale() {
    for (auto* m : {m_rideEnt.get(), m_revEnt.get(), m_ent.get()}) {
        if (m) return m->GetScale();
    }
    return {0.0f, 0.0f, 0.0f};
}

float CBiology::GetEularAngle() {
    // Includes the transformation, which GetRotate passes over. For a transformed creature without
    // a mount, this angle comes from the transformation while GetRotate reads the own model.
    for (const auto* m : {m_rideEnt.get(), m_revEnt.get(), m_ent.get()}) {
        if (m) return m->GetRotate().EulerAngles().y;
    }
    return 0.0f;
}

stage::Rotation CBiology::GetRotate() {
    if (const DynamicEntity* m = MovingModel()) return m->GetRotate();
    return stage::Rotation::Identity();
}

stage::Vector3 CBiology::GetForward() {
    if (const DynamicEntity* m = MovingModel()) return m->GetForward();
    // A zero vector, not a unit direction, so callers that normalise or divide by its length must
    // expect it.
    return {0.0f, 0.0f, 0.0f};
}

std::vector<std::string> CBiology::GetAnimationNameList() {
    if (m_revEnt) return m_revEnt->GetAnimationNameList();
    if (m_ent) return m_ent->GetAnimationNameList();
    return {};
}

stage::Bounds CBiology::GetBounds() { return m_ent ? m_ent->GetBoxBound() : stage::Bounds{}; }
stage::PathFollower* CBiology::GetNav() const { return m_ent ? m_ent->GetNavAgent() : nullptr; }
// 0 stands for no own model; a mount or transformation does not change the answer.
std::uint32_t CBiology::GetEntityHandle() const { return m_ent ? m_ent->GetEntityHandle() : 0; }
bool CBiology::IsInited() { return m_ent && m_ent->IsInited(); }
bool CBiology::IsBiologyNotified() { return m_ent && m_ent->IsNotified(); }
bool CBiology::PreUpdate(float, float) { return static_cast<bool>(m_ent); }

// ---- animation and bounds ----

bool CBiology::IsPlaying(const std::string& strName) {
    // The transformation is asked before the mount here, the reverse of GetPos. Only the first
    // model present is asked: a clip running on the own model is not seen while a mount exists.
    for (DynamicEntity* m : {m_revEnt.get(), m_rideEnt.get(), m_ent.get()}) {
        if (m) return m->IsPlaying(strName);
    }
    return false;
}

namespace {

// The returned pointer is borrowed: it is valid only while the creature keeps that model, so it is
// used within the call and not stored.
DynamicEntity* Animated(const std::shared_ptr<DynamicEntity>& rev, const std::shared_ptr<DynamicEntity>& own) {
    return rev ? rev.get() : own.get();
}

}  // namespace

bool CBiology::SyncAction(const ActionPtr& action) {
    DynamicEntity* m = Animated(m_revEnt, m_ent);
    if (!m) return false;
    // An idle creature on a model without clips is offered its idle every
    // frame: the refusal is known without asking the model again.
    if (OfferRefusedAgain(*m, action)) return false;
    // Only a refusal is remembered. An accepted action is offered to the model again on the next
    // call.
    if (m->SyncAction(action)) return true;
    KeepRefusedOffer(*m, action);
    return false;
}

bool CBiology::OfferRefusedAgain(const DynamicEntity& model, const ActionPtr& action) const {
    const RefusedOffer& kept = m_refusedOffer;
    // The attach count covers components anywhere, so an unrelated attachment also ends the match.
    // If 500 was kept and the count is now 501, the model is asked again, and a new refusal is
    // kept with 501. That costs one extra offer but cannot miss a clip player added to this model.
    if (kept.model != &model || kept.attached != stage::ComponentAttaches::Count() || kept.action != action.get()) {
        return false;
    }
    // The same action object may have had its type changed since the refusal, so its address alone
    // is not enough. -1 stands for a null action, matching what KeepRefusedOffer stores.
    if ((action ? static_cast<int>(action->eType) : -1) != kept.type) return false;
    const stage::SceneNode* node = model.GetObject();
    // A new object could lie behind the same model address, so the node is matched by creation
    // index. The animator is asked for afresh because the refusal holds only without one.
    return node != nullptr && node->CreationIndex() == kept.node && !model.HasAnimator();
}

void CBiology::KeepRefusedOffer(const DynamicEntity& model, const ActionPtr& action) {
    // Cleared first, so the early return below leaves a null model, which matches no later offer.
    m_refusedOffer = {};
    // With an animator or a clip player the answer depends on their states
    // and clips, which no count here follows.
    const stage::SceneNode* node = model.GetObject();
    if (node == nullptr || model.HasAnimator() || node->GetComponent<stage::ClipPlayer>() != nullptr) return;
    // The values follow the field order of RefusedOffer, so reordering that struct would mix up
    // the two counts. The attach count is read after the refusal, so anything attached during the
    // offer itself does not void the record.
    m_refusedOffer = {&model, node->CreationIndex(), stage::ComponentAttaches::Count(), action.get(),
                      action ? static_cast<int>(action->eType) : -1};
}

bool CBiology::AttachAnimation(const std::string& strName) {
    DynamicEntity* m = Animated(m_revEnt, m_ent);
    return m && m->AttachAnimation(strName);
}

// 0 is also the answer without a model, so it does not prove that the clip is empty.
float CBiology::GetAnimationClipLength(const std::string& strName) {
    DynamicEntity* m = Animated(m_revEnt, m_ent);
    return m ? m->GetAnimationClipTime(strName) : 0.0f;
}

float CBiology::GetNormalizedTime(const std::string& strName) {
    DynamicEntity* m = Animated(m_revEnt, m_ent);
    return m ? m->GetNormalizedTime(strName) : 0.0f;
}

void CBiology::SetNormalizedTime(const std::string& strName, float fTime) {
    if (DynamicEntity* m = Animated(m_revEnt, m_ent)) m->SetNormalizedTime(strName, fTime);
}

// Unlike the clip calls above, this ignores a transformation, so its answer may differ from what
// AttachAnimation would find on the transformed model.
bool CBiology::HasAnimation(const std::string& strName) { return m_ent && m_ent->HasAnimation(strName); }

void CBiology::SetBoundsCenter(const stage::Vector3& centre) {
    if (m_ent) m_ent->SetBoxBoundCenter(centre);
}

stage::Vector3 CBiology::GetBindPos(const std::string& strBone) {
    // A transformation still loading is passed over, so the point comes from the own model until
    // it is ready. The clip calls, by contrast, ask a transformation as soon as it exists.
    if (m_revEnt && m_revEnt->IsInited()) return m_revEnt->GetBindPos(strBone);
    if (m_ent && m_ent->IsInited()) return m_ent->GetBindPos(strBone);
    // Without an own model the result is the world origin, which a caller cannot tell from a real
    // bone position there.
    return m_ent ? m_ent->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
}
