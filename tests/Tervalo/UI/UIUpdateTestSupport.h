#pragma once
// The screen updater's tests share: its rows filled as a feature fills
// them (main role, money, save file, feature screens), recording; screens
// whose shown state a test sets, a monotonic clock a test moves, and a fresh
// updater.

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "LogicTestSupport.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Time/CServerTime.h"

namespace uiupdatetest {

// The updater's rows as a feature fills them, answering from the fields, and
// the features' registered calls, recording: the updater's own schedule is
// the subject.
struct RecordingUIUpdateRows {
    void Fill() {
        UIUpdateSources& rows = UIUpdate::Sources();
        GameState::Rows().hasMainRole = [this] { return mainRole; };
        rows.isFirstGame = [this] { return firstGame; };
        rows.saveDataFile = [this] { ++saves; };
        rows.money = [this] { return UIUpdateSources::Money{money, sliver, tp, secret}; };
        rows.checkYoung = [this] {
            calls.push_back("CheckYoung");
            return young;
        };
    }
    // The calls the life-skill screen, the hero detail screen and the hero
    // manager register with the updater, recording.
    void Register(UIUpdate& update) {
        update.SetButtonUpCall([this](Logic* l, bool) {
            calls.push_back("ClearSelGrow " + std::to_string(l->GetLogicType()));
        });
        update.SetEarningsCall([this](Logic* l, bool) {
            calls.push_back("UpdateEarnings " + std::to_string(l->GetLogicType()));
        });
        update.SetHeroClockCall([this](Logic*, bool) {
            if (heroMgr) calls.push_back("GameHeroMgr.UpDateTime");
        });
    }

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
        updateHost = std::make_shared<RecordingUIUpdateRows>();
        UIUpdate::ResetInstance();
        CServerTime::ResetInstance();
        GameLogicManager::ResetInstance();
        GameState::ResetInstance();
        updateHost->Fill();
        updateHost->Register(UIUpdate::Instance());
        // The clock set from the device only, so that it ticks.
        CServerTime::Instance().m_bLocalInit = true;
        AllUIDefines::SetHubInited(true);
    }
    void TearDown() override {
        UIUpdate::ResetInstance();
        UIUpdate::Sources() = UIUpdateSources{};
        CServerTime::ResetInstance();
        GameLogicManager::ResetInstance();
        GameState::ResetInstance();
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
    std::shared_ptr<RecordingUIUpdateRows> updateHost;
    std::deque<FakeScreen> screens;
};

}  // namespace uiupdatetest
