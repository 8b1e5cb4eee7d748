#pragma once
// The screen updater's tests share: a recording stand-in for its later
// parts (main role, money, save file, feature screens), screens whose shown
// state a test sets, a monotonic clock a test moves, and a fresh updater.

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "LogicTestSupport.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/UIUpdateHost.h"
#include "Utilites/Time/CServerTime.h"

namespace uiupdatetest {

class RecordingUIUpdateHost : public UIUpdateHost {
public:
    bool HasMainRole() override { return mainRole; }
    bool IsFirstGame() override { return firstGame; }
    void SaveDataFile() override { ++saves; }
    std::int32_t GetMoney() override { return money; }
    std::int32_t GetSliver() override { return sliver; }
    std::int32_t GetTP() override { return tp; }
    std::int32_t GetSecretMoney() override { return secret; }
    bool CheckYoung() override {
        calls.push_back("CheckYoung");
        return young;
    }
    void ClearSelGrow(Logic& l) override { calls.push_back("ClearSelGrow " + std::to_string(l.GetLogicType())); }
    void UpdateEarnings(Logic& l) override { calls.push_back("UpdateEarnings " + std::to_string(l.GetLogicType())); }
    bool HasHeroMgr() override { return heroMgr; }
    void HeroMgrUpDateTime() override { calls.push_back("GameHeroMgr.UpDateTime"); }

    bool mainRole = true;
    bool firstGame = false;
    bool young = false;
    bool heroMgr = false;
    int saves = 0;
    std::int32_t money = 0, sliver = 0, tp = 0, secret = 0;
    std::vector<std::string> calls;
};

// A controller whose screen a test shows and hides.
class FakeScreen : public Logic {
public:
    explicit FakeScreen(eAllUIs ui) : Logic(ui) {}
    bool IsShow() override { return shown; }
    void SetVisible(bool bShow) override { shown = bShow; }
    bool shown = true;
};

class UIUpdateFixture : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        stage::FrameClock::GetInstance().SetMonotonicSource([this] { return nowMs; });
        updateHost = std::make_shared<RecordingUIUpdateHost>();
        UIUpdate::SetHost(updateHost);
        UIUpdate::ResetInstance();
        CServerTime::ResetInstance();
        GameLogicManager::ResetInstance();
        // The clock set from the device only, so that it ticks.
        CServerTime::Instance().m_bLocalInit = true;
        host->inited = true;
    }
    void TearDown() override {
        UIUpdate::ResetInstance();
        UIUpdate::SetHost(nullptr);
        CServerTime::ResetInstance();
        GameLogicManager::ResetInstance();
        stage::FrameClock::ResetInstance();
        LogicFixture::TearDown();
    }
    UIUpdate& U() { return UIUpdate::Instance(); }
    FakeScreen& Screen(eAllUIs ui, bool shown = true) {
        screens.emplace_back(ui);
        screens.back().shown = shown;
        host->registry[ui] = &screens.back();
        return screens.back();
    }
    void AdvanceMs(std::int64_t ms) { nowMs += std::chrono::milliseconds(ms); }

    std::chrono::nanoseconds nowMs{std::chrono::hours(5)};
    std::shared_ptr<RecordingUIUpdateHost> updateHost;
    std::deque<FakeScreen> screens;
};

}  // namespace uiupdatetest
