#pragma once
// The resource layer of the UI load: the UI kinds and the UI resource
// manager over the fake download slot, with the start-up chain and the
// persistent objects fresh before and after each test.

#include <memory>

#include "../../HaldenEngine/Resource/ResourceTestSupport.h"
#include "HaldenEngine/Resource/UIResourceManager.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameKinds.h"

namespace uitest {

class UILoadTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        stage::UiKinds::Register();
        GameKinds::Register();
        ResourceManagerFactory::RegManager(eRT_UI, std::make_shared<UIResourceManager>());
    }
    void TearDown() override {
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        ResourceTest::TearDown();
    }
};

}  // namespace uitest
