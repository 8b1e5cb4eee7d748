/*
 * Gives the tests of these screens a world with the UI switched on, a test registry of screens and
 * small helpers to press and read nodes. A derived fixture calls the base SetUp first, which makes
 * the registry, and then Open for each screen, which loads the document, binds the logic object
 * and registers it. The registry holds plain pointers, so the screens have to live as members of
 * the fixture.
 */
#pragma once
// The treasure house's side screens on their shipped documents, over the
// shared treasure-house fixture.

#include <memory>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TreasureHouseTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace thousetest {

// A function, because the options must be complete when the constructor's initializer list builds
// the world.
inline stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

class TreasureScreensTest : public TreasureHouseTest {
protected:
    TreasureScreensTest() : fx(UiOptions()) {}
    void SetUp() override {
        TreasureHouseTest::SetUp();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        tips->RegisterIn(*logic);
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
    }
    void TearDown() override {
        // The hub is replaced by empty rows, so later code cannot reach this test's screens
        // through it.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        UIMessageManager::SetForwarding(false);
        TreasureHouseTest::TearDown();
    }
    // The document must be loaded before InitLogic, which is given only its name. On a failed load
    // the screen stays unregistered.
    template <class L>
    void Open(L& screen, const char* name, eAllUIs ui) {
        stage::SceneNode* root = screendoc::LoadScreen(name);
        ASSERT_NE(root, nullptr);
        screen.InitLogic(name);
        logic->registry[ui] = &screen;
    }
    void Click(stage::SceneNode* node) { UIMessageManager::GetInstance().OnClick(node); }
    // Gives null when either the child or its label is missing.
    static stage::TextLabel* Label(stage::SceneNode* n, const char* child) {
        stage::SceneNode* c = n->FindChild(child);
        return c != nullptr ? c->GetComponent<stage::TextLabel>() : nullptr;
    }
    static bool Shown(stage::SceneNode* n, const char* child) { return n->FindChild(child)->ActiveSelf(); }
    // Counts active rows only: pools keep unused rows hidden, so their size says nothing about
    // what is shown.
    template <class Pool>
    static std::size_t ShownRows(const Pool& rows) {
        std::size_t n = 0;
        for (const auto& r : rows) n += r.Get() != nullptr && r.Get()->ActiveSelf() ? 1 : 0;
        return n;
    }

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
};

}  // namespace thousetest
