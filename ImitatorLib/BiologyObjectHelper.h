#pragma once
// The creature's motion component on its model: the meeting point of the
// creature logic, which writes it every frame (time, the state object, walk
// targets, slide requests, the feedback of the last hit), and the actions of
// the model's state-machine template, which read it.

#include "ImitatorLib/HitPointFeedbackParamRecord.h"
#include "ImitatorLib/eHitType.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <string>

class BiologyStateBase;
struct HitPointFeedbackParam;

namespace stage {
class ScriptMachine;
class SceneNode;
class StateAnimator;
class WalkerController;
}  // namespace stage

class BiologyObjectHelper : public stage::CopyableComponent<BiologyObjectHelper> {
public:
    struct ActionRecord {
        float m_fActionProcessTime = 0.0f;
        std::string m_strActionFuncName;

        bool IsSame(const ActionRecord& other) const {
            return m_fActionProcessTime == other.m_fActionProcessTime &&
                   m_strActionFuncName == other.m_strActionFuncName;
        }
    };

    BiologyObjectHelper() = default;
    // A copy keeps the settings, not the links to the original's parts or
    // its state object.
    BiologyObjectHelper(const BiologyObjectHelper& o);

    // The object's component, added when missing and bAdd; null for a null object.
    static BiologyObjectHelper* AddBilogyHelperObject(stage::SceneNode* parentObject, bool bAdd);

    // Takes the object's animator, state machine and character controller
    // and keeps the two parameter hashes. Nothing for a null object.
    void PrepareGameNeedData(stage::SceneNode* parentObject, std::int32_t iCameraShakerParamHashID,
                             std::int32_t iTimeScaleParamHashID);

    void SetShakerCamera(bool bShake) { m_bCloseShake = bShake; }
    bool IsShakerCamera() const { return m_bCloseShake; }

    void SetBiologyStateHelper(BiologyStateBase* helper) { m_pBiologyStateBase = helper; }
    BiologyStateBase* GetBiologyStateHelper() const { return m_pBiologyStateBase; }

    void UpdateTime(float fCurTime, float fDeltaTime) {
        m_fCurTime = fCurTime;
        m_fDeltaTime = fDeltaTime;
    }
    void GetTime(float& fCurTime, float& fDeltaTime) const {
        fCurTime = m_fCurTime;
        fDeltaTime = m_fDeltaTime;
    }

    void UpdateTranslateData(const stage::Vector3& forward, float fTranslateSpeed, float fTransDistance);
    void ResetTranslateData() {
        m_fTranslateSpeed = 0.0f;
        m_fNeedTransDistance = 0.0f;
    }
    // The speed is not used: SetMoveSpeed sets the walk step.
    void UpdateMoveToPos(const stage::Vector3& moveTo, float fMoveSpeed);
    void SetMoveSpeed(float fMoveSpeed) { m_fMoveSpeed = fMoveSpeed; }

    void UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, const stage::Vector3& forward,
                                    eHitType hitType);
    void ResetPushForceData() { m_hitPointParam.m_fPushForce = 0.0f; }

    const ActionRecord& GetActionRecord() const { return m_ActionRecord; }
    void SetActionRecord(float fTime, const std::string& strActionName);
    void SetLastProcessedActionRecord(float fTime, const std::string& strActionName);
    bool NeedProcessNewRecord() const { return !m_ActionRecord.IsSame(m_LastProcesedActionRecord); }

    stage::ScriptMachine* GetFsm() const;
    stage::StateAnimator* GetAnimator() const;
    stage::WalkerController* GetCharacterController() const;

    float m_fCurTime = 0.0f;
    float m_fDeltaTime = 0.0f;
    BiologyStateBase* m_pBiologyStateBase = nullptr;
    stage::ComponentRef<stage::ScriptMachine> m_pFsm;
    HitPointFeedbackParamRecord m_hitPointParam;
    stage::ComponentRef<stage::StateAnimator> m_pAnimator;
    std::int32_t m_iCameraShakeParamHashID = -1;
    bool m_bCloseShake = false;
    std::int32_t m_iTimeScaleParamHashID = -1;
    stage::Vector3 m_vTranslateDir{0.0f};
    float m_fTranslateSpeed = 0.0f;
    float m_fNeedTransDistance = 0.0f;
    stage::ComponentRef<stage::WalkerController> m_CharacterController;
    stage::Vector3 m_vMoveTo{0.0f};
    float m_fMoveSpeed = 0.2f;
    bool m_bNeedUpdatePos = false;
    ActionRecord m_ActionRecord;
    ActionRecord m_LastProcesedActionRecord;
};
