#pragma once
// The logic hub's tests share: the real hub with a log of what a test
// records, a main role switch, a UI world with every registered screen's
// root, and tables loaded from rows.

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
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace hubtest {

using flowtest::Log;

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
        GuideLogic::InstallScreenRows();
        // The shared state learns of the main role from the player manager.
        GamePlayerMgr::FillMainRoleRow();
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
};

}  // namespace hubtest
