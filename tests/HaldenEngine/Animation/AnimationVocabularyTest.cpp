// The shared animation vocabulary: the animator ids against python3's
// zlib.crc32, the action record's defaults, the clip registry and the
// legacy-clip followers.

#include <gtest/gtest.h>

#include <sstream>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/AnimationClipManager.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Animation/CLocalAnimationHelperPosition.h"
#include "HaldenEngine/Animation/CLocalAnimationHelperRotation.h"
#include "HaldenEngine/Resource/AnimationResource.h"
#include "ImitatorLib/AnimatorControllerHelper.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Checks the animation constants and small helper types, each test standing on its own. The hash
// constants are compared with values computed by a Python process, so that test needs an
// interpreter at run time. The clip manager is filled through a real resource read from a zip in
// memory, and as a singleton it is reset before and after its test. The follower components run
// inside a stepped world, where their effect is read back from the node's local placement.
TEST(AnimatorHasIDTest, EveryIdIsTheAnimatorsHashOfItsName) {
    // Python prints one number per name in argument order, and the second loop walks this same
    // array, so position is the only link between a constant and its expected value.
    const std::pair<std::int32_t, const char*> ids[] = {
        {AnimatorHasID::g_strComboxParmHashID, "bComBox"},
        {AnimatorHasID::g_iStateHashID, "iState"},
        {AnimatorHasID::g_iStandHashID, "Base Layer.stand"},
        {AnimatorHasID::g_iStandKnifeHashID, "Base Layer.stand_knife"},
        {AnimatorHasID::g_iStandswordHashID, "Base Layer.stand_sword"},
        {AnimatorHasID::g_iStandstickHashID, "Base Layer.stand_stick"},
        {AnimatorHasID::g_iStanddartsHashID, "Base Layer.stand_darts"},
        {AnimatorHasID::g_iStandgloveHashID, "Base Layer.stand_glove"},
        {AnimatorHasID::g_iAttack_combHashID, "Base Layer.attack_comb"},
        {AnimatorHasID::g_iAttack_knife_combHashID, "Base Layer.attack_knife_comb"},
        {AnimatorHasID::g_iAttack_sword_combHashID, "Base Layer.attack_sword_comb"},
        {AnimatorHasID::g_iAttack_stick_combHashID, "Base Layer.attack_stick_comb"},
        {AnimatorHasID::g_iAttack_darts_combHashID, "Base Layer.attack_darts_comb"},
        {AnimatorHasID::g_iAttack_com1bHashID, "Base Layer.attack1"},
        {AnimatorHasID::g_iAttack_knife_comb1HashID, "Base Layer.attack_knife1"},
        {AnimatorHasID::g_iAttack_sword_comb1HashID, "Base Layer.attack_sword1"},
        {AnimatorHasID::g_iAttack_stick_comb1HashID, "Base Layer.attack_stick1"},
        {AnimatorHasID::g_iAttack_darts_comb1HashID, "Base Layer.attack_darts1"},
        {AnimatorHasID::g_iAttackByHashID, "Base Layer.attackby"},
        {AnimatorHasID::g_iAttackHashID, "Base Layer.attack"},
        {AnimatorHasID::g_iAttack_knife_HashID, "Base Layer.attack_knife"},
        {AnimatorHasID::g_iAttack_sword_HashID, "Base Layer.attack_sword"},
        {AnimatorHasID::g_iAttack_stick_HashID, "Base Layer.attack_stick"},
        {AnimatorHasID::g_iAttack_darts_HashID, "Base Layer.attack_darts"},
        {AnimatorHasID::g_iWarn_HashID, "Base Layer.warn"},
        {AnimatorHasID::g_iWarn_s_HashID, "Base Layer.warn_weapons"},
        {AnimatorHasID::g_iWarn_l_HashID, "Base Layer.warn_weaponl"},
        {AnimatorControllerHelper::g_iAttackByHashID, "Base Layer.attackby"},
        {AnimatorControllerHelper::g_iStandHashID, "Base Layer.stand"},
    };
    // zlib.crc32 yields an unsigned value while the ids are signed 32-bit, so anything from 2^31
    // up has 2^32 subtracted: 3000000000 becomes -1294967296.
    std::string cmd = externaltool::Python() +
                      " -c \"import sys, zlib; [print(zlib.crc32(a.encode()) - (1 << 32 if zlib.crc32(a.encode()) >= "
                      "1 << 31 else 0)) for a in sys.argv[1:]]\"";
    // The single quotes keep a name such as "Base Layer.stand" one argument despite its space.
    for (const auto& id : ids) cmd += std::string(" '") + id.second + "'";
    std::istringstream out(externaltool::RunCommand(cmd).out);
    for (const auto& id : ids) {
        // Read as 64 bits, so a number outside the 32-bit range shows up as a mismatch instead of
        // failing the extraction. If the output runs short, the ASSERT stops at the first name
        // without a number.
        std::int64_t expected = 0;
        ASSERT_TRUE(out >> expected) << id.second;
        EXPECT_EQ(id.first, expected) << id.second;
    }
    EXPECT_EQ(AnimatorHasID::g_strComboxTriggerParm, "bCombTrigger");
    EXPECT_EQ(AnimatorHasID::g_strOnceTrigger, "OnceTrigger");
    EXPECT_EQ(AnimatorHasID::g_strState, "iState");
}

TEST(AnimationActionTest, ANewActionLoopsAtSpeedOneWithItsEventAtTheEnd) {
    AnimationAction a;
    EXPECT_EQ(a.eMode, 2);
    EXPECT_EQ(a.eType, EAT_none);
    EXPECT_EQ(a.playSpeed, 1.0f);
    EXPECT_EQ(a.eevttime_percent, 1.0f);
    EXPECT_EQ(a.CombTransValue(), -1);
    EXPECT_EQ(a.crosstime, 0.0f);
    EXPECT_TRUE(a.strFull().IsNull());
    a.Destroy();  // no callback: nothing happens
    int fired = 0;
    // Adds 1 when the callback receives the very action that was destroyed and 100 for any other
    // object. A total of 1 therefore proves one call without a copy; two correct calls would give
    // 2.
    a.m_EventCallBack = [&](AnimationAction& self) { fired += &self == &a ? 1 : 100; };
    a.Destroy();
    EXPECT_EQ(fired, 1);
}

class AnimationClipManagerTest : public restest::ResourceTest {};

TEST_F(AnimationClipManagerTest, TheFirstClipOfANameIsKept) {
    ResourceHolderKinds::Register();
    AnimationClipManager::ResetInstance();
    // The two "wave" clips differ only in length, 1.5 against 9, so the length shows which one was
    // kept.
    const std::string doc = R"({"format": "stage.nodes/1", "root": {"name": "anim", "components": [
        {"type": "AnimationClipHolder", "settings": {"arrAnimationClips": [
          {"name": "wave", "length": 1.5}, {"name": "wave", "length": 9}, {"name": "bow", "length": 2}]}}]}})";
    auto res = std::make_shared<AnimationResource>(Info(5, "anim_package", eRT_AnimationClip));
    // The zip's single entry carries the same name as the resource and the bundle.
    res->ReadSetResource(stage::BundleFile::FromBytes(restest::MakeZip({{"anim_package", doc}}), "anim_package"));
    AnimationClipManager& mgr = AnimationClipManager::GetInstance();
    mgr.OnAnimationClipLoaded(res);
    // Compares pointers: the manager holds the resource it was given, not another one with equal
    // content.
    EXPECT_EQ(mgr.resource, res);
    ASSERT_NE(mgr.GetAnimationClip("wave"), nullptr);
    EXPECT_FLOAT_EQ(mgr.GetAnimationClip("wave")->length, 1.5f);
    EXPECT_NE(mgr.GetAnimationClip("bow"), nullptr);
    EXPECT_EQ(mgr.GetAnimationClip("jump"), nullptr);
    // The singleton outlives this test, so it is reset to keep these clips from reaching later
    // ones.
    AnimationClipManager::ResetInstance();
}

TEST(LocalAnimationHelperTest, TheFollowersApplyTheAnimatedValueAndRestoreTheRestPose) {
    stage::WorldFixture fx;
    stage::SceneNode* n = fx.GetWorld().CreateNode("model");
    const stage::Rotation rest = stage::Rotation::Euler(0.0f, 90.0f, 0.0f);
    // The rest pose is set before the followers are added, since it is what they must bring back
    // when disabled.
    n->GetPlacement().SetLocalRotation(rest);
    n->GetPlacement().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* rot = n->AddComponent<CLocalAnimationHelperRotation>();
    auto* pos = n->AddComponent<CLocalAnimationHelperPosition>();
    // Position is combined with the rest, (1,0,0) + (0,2,0) = (1,2,0), whereas the rotation
    // replaces it: qRotation is left at its default and the node is expected at identity, not at
    // 90 degrees.
    pos->vOffset = {0.0f, 2.0f, 0.0f};
    // Two steps are needed to catch accumulation: an offset added to the current position instead
    // of the rest would give (1,4,0) on the second pass.
    for (int i = 0; i < 2; ++i) {
        fx.Step();
        EXPECT_LT(stage::Rotation::Angle(n->GetPlacement().LocalRotation(), stage::Rotation::Identity()), 1e-3f)
            << "qRotation itself, not combined with the rest";
        EXPECT_EQ(n->GetPlacement().LocalPosition(), (stage::Vector3{1.0f, 2.0f, 0.0f}));
    }
    // No step follows, so disabling itself has to restore the rest pose.
    rot->SetEnabled(false);
    pos->SetEnabled(false);
    EXPECT_LT(stage::Rotation::Angle(n->GetPlacement().LocalRotation(), rest), 1e-3f);
    EXPECT_EQ(n->GetPlacement().LocalPosition(), (stage::Vector3{1.0f, 0.0f, 0.0f}));
}

}  // namespace
