#pragma once
// Creatures for tests: a small kind over the creature base, states that
// record what the machine asks of them, a manager that updates its creatures
// and removes the killed ones, and a fixture with model documents (a
// character controller, a capsule, a box, no collider) on the entity layer.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/HaldenEngine/Entity/DynamicEntityTestSupport.h"

namespace crttest {

class TestCreature : public CBiology {
public:
    using CBiology::CBiology;

    void _InitNameModule() override { ++nameModules; }
    bool IsDied() override { return dead; }
    bool IsNative() override { return native; }
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t) override {}
    void DestoryPhotoObject(std::int32_t) override {}
    float GetPhotoOffset(std::int32_t) override { return 0.0f; }
    float GetPhotoScale(std::int32_t) override { return 1.0f; }
    // The base logs that a kind must provide it, every frame.
    void OnSeeDamage(float, bool, bool) override {}
    bool AddDamageResult(const DamageResultPtr& r) override {
        results.push_back(r);
        return true;
    }
    bool FastSecondAttack() override { return secondAttack; }
    void SetFastPlaySpeed(float f) override { fastSpeeds.push_back(f); }
    std::shared_ptr<CFormularData> GetFormularData() override { return fight; }
    CFormularData* FormularData() override { return fight.get(); }

    bool dead = false;
    bool native = true;
    bool secondAttack = false;
    std::shared_ptr<CFormularData> fight;
    int nameModules = 0;
    std::vector<DamageResultPtr> results;
    std::vector<float> fastSpeeds;
};

// A creature that counts as the main role and records its weapon flag.
class MainRoleCreature : public TestCreature {
public:
    using TestCreature::TestCreature;
    bool IsMainRole() override { return true; }
    void SyncHoldFlag(bool b) override { holds.push_back(b); }
    std::vector<bool> holds;
};

// What a probe state saw, in order: "Start:<prev>", "Command:<prev>",
// "Check", "Terminal:<prev>", "Init", "Destroy", "Permit:<to>".
struct StateLog {
    std::vector<std::string> calls;
    void Add(StateID id, const std::string& what) { calls.push_back(std::to_string(id) + " " + what); }
};

class ProbeState : public ObjectState {
public:
    ProbeState(std::shared_ptr<CBiology> obj, StateID id, StateLog* log) : ObjectState(std::move(obj)), id_(id), log_(log) {
        m_aimStateID = id;
    }
    StateID m_StateID() const override { return id_; }
    void CheckState(float t, float d) override {
        log_->Add(id_, "Check");
        ObjectState::CheckState(t, d);
    }
    void StartState(float, StateID from) override { log_->Add(id_, "Start:" + std::to_string(from)); }
    void StartCommand(float, StateID from) override { log_->Add(id_, "Command:" + std::to_string(from)); }
    bool PermitCommand(float, StateID to) override {
        log_->Add(id_, "Permit:" + std::to_string(to));
        if (onPermit) onPermit(to);
        return permit;
    }
    bool PermitState(float, StateID) override { return permitAim; }
    void TerminalCommand(StateID from) override { log_->Add(id_, "Terminal:" + std::to_string(from)); }
    void InitCommand() override { log_->Add(id_, "Init"); }
    void Destroy() override { log_->Add(id_, "Destroy"); }

    // Handlers for time events.
    void FireA(float t, float) { fired.push_back("A@" + std::to_string(t)); }
    void FireB(float t, float) { fired.push_back("B@" + std::to_string(t)); }

    bool permit = true;
    bool permitAim = true;
    std::function<void(StateID)> onPermit;
    std::vector<std::string> fired;

private:
    StateID id_;
    StateLog* log_;
};

// Updates every creature and removes, in the same update, those found killed.
// A monster added joins the monster manager too, where the creature lookup
// finds it.
class TestManager {
public:
    void Add(const std::shared_ptr<CBiology>& c) {
        creatures[c->GetUid()] = c;
        if (auto monster = std::dynamic_pointer_cast<CMonster>(c)) GameMonsterMgr::GetInstance().Register(monster);
    }
    std::shared_ptr<CBiology> Find(std::uint64_t id) const {
        const auto it = creatures.find(id);
        return it == creatures.end() ? nullptr : it->second;
    }
    void Update(float t, float d) {
        for (auto& [id, c] : creatures) c->Update(t, d);
        for (auto it = creatures.begin(); it != creatures.end();) {
            if (it->second->Killed()) {
                it->second->Destroy();
                it = creatures.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::map<std::uint64_t, std::shared_ptr<CBiology>> creatures;
};

// The entity manager's own reference to a made model.
inline std::shared_ptr<DynamicEntity> SharedModel(Entity* e) {
    if (!e) return nullptr;
    std::shared_ptr<Entity> p;
    EntityManager::_GetEntityMap(false).TryGetValue(e->GetEntityHandle(), p);
    return std::dynamic_pointer_cast<DynamicEntity>(p);
}

class CreatureTest : public enttest::DynamicEntityTest {
protected:
    void SetUp() override {
        DynamicEntityTest::SetUp();
        ObjectState::ResetToDefaults();
        CreatureWorld::ResetToDefaults();
        GameMonsterMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameState::ResetInstance();
        // The shared state learns of the main role from the player manager.
        GamePlayerMgr::FillMainRoleRow();
        GlobleConfig::ResetToDefaults();
        CommonXML::ResetInstance();
        for (StateID id : {StateID_Idle, StateID_Stand, StateID_Move, StateID_Auto, StateID_Attack, StateID_Strike,
                           StateID_Die, StateID_Dodge, StateID_Born, StateID_Dialog, StateID_Pick, StateID_Dance,
                           StateID_Sit, StateID_Dig, StateID_Follow}) {
            Register(id);
        }
    }
    void TearDown() override {
        // States hold their creatures: Destroy breaks the cycle.
        made.clear();
        for (const auto& c : all) c->Destroy();
        all.clear();
        manager.creatures.clear();
        GameMonsterMgr::ResetInstance();
        ObjectState::ResetToDefaults();
        CreatureWorld::ResetToDefaults();
        GamePlayerMgr::ResetInstance();
        GameState::ResetInstance();
        GlobleConfig::ResetToDefaults();
        DynamicEntityTest::TearDown();
    }

    // Bone and component models made by their factories, and the role's
    // data blocks.
    void UseCreatureModels() {
        ResourceManagerFactory::RegManager(eRT_AttachCompenont, std::make_shared<ModelResourceManager>());
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        EntityManager::AddFactory(std::make_shared<CombineEntityFactory>());
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    }

    void Register(StateID id) {
        ObjectState::RegisterStateFunc(id, [this, id](const std::shared_ptr<CBiology>& c) {
            auto s = std::make_shared<ProbeState>(c, id, &log);
            made.push_back(s);
            return s;
        });
    }

    std::shared_ptr<TestCreature> Creature(std::uint64_t id = 11, tEntity_Class kind = tEntity_Class_Monster) {
        auto c = std::make_shared<TestCreature>(id);
        c->m_classId = kind;
        manager.Add(c);
        all.push_back(c);
        return c;
    }
    // A creature on a loaded model of the document.
    std::shared_ptr<TestCreature> OnModel(std::uint32_t modelId, const std::string& components,
                                          std::uint64_t id = 11) {
        DynModel(modelId, components);
        auto c = Creature(id);
        c->m_ent = Shared(Make(modelId));
        return c;
    }
    static std::shared_ptr<DynamicEntity> Shared(Entity* e) { return SharedModel(e); }
    ProbeState* Probe(const std::shared_ptr<ObjectState>& s) { return dynamic_cast<ProbeState*>(s.get()); }
    static void NextFrame(double dt = 0.25) { stage::FrameClock::GetInstance().Advance(dt); }

    StateLog log;
    std::vector<std::shared_ptr<ProbeState>> made;
    TestManager manager;
    std::vector<std::shared_ptr<TestCreature>> all;
};

}  // namespace crttest
