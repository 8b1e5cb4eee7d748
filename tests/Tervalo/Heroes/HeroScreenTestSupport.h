#pragma once
// What the roster and comprehension screen tests share: a world with the
// widget toolkit, the main role and request queue of the tournament
// fixture, a recording screen registry, and the hero state reset around
// each test.

#include <memory>

#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace heroscreentest {

class ScreenFixture : public tourntest::TournFixture {
protected:
    ScreenFixture() : fx(WorldOptions()) {}
    static stage::WorldFixture::Options WorldOptions() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    static void ResetScreens() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        GameHeroMgr::ResetInstance();
        HeroData::ResetInstance();
        UIUpdate::Instance().NeedUpdateUI(false);
    }
    void SetUp() override {
        TournFixture::SetUp();
        ResetScreens();
        GameKinds::Register();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        host->RegisterIn(*logic);
    }
    void TearDown() override {
        ResetScreens();
        TournFixture::TearDown();
    }

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
};

}  // namespace heroscreentest
