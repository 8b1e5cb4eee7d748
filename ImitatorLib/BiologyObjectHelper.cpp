/*
 * Stores what the creature logic hands over and links the component to its node's animator, script
 * machine and walker controller. PrepareGameNeedData fills those links, and the three getters read
 * them back. The update methods only record values, so no movement or hit reaction happens here.
 * Whoever reads the fields acts on them.
 */
#include "ImitatorLib/BiologyObjectHelper.h"

#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ScriptMachine.h"

// Members not listed fall back to their header defaults. A copy therefore has no links until
// PrepareGameNeedData runs on its own node, and no pending move. Both its action records are empty
// and equal, so NeedProcessNewRecord is false at first.
BiologyObjectHelper::BiologyObjectHelper(const BiologyObjectHelper& o)
    : CopyableComponent(o),
      m_iCameraShakeParamHashID(o.m_iCameraShakeParamHashID),
      m_bCloseShake(o.m_bCloseShake),
      m_iTimeScaleParamHashID(o.m_iTimeScaleParamHashID),
      m_fMoveSpeed(o.m_fMoveSpeed) {}

BiologyObjectHelper* BiologyObjectHelper::AddBilogyHelperObject(stage::SceneNode* parentObject, bool bAdd) {
    if (parentObject == nullptr) return nullptr;
    auto* helper = parentObject->GetComponent<BiologyObjectHelper>();
    // Looking first means repeated calls return the same component instead of stacking new ones.
    if (helper == nullptr && bAdd) helper = parentObject->AddComponent<BiologyObjectHelper>();
    return helper;
}

void BiologyObjectHelper::PrepareGameNeedData(stage::SceneNode* parentObject, std::int32_t iCameraShakerParamHashID,
                                              std::int32_t iTimeScaleParamHashID) {
    if (parentObject == nullptr) return;
    m_pAnimator = stage::ComponentRef<stage::StateAnimator>(parentObject->GetComponent<stage::StateAnimator>());
    m_pFsm = stage::ComponentRef<stage::ScriptMachine>(parentObject->GetComponent<stage::ScriptMachine>());
    m_CharacterController =
        stage::ComponentRef<stage::WalkerController>(parentObject->GetComponent<stage::WalkerController>());
    m_iCameraShakeParamHashID = iCameraShakerParamHashID;
    m_iTimeScaleParamHashID = iTimeScaleParamHashID;
}

void BiologyObjectHelper::UpdateTranslateData(const stage::Vector3& forward, float fTranslateSpeed,
                                              float fTransDistance) {
    m_vTranslateDir = forward;
    m_fTranslateSpeed = fTranslateSpeed;
    m_fNeedTransDistance = fTransDistance;
}

void BiologyObjectHelper::UpdateMoveToPos(const stage::Vector3& moveTo, float /*fMoveSpeed*/) {
    m_vMoveTo = moveTo;
    // The flag tells a requested target from the zero vector m_vMoveTo starts with. A second call
    // before the target is read simply replaces it.
    m_bNeedUpdatePos = true;
}

void BiologyObjectHelper::UpdateHitPointFeedbackData(const HitPointFeedbackParam& param,
                                                     const stage::Vector3& forward, eHitType hitType) {
    // Dropping y keeps force and slide horizontal. The result is not normalised again, so a tilted
    // forward weakens the hit: (0.6, 0.8, 0) with a critical force of 10 gives (6, 0, 0).
    const stage::Vector3 flat(forward.x, 0.0f, forward.z);
    m_hitPointParam.m_hitPointParam = param;
    m_hitPointParam.m_vHitForce = flat * param.m_fCriticalForce;
    m_hitPointParam.m_vTranslate = flat;
    m_hitPointParam.m_fTransLength = param.m_fTranslate;
    m_hitPointParam.m_eHitType = hitType;
    // Marks the hit as pending. The record starts as applied, so a creature that was never hit has
    // nothing to play.
    m_hitPointParam.m_bApplied = false;
    // For other hits the earlier push force stays until ResetPushForceData clears it.
    if (param.m_bCaster) m_hitPointParam.m_fPushForce = param.m_fForcePush;
}

void BiologyObjectHelper::SetActionRecord(float fTime, const std::string& strActionName) {
    m_ActionRecord.m_fActionProcessTime = fTime;
    m_ActionRecord.m_strActionFuncName = strActionName;
}

// Passing the pair given to SetActionRecord makes NeedProcessNewRecord false. Times are compared
// exactly, so the same action at 1.5 after 1.0 counts as new.
void BiologyObjectHelper::SetLastProcessedActionRecord(float fTime, const std::string& strActionName) {
    m_LastProcesedActionRecord.m_fActionProcessTime = fTime;
    m_LastProcesedActionRecord.m_strActionFuncName = strActionName;
}

stage::ScriptMachine* BiologyObjectHelper::GetFsm() const { return m_pFsm.Get(); }

stage::StateAnimator* BiologyObjectHelper::GetAnimator() const { return m_pAnimator.Get(); }

stage::WalkerController* BiologyObjectHelper::GetCharacterController() const { return m_CharacterController.Get(); }
