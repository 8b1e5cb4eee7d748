/*
 * Runs tables of refresh calls, each row tied to a screen controller and a condition. Update
 * redraws when the flag is up, while RefeashUI, CheckAllAlert and CheckSave are separate entry
 * points with their own gates. The table passes go through Run, which decides whether a row's call
 * is made. Conditions are fixed here at construction; the calls arrive later through the setters,
 * by row number.
 */
#include "Tervalo/UI/UIUpdate.h"

#include <chrono>

#include "Stage/core/FrameClock.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Core/KeptInstance.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

using Cond = UIUpdateRow::Cond;

// The constant part of a row. Fill copies it into a UIUpdateRow, whose call is installed
// separately.
struct RowKey {
    eAllUIs ui;
    Cond cond;
    bool arg;
};

constexpr RowKey S(eAllUIs ui, bool arg = false) { return {ui, Cond::Shown, arg}; }

// The redraw of open screens, money bar first.
constexpr std::array<RowKey, UIUpdate::kRedrawRows> kRedraw{{
    S(eUI_CommonMoney), S(eUI_WineHouseScene), S(eUI_Store), S(eUI_HeroBattle), S(eUI_Hero),
    S(eUI_HeroDetail), S(eUI_ItemInfoTips), S(eUI_HeroEquip), S(eUI_Achievement), S(eUI_Market, true),
    S(eUI_GameMain), S(eUI_MainProbe), S(eUI_SystemSetting), S(eUI_HeroWuXing), S(eUI_Rank),
    S(eUI_LearnSkill), S(eUI_TaskPool), S(eUI_CangKu), S(eUI_AddjingMainInfo), {eUI_ItemInfoTips, Cond::Pending, false},
    S(eUI_DeleteSkill), S(eUI_PaTa), S(eUI_LearnJingMai), S(eUI_LiveSkill), S(eUI_NpcAsk),
    S(eUI_LiveSkillEx), S(eUI_Shop), S(eUI_WorldMap), S(eUI_Create), S(eUI_LevelReward),
    S(eUI_Fund), S(eUI_TuPo), S(eUI_Card), S(eUI_LevelUpSkillQuality), S(eUI_NpcVisitItem),
    S(eUI_Cart), S(eUI_SkillSecret), S(eUI_SkillSecretLevelUp), S(eUI_PaTaReward), S(eUI_FirstCh),
    S(eUI_MainTreasure), S(eUI_TreasureBag), S(eUI_TreasureExchange), S(eUI_TreasureResult), S(eUI_TreasureOpenResult),
    S(eUI_TreasureSort), S(eUI_Tournament), S(eUI_TournHeroPos), S(eUI_Pet), S(eUI_PetPromote),
    S(eUI_MainPetMap),
}};

// An entry's position is the row number given to SetAlertCall, so moving one would tie an
// installed call to another screen. The redraw and clock tables follow the same rule.
constexpr std::array<RowKey, UIUpdate::kAlertRows> kAlert{{
    S(eUI_HeroDetail), S(eUI_MainProbe), S(eUI_VPRc), S(eUI_MainTreasure), S(eUI_GameMain),
}};

// The once-a-second refreshes; row 22 passes whether the server set the
// clock (filled in by RefeashUI), row 23 tests its manager itself. Row 26,
// the tower screen's daily reset, is this client's own.
constexpr RowKey kAlways{eUI_None, Cond::Always, false};
// A screen may hold several rows: eUI_Cart has row 14 for while it is shown and row 24 for
// whenever its controller exists.
constexpr std::array<RowKey, UIUpdate::kClockRows> kClock{{
    kAlways, S(eUI_WineHouseScene), S(eUI_Market), S(eUI_SystemSetting), S(eUI_MainProbe),
    S(eUI_LevelReward), S(eUI_VPRc), S(eUI_TaskPool), S(eUI_GameMain), S(eUI_GameMain),
    S(eUI_LiveSkill), S(eUI_TenConSkill), S(eUI_NpcVisitItem), S(eUI_Cart), S(eUI_Rank),
    S(eUI_PaTaReward), S(eUI_VerifyBox), S(eUI_Tournament), S(eUI_PetMapAsk), kAlways,
    kAlways, S(eUI_GameMain), kAlways, {eUI_Cart, Cond::Exists, false}, {eUI_MainTreasure, Cond::Exists, false},
    S(eUI_PaTa),
}};

// Both arrays share N, so a table and its keys of different sizes do not compile.
template <std::size_t N>
void Fill(std::array<UIUpdateRow, N>& rows, const std::array<RowKey, N>& keys) {
    for (std::size_t i = 0; i < N; ++i) {
        rows[i].ui = keys[i].ui;
        rows[i].cond = keys[i].cond;
        rows[i].arg = keys[i].arg;
    }
}

template <std::size_t N>
bool SetCall(std::array<UIUpdateRow, N>& rows, std::size_t row, UIUpdateRow::Call call) {
    if (row < 1 || row > N) return false;
    rows[row - 1].call = std::move(call);
    return true;
}

}  // namespace

UIUpdate::UIUpdate() : m_lLastSaveTime(Now()) {
    Fill(m_redraw, kRedraw);
    Fill(m_alert, kAlert);
    Fill(m_clock, kClock);
    // Captures this, so the object must stay at its address; a copy's first row would still call
    // the original.
    m_clock[0].call = [this](Logic*, bool) { RefreshEarnings(); };
}

UIUpdate& UIUpdate::Instance() {
    return KeptInstance<UIUpdate>::Get([](std::unique_ptr<UIUpdate>& made) {
        made = std::make_unique<UIUpdate>();
        ResetRegistry::Register(&UIUpdate::ResetInstance);
    });
}

void UIUpdate::ResetInstance() { KeptInstance<UIUpdate>::Reset(); }

// The rows are filled at start-up; a test's reset empties them with the
// game's other holders.
[[maybe_unused]] static const bool kUIUpdateSourcesStandingReset =
    ResetRegistry::Standing(+[] { UIUpdate::Sources() = UIUpdateSources{}; });

bool UIUpdate::HasMainRole() { return GameState::HasMainRole(); }

UIUpdateSources::Money UIUpdate::MainRoleMoney() {
    const UIUpdateSources& sources = Sources();
    return HasMainRole() && sources.money ? sources.money() : UIUpdateSources::Money{};
}

bool UIUpdate::CheckYoung() {
    const UIUpdateSources& sources = Sources();
    return sources.checkYoung && sources.checkYoung();
}

bool UIUpdate::SetRedrawCall(std::size_t row, UIUpdateRow::Call call) { return SetCall(m_redraw, row, std::move(call)); }
bool UIUpdate::SetAlertCall(std::size_t row, UIUpdateRow::Call call) { return SetCall(m_alert, row, std::move(call)); }
bool UIUpdate::SetClockCall(std::size_t row, UIUpdateRow::Call call) { return SetCall(m_clock, row, std::move(call)); }

// Until a test is set the pending row does not run, since Run takes a missing test as a no.
void UIUpdate::SetPendingTipsTest(UIUpdateRow::Test test) { m_redraw[kPendingTipsRow - 1].pending = std::move(test); }

std::int64_t UIUpdate::Now() {
    const auto now = stage::FrameClock::GetInstance().MonotonicNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// A row whose call or controller is missing is skipped, so the tables hold
// while features are still being built.
void UIUpdate::Run(const UIUpdateRow& row, bool arg) {
    if (!row.call) return;
    Logic* logic = nullptr;
    // An Always row gets a null controller, so its call must not use it. An Exists row gets a
    // controller that may be hidden.
    if (row.cond != Cond::Always) {
        logic = Logic::FindLogicModule(row.ui);
        if (logic == nullptr) return;
        if (row.cond == Cond::Shown && !logic->IsShow()) return;
        if (row.cond == Cond::Pending && !(row.pending && row.pending(*logic))) return;
    }
    row.call(logic, arg);
}

void UIUpdate::Update(float /*fTime*/, float fElsp) {
    if (!Logic::IsHubInited()) return;
    // Both clocks step before the flag is read, so a redraw they ask for happens in this same
    // frame.
    CServerTime::Instance().UpdateUI(fElsp);
    CacheMsg::Instance().UpdateTime(fElsp);
    if (!m_bNeedUpdateUI) return;
    // Cleared first: a redraw asked for during this one waits for the next frame.
    m_bNeedUpdateUI = false;
    CheckUpdateUI();
}

void UIUpdate::CheckUpdateUI() {
    for (const UIUpdateRow& row : m_redraw) Run(row, row.arg);
}

void UIUpdate::CheckAllAlert() {
    if (!HasMainRole()) return;
    if (!m_bNowUpdateAlert) {
        // From 0, four calls only raise the index to 4; the fifth wraps it to 0 and runs the rows.
        // A raised m_bNowUpdateAlert skips the count and leaves the index as it was.
        const bool wrapped = m_nCheckIndex == kAlertRows - 1;
        m_nCheckIndex = wrapped ? 0 : m_nCheckIndex + 1;
        if (!wrapped) return;
    }
    for (const UIUpdateRow& row : m_alert) Run(row, row.arg);
    // Cleared after the rows, so a request raised by one of them during the pass starts no second
    // pass.
    m_bNowUpdateAlert = false;
}

void UIUpdate::RefeashUI(bool bInitTime) {
    // Without a set server clock the loop starts at index 21, which is row 22, and still runs to
    // the end of the table.
    const std::size_t first = bInitTime ? 0 : kEveryStepRow - 1;
    for (std::size_t i = first; i < m_clock.size(); ++i) {
        const UIUpdateRow& row = m_clock[i];
        Run(row, i == kEveryStepRow - 1 ? bInitTime : row.arg);
    }
}

void UIUpdate::RefreshEarnings() {
    Run(m_earnings, false);
    Run(m_heroClock, false);
}

void UIUpdate::CheckSave() {
    const UIUpdateSources& sources = Sources();
    if (!HasMainRole() || (sources.isFirstGame && sources.isFirstGame())) return;
    // A requested save skips the interval but not the checks above, and its flag stays up until a
    // save is made. With the last save at 100000 ms, the next is due at 160000.
    if (m_bNowSave || Now() - m_lLastSaveTime >= kSaveIntervalMs) Save();
}

// Leaving saves whatever the interval or the first-game mark says; only a main role is needed.
void UIUpdate::ExitSave() {
    if (!HasMainRole()) return;
    GameState::GetInstance().ExitGameAutoSave(true);
    Save();
}

// The outcome belongs to the save file's writer: a failed save is retried a
// minute later, not sooner.
void UIUpdate::Save() {
    if (const UIUpdateSources& sources = Sources(); sources.saveDataFile) sources.saveDataFile();
    m_lLastSaveTime = Now();
    m_bNowSave = false;
}

void UIUpdate::CheckButtonUp() { Run(m_buttonUp, false); }
