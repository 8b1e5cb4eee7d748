#pragma once
// A recording stand-in for the hub and guide services of the screen
// controllers, and a fixture with a UI world, the router and the
// open-screen list fresh for each test.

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
#include "Tervalo/UI/LogicHost.h"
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

class RecordingLogicHost : public LogicHost {
public:
    Logic* FindLogicModule(eAllUIs uiType) override {
        ++finds;
        auto it = registry.find(uiType);
        return it == registry.end() ? nullptr : it->second;
    }
    bool IsInited() override { return inited; }
    void PlaySound(std::int32_t id, const ResourceLoadedCallBack& callback, bool loop, float volume) override {
        sounds.push_back(std::to_string(id) + (callback ? " notify" : " none") + (loop ? " loop " : " once ") +
                         std::to_string(volume));
    }
    Logic* GuideLogic() override { return guide; }
    void UpdateGuideShow() override { ++guideUpdates; }

    std::map<eAllUIs, Logic*> registry;
    bool inited = false;
    Logic* guide = nullptr;
    int guideUpdates = 0;
    int finds = 0;
    std::vector<std::string> sounds;
};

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
        host = std::make_shared<RecordingLogicHost>();
        Logic::SetHost(host);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Logic::SetHost(nullptr);
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarderSlot(nullptr);
        GameData::ResetInstance();
        CVexaGlobalCfg::ResetToDefaults();
        DebugCustom::ResetToDefaults();
    }

    stage::WorldFixture fx;
    std::shared_ptr<RecordingLogicHost> host;
};

}  // namespace logictest
