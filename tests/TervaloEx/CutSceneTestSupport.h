#pragma once
// A world for cut-scene tests: the entity layer with catalogued models that
// arrive a few frames after they are asked for, the stage's frame loop, the
// cut-scene kinds, a "TLManager" object, a main camera and the player
// manager's main role (its save's data blocks) on a model with an animator
// and a path agent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Resource/CutSceneResource.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/timeline/TrackCatalog.h"
#include "Stage/ui/UiKinds.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "TervaloEx/CutScene/CutSceneKinds.h"
#include "TervaloEx/CutScene/TLDirector.h"
#include "TervaloEx/CutScene/TLManager.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

namespace cuttest {

// The main role's model: an object with an animator and a path agent.
class RoleEntity : public DynamicEntity {
public:
    explicit RoleEntity(stage::SceneNode* obj)
        : DynamicEntity(77, nullptr, eDynamicEntity, std::make_shared<EntityBaseInfo>()) {
        m_Object = obj->Ref();
        m_pAnimator = stage::ComponentRef<stage::StateAnimator>(obj->AddComponent<stage::StateAnimator>());
        NavAgent = stage::ComponentRef<stage::PathFollower>(obj->AddComponent<stage::PathFollower>());
    }
    void SetPos(const stage::Vector3& p) override { GetObject()->GetPlacement().SetWorldPosition(p); }
    void SetDirection(const stage::Vector3&, float, float) override {}
    void SetRot(const stage::Rotation& r) override { GetObject()->GetPlacement().SetWorldRotation(r); }
    void SetScale(const stage::Vector3&) override {}
};

class CutSceneTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        fx = std::make_unique<stage::WorldFixture>();
        CutSceneMgr::ResetInstance();
        GameData::ResetInstance();
        stage::ComponentFactory& factory = stage::ComponentFactory::GetInstance();
        stage::AnimKinds::Register(factory);
        stage::NavKinds::Register(factory);
        stage::RenderKinds::Register(factory);
        stage::UiKinds::Register(factory);
        stage::TimelineKinds::Register();
        CutSceneKinds::Register(factory, stage::TrackCatalog::GetInstance());
        manager = fx->MakeNode("TLManager");
        manager->AddComponent<TLManager>();
        stage::SceneNode* roleObj = fx->MakeNode("MainRole");
        role = std::make_shared<RoleEntity>(roleObj);
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        MainRole();
    }
    void TearDown() override {
        master.reset();
        GamePlayerMgr::ResetInstance();
        GameState::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CutSceneMgr::ResetInstance();
        GameData::ResetInstance();
        role.reset();
        fx.reset();
        EntityTest::TearDown();
    }

    // A frame of the stage's loop and of the game's managers.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            fx->Step();
            restest::RunRegistryPasses();
        }
    }
    // Registers a pack whose holder names the given paths.
    void LoadPack(const std::string& children, const std::string& holderPaths) {
        LoadPackDocument(R"({"format": "stage.nodes/1", "root": {"name": "cut_package",
            "components": [{"type": "CutSceneHolder", "settings": {"CutScenes": [)" + holderPaths + R"(]}}],
            "children": [)" + children + "]}}");
    }
    void LoadPackDocument(const std::string& doc) {
        auto info = Info(90, "cut_package", eRT_CutScene);
        auto res = std::make_shared<CutSceneResource>(info);
        res->ReadSetResource(stage::BundleFile::FromBytes(restest::MakeZip({{"cut_package", doc}}), "cut_package"));
        ASSERT_TRUE(res->LoadResourceWhenDownloaded());
        CutSceneMgr::GetInstance().OnResourceLoaded(res);
        Step();
    }
    stage::SceneNode* Copy(const std::string& name) {
        const CutSceneMgr::CutLoadInfo* info = CutSceneMgr::GetInstance().GetCutLoadInfo(name);
        return info ? info->Cut.Get() : nullptr;
    }
    static stage::SequencePlayer* Player(stage::SceneNode* copy) {
        return copy ? copy->GetComponent<stage::SequencePlayer>() : nullptr;
    }
    static TLDirector* Director(stage::SceneNode* copy) { return copy ? copy->GetComponent<TLDirector>() : nullptr; }

    // The player manager's main role, on the role model.
    void MainRole() {
        master = GamePlayerMgr::GetInstance().CreateMaster(1001);
        master->m_ent = role;
    }
    // The game without a main role.
    void NoMainRole() {
        master.reset();
        GamePlayerMgr::ResetInstance();
    }
    // The cut scenes played, as the main role's save keeps them.
    std::vector<std::string> Played() const { return master->GetCharInfo().m_otherinfo->m_TLPlayedAnims; }

    std::unique_ptr<stage::WorldFixture> fx;
    stage::SceneNode* manager = nullptr;
    std::shared_ptr<RoleEntity> role;
    std::shared_ptr<CMainRole> master;
};

}  // namespace cuttest
