// The world effects in the composed game: after the start-up's installs, a
// buff notice of the server binds its status's effect to the main role,
// whose model carries it on the template's bone; a line joins the main role
// and a monster; creatures the world lacks get no effect.

#include <gtest/gtest.h>

#include <memory>

#include "FightHostsTestSupport.h"
#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Effect/EffectEntity.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/SkillBullets.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_AddBuffer.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/RoleDataTransfer.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CEffectTable.h"
#include "TervaloUtil/Tables/CEffectTableFixture.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

// Follows a world effect from its table rows to a position in the scene. The fixture links the
// data, so that buff 5 names effect 8, which names model 30 and the bone "Bip01 Spine", and then
// makes the main role without a model. A test gives the role its model through PutOnModel, starts
// an effect, lets Deliver complete the loads and reads the place back with Where. The effect
// manager owns the effects; the role and the tests know them by handle, and 0 means that none was
// made.
constexpr std::uint32_t kRoleModel = 80;
constexpr std::uint32_t kEffectModel = 30;
constexpr std::int32_t kSpineEffect = 8;
constexpr std::int32_t kBuff = 5;

class GameEffectWorldTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        fighthosttest::RegisterDataBlocks();
        GameServices::Install();
        // The reset comes before the registration, because the singleton list is handed the
        // address of the instance that the tests go on to use.
        GameEffectMgr::ResetInstance();
        SingletonManager::GetInstance().AddSingleton("EffectMgr", &GameEffectMgr::GetInstance());
        Bundle(kEffectModel, eRT_Effect, R"("components": [{"type": "render.particles"}])");
        // The spine sits 1.5 above the model's root. That offset tells an effect on the bone from
        // one on the root.
        Bundle(kRoleModel, eRT_Model,
               R"("children": [{"name": "Bip01", "children": [{"name": "Bip01 Spine", "transform": {"position": [0, 1.5, 0]}}]}])");
        CEffectTableFixture effects;
        effects.Row({{"m_nID", std::to_string(kSpineEffect)},
                     {"m_nResID", std::to_string(kEffectModel)},
                     {"m_strBindBone1", "Bip01 Spine"}});
        flowtest::LoadTable<CEffectTable>(effects);
        CAltarBuffTableFixture buffs;
        buffs.Row({{"m_nID", std::to_string(kBuff)}, {"m_nEffectID", std::to_string(kSpineEffect)}});
        flowtest::LoadTable<CAltarBuffTable>(buffs);
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    }
    void TearDown() override {
        // The fixture lets go of its own reference first, so it doesn't keep the role alive
        // through the resets that follow.
        role.reset();
        fighthosttest::ResetCreaturesAndFightHosts();
        ResetRegistry::ResetAll();
        SoundWorldTest::TearDown();
    }
    // The role's model, a bone model standing at the place.
    void PutOnModel(const stage::Vector3& pos) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = kRoleModel;
        info->m_bStatic = false;
        info->m_eResType = eRT_Model;
        info->m_vPos = pos;
        // Creating the entity gives only a handle. Deliver has to run before the model is there to
        // be shared with the role and checked as initialised.
        const std::uint32_t h = EntityManager::CreateEntity(eBoneEntity, nullptr, info);
        Deliver();
        role->m_ent = crttest::SharedModel(EntityManager::GetEntity(h, false));
        ASSERT_NE(role->m_ent, nullptr);
        ASSERT_TRUE(role->m_ent->IsInited());
    }
    // Gives (-1, -1, -1) when the effect, its entity or its node is missing, a place that no test
    // expects, so a lost effect fails the comparison instead of crashing.
    static stage::Vector3 Where(std::uint32_t handle) {
        EffectObject* effect = GameEffectMgr::GetInstance().GetEffect(handle);
        EffectEntity* ent = effect != nullptr ? effect->GetEntity() : nullptr;
        const stage::SceneNode* node = ent != nullptr ? ent->GetObject() : nullptr;
        return node != nullptr ? node->GetPlacement().WorldPosition() : stage::Vector3{-1.0f, -1.0f, -1.0f};
    }

    std::shared_ptr<CMainRole> role;
};

TEST_F(GameEffectWorldTest, ABuffNoticeBindsItsEffectToTheMainRolesBoneAndItFollowsTheRole) {
    PutOnModel({2.0f, 0.0f, 3.0f});
    // The 5 in the body is kBuff, whose row leads to effect 8.
    auto notice = bodies::Reply<Msg_S_C_AddBuffer>(Msg_S_C_AddBuffer::kMsgType, R"({"1BD":"5"})");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*notice));
    ASSERT_EQ(role->m_setBindEffect.size(), 1u);
    const std::uint32_t handle = *role->m_setBindEffect.begin();
    EXPECT_NE(handle, 0u);
    ASSERT_NE(dynamic_cast<BindEffectObject*>(GameEffectMgr::GetInstance().GetEffect(handle)), nullptr);
    Deliver();
    // The role's (2, 0, 3) plus the bone's (0, 1.5, 0).
    EXPECT_EQ(Where(handle), (stage::Vector3{2.0f, 1.5f, 3.0f})) << "on the spine bone";
    // Only the role's node is moved, with no frame or delivery before the next check, so the
    // effect has to hang below the bone to arrive at (7, 1.5, -1).
    role->m_ent->GetObject()->GetPlacement().SetWorldPosition({7.0f, 0.0f, -1.0f});
    EXPECT_EQ(Where(handle), (stage::Vector3{7.0f, 1.5f, -1.0f})) << "the bone carries it";

    // Its end reaches the role's list through the destroy listener.
    GameEffectMgr::GetInstance().DeleteEffect(handle);
    // The frame lets the deletion run its course; the role's list is checked only after it.
    Frame();
    EXPECT_TRUE(role->m_setBindEffect.empty());
}

TEST_F(GameEffectWorldTest, AnEffectBoundBeforeTheModelGoesOnItsBoneWhenTheModelArrives) {
    // The role has no model yet, but a handle is still expected: the effect exists and waits for
    // its bone.
    const std::uint32_t handle =
        GameEffectMgr::GetInstance().CreateBindEffect(kSpineEffect, GameMain::kLocalPlayerUid, 0.0f, 1.0f, 1.0f);
    ASSERT_NE(handle, 0u);
    PutOnModel({0.0f, 0.0f, 0.0f});
    // PutOnModel sets m_ent by hand, so the test itself reports the model as loaded. This is the
    // step that lets the role place the waiting effect on the bone.
    role->OnEntityLoaded(role->m_ent.get(), nullptr);
    Deliver();
    // With the role at the origin, a height of 1.5 can only come from the spine; the root would
    // give 0.
    EXPECT_EQ(Where(handle), (stage::Vector3{0.0f, 1.5f, 0.0f}));
}

TEST_F(GameEffectWorldTest, ALineJoinsTheMainRoleAndAMonsterAndNeedsBoth) {
    // Creature 41 is made so that the line has a real second end. Number 42, used below, is never
    // created.
    const auto monster = CreatureWorld::CreateBiology(tEntity_Class_Monster, 41, false, 0);
    ASSERT_NE(monster, nullptr);
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    const std::uint32_t line = effects.CreateLineShapEffect(kSpineEffect, role->GetUid(), 41, 0.0f, 1.0f, 1.0f);
    ASSERT_NE(line, 0u);
    const auto* made = dynamic_cast<CPlayer2PlayerLine*>(effects.GetEffect(line));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->CasterID(), role->GetUid());
    EXPECT_EQ(made->TargetID(), 41u);

    // The caster exists and only the target is missing, yet the whole line is refused with handle
    // 0.
    EXPECT_EQ(effects.CreateLineShapEffect(kSpineEffect, role->GetUid(), 42, 0.0f, 1.0f, 1.0f), 0u);
    EXPECT_EQ(effects.CreateBindEffect(kSpineEffect, 42, 0.0f, 1.0f, 1.0f), 0u) << "no creature 42";
}

}  // namespace
