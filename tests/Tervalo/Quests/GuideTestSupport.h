#pragma once
// The screens the tutorial guide works on, real and made from their
// documents under a recording screen registry: the overlay, the main town
// HUD with its arrow and the buttons of the buildings a test offers it, and a
// screen whose root tag names the widgets of a step (registered as the hero
// detail screen, so a step names it "HeroDetail"). A test checks what the
// overlay shows, what the widgets receive from the pointer router and the
// guide's own state.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CGuidePair.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace guidetest {

inline std::string Name(const stage::SceneNode* node) { return node ? node->Name() : "none"; }

// A guide of its own row (not the table's) running at its first step of
// nSteps; moveTarget is the volume its move step leads to, if any.
inline void RunGuide(std::int32_t nGuideID, std::int32_t nSteps, stage::SceneNode* moveTarget = nullptr) {
    auto row = std::make_shared<CGuidePair>();
    row->m_nID = nGuideID;
    row->m_lstSteps.assign(static_cast<std::size_t>(nSteps), 0);
    GuideData& guide = GuideData::GetInstance();
    guide.CurGuildPair(row);
    guide.CurStepIndex(0);
    guide.GuideColliderObj(moveTarget);
}

// The overlay from its document, hidden, in the registry.
inline void StartOverlay(GuideLogic& overlay, logictest::ScreenRows& registry) {
    ASSERT_NE(screendoc::LoadScreen("Guide"), nullptr);
    overlay.InitLogic("Guide");
    registry.registry[eUI_Guide] = &overlay;
    overlay.SetVisible(false);
}

// The main town HUD from its document, in the registry, on map 1 in the
// game state.
inline void StartTown(GameMainLogic& town, logictest::ScreenRows& registry) {
    stage::SceneNode* root = screendoc::LoadScreen("GameMain");
    ASSERT_NE(root, nullptr);
    GameData::GetInstance().SetGameMainUI(root);
    town.InitLogic("GameMain");
    town.SetRootVisible(true);
    registry.registry[eUI_GameMain] = &town;
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    GameState::GetInstance().SetCurMapID(1);
    town.SetVisible(true);
}

// A building of the current map (its row is the test's) offered to the
// town: its trigger volume, and the button the town makes for it.
inline stage::SceneNode* OfferBuilding(GameMainLogic& town, std::int32_t nBuildID) {
    auto* volume =
        stage::World::GetInstance().CreateNode("volume" + std::to_string(nBuildID))->AddComponent<BuildColliderCtrl>();
    volume->m_nBuildID = nBuildID;
    town.AddBuildName(*volume);
    return town.GetBuildObject(nBuildID);
}

// A screen of the registry whose root carries the widgets' tag.
struct WidgetScreen : Logic {
    WidgetScreen() : Logic(eUI_HeroDetail) {}
};

class GuideScreens {
public:
    static constexpr const char* kScreen = "HeroDetail";
    static constexpr const char* kTag = "HeroUI";

    void SetUp() {
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        LogicInstanceCaches::ResetCaches();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        StartOverlay(overlay, *logic);
        stage::World::GetInstance().CreateNode("GuideTestScreen")->SetTag(kTag);
        screen.InitLogic("GuideTestScreen");
        logic->registry[eUI_HeroDetail] = &screen;
    }
    void TearDown() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
    }

    void Town() { StartTown(town, *logic); }
    stage::SceneNode* Building(std::int32_t nBuildID) { return OfferBuilding(town, nBuildID); }
    stage::SceneNode* Arrow() const { return town.GetGuideArrowObject(); }

    // A widget of the tagged screen: the router's clicks and drops on it are
    // written to the log.
    stage::SceneNode* Widget(const std::string& name) {
        stage::SceneNode* node = stage::World::GetInstance().CreateNode(name);
        node->SetTag(kTag);
        UIMessageManager& router = UIMessageManager::GetInstance();
        router.AddClickNotify(node, [this, name](stage::SceneNode*) { log.push_back("click " + name); });
        router.AddDragEndNotify(node, [this, name](stage::SceneNode*, stage::SceneNode* target) {
            log.push_back("drop " + name + " on " + Name(target));
        });
        return node;
    }

    // "show <target>[ drag <source>]" while the overlay is shown, else
    // "hidden".
    std::string Shown() {
        if (!overlay.IsShow()) return "hidden";
        return "show " + Name(overlay.Target()) + (overlay.DragBegin() ? " drag " + Name(overlay.DragBegin()) : "");
    }

    std::shared_ptr<logictest::ScreenRows> logic;
    GuideLogic overlay;
    WidgetScreen screen;
    GameMainLogic town;
    std::vector<std::string> log;
};

}  // namespace guidetest
