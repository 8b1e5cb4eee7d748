#pragma once
// The screens' hub rows filled from a test's own registry of controllers
// (as the hub fills them at start-up), and a fixture with a UI world, the
// router and the open-screen list fresh for each test.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PointerRouter.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameKinds.h"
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

// The controllers a test registers, its set-up flag and the count of guide
// redraws; Install fills the screens' hub rows from them.
class ScreenRows {
public:
    std::map<eAllUIs, Logic*> registry;
    bool inited = false;
    int guideUpdates = 0;
    int finds = 0;
};

inline void Install(const std::shared_ptr<ScreenRows>& rows) {
    LogicHubRows& hub = Logic::Hub();
    hub.findLogicModule = [rows](eAllUIs uiType) -> Logic* {
        ++rows->finds;
        auto it = rows->registry.find(uiType);
        return it == rows->registry.end() ? nullptr : it->second;
    };
    hub.isInited = [rows] { return rows->inited; };
    hub.updateGuideShow = [rows] { ++rows->guideUpdates; };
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
        UIMessageManager::SetForwarderSlot(nullptr);
        GameData::ResetInstance();
        CVexaGlobalCfg::ResetToDefaults();
        DebugCustom::ResetToDefaults();
    }

    stage::WorldFixture fx;
    std::shared_ptr<ScreenRows> host;
};

}  // namespace logictest
