#pragma once
// A test's own registry of controllers made as the game's (the screens find
// each other through it as through the hub's), the guide's redraw counted,
// and a fixture with a UI world, the router and the open-screen list fresh
// for each test.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PointerRouter.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Logging/DebugCustom.h"
#include "tests/TestPaths.h"

namespace logictest {

// What a python3 one-liner writes to its standard output: texts checked
// against an independent encoder.
inline std::string PythonText(const char* script) {
    const std::string command = std::string(TERVALO_PYTHON) + " -c \"" + script + "\"";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The controllers a test lends the game's registry, by number, written as a
// map: `registry[eUI_Shop] = &shop;`, `registry.erase(eUI_Shop);`.
class LentScreens {
public:
    class Entry {
    public:
        Entry(LentScreens& lent, eAllUIs uiType) : m_lent(lent), m_uiType(uiType) {}
        Entry& operator=(Logic* logic) {
            m_lent.m_screens.Lend(m_uiType, logic);
            m_lent.m_lent.insert(m_uiType);
            LogicInstanceCaches::ResetCaches();
            return *this;
        }
        operator Logic*() const { return m_lent.m_screens.GetLogic(m_uiType); }
        Logic* operator->() const { return m_lent.m_screens.GetLogic(m_uiType); }

    private:
        LentScreens& m_lent;
        eAllUIs m_uiType;
    };

    Entry operator[](eAllUIs uiType) { return Entry(*this, uiType); }
    std::size_t count(eAllUIs uiType) const { return m_screens.GetLogic(uiType) != nullptr ? 1 : 0; }
    void erase(eAllUIs uiType) {
        m_screens.TakeBack(uiType);
        m_lent.erase(uiType);
        LogicInstanceCaches::ResetCaches();
    }
    // Takes back every controller but those of the numbers kept.
    void clear(const std::set<eAllUIs>& keep = {}) {
        for (auto it = m_lent.begin(); it != m_lent.end();) {
            if (keep.count(*it) != 0) {
                ++it;
                continue;
            }
            m_screens.TakeBack(*it);
            it = m_lent.erase(it);
        }
        LogicInstanceCaches::ResetCaches();
    }
    AllUIDefines& Screens() { return m_screens; }

private:
    AllUIDefines m_screens{AllUIDefines::Lent{}};
    std::set<eAllUIs> m_lent;
};

// The controllers a test registers and the count of guide redraws; Install
// makes its registry the game's and counts the guide's redraws. The hub's
// set-up flag is AllUIDefines::SetHubInited.
class ScreenRows {
public:
    LentScreens registry;
    int guideUpdates = 0;
};

inline void Install(const std::shared_ptr<ScreenRows>& rows) {
    AllUIDefines::SetCurrent(&rows->registry.Screens());
    LogicInstanceCaches::ResetCaches();
    Logic::Hub().updateGuideShow = [rows] { ++rows->guideUpdates; };
}

class LogicFixture : public ::testing::Test {
protected:
    LogicFixture() : fx(Options()) {}
    static stage::WorldFixture::Options Options() {
        stage::WorldFixture::Options o;
        o.ui = true;
        o.frameDelta = 0.2;
        return o;
    }
    void SetUp() override {
        Reset();
        GameKinds::Register();
        host = std::make_shared<ScreenRows>();
        Install(host);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarding(false);
        GameData::ResetInstance();
        CVexaGlobalCfg::ResetToDefaults();
        DebugCustom::ResetToDefaults();
    }

    stage::WorldFixture fx;
    std::shared_ptr<ScreenRows> host;
};

}  // namespace logictest
