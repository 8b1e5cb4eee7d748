#pragma once
// The animation-event receiver on the scene object of every entity. A clip
// event calls one of the entry points by name with its text; each becomes
// the current action record (the unscaled real time and the text) and goes
// to the callbacks the creature and attack states install. What an event
// does is decided by its text, not by the entry point the clip used. The
// helper also forwards trigger contacts and the about-to-draw notice to its
// entity and keeps the story effect id of scripted scenes.

#include <cstdint>
#include <functional>
#include <string>

#include "Stage/routine/Routine.h"
#include "Stage/runtime/CallbackSlot.h"
#include "Stage/scene/NodeComponent.h"

class Entity;

class GameObjectHelper : public stage::CopyableComponent<GameObjectHelper> {
public:
    struct ActionRecord {
        float m_fActionProcessTime = 0.0f;
        std::string m_strActionFuncName;
        bool m_bCombPointStart = false;

        bool IsSame(const ActionRecord& other) const {
            return m_fActionProcessTime == other.m_fActionProcessTime &&
                   m_strActionFuncName == other.m_strActionFuncName;
        }
    };

    using ProcessHitPointFeedback =
        std::function<void(float fTime, float fDTime, const std::string& strActionName, bool bInterruptState)>;
    using ProcessAnimPointFeedback = std::function<void(float fTime, float fDTime, const std::string& strActionName)>;
    using ProcessFreezeAnimFeedback = ProcessAnimPointFeedback;
    using ProcessSearchAnimFeedback = ProcessAnimPointFeedback;
    using ProcesShakeCameraAnimPointFeedback = ProcessAnimPointFeedback;
    using ProcessGeneralAnimPointFeedback = ProcessAnimPointFeedback;
    using FootOnGroundFeedback = std::function<void()>;

    static inline const std::string m_FxStartPointName = "FXStart";
    static inline const std::string m_HitPointName = "HitPoint";
    static inline const std::string m_InterruptPointName = "Interrupt";
    static inline const std::string m_ExitAnimmPointName = "SearchPoint";
    static inline const std::string m_FreezeAnimmPointName = "FreezeAnim";
    static inline const std::string m_ShakeCameraStartPointName = "ShakePointStart";
    static inline const std::string m_ShakeCameraEndPointName = "ShakePointEnd";

    GameObjectHelper() = default;
    // A copy keeps no owner, callbacks or records: the copied object's
    // entity links its own.
    GameObjectHelper(const GameObjectHelper& o) : CopyableComponent(o) {}

    // ---- event entry points (also reachable by name from clip events) ----
    void HitPoint(const std::string& strName) { Record(strName); }
    void HitPoint1(const std::string& strName) { Record(strName); }
    void HitPoint2(const std::string& strName) { Record(strName); }
    void FXStart(const std::string& strName) { Record(strName); }
    void EnterAttackBy(const std::string& strName) { Record(strName); }
    void SearchPoint(const std::string& strName) { Record(strName); }
    void FreezeAnim(const std::string& strName) { Record(strName); }
    void ShakePointStart(const std::string& strName) { Record(strName); }
    void ShakePointEnd(const std::string& strName) { Record(strName); }
    void InterruptState(const std::string& strName) { Record(strName, true); }
    void ComboPoint(const std::string& strName);
    void RightFootOnGround();
    void LeftFootOnGround();

    // ---- callbacks (an empty one removes the slot's callback; a callback
    // may replace any slot, its own too, while it runs) ----
    void SetCallBackOnHitPoint(ProcessHitPointFeedback cb) { m_CallBackOnHitPoint.Set(std::move(cb)); }
    void SetCallBackOnFreezePoint(ProcessFreezeAnimFeedback cb) { m_CallBackOnFreezeAnimPoint.Set(std::move(cb)); }
    void SetCallBackOnSearchAnimPoint(ProcessSearchAnimFeedback cb) {
        m_CallBackOnSearchtAnimPoint.Set(std::move(cb));
    }
    void SetCallBackOnShakeCameraAnimPoint(ProcesShakeCameraAnimPointFeedback cb) {
        m_CallBackOnShakeCameraAnimPoint.Set(std::move(cb));
    }
    void SetCallBackOnGeneralAnimPoint(ProcessGeneralAnimPointFeedback cb) {
        m_CallBackOnGeneralAnimPoint.Set(std::move(cb));
    }
    void SetCallBackFootOnGround(FootOnGroundFeedback cb) { m_CallBackFootOnGround.Set(std::move(cb)); }
    bool HasCallBackOnHitPoint() const { return static_cast<bool>(m_CallBackOnHitPoint); }
    bool HasCallBackOnFreezePoint() const { return static_cast<bool>(m_CallBackOnFreezeAnimPoint); }
    bool HasCallBackOnSearchAnimPoint() const { return static_cast<bool>(m_CallBackOnSearchtAnimPoint); }
    bool HasCallBackOnShakeCameraAnimPoint() const { return static_cast<bool>(m_CallBackOnShakeCameraAnimPoint); }
    bool HasCallBackOnGeneralAnimPoint() const { return static_cast<bool>(m_CallBackOnGeneralAnimPoint); }

    // ---- records ----
    // fParam is not used.
    void SetActionRecord(float fTime, const std::string& strActionName, bool bInterruptState, float fParam);
    const ActionRecord& GetActionRecord() const { return m_ActionRecord; }
    void SetLastProcessedActionRecord(float fTime, const std::string& strActionName);
    bool NeedProcessNewRecord() const { return !m_ActionRecord.IsSame(m_LastProcesedActionRecord); }
    // Also the owner's animator "bComBox", when it has one.
    void SetComboPointStart(bool bCombStart);
    bool IsComboPointStarted() const { return m_ActionRecord.m_bCombPointStart; }

    void SetHelpObject(Entity* entity) { m_HelpObject = entity; }
    Entity* GetHelpObject() const { return m_HelpObject; }

    // ---- story effect ----
    void story_effect(std::int32_t nEffectID) { m_nStory_EffectID = nEffectID; }
    void story_clear() { m_nStory_EffectID = 0; }
    std::int32_t story_effectid() const { return m_nStory_EffectID; }

    // A routine resumed every frame on this component.
    void AsyncCall(stage::Routine routine) { StartRoutine(std::move(routine)); }

    void OnAboutToDraw(stage::CameraView& camera) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;

protected:
    void RegisterMethods(stage::MethodTable& methods) override;

private:
    void Record(const std::string& strName, bool bInterrupt = false);

    using HitPointSlot = stage::CallbackSlot<void(float, float, const std::string&, bool)>;
    using AnimPointSlot = stage::CallbackSlot<void(float, float, const std::string&)>;
    HitPointSlot m_CallBackOnHitPoint;
    AnimPointSlot m_CallBackOnFreezeAnimPoint;
    AnimPointSlot m_CallBackOnSearchtAnimPoint;
    AnimPointSlot m_CallBackOnShakeCameraAnimPoint;
    AnimPointSlot m_CallBackOnGeneralAnimPoint;
    ActionRecord m_ActionRecord;
    ActionRecord m_LastProcesedActionRecord;
    stage::CallbackSlot<void()> m_CallBackFootOnGround;
    std::int32_t m_nStory_EffectID = 0;
    Entity* m_HelpObject = nullptr;
};
