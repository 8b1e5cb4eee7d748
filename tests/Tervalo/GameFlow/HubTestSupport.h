#pragma once
// The logic hub's tests share: a recording stand-in for the hub's later
// parts (battle core, tables, sounds, message box, main role), a state
// machine host with a main role switch, a UI world with every registered
// screen's root, and the world-map table loaded from rows.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameFlowTestSupport.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameFlow/FightCore.h"
#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace hubtest {

using flowtest::Log;

class RecordingFight : public FightCore {
public:
    explicit RecordingFight(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void Init(const std::map<std::int32_t, std::string>& formulas) override {
        log_->push_back("Fight.Init " + std::to_string(formulas.size()));
    }
    void Update(float t, float dt) override { log_->push_back("Fight.Update" + flowtest::Times(t, dt)); }
    bool IsFightOver() const override { return fightOver; }
    bool fightOver = true;

private:
    std::shared_ptr<Log> log_;
};

class RecordingHubHost : public GameLogicHost {
public:
    explicit RecordingHubHost(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    std::unique_ptr<FightCore> MakeFight() override {
        auto made = std::make_unique<RecordingFight>(log_);
        fight = made.get();
        return made;
    }
    std::map<std::int32_t, std::string> Formulas() override { return formulas; }
    stage::Vector2 SavedMainRolePos() override { return saved; }
    void ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& p) override {
        Add("ChangeMapIDAndPos " + std::to_string(mapId) + " " + Vec(p.x, p.y, p.z));
    }
    void ReqChangeMainRolePos(const std::string& tag, float x, float y, float z) override {
        Add("ReqChangeMainRolePos " + tag + " " + Vec(x, y, z));
    }
    void LoadBattleTeam() override { Add("LoadBattleTeam"); }
    void ChangeMainRoleAndAvatar(std::int32_t type) override { Add("ChangeMainRoleAndAvatar " + std::to_string(type)); }
    void ChangeFogOfWar(bool show, bool reset) override {
        Add(std::string("ChangeFogOfWar ") + (show ? "show" : "hide") + (reset ? " reset" : ""));
    }

    static std::string Vec(float x, float y, float z) {
        return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ", " +
               std::to_string(static_cast<int>(z)) + ")";
    }

    RecordingFight* fight = nullptr;
    std::map<std::int32_t, std::string> formulas;
    stage::Vector2 saved{0.0f, 0.0f};

private:
    void Add(std::string what) { log_->push_back(std::move(what)); }
    std::shared_ptr<Log> log_;
};

class HubTest : public ::testing::Test {
protected:
    HubTest() : fx(Options()) {}
    static stage::WorldFixture::Options Options() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    void SetUp() override {
        Reset();
        GameKinds::Register();
        GameLogicManager::SetHost(host);
        GameLogicManager::InstallScreenRows();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ResetRegistry::ResetAll();
        // The platform's clock is the stage's, outside the game's holders.
        stage::FrameClock::ResetInstance();
    }

    // Every registered screen's root beneath the main UI, then the hub's set-up.
    void BuildScreens() {
        fx.MakeNode("ui_game_main");
        for (const AllUIRegistration& row : AllUIRegistrations()) {
            fx.MakeNode(std::string("ui_game_main/Module/") + row.root);
        }
        Hub().InitAllLogicsData();
        log->clear();
    }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    // The player manager's master with its save's data blocks, or none.
    static void MainRole(bool bHas) {
        if (bHas) {
            mainroletest::MasterWithData();
        } else {
            mainroletest::Forget();
        }
    }
    static bool Shown(eAllUIs n) {
        Logic* logic = Hub().FindLogicModule(n);
        return logic != nullptr && logic->IsShow();
    }
    static void Show(eAllUIs n) { Hub().SetUIVisable(n, true); }

    // Loads table T (number T::kNumber) from the fixture's text.
    template <class T, class F>
    static void LoadTable(const F& fixture) {
        flowtest::LoadTable<T>(fixture);
    }

    stage::WorldFixture fx;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<RecordingHubHost> host = std::make_shared<RecordingHubHost>(log);
};

}  // namespace hubtest
