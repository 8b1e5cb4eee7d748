#pragma once
// Keeps the open screens in step with the data model: a flagged redraw of
// the shown screens in the next frame, and, from the server clock's
// one-second step, the alerts every fifth second, the clock-dependent
// refreshes and the auto-save check. The redraw (51 rows), the alert (5)
// and the clock (the original's 25, then row 26 of this client) tables are
// ordered by row; each feature installs its calls when its controller is built.
//
// The save interval is measured on the monotonic clock (stage::FrameClock),
// so turning the device clock back does not hold back the next save.
// One object, made by Instance(); main thread only.

#include <array>
#include <cstdint>
#include <memory>

#include "Tervalo/UI/UIUpdateRow.h"

class UIUpdateHost;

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

    // The other parts of the game it calls; null installs the base.
    static void SetHost(std::shared_ptr<UIUpdateHost> host);
    static UIUpdateHost& Host(const char* at = __builtin_FUNCTION());

    // Rows are numbered from 1; a number outside the table is refused
    // (false). An empty call removes the row's call.
    bool SetRedrawCall(std::size_t row, UIUpdateRow::Call call);
    bool SetAlertCall(std::size_t row, UIUpdateRow::Call call);
    bool SetClockCall(std::size_t row, UIUpdateRow::Call call);
    // The pending test of the redraw table's row 20 (ItemInfoTipsLogic's
    // m_nRefreshIndex >= 0).
    void SetPendingTipsTest(UIUpdateRow::Test test);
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
};
