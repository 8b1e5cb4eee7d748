// The game's command target of the story clips on real story actors: a
// creature only from a story row, its speed level, rotation and place, the
// name plate, "born" and counted animations, the animator's culling mode,
// the kill, the effects a skip takes back, and a whole clip skipped before
// all its creatures were made.

#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

#include <algorithm>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Effect/EffectObject.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "Stage/anim/StateAnimator.h"
#include "Tervalo/Creatures/CSceneItem.h"
#include "Tervalo/Creatures/GameSceneItemMgr.h"
#include "Tervalo/Story/SceneAnimationClip.h"
#include "Tervalo/Story/SceneAnimationLogicInterface.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CStoryTable.h"
#include "TervaloUtil/Tables/CStoryTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace crttest {
namespace {

// The first number must match the m_nResID text "321" in the story row below; the second is the
// model shared by all the effect rows.
constexpr std::uint32_t kStoryModel = 321, kStoryEffectModel = 651;

// Runs the commands against the real SceneAnimationLogicInterface, so results are read from the
// managers: creatures from GameSceneItemMgr, effects from GameEffectMgr and the name plate from
// the target itself. The tables and managers are static, which is why TearDown resets them before
// the base class takes down its own part.
class StoryTargetTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        DynModel(kStoryModel, R"([{"type": "anim.clips"}, {"type": "anim.states"}])");
        // Row 11 is the only story row, so any other base id, such as 404, stands for a missing
        // one.
        tablefixture::Install<CStoryTable, CStoryTableFixture>(
            {{{"m_nid", "11"}, {"m_strName", "Ferryman"}, {"m_nResID", "321"}}});
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        DynModel(kStoryEffectModel, "[]");
        GameEffectMgr::ResetInstance();
        // Three effect rows on one model: 60 is bound to a creature, 61 is placed in the scene,
        // and 62 is made outside the clip as a control.
        effecttest::InstallEffects({effecttest::Row(60, kStoryEffectModel), effecttest::Row(61, kStoryEffectModel),
                                    effecttest::Row(62, kStoryEffectModel)});
        target = std::make_shared<SceneAnimationLogicInterface>();
        SceneAnimCmdLogic::m_singleton = target;
    }
    void TearDown() override {
        SceneAnimCmdLogic::ResetStatics();
        GameSceneItemMgr::ResetStatics();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        CStoryTable::ResetStatics();
        CreatureTest::TearDown();
    }
    // Goes through the command instead of calling the target, so tests start from a creature made
    // the way a clip makes it. The id is narrowed to the command's 32-bit field and must fit it.
    // The result can be null, so callers assert it first.
    std::shared_ptr<CSceneItem> Made(std::uint64_t uid, bool hidden = false) {
        SceneAnimCmd_CreateCreature create;
        create.m_strBaseID = 11;
        create.m_strCretureID = static_cast<std::int32_t>(uid);
        create.m_bHide = hidden;
        create.Run();
        Deliver();
        return GameSceneItemMgr::Get(uid);
    }
    // Made and not queued for deletion.
    static bool Alive(std::uint32_t handle) {
        const GameEffectMgr& mgr = GameEffectMgr::GetInstance();
        // Deletion is deferred: a deleted effect can still be found by its handle while it waits
        // in this list. Looking it up alone would report it as alive.
        const auto& queued = mgr.m_listDelay;
        return mgr.GetEffect(handle) != nullptr &&
               std::find(queued.begin(), queued.end(), handle) == queued.end();
    }
    // Null while the item has no entity yet, so the caller has to assert the result.
    static stage::StateAnimator* Animator(CSceneItem& item) {
        return item.GetEntity() ? item.GetEntity()->GetAnimator() : nullptr;
    }

    std::shared_ptr<SceneAnimationLogicInterface> target;
};

TEST_F(StoryTargetTest, ACreatureComesOnlyFromAStoryRowWithItsSpeedRotationAndPlace) {
    SceneAnimCmd_CreateCreature create;
    create.m_showplate = true;
    // No row has this id, so neither a creature nor a name plate may appear although the plate was
    // asked for.
    create.m_strBaseID = 404;
    create.m_strCretureID = 5;
    create.Run();
    EXPECT_EQ(GameSceneItemMgr::Get(5), nullptr);
    EXPECT_EQ(target->m_nNamePlate_TalkID, 0) << "no plate without the row";

    create.m_strBaseID = 11;
    // 0x10004 is 65540; its low 16 bits are 4, the level expected below.
    create.uSpeed = 0x10004;
    create.m_vDisplayPos = {3.0f, 7.0f, -2.0f};
    create.q = {0.0f, 90.0f, 0.0f};
    create.type = eSIT_Dyn;
    create.Run();
    Deliver();
    auto item = GameSceneItemMgr::Get(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(target->m_nNamePlate_TalkID, 11);
    EXPECT_EQ(item->StoryID(), 11);
    EXPECT_EQ(item->MoveSpeedLevel(), 4) << "cut to 16 bits";
    EXPECT_EQ(item->Type(), eSIT_Dyn);
    EXPECT_TRUE(item->IsInited());
    const stage::Vector3 forward = item->GetForward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    // Only x and z are compared; the height of 7 asked for above is not checked here.
    EXPECT_FLOAT_EQ(item->GetPos().x, 3.0f);
    EXPECT_FLOAT_EQ(item->GetPos().z, -2.0f);
    target->HideNamePlate();
    EXPECT_EQ(target->m_nNamePlate_TalkID, 0);
}

TEST_F(StoryTargetTest, AnimationsShowTheCreatureSetTheCullingModeAndBornStartsNothing) {
    auto item = Made(5, true);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsHide());
    stage::StateAnimator* animator = Animator(*item);
    ASSERT_NE(animator, nullptr);
    // A value that neither playing (0) nor killing (1) sets, so each later change can be told from
    // the starting state.
    animator->cullingMode = 2;

    target->PlayAnimation(5, "attack", 0, -1);
    EXPECT_TRUE(item->IsHide()) << "a count of 0 does nothing";
    EXPECT_EQ(animator->cullingMode, 2);

    // Mixed case shows that "born" is matched without regard to case. It still makes the hidden
    // creature visible and sets the culling mode, but leaves the repeat action null.
    target->PlayAnimation(5, "BoRn", 1, -1);
    EXPECT_FALSE(item->IsHide());
    EXPECT_EQ(animator->cullingMode, 0);
    EXPECT_EQ(item->m_pRepeat_Anim, nullptr) << "born starts no action";

    // An ordinary name with a count above zero creates the repeat action, and the effect id 44 is
    // stored beside it.
    target->PlayAnimation(5, "attack", 2, 44);
    ASSERT_NE(item->m_pRepeat_Anim, nullptr);
    EXPECT_FLOAT_EQ(item->m_pRepeat_Anim->crosstime, 0.2f);
    EXPECT_EQ(item->m_pRepeat_Anim->eType, EAT_full);
    EXPECT_EQ(item->m_nRepeat_EffectID, 44);

    target->DestoryCreature(5);
    EXPECT_EQ(animator->cullingMode, 1);
    // The local item keeps the creature reachable after the kill, so its flag and its animator can
    // still be read.
    EXPECT_TRUE(item->Killed());
    target->DestoryCreature(6);  // none there
}

TEST_F(StoryTargetTest, SkippingAWholeClipRemovesWhatWasMadeAndTheEffectsOfItsCommands) {
    auto first = std::make_shared<SceneAnimCmd_CreateCreature>();
    first->m_strBaseID = 11;
    first->m_strCretureID = 5;
    first->m_index = 0;
    auto bind = std::make_shared<SceneAnimCmd_CreateBindEffect>();
    bind->m_strCretureID = 5;
    bind->m_nEffectID = 60;
    bind->m_index = 1;
    auto scene = std::make_shared<SceneAnimCmd_CreateSceneEffect>();
    scene->m_nEffectID = 61;
    scene->m_index = 2;
    auto second = std::make_shared<SceneAnimCmd_CreateCreature>();
    second->m_strBaseID = 11;
    second->m_strCretureID = 6;
    second->m_index = 3;
    SceneAnimationClip clip;
    // The loop copies pointers, not commands. The clip is played directly and not from a manager's
    // template, so the handles it gets can be read from bind and scene afterwards.
    for (auto cmd : std::vector<std::shared_ptr<SceneAnimCmd>>{first, bind, scene, second}) {
        cmd->m_isLink = true;
        clip.AddCommand(cmd);
    }
    // An effect that belongs to no command. A skip that cleared the whole manager would delete it
    // too.
    const std::uint32_t other = GameEffectMgr::GetInstance().CreateEffect(62, {}, stage::Rotation::Identity(), 0.0f);
    // The clip is stepped by hand, without a frame clock. The three steps take it through indexes
    // 0, 1 and 2 and leave index 3, the second creature, unrun.
    clip.Play();
    clip.OnNextClip();
    Deliver();
    clip.OnNextClip();
    clip.OnNextClip();
    ASSERT_NE(bind->m_uEffectHandle, 0u);
    ASSERT_NE(scene->m_uEffectHandle, 0u);
    // Copied before the skip, because a command does not keep its handle once it has deleted its
    // effect.
    const std::uint32_t bound = bind->m_uEffectHandle;
    const std::uint32_t placed = scene->m_uEffectHandle;
    EXPECT_TRUE(Alive(bound));
    EXPECT_TRUE(Alive(placed));
    clip.SkipAll();
    // The killed creature can still be found here; it is marked, not yet removed.
    EXPECT_TRUE(GameSceneItemMgr::Get(5)->Killed());
    EXPECT_EQ(GameSceneItemMgr::Get(6), nullptr) << "not made yet, simply not found";
    EXPECT_FALSE(Alive(bound));
    EXPECT_FALSE(Alive(placed));
    EXPECT_TRUE(Alive(other)) << "no other effect is deleted";
    EXPECT_TRUE(clip.isEnded());
}

}  // namespace
}  // namespace crttest
