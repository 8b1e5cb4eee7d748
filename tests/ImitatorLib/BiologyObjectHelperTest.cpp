// The creature's motion component: hit feedback, walk and slide requests,
// the parts it takes from its object, its action records; the state numbers
// and the base state's answers.

#include "ImitatorLib/BiologyObjectHelper.h"

#include <gtest/gtest.h>

#include "ImitatorLib/BiologyStateBase.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ScriptMachine.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

// The critical force of 4 and the slide length of 1.5 are fixed, so the tests vary only the caster
// flag and the push.
HitPointFeedbackParam Param(bool caster, float push) {
    HitPointFeedbackParam p;
    p.m_strEventName = "HitPoint1";
    p.m_fCriticalForce = 4.0f;
    p.m_fTranslate = 1.5f;
    p.m_fForcePush = push;
    p.m_bCaster = caster;
    return p;
}

TEST(BiologyObjectHelperTest, HitFeedbackFlattensTheDirectionAndTakesThePushOnlyFromACaster) {
    BiologyObjectHelper h;
    // Starts at 7, unlike the 3 in the param, so a push wrongly taken from a non-caster would
    // show.
    h.m_hitPointParam.m_fPushForce = 7.0f;
    h.UpdateHitPointFeedbackData(Param(false, 3.0f), {0.6f, 0.5f, -0.8f}, eHitType_Critical);
    const HitPointFeedbackParamRecord& r = h.m_hitPointParam;
    // With its y of 0.5 the direction is longer than one, and without it exactly one long.
    // Normalising before y is dropped would turn 0.6 into about 0.537, so these values also pin
    // that the flattening works on the raw direction.
    EXPECT_EQ(r.m_vHitForce, stage::Vector3(0.6f * 4.0f, 0.0f, -0.8f * 4.0f));
    EXPECT_EQ(r.m_vTranslate, stage::Vector3(0.6f, 0.0f, -0.8f));
    EXPECT_EQ(r.m_fTransLength, 1.5f);
    EXPECT_EQ(r.m_eHitType, eHitType_Critical);
    EXPECT_FALSE(r.m_bApplied);
    EXPECT_EQ(r.m_hitPointParam.m_strEventName, "HitPoint1");
    EXPECT_EQ(r.m_fPushForce, 7.0f) << "a non-caster's hit keeps the push force";

    h.UpdateHitPointFeedbackData(Param(true, 3.0f), {0.0f, 0.0f, 1.0f}, eHitType_Normal);
    EXPECT_EQ(h.m_hitPointParam.m_fPushForce, 3.0f);
    // Needed after a caster's hit because later hits by non-casters leave the push as it is, so
    // the 3 would otherwise stay in force.
    h.ResetPushForceData();
    EXPECT_EQ(h.m_hitPointParam.m_fPushForce, 0.0f);
}

TEST(BiologyObjectHelperTest, WalkAndSlideRequestsAndTheRecordPair) {
    BiologyObjectHelper h;
    EXPECT_EQ(h.m_fMoveSpeed, 0.2f);
    EXPECT_EQ(h.m_iCameraShakeParamHashID, -1);
    // The second argument, 9, does not reach m_fMoveSpeed, which keeps its default of 0.2.
    h.UpdateMoveToPos({1.0f, 0.0f, 2.0f}, 9.0f);
    EXPECT_TRUE(h.m_bNeedUpdatePos);
    EXPECT_EQ(h.m_vMoveTo, stage::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(h.m_fMoveSpeed, 0.2f) << "the walk step comes only from SetMoveSpeed";

    h.UpdateTranslateData({0.0f, 0.0f, 1.0f}, 5.0f, 2.0f);
    EXPECT_EQ(h.m_fTranslateSpeed, 5.0f);
    EXPECT_EQ(h.m_fNeedTransDistance, 2.0f);
    // The reset zeroes speed and distance but leaves the direction, so a finished slide is
    // recognised by those two numbers and not by a zero direction.
    h.ResetTranslateData();
    EXPECT_EQ(h.m_fTranslateSpeed, 0.0f);
    EXPECT_EQ(h.m_fNeedTransDistance, 0.0f);
    EXPECT_EQ(h.m_vTranslateDir, stage::Vector3(0.0f, 0.0f, 1.0f));

    EXPECT_FALSE(h.NeedProcessNewRecord());
    h.SetActionRecord(1.5f, "Push");
    EXPECT_TRUE(h.NeedProcessNewRecord());
    h.SetLastProcessedActionRecord(1.5f, "Push");
    EXPECT_FALSE(h.NeedProcessNewRecord());
    // The time is still 1.5 and only the name differs, which is enough to make the record new
    // again.
    h.SetActionRecord(1.5f, "Burst");
    EXPECT_TRUE(h.NeedProcessNewRecord());
}

// With false the call only looks for a component and may return null. With true it adds one if
// there is none, and asking again returns the same one, so a node never gets a second helper this
// way.
TEST(BiologyObjectHelperTest, TheComponentIsAddedOnRequestAndTakesItsObjectsParts) {
    stage::WorldFixture fx;
    EXPECT_EQ(BiologyObjectHelper::AddBilogyHelperObject(nullptr, true), nullptr);
    stage::SceneNode* wolf = fx.MakeNode("Wolf");
    EXPECT_EQ(BiologyObjectHelper::AddBilogyHelperObject(wolf, false), nullptr);
    BiologyObjectHelper* h = BiologyObjectHelper::AddBilogyHelperObject(wolf, true);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(BiologyObjectHelper::AddBilogyHelperObject(wolf, true), h);

    // These parts are added after the helper, so it can only find them when PrepareGameNeedData
    // runs, not at its own creation.
    auto* animator = wolf->AddComponent<stage::StateAnimator>();
    auto* fsm = wolf->AddComponent<stage::ScriptMachine>();
    auto* walker = wolf->AddComponent<stage::WalkerController>();
    // A null object makes the whole call do nothing: even the hash IDs 1 and 2 are dropped and the
    // default of -1 stays.
    h->PrepareGameNeedData(nullptr, 1, 2);
    EXPECT_EQ(h->GetAnimator(), nullptr);
    EXPECT_EQ(h->m_iTimeScaleParamHashID, -1);
    h->PrepareGameNeedData(wolf, 11, 12);
    EXPECT_EQ(h->GetAnimator(), animator);
    EXPECT_EQ(h->GetFsm(), fsm);
    EXPECT_EQ(h->GetCharacterController(), walker);
    EXPECT_EQ(h->m_iCameraShakeParamHashID, 11);
    EXPECT_EQ(h->m_iTimeScaleParamHashID, 12);
}

// Pins numbers across the enum, so a state inserted in the middle shifts the later ones and fails
// here.
TEST(BiologyStateBaseTest, StateNumbersAndTheBaseAnswers) {
    EXPECT_EQ(StateID_Null, 0);
    EXPECT_EQ(StateID_Attack, 9);
    EXPECT_EQ(StateID_Navigate, 18);
    EXPECT_EQ(StateID_EnterSceneJoy, 23);
    EXPECT_EQ(StateID_Dig, 27);
    EXPECT_EQ(StateID_Max, 28);

    BiologyStateBase s;
    EXPECT_EQ(s.m_StateID(), StateID_Null);
    EXPECT_EQ(s.m_aimStateID, StateID_Idle);
    EXPECT_TRUE(s.PermitState(0.0f, StateID_Die));
    EXPECT_TRUE(s.PermitCommand(0.0f, StateID_Move));
    EXPECT_FALSE(s.CheckInterrupt(0.0f, 0.0f));
}

}  // namespace
