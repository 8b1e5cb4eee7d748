// The entity base's reach into its object's components: the look-ups at
// init, bounds, render queue, drawing into a texture, mesh preparation with
// the cooked-mesh and pool seams, and the visual-script components.

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "HaldenEngine/Resource/IResBakedData.h"
#include "HaldenEngine/Resource/IResInstancePool.h"
#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/anim/NameHash.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/ImmediateDraw.h"
#include "Stage/render/Material.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/script/AnimatorSync.h"
#include "Stage/script/ScriptMachine.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

using enttest::ProbeEntity;

// The animation-event helper belongs to a later layer; here it is an opaque token.
alignas(8) char g_helperToken;
// The tests only compare this pointer. It must never be dereferenced, since a single char stands
// behind it; the 8-byte alignment is there for the cast.
GameObjectHelper* HelperToken() { return reinterpret_cast<GameObjectHelper*>(&g_helperToken); }

// Logs the calls it receives and touches no mesh. DestroyGameObject keeps the bare node pointer,
// so entries in removed are fit for comparing only: the node may be gone by the time a test reads
// them.
struct RecordingCook : IResBakedData {
    void UnloadResource() override {}
    bool HasCombiner() const override { return true; }
    void DestroyGameObject(stage::SceneNode* go) override { removed.push_back(go); }
    void SetShadow(bool b) override { shadows.push_back(b); }
    void UpdateBoundBox() override { ++boundUpdates; }
    std::vector<stage::SceneNode*> removed;
    std::vector<bool> shadows;
    int boundUpdates = 0;
};

// Takes objects back without destroying them: DestroyInstance switches the node off and keeps a
// NodeRef, so a test can see that the node survived. It never supplies objects, because
// Instantiate returns null.
struct RecordingPool : IResInstancePool {
    bool DestroyPool() override { return true; }
    stage::SceneNode* Instantiate(const stage::NodeTemplate&, bool, float, float, float) override { return nullptr; }
    bool HasLivePool() const override { return live; }
    void DestroyInstance(stage::SceneNode* obj) override {
        obj->SetActive(false);
        given.push_back(obj->Ref());
    }
    // Clearing this makes HasLivePool report a pool that can no longer take objects back.
    bool live = true;
    std::vector<stage::NodeRef> given;
};

class EntityPartsTest : public enttest::EntityTest {
protected:
    // Runs the whole load, so the returned entity already has its object. A test that has to act
    // between the request and the arrival, for example to set beforeInit, must call CreateEntity
    // and Deliver itself.
    ProbeEntity* Loaded(std::uint32_t resId = 1) {
        const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, notify, Record(resId));
        Deliver();
        return Probe(h);
    }
    EntityInitNotify notify;
};

TEST_F(EntityPartsTest, InitFindsTheComponentsAfterTheCreatorHeard) {
    // Components of a model come with its template; the model here is made
    // fresh, so the agent and controller go on through the load step.
    std::vector<stage::SceneNode*> attachedTo;
    Entity::Hooks().attachObjectHelper = [&](stage::SceneNode& obj, Entity&) {
        attachedTo.push_back(&obj);
        return HelperToken();
    };
    // The helper starts as non-null and the agent flag as true, the opposite of what is expected
    // later. If the notification never ran, those two checks would fail instead of passing by
    // accident.
    GameObjectHelper* seenInside = HelperToken();
    stage::WalkerController* ctrlInside = nullptr;
    bool agentEnabledInside = true;
    notify = [&](Entity* e, const std::any&) {
        seenInside = e->GetObjectHelper();
        ctrlInside = e->GetCharacterCtrl();
        agentEnabledInside = e->GetNavAgent() != nullptr && e->GetNavAgent()->Enabled();
    };
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, notify, Record(1));
    ProbeEntity* e = Probe(h);
    // This has to be set after CreateEntity, which makes the probe, and before Deliver, which
    // brings the resource and with it the object that the lambda receives.
    e->beforeInit = [](stage::SceneNode& obj) {
        obj.AddComponent<stage::PathFollower>();
        obj.AddComponent<stage::WalkerController>();
    };
    Deliver();
    EXPECT_EQ(seenInside, nullptr) << "the notification runs before the helper is looked up";
    EXPECT_EQ(ctrlInside, nullptr);
    EXPECT_FALSE(agentEnabledInside) << "the agent waits, disabled, for the final position";
    EXPECT_EQ(e->GetObjectHelper(), HelperToken());
    // Comparing the whole vector proves two things: the hook ran exactly once, and it was given
    // the entity's own object.
    EXPECT_EQ(attachedTo, (std::vector<stage::SceneNode*>{e->GetObject()}));
    EXPECT_EQ(e->GetCharacterCtrl(), e->GetObject()->GetComponent<stage::WalkerController>());
    EntityManager::DeleteEntity(h, true);
    // The probe is read after its deletion, so the test relies on the C++ object outliving its
    // place in the manager.
    EXPECT_EQ(e->GetObjectHelper(), nullptr);
}

TEST_F(EntityPartsTest, BoundsComeFromTheBoxThenTheCapsule) {
    ProbeEntity* e = Loaded();
    stage::SceneNode* obj = e->GetObject();
    EXPECT_EQ(e->GetBoxBound().Size(), stage::Vector3(0.0f)) << "no collider: zero bounds";
    auto* capsule = obj->AddComponent<stage::CapsuleCollider>();
    EXPECT_EQ(e->GetBoxBound().center, capsule->WorldBounds().center);
    // The capsule stays on the object while the box is added, so the size read next shows which
    // collider wins and not merely which one exists.
    auto* box = obj->AddComponent<stage::BoxCollider>();
    box->SetSize({2.0f, 4.0f, 2.0f});
    EXPECT_EQ(e->GetBoxBound().Size(), (stage::Vector3{2.0f, 4.0f, 2.0f})) << "the box before the capsule";

    stage::SceneNode* hidden = obj->FindChild("Root_node");
    // The child is switched off before it gets the renderer, so a search limited to active nodes
    // would miss it and leave its centre at zero.
    hidden->SetActive(false);
    auto* skin = hidden->AddComponent<stage::SkinnedRenderer>();
    // The second argument is the full size, not half of it: 3 goes in here and Size() still gives
    // 3 after the centre has moved.
    skin->SetLocalBounds(stage::Bounds({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f}));
    e->SetBoxBoundCenter({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(box->Center(), (stage::Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(skin->GetLocalBounds().center, (stage::Vector3{0.0f, 1.0f, 0.0f})) << "inactive ones included";
    EXPECT_EQ(skin->GetLocalBounds().Size(), (stage::Vector3{3.0f, 3.0f, 3.0f})) << "size kept";
    hidden->SetActive(true);
    // One centre comes back, although the object by now carries a box, a capsule and a skinned
    // renderer.
    EXPECT_EQ(e->GetBoundCenters(), (std::vector<stage::Vector3>{{0.0f, 1.0f, 0.0f}}));
}

TEST_F(EntityPartsTest, RenderQueueGoesToInstanceMaterialsAndTheSharedOneStays) {
    ProbeEntity* e = Loaded();
    auto shared = std::make_shared<stage::Material>("Lorvik/Diffuse");
    auto* r = e->GetObject()->AddComponent<stage::SurfaceRenderer>();
    r->SetSharedMaterial(shared);
    // The queue must land on a material of the renderer's own. Writing 3100 into the shared one
    // would reorder every other renderer that uses it, so its raw value has to remain
    // kShaderQueue.
    e->SetRenderQueue(3100);
    EXPECT_EQ(r->GetMaterial()->RenderQueue(), 3100);
    EXPECT_NE(r->GetMaterial(), shared);
    EXPECT_EQ(shared->RawRenderQueue(), stage::Material::kShaderQueue);
}

TEST_F(EntityPartsTest, DrawMeshDrawsEveryMeshWithTheObjectsMatrix) {
    // ImmediateDraw is a singleton. Draws left pending by earlier code would otherwise be counted
    // in the size check below.
    stage::ImmediateDraw::ResetInstance();
    ProbeEntity* e = Loaded();
    stage::SceneNode* obj = e->GetObject();
    // A scale other than 1 makes a matrix built without the scale differ from the expected one.
    obj->GetPlacement().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto mesh = std::make_shared<stage::GeometryBuffer>();
    obj->AddComponent<stage::SurfaceRenderer>()->SetGeometry(mesh);
    // The child is inactive and still has to be drawn, which is why two meshes are expected.
    obj->FindChild("Root_node")->SetActive(false);
    obj->FindChild("Root_node")->AddComponent<stage::SurfaceRenderer>()->SetGeometry(mesh);
    auto target = stage::RenderTarget::GetTemporary(8, 8);
    e->DrawMesh(target);
    EXPECT_EQ(stage::RenderTarget::Active(), target);
    const auto& drawn = stage::ImmediateDraw::GetInstance().PendingMeshes();
    ASSERT_EQ(drawn.size(), 2u);
    const stage::Placement& p = obj->GetPlacement();
    // World position and rotation are combined with the local scale, so scaling by a parent does
    // not enter. Both draws use the matrix of the top object; the child's own placement is
    // ignored.
    const stage::Matrix4 m = stage::mat::TRS(p.WorldPosition(), p.WorldRotation(), p.LocalScale());
    EXPECT_EQ(drawn[0].matrix, m);
    EXPECT_EQ(drawn[1].matrix, m);
    // The target is deactivated before its release, so the active target does not go on naming a
    // texture that was handed back.
    stage::RenderTarget::SetActive(nullptr);
    stage::RenderTarget::ReleaseTemporary(target);
}

TEST_F(EntityPartsTest, MeshPreparationCooksOnlyWhenSwitchedOnAndCullsTheAnimator) {
    // Answering true for each object lets the animator rule be checked while cooking itself is
    // still switched off: the first entity is not cooked, yet its culling mode changes.
    Entity::Hooks().hasCookingData = [](const stage::SceneNode&) { return true; };
    std::vector<std::string> cooked;
    Entity::Hooks().buildCookData = [&](std::shared_ptr<IResBakedData>& data, const std::string& name,
                                        stage::SceneNode&, stage::SkinnedRenderer*, stage::SceneNode* parent) {
        // The data arrives by reference, so what is created here ends up in the resource's
        // m_cookData, where the test later finds it. Data that already exists is kept.
        if (!data) data = std::make_shared<RecordingCook>();
        EXPECT_EQ(parent, EntityParentSingleton::GetInstance().BoneEntityObjParent.Get());
        cooked.push_back(name);
        return true;
    };
    const std::uint32_t h1 = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    Probe(h1)->beforeInit = [](stage::SceneNode& obj) { obj.AddComponent<stage::StateAnimator>(); };
    Deliver();
    ProbeEntity* off = Probe(h1);
    EXPECT_TRUE(cooked.empty()) << "cooking is switched off by default";
    EXPECT_FALSE(off->IsMeshOptimized());
    EXPECT_EQ(off->GetObject()->GetComponent<stage::StateAnimator>()->cullingMode, 1)
        << "an always-animating model with a cooking component culls transform updates";

    // Cooking happens during the load, so the switch must be on before the second entity is
    // loaded. The first one, loaded earlier, was not cooked.
    GlobleConfig::m_bOptimeshSkinMesh = true;
    ProbeEntity* on = Loaded(2);
    EXPECT_EQ(cooked, (std::vector<std::string>{"mdl_2"}));
    ASSERT_TRUE(on->IsMeshOptimized());
    auto cook = std::dynamic_pointer_cast<RecordingCook>(on->GetRes()->GetResInfo()->m_cookData);
    ASSERT_NE(cook, nullptr);
    on->SetCastShadow(false);
    EXPECT_EQ(cook->shadows, (std::vector<bool>{false}));
    on->SetActive(false);
    on->SetActive(true);
    // Hiding and showing each refresh the bounds once, which gives 2.
    EXPECT_EQ(cook->boundUpdates, 2);
    // The object is fetched before Destroy, because the entity is not asked for it afterwards. The
    // pointer is then only compared with the logged one.
    stage::SceneNode* obj = on->GetObject();
    on->Destroy();
    EXPECT_EQ(cook->removed, (std::vector<stage::SceneNode*>{obj})) << "taken out of the combined mesh";
}

TEST_F(EntityPartsTest, APooledInstanceGoesBackToItsPool) {
    ProbeEntity* e = Loaded();
    auto pool = std::make_shared<RecordingPool>();
    // The shared pointer keeps the resource record reachable after the entity is deleted, so the
    // pool can be taken off it again.
    const std::shared_ptr<ResInfo> desc = e->GetRes()->GetResInfo();
    desc->m_CacheInfo = pool;
    // A NodeRef reads null once its node is destroyed, which lets the test tell a returned object
    // from a destroyed one without touching freed memory.
    stage::NodeRef obj = e->GetObject()->Ref();
    const std::uint32_t h = e->GetEntityHandle();
    EntityManager::DeleteEntity(h, true);
    ASSERT_EQ(pool->given.size(), 1u);
    EXPECT_TRUE(obj.Get() != nullptr) << "returned, not destroyed";
    EXPECT_FALSE(e->IsInited());

    desc->m_CacheInfo.reset();

    ProbeEntity* again = Loaded(2);
    auto gone = std::make_shared<RecordingPool>();
    // The pool is still attached to the resource but reports itself dead, so the entity has to
    // destroy the object itself.
    gone->live = false;
    const std::shared_ptr<ResInfo> desc2 = again->GetRes()->GetResInfo();
    desc2->m_CacheInfo = gone;
    obj = again->GetObject()->Ref();
    EntityManager::DeleteEntity(again->GetEntityHandle(), true);
    EXPECT_TRUE(gone->given.empty()) << "a pool that is gone takes nothing";
    EXPECT_EQ(obj.Get(), nullptr);
    desc2->m_CacheInfo.reset();
}

TEST_F(EntityPartsTest, StateMachinesTakeTheirTemplateByFileNameOrPath) {
    std::vector<std::string> asked;
    // The two hooks write down which route was taken, by name or by path, and with what text. The
    // order of the entries is checked at the end.
    Entity::Hooks().templateByName = [&](const std::string& name) {
        asked.push_back("name:" + name);
        auto t = std::make_shared<stage::ScriptTemplate>();
        t->name = name;
        return t;
    };
    Entity::Hooks().templateAtPath = [&](const std::string& path) {
        asked.push_back("path:" + path);
        return std::make_shared<stage::ScriptTemplate>();
    };
    ProbeEntity* e = Loaded();
    EXPECT_EQ(e->AddFSMComponent(false), nullptr) << "not added without bAdd";
    // Folder and extension are stripped before the look-up: "Fsm/Monster/fsm_wolf.asset" is asked
    // for as "fsm_wolf".
    stage::ScriptMachine* fsm = e->AddFSMComponent("Fsm/Monster/fsm_wolf.asset", true);
    ASSERT_NE(fsm, nullptr);
    ASSERT_NE(fsm->Template(), nullptr);
    EXPECT_EQ(fsm->Template()->name, "fsm_wolf");
    // The machine already has a template, so this path never appears in the list of requests.
    EXPECT_EQ(e->AddFSMComponent("Fsm/other.asset", true), fsm) << "one machine; its template stays";
    stage::ScriptMachine* second = e->GetObject()->FindChild("Root_node")->AddComponent<stage::ScriptMachine>();
    // From here on templates are asked for by their full path, folder and extension included,
    // through the other hook.
    GlobleConfig::LocalVersion(true);
    e->LoadFsmAsset("Fsm/Monster/fsm_cat.asset", second, true);
    e->LoadFsmAsset("", second, true);
    EXPECT_EQ(asked, (std::vector<std::string>{"name:fsm_wolf", "path:Fsm/Monster/fsm_cat.asset"}));
    EXPECT_NE(e->AddAnimatorFSMSync(true), nullptr);
    EXPECT_NE(e->AddAnimatorFSMMoveProxy(true), nullptr);
    EntityManager::DeleteEntity(e->GetEntityHandle(), true);
    EXPECT_EQ(e->AddFSMComponent(true), nullptr) << "no object";
}

TEST_F(EntityPartsTest, TheStateHelperIsAddedOnlyWhenAskedAndGetsTheParameterHashes) {
    ProbeEntity* e = Loaded();
    // The animator is in place before the helper is added, and the helper must come back already
    // pointing at it.
    auto* animator = e->GetObject()->AddComponent<stage::StateAnimator>();
    EXPECT_EQ(e->AddStateObjectHelper(false), nullptr);
    BiologyObjectHelper* helper = e->AddStateObjectHelper(true);
    ASSERT_NE(helper, nullptr);
    // With false the call is a plain look-up: null before the helper exists, the existing helper
    // afterwards.
    EXPECT_EQ(e->AddStateObjectHelper(false), helper) << "one helper per object";
    EXPECT_EQ(helper->m_iCameraShakeParamHashID, stage::NameHash("fShakeCamera"));
    EXPECT_EQ(helper->m_iTimeScaleParamHashID, stage::NameHash("fTimeScale"));
    EXPECT_EQ(helper->GetAnimator(), animator);
}

TEST_F(EntityPartsTest, ScriptDataIsLoadedOnlyForMovableKinds) {
    auto bones = std::make_shared<enttest::ProbeFactory>(eBoneEntity);
    // The factory for this kind must be registered before an entity of the kind is created.
    EntityManager::AddFactory(bones);
    ProbeEntity* still = Loaded();
    // The static entity does own a machine, so the null result below comes from its kind and not
    // from a missing component.
    still->GetObject()->AddComponent<stage::ScriptMachine>();
    still->LoadFsmData();
    EXPECT_EQ(still->GetAnimatorFSM(), nullptr);
    const std::uint32_t h = EntityManager::CreateEntity(eBoneEntity, nullptr, Record(2, false));
    Deliver();
    ProbeEntity* bone = Probe(h, false);
    // Both components are put on after the load, so only the explicit LoadFsmData call can account
    // for the entity knowing them.
    auto* fsm = bone->GetObject()->AddComponent<stage::ScriptMachine>();
    auto* sync = bone->GetObject()->AddComponent<stage::AnimatorSync>();
    bone->LoadFsmData();
    EXPECT_EQ(bone->GetAnimatorFSM(), fsm);
    EXPECT_EQ(bone->GetAnimatorFSMSync(), sync);
    EXPECT_EQ(bone->GetStateObjectHelper(), nullptr) << "looked up, never added";
}

}  // namespace
