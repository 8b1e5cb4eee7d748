/*
 * Turns named clip events into action records and passes them to the installed callbacks.
 * RegisterMethods binds the event names; the text events go through Record, which stamps the time,
 * into SetActionRecord, which stores the record and then calls the slots in a fixed order.
 * Footsteps call their callback without making a record, and the story events only change the
 * effect id. Draw and trigger notices go to the linked entity and are dropped while SetHelpObject
 * has given none.
 */
#include "HaldenEngine/Animation/GameObjectHelper.h"

#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/Collider.h"
#include "Stage/scene/SceneNode.h"

void GameObjectHelper::RegisterMethods(stage::MethodTable& methods) {
    using Entry = void (GameObjectHelper::*)(const std::string&);
    const std::pair<const char*, Entry> entries[] = {
        {"HitPoint", &GameObjectHelper::HitPoint},
        {"HitPoint1", &GameObjectHelper::HitPoint1},
        {"HitPoint2", &GameObjectHelper::HitPoint2},
        {"FXStart", &GameObjectHelper::FXStart},
        {"EnterAttackBy", &GameObjectHelper::EnterAttackBy},
        {"SearchPoint", &GameObjectHelper::SearchPoint},
        {"FreezeAnim", &GameObjectHelper::FreezeAnim},
        {"ShakePointStart", &GameObjectHelper::ShakePointStart},
        {"ShakePointEnd", &GameObjectHelper::ShakePointEnd},
        {"InterruptState", &GameObjectHelper::InterruptState},
        {"ComboPoint", &GameObjectHelper::ComboPoint},
    };
    for (const auto& e : entries) {
        const Entry entry = e.second;
        // The lambda copies the member pointer, so each name keeps its own target after the loop
        // ends. It also holds this, so the table must not be called once the component is gone.
        methods.Add(e.first, stage::MethodTable::Method([this, entry](const std::string& s) { (this->*entry)(s); }));
    }
    methods.Add("RightFootOnGround", std::function<void()>([this] { RightFootOnGround(); }));
    methods.Add("LeftFootOnGround", std::function<void()>([this] { LeftFootOnGround(); }));
    methods.AddWith<int>("story_effect", std::function<void(const int&)>([this](const int& id) { story_effect(id); }));
    methods.Add("story_clear", std::function<void()>([this] { story_clear(); }));
}

void GameObjectHelper::Record(const std::string& strName, bool bInterrupt) {
    SetActionRecord(stage::FrameClock::GetInstance().RealtimeSinceStartup(), strName, bInterrupt, 0.0f);
}

void GameObjectHelper::ComboPoint(const std::string& strName) {
    auto* owner = dynamic_cast<DynamicEntity*>(m_HelpObject);
    // An owner that is not a DynamicEntity, is inactive or has no animator gets no combo start,
    // but the event is still recorded below. The flag is set first, so callbacks run by Record
    // already see it.
    if (owner && owner->GetObject() && owner->GetObject()->ActiveSelf() && owner->HasAnimator())
        SetComboPointStart(true);
    Record(strName);
}

void GameObjectHelper::RightFootOnGround() {
    m_CallBackFootOnGround();
}

void GameObjectHelper::LeftFootOnGround() {
    m_CallBackFootOnGround();
}

// The record is stored before the callbacks run, so one that reads GetActionRecord sees this
// event. The combo flag is left as it was and stays set until SetComboPointStart(false).
void GameObjectHelper::SetActionRecord(float fTime, const std::string& strActionName, bool bInterruptState, float) {
    m_ActionRecord.m_fActionProcessTime = fTime;
    m_ActionRecord.m_strActionFuncName = strActionName;
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const float now = clock.RealtimeSinceStartup();
    // Called in place, not copied: a callback that replaces its own slot
    // takes effect when its call returns (CallbackSlot).
    m_CallBackOnHitPoint(fTime, now, strActionName, bInterruptState);
    // The text "FreezeAnim" reaches the hit, freeze, general and shake slots, in that order.
    if (strActionName == m_FreezeAnimmPointName) m_CallBackOnFreezeAnimPoint(fTime, now, strActionName);
    if (strActionName == m_ExitAnimmPointName) m_CallBackOnSearchtAnimPoint(fTime, now, strActionName);
    m_CallBackOnGeneralAnimPoint(fTime, now, strActionName);
    // This slot gets the frame's unscaled delta as its second argument, where the others get the
    // current real time.
    m_CallBackOnShakeCameraAnimPoint(fTime, clock.UnscaledDeltaTime(), strActionName);
}

void GameObjectHelper::SetLastProcessedActionRecord(float fTime, const std::string& strActionName) {
    m_LastProcesedActionRecord.m_fActionProcessTime = fTime;
    m_LastProcesedActionRecord.m_strActionFuncName = strActionName;
}

void GameObjectHelper::SetComboPointStart(bool bCombStart) {
    m_ActionRecord.m_bCombPointStart = bCombStart;
    // The flag above is kept even when there is no entity or animator to pass it to.
    if (stage::StateAnimator* animator = m_HelpObject ? m_HelpObject->GetAnimator() : nullptr)
        animator->SetBool(AnimatorHasID::g_strComboxParmHashID, bCombStart);
}

void GameObjectHelper::OnAboutToDraw(stage::CameraView&) {
    if (m_HelpObject) m_HelpObject->WillDraw();
}

void GameObjectHelper::OnTriggerEnter(stage::SceneNode& other) {
    if (m_HelpObject && m_HelpObject->evtIn) m_HelpObject->evtIn(other.GetComponent<stage::Collider>());
}

void GameObjectHelper::OnTriggerLeave(stage::SceneNode& other) {
    if (m_HelpObject && m_HelpObject->evtOut) m_HelpObject->evtOut(other.GetComponent<stage::Collider>());
}
