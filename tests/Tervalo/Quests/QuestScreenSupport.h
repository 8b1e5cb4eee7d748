#pragma once
// The quest screens' tests share: the quest world of QuestFixture with a
// UI world, the game's component kinds, the recording controller host and
// the screens loaded from their shipped documents, hidden.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace questtest {

inline stage::WorldFixture::Options QuestScreenWorld() {
    stage::WorldFixture::Options o;
    o.ui = true;
    o.frameDelta = 0.2;
    return o;
}

class QuestScreenFixture : public QuestFixture {
protected:
    QuestScreenFixture() : fx(QuestScreenWorld()) {}

    void SetUp() override {
        QuestFixture::SetUp();
        ResetUi();
        GameKinds::Register();
        logicHost = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logicHost);
        host->RegisterIn(*logicHost);
        stage::World::GetInstance().CreateNode("PlainTown");
        town.InitLogic("PlainTown");
        logicHost->registry[eUI_GameMain] = &town;
    }
    void TearDown() override {
        ResetUi();
        QuestFixture::TearDown();
    }
    static void ResetUi() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        GameData::ResetInstance();
    }
    template <class T>
    void Load(T& logic, const std::string& screen) {
        stage::SceneNode* root = screendoc::LoadScreen(screen);
        ASSERT_NE(root, nullptr);
        logic.InitLogic(screen);
        logicHost->registry[logic.GetLogicType()] = &logic;
        logic.SetVisible(false);
    }
    static void Click(stage::SceneNode* node) { UIMessageManager::GetInstance().OnClick(node); }

    // A screen that is only shown or hidden (the main town screens return to).
    class PlainScreen : public Logic {
    public:
        explicit PlainScreen(eAllUIs ui) : Logic(ui) {}
    };

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logicHost;
    PlainScreen town{eUI_GameMain};
};

}  // namespace questtest
