#pragma once
// Keeps the open screens in step with the data model: a flagged redraw of
// the shown screens in the next frame, and, from the server clock's
// one-second step, the alerts every fifth second, the clock-dependent
// refreshes and the auto-save check. The redraw (51 rows), the alert (5)
// and the clock (25 rows, then row 26 of the tower's countdown) tables are
// ordered by row; each feature installs its calls when its controller is built.
//
// The save interval is measured on the monotonic clock (stage::FrameClock),
// so turning the device clock back does not hold back the next save.
// One object, made by Instance(); main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Tervalo/UI/UIUpdateRow.h"
#include "Utilites/Core/HubRow.h"

class Logic;

// What the updater and the money bar read of the parts above the interface,
// each row filled by its owner at start-up. An empty row reads as no main
// role (no money, nothing to save), no minor, and nothing to refresh.
struct UIUpdateSources {
    struct Money {
        std::int32_t money = 0;
        std::int32_t sliver = 0;
        std::int32_t tp = 0;
        std::int32_t secretMoney = 0;
    };
    // The main role (whether there is one is the shared state's): its
    // first-game mark, its save file (the outcome belongs to the file's
    // writer) and its money.
    HubRow<bool()> isFirstGame{"UIUpdate::UIUpdateSources.isFirstGame"};
    HubRow<void()> saveDataFile{"UIUpdate::UIUpdateSources.saveDataFile"};
    HubRow<Money()> money{"UIUpdate::UIUpdateSources.money"};
    // The minors' check: true (after its warning box) for a minor.
    HubRow<bool()> checkYoung{"UIUpdate::UIUpdateSources.checkYoung"};
};

class UIUpdate {
public:
    static constexpr std::size_t kRedrawRows = 51;
    static constexpr std::size_t kAlertRows = 5;
    static constexpr std::size_t kClockRows = 26;
    // Clock rows from this one on run before the server set the clock too.
    static constexpr std::size_t kEveryStepRow = 22;
    static constexpr std::int64_t kSaveIntervalMs = 60000;
    // The row of the redraw table that runs on a pending item index.
    static constexpr std::size_t kPendingTipsRow = 20;

    UIUpdate();
    static UIUpdate& Instance();
    static void ResetInstance();  // tests only

    static UIUpdateSources& Sources() {
        static UIUpdateSources sources;
        return sources;
    }
    // The rows' answers: false, and no money, while a row is empty.
    static bool HasMainRole();
    static UIUpdateSources::Money MainRoleMoney();
    static bool CheckYoung();

    // Rows are numbered from 1; a number outside the table is refused
    // (false). An empty call removes the row's call.
    bool SetRedrawCall(std::size_t row, UIUpdateRow::Call call);
    bool SetAlertCall(std::size_t row, UIUpdateRow::Call call);
    bool SetClockCall(std::size_t row, UIUpdateRow::Call call);
    // The pending test of the redraw table's row 20 (ItemInfoTipsLogic's
    // m_nRefreshIndex >= 0).
    void SetPendingTipsTest(UIUpdateRow::Test test);
    // The clock's first row, every second: the hero detail screen's cover
    // watch while its controller exists, then the hero manager's sect
    // re-join cool-down clock. Each owner registers its call.
    void SetEarningsCall(UIUpdateRow::Call call) { m_earnings.call = std::move(call); }
    void SetHeroClockCall(UIUpdateRow::Call call) { m_heroClock.call = std::move(call); }
    // A release over the UI: the shown life-skill screen ends its swipe.
    void SetButtonUpCall(UIUpdateRow::Call call) { m_buttonUp.call = std::move(call); }
    const UIUpdateRow& RedrawRow(std::size_t row) const { return m_redraw.at(row - 1); }

    void Update(float fTime, float fElsp);
    void CheckUpdateUI();
    void CheckAllAlert();
    void RefeashUI(bool bInitTime);
    void RefreshEarnings();
    void CheckSave();
    void ExitSave();
    void SetLastSaveTime() { m_lLastSaveTime = Now(); }
    void CheckButtonUp();

    bool NeedUpdateUI() const { return m_bNeedUpdateUI; }
    void NeedUpdateUI(bool v) { m_bNeedUpdateUI = v; }
    bool NowSaveData() const { return m_bNowSave; }
    void NowSaveData(bool v) { m_bNowSave = v; }
    bool NowUpdateAlert() const { return m_bNowUpdateAlert; }
    void NowUpdateAlert(bool v) { m_bNowUpdateAlert = v; }
    bool NeedMapCollider() const { return m_bNeedMapCollider; }
    void NeedMapCollider(bool v) { m_bNeedMapCollider = v; }
    std::int32_t CheckIndex() const { return m_nCheckIndex; }
    std::int64_t LastSaveTime() const { return m_lLastSaveTime; }

    // Milliseconds of the monotonic clock.
    static std::int64_t Now();

private:
    static void Run(const UIUpdateRow& row, bool arg);
    void Save();

    bool m_bNeedUpdateUI = false;
    std::int32_t m_nCheckIndex = 0;
    bool m_bNowUpdateAlert = false;
    std::int64_t m_lLastSaveTime = 0;
    bool m_bNowSave = false;
    bool m_bNeedMapCollider = false;
    std::array<UIUpdateRow, kRedrawRows> m_redraw;
    std::array<UIUpdateRow, kAlertRows> m_alert;
    std::array<UIUpdateRow, kClockRows> m_clock;
    UIUpdateRow m_earnings{eUI_HeroDetail, UIUpdateRow::Cond::Exists, false, {}, {}};
    UIUpdateRow m_heroClock{eUI_None, UIUpdateRow::Cond::Always, false, {}, {}};
    UIUpdateRow m_buttonUp{eUI_LiveSkill, UIUpdateRow::Cond::Shown, false, {}, {}};
};
