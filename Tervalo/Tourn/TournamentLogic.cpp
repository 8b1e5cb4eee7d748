/*
 * Runs the tournament screen, which switches between an entry view and a game view by
 * m_bEnterTourn. Refresh draws both from TournData and the configuration; button presses check the
 * phase, counts and purse locally, then send requests through TournNet, whose replies come back
 * through SetEnterTourn, AckFightData and ShowChallList. A one-second clock runs either the entry
 * countdown or the countdown to a pending fight, and UpdateUI watches for phase changes. The flag
 * must be set before a view is shown, since showing a view redraws by it.
 */
#include "Tervalo/Tourn/TournamentLogic.h"

#include <array>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/STournCfg.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Records/SArenaFightDataEx.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournHeroPosLogic.h"
#include "Tervalo/Tourn/TournMemberInfoCtrl.h"
#include "Tervalo/Tourn/TournNet.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/CartHistoryInfoCtrl.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// Values of byCamp in the player's base record; the standings show no camp name for any other
// value.
constexpr std::uint8_t kCampRed = 1;
constexpr std::uint8_t kCampBlue = 2;
// The time since a passed target whose minutes component shows no countdown.
constexpr int kQuietMinutes = 4;

using stage::NodeOf;

void SetActive(stage::SceneNode* node, bool bActive) { WidgetNodes::SetActive(node, bActive); }

// Falls back to a default-built configuration, so callers can read its members without a null
// test. The static copy outlives every call, which makes returning a reference to it valid.
const STournCfg& Cfg() {
    static const STournCfg kNone{};
    const STournCfg* cfg = TournData::Instance().TournCfg();
    return cfg != nullptr ? *cfg : kNone;
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// A table text formatted with the arguments; empty (logged) when it does not
// format.
template <class... Args>
std::string TableFormat(std::int32_t nText, const Args&... args) {
    std::string out;
    if (!stage::TryFormat(out, LogicCommon::TableString(nText), args...)) {
        DebugCustom::LogError("tournament: text " + std::to_string(nText) + " does not format");
        // Drops whatever the failed attempt may have written, so that callers show an empty text
        // and not a partial one.
        out.clear();
    }
    return out;
}

// The table text receives the missing amount, not the price: a price of 50 with 30 in hand reports
// 20.
void ShowShortfall(std::int32_t nText, std::int64_t lMissing) {
    LogicCommon::ShowTips(
        StringHelper::StringFormat(LogicCommon::TableString(nText), std::to_string(lMissing)));
}

// A value of 12 gives "+12%". If formatting fails, the label keeps its previous text.
void Percent(stage::TextLabel* label, std::int64_t value) {
    std::string out;
    if (stage::TryFormat(out, "+{0}%", value)) SetText(label, out);
}

// The two phases in which the player may enter the tournament, buy aid or change the formation.
bool InReadyOrStart(eTournTimeType e) { return e == eTournT_Ready || e == eTournT_Start; }

eTournTimeType Phase() { return TournData::Instance().CurTournTimeType(); }

}  // namespace

TournamentLogic::TournamentLogic() : Logic(eUI_Tournament) {}

std::int32_t TournamentLogic::TodayAidCount() {
    return GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_TournAid);
}

std::int32_t TournamentLogic::TodayChallCount() {
    return GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_ChallCount);
}

std::int32_t TournamentLogic::FreeChallCount() { return Cfg().nChallFreeCnt; }

// Answers false until a record with its base part has arrived, so "not joined" can also mean "not
// known yet". RefreshEntryButtons tests the base separately for that reason.
bool TournamentLogic::Joined() const {
    const auto& my = TournData::Instance().MyData();
    return my && my->sDataBase && my->sDataBase->bJoin;
}

void TournamentLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    UIUpdate& update = UIUpdate::Instance();
    // The callbacks receive the general Logic pointer, so the cast makes sure that only this
    // screen type is acted on. They are entered before the root is tested and therefore exist even
    // if the screen has no view.
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<TournamentLogic*>(logic)) screen->UpdateTime();
    });
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<TournamentLogic*>(logic)) screen->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TournamentUI = stage::ComponentRef<TournamentUI>(TournamentUI::Attach(*root));
    const TournamentUI* v = GetTournamentUI();
    // Without the view component no button is registered; the drawing entry points test for the
    // same case.
    if (v == nullptr) return;
    // The handlers capture this, so the screen object has to outlive its button registrations.
    RegisterButtons({
        {NodeOf(v->GetButton_HelpObject()), [this](stage::SceneNode* o) { Button_HelpOnClick(o); }},
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnClick(o); }},
        {NodeOf(v->GetButton_ChangeShopObject()), [this](stage::SceneNode* o) { Button_ChangeShopOnClick(o); }},
        {NodeOf(v->GetButton_AidObject()), [this](stage::SceneNode*) { ShowAidInfo(true); }},
        {NodeOf(v->GetButton_ChangeHeroPostObject()),
         [this](stage::SceneNode* o) { Button_ChangeHeroPostOnClick(o); }},
        {NodeOf(v->GetButton_JoinObject()), [this](stage::SceneNode* o) { Button_JoinOnClick(o); }},
        {NodeOf(v->GetButton_MyLogObject()), [this](stage::SceneNode*) { SelectLog(eSLog_My); }},
        {NodeOf(v->GetButton_AllLogObject()), [this](stage::SceneNode*) { SelectLog(eSLog_All); }},
        {NodeOf(v->GetButton_AidCloseObject()), [this](stage::SceneNode*) { ShowAidInfo(false); }},
        {NodeOf(v->GetButton_AidOKObject()), [this](stage::SceneNode* o) { Button_AidOKOnClick(o); }},
        {NodeOf(v->GetButton_EnterTournObject()), [this](stage::SceneNode* o) { Button_EnterTournOnClick(o); }},
        {NodeOf(v->GetButton_ChallengeObject()), [this](stage::SceneNode* o) { Button_ChallengeOnClick(o); }},
        {NodeOf(v->GetButton_ChallengeCloseObject()), [this](stage::SceneNode*) { ShowChallList(false); }},
        {NodeOf(v->GetButton_AddChallCntObject()), [this](stage::SceneNode* o) { Button_AddChallCntOnClick(o); }},
    });
    SetActive(NodeOf(v->GetButton_MyLogObject()), false);
    SetActive(NodeOf(v->GetButton_AllLogObject()), false);
    // Everything starts hidden; SetVisible later picks the entry or the game view, and the two
    // panels open on request.
    for (stage::SceneNode* node :
         {v->Getobj_TournEnterObject(), v->Getobj_TournGameObject(), v->GetPanel_AidObject(), v->GetPanel_ChallObject()})
        SetActive(node, false);
}

void TournamentLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    // Hiding stops here, so a pending fight and its countdown are kept. Button_CloseOnClick clears
    // them itself.
    if (!bShow) return;
    // Resets the state of the previous visit but leaves m_bFightCall alone, which is read further
    // down.
    Clear();
    // Brings the phase up to date before the redraw below, which chooses texts and buttons by it.
    TournData::Instance().CheckTimeType();
    // False asks for the data without registering. Until the reply arrives, the redraw uses what
    // TournData already holds.
    TournNet::ReqTournData(false);
    Refresh();
    const TournamentUI* v = GetTournamentUI();
    LogicCommon& common = LogicCommon::Instance();
    if (v != nullptr && common.IsNeedCheckBtnPos()) common.UpdatePlatShowPosX(NodeOf(v->GetButton_CloseObject()), true);
    // A flag for one use: it opens the screen directly in the game view and is cleared at once, so
    // that the next opening starts at the entry view again.
    if (m_bFightCall) {
        m_bFightCall = false;
        // Has to precede the two calls below, because ShowTournGame redraws and Refresh picks its
        // branch by this flag.
        m_bEnterTourn = true;
        ShowTournEnter(false);
        ShowTournGame(true);
        // Requests the team lists again; it sends only if the player has joined and the phase
        // allows entry.
        Button_EnterTournOnClick(nullptr);
    } else {
        m_bEnterTourn = false;
        ShowTournEnter(true);
        ShowTournGame(false);
    }
}

void TournamentLogic::Clear() {
    m_bEnterTourn = false;
    m_pTmpFIghtDataEx.reset();
    m_bBeFight = false;
    m_lDstDBID = 0;
    // Any value below 1 means that no fight is pending. FightCountdown and the challenge button
    // both test it that way.
    m_nFightCDTime = -1;
}

void TournamentLogic::SetEnterTourn(bool bEnter) {
    // The flag goes first, since showing either view triggers a redraw that depends on it.
    m_bEnterTourn = bEnter;
    ShowTournEnter(!bEnter);
    ShowTournGame(bEnter);
}

bool TournamentLogic::CanFight() { return IsShow() && m_bEnterTourn; }

void TournamentLogic::AckFightData(const SArenaFightDataEx& sData, bool bBeFight, std::int64_t lDstDBID,
                                   std::int32_t nSeconds) {
    // Keeps its own copy, because the reply it comes from does not outlive the handler. A second
    // fight arriving during the countdown replaces the first and restarts the time.
    m_pTmpFIghtDataEx = std::make_shared<SArenaFightDataEx>(sData);
    m_bBeFight = bBeFight;
    m_lDstDBID = lDstDBID;
    m_nFightCDTime = nSeconds;
}

// Takes the getter as a member pointer so that one routine serves three parts of the view. Showing
// redraws the whole screen; hiding only switches the part off.
void TournamentLogic::ShowPart(stage::SceneNode* (TournamentUI::*part)() const, bool bShow) {
    const TournamentUI* v = GetTournamentUI();
    if (v == nullptr) return;
    SetActive((v->*part)(), bShow);
    if (bShow) Refresh();
}

void TournamentLogic::ShowChallList(bool bShow) { ShowPart(&TournamentUI::GetPanel_ChallObject, bShow); }

void TournamentLogic::ShowAidInfo(bool bShow) {
    const TournamentUI* v = GetTournamentUI();
    if (v == nullptr) return;
    SetActive(v->GetPanel_AidObject(), bShow);
    // Redraws just this panel, unlike ShowPart, which refreshes the entire screen.
    if (bShow) RefreshAid();
}

void TournamentLogic::ShowTournEnter(bool bShow) { ShowPart(&TournamentUI::Getobj_TournEnterObject, bShow); }

void TournamentLogic::ShowTournGame(bool bShow) { ShowPart(&TournamentUI::Getobj_TournGameObject, bShow); }

bool TournamentLogic::IsShowChall() const {
    const TournamentUI* v = GetTournamentUI();
    stage::SceneNode* panel = v != nullptr ? v->GetPanel_ChallObject() : nullptr;
    // Looks at the panel's own switch, not at whether its parents are visible.
    return panel != nullptr && panel->ActiveSelf();
}

// ---- drawing

void TournamentLogic::Refresh() {
    // This test covers RefreshStandings, RefreshTopOne and RefreshGame with what it calls, which
    // use the view without testing it again. Calling one of them from elsewhere needs the same
    // test first.
    if (GetTournamentUI() == nullptr) return;
    RefreshStandings();
    RefreshTopOne();
    // In the tournament the one-second pass alone runs the fight countdown.
    if (!m_bEnterTourn) RefreshTimeLabels();
    if (m_bEnterTourn)
        RefreshGame();
    else
        RefreshEntryButtons();
}

void TournamentLogic::RefreshStandings() {
    const TournamentUI* v = GetTournamentUI();
    const auto& my = TournData::Instance().MyData();
    // Null when either the record or its base part is missing; the counters then show 0 and the
    // camp name is empty.
    const STournDataBase* base = my && my->sDataBase ? &*my->sDataBase : nullptr;
    SetText(v->GetLabel_WinningStreakObject(), std::to_string(base ? base->nWinStreak : 0));
    SetText(v->GetLabel_CurWinningObject(), std::to_string(base ? base->nCurWinning : 0));
    SetText(v->GetLabel_WinCountObject(), std::to_string(base ? base->nWinCount : 0));
    SetText(v->GetLabel_FailCountObject(), std::to_string(base ? base->nFailCount : 0));
    SetText(v->GetLabel_GetPrestigeObject(), std::to_string(base ? base->nSumPrestige : 0));
    const std::uint8_t camp = base ? base->byCamp : 0;
    SetText(v->GetLabel_MyCampObject(), camp == kCampRed    ? LogicCommon::TableString(eEnumType_TournCampRed)
                                        : camp == kCampBlue ? LogicCommon::TableString(eEnumType_TournCampBlue)
                                                            : std::string());
    std::string aid;
    // Two aids used out of ten read "2/10".
    if (stage::TryFormat(aid, "{0}/{1}", TodayAidCount(), Cfg().nAidCount)) SetText(v->GetLabel_AidCountObject(), aid);
}

void TournamentLogic::RefreshTopOne() {
    const TournamentUI* v = GetTournamentUI();
    TournData& data = TournData::Instance();
    const eTournTimeType phase = Phase();
    // While a tournament is being prepared or running, the heading names the current leader; in
    // other phases it names the last one.
    SetText(v->GetLabel_TopObject(), LogicCommon::TableString(InReadyOrStart(phase) ? eEnumType_TournCurTopOne
                                                                                      : eEnumType_TournLastTopOne));
    const TournData::Member top = data.GetTopOneInfo();
    SetText(v->GetLabel_TopOneNameObject(), top ? stage::Markup::Escape(top->szCharName.Value()) : std::string());
    SetText(v->GetLabel_TopOneWinningStreakObject(),
            top ? TableFormat(eEnumType_TournWinning, top->nCurWinning) : std::string());
    // The hero model appears in the join phase only, and the photo set-up below is skipped
    // otherwise.
    const bool bModel = phase == eTournT_Join;
    SetActive(v->GetHeroModelInfoObject(), bModel);
    if (!bModel) return;
    data.ShowHeroPhotoModel(NodeOf(v->GetSprite_HeroPicBgObject()), NodeOf(v->GetSprite_HeroEffObject()));
    data.ResetPhotoModelAngle();
    if (stage::SceneNode* drag = NodeOf(v->GetSprite_TouchMoveObject())) {
        TouchMove* touch = drag->GetComponent<TouchMove>();
        // Reuses the component from an earlier redraw; adding one each time would pile them up on
        // the same node. The photo is handed over again at every redraw.
        if (touch == nullptr) touch = drag->AddComponent<TouchMove>();
        if (touch != nullptr) touch->SetCurShowHeroPhoto(data.HeroPhoto());
    }
}

void TournamentLogic::UpdateTime() {
    // Within the tournament the clock drives the fight countdown and leaves the entry labels
    // alone.
    if (m_bEnterTourn) {
        FightCountdown();
        return;
    }
    RefreshTimeLabels();
}

void TournamentLogic::RefreshTimeLabels() {
    const TournamentUI* v = GetTournamentUI();
    // Needed although Refresh tests too, because the clock reaches this method directly.
    if (v == nullptr) return;
    const eTournTimeType phase = Phase();
    // Join counts down to the end of registration and Ready to the start; the Start phase shows a
    // plain label instead.
    const bool bCountdown = phase == eTournT_Join || phase == eTournT_Ready;
    SetActive(NodeOf(v->GetLabel_StartTimeObject()), bCountdown);
    SetActive(NodeOf(v->GetLabel_GameStartObject()), phase == eTournT_Start);
    SetActive(NodeOf(v->GetLabel_JoinObject()), phase == eTournT_Join && Joined());
    if (bCountdown && IsShow())
        SetText(v->GetLabel_StartTimeObject(),
                CountdownText(phase, CServerTime::Instance().GetServerTime(), Cfg()));
    // The clock thereby also updates the buttons each second, so they follow a phase change
    // without a full redraw.
    RefreshEntryButtons();
}

// Takes the time and configuration as arguments and reads no screen state. With registration
// ending at 20:00, 18:30 gives " 01:30:00" after the prefix, 20:03 gives an empty text, and 20:10
// counts to the next day with " 23:50:00".
std::string TournamentLogic::CountdownText(eTournTimeType ePhase, const stage::DateTime& now, const STournCfg& cfg) {
    const bool bReady = ePhase == eTournT_Ready;
    const std::int32_t nPrefix = bReady ? eEnumType_TournStartSurTime : eEnumType_TournJoinSurTime;
    const auto at = stage::DateTime::TryCreate(now.Year(), now.Month(), now.Day(),
                                               bReady ? cfg.nStartHour : cfg.nJoinEndHour,
                                               bReady ? cfg.nStartMinute : cfg.nJoinEndMinute, 0);
    // An hour or minute outside the calendar's range, such as hour 24, yields no time and so an
    // empty text.
    if (!at) return {};
    // Gives the target the same kind as the server time it is compared with.
    stage::DateTime target = stage::DateTime::SpecifyKind(*at, now.Kind());
    if (now > target) {
        // The minutes component, not the total: the first minutes of every
        // hour past the target show no countdown.
        if ((now - target).Minutes() <= kQuietMinutes) return {};
        target = target.AddDays(1);
    }
    if (target < now) return {};
    return LogicCommon::TableString(nPrefix) + SpanText(target - now);
}

std::string TournamentLogic::SpanText(const stage::TimeSpan& d) {
    std::string out;
    // The leading space separates the time from the prefix. Below one day the result looks like "
    // 02:03:04"; one day more gives " 1", the day word and then "02:03:04". Argument 4 is the day
    // word, placed second in the output.
    const bool ok = d.Days() < 1
                        ? stage::TryFormat(out, " {0:d2}:{1:d2}:{2:d2}", d.Hours(), d.Minutes(), d.Seconds())
                        : stage::TryFormat(out, " {0}{4}{1:d2}:{2:d2}:{3:d2}", d.Days(), d.Hours(), d.Minutes(),
                                           d.Seconds(), LogicCommon::TableString(eEnumType_DayDesc));
    return ok ? out : std::string();
}

void TournamentLogic::RefreshEntryButtons() {
    const TournamentUI* v = GetTournamentUI();
    if (v == nullptr) return;
    const auto& my = TournData::Instance().MyData();
    const bool bBase = my && my->sDataBase;
    const eTournTimeType phase = Phase();
    // Joined decides between the two buttons, so at most one of them is visible. Without a base
    // record both stay hidden.
    SetActive(NodeOf(v->GetButton_JoinObject()), bBase && !Joined() && phase == eTournT_Join);
    SetActive(NodeOf(v->GetButton_EnterTournObject()), bBase && Joined() && InReadyOrStart(phase));
}

void TournamentLogic::RefreshGame() {
    const TournamentUI* v = GetTournamentUI();
    RefreshTeam(true);
    RefreshTeam(false);
    RefreshHistory();
    // The panels are redrawn only while open; opening one draws it anyway.
    if (stage::SceneNode* aid = v->GetPanel_AidObject(); aid != nullptr && aid->ActiveSelf()) RefreshAid();
    if (IsShowChall()) RefreshChall();
}

stage::SceneNode* TournamentLogic::RowObject(std::vector<stage::NodeRef>& rows, std::size_t i,
                                             stage::SceneNode& parent, stage::SceneNode& pattern, bool bChall) {
    // An existing row is reused as long as its node is alive; a reference whose node is gone falls
    // through and is replaced by a new copy.
    if (i < rows.size() && rows[i].Get() != nullptr) return rows[i].Get();
    stage::SceneNode* node = stage::World::GetInstance().AddChild(&parent, pattern);
    if (node == nullptr) return nullptr;
    node->SetName(std::to_string(i));
    // The callers hide the pattern before copying it, so the copy has to be switched on.
    node->SetActive(true);
    TournMemberInfoCtrl* cell = node->GetComponent<TournMemberInfoCtrl>();
    if (cell == nullptr) cell = node->AddComponent<TournMemberInfoCtrl>();
    if (bChall && cell != nullptr) {
        // The press handler holds a component reference, not a bare pointer, so a press after the
        // row is gone does nothing. It is registered only when the row is created, which keeps
        // reused rows from gaining further handlers.
        stage::ComponentRef<TournMemberInfoCtrl> ref(cell);
        RegisterButtons({{cell->GetButton_ChallObject(), [ref](stage::SceneNode* o) {
                              if (TournMemberInfoCtrl* c = ref.Get()) c->Click_ChallOnClick(o);
                          }}});
    }
    if (i < rows.size())
        rows[i] = node->Ref();
    else
        rows.push_back(node->Ref());
    return node;
}

void TournamentLogic::FillMembers(const TournData::MemberList& members, std::vector<stage::NodeRef>& rows,
                                  stage::SceneNode& grid, stage::SceneNode& pattern, bool bChall) {
    stage::GridLayout* layout = grid.GetComponent<stage::GridLayout>();
    // Rows are hidden and kept for the next list, not destroyed.
    if (members.empty()) {
        if (layout != nullptr) layout->Reposition();
        for (const stage::NodeRef& row : rows) SetActive(row.Get(), false);
        return;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const TournData::Member& member = members[i];
        // An empty entry hides its row but still takes up a rank: the member at index 2 is ranked
        // 3 even if index 1 is empty.
        if (!member) {
            if (i < rows.size()) SetActive(rows[i].Get(), false);
            continue;
        }
        stage::SceneNode* row = RowObject(rows, i, grid, pattern, bChall);
        if (row == nullptr) continue;
        row->SetActive(true);
        TournMemberInfoCtrl* cell = row->GetComponent<TournMemberInfoCtrl>();
        if (cell == nullptr) continue;
        // A challenge row shows the member's own nLevel as its rank, while a team row shows its
        // position in the list counted from 1.
        if (bChall)
            cell->UpdateTournChallInfo(member.get(), member->nLevel);
        else
            cell->UpdateTournRankInfo(member.get(), static_cast<std::int32_t>(i + 1), false);
    }
    // Hides rows left over from a longer list: after five members, a list of three hides rows 3
    // and 4.
    for (std::size_t k = members.size(); k < rows.size(); ++k) SetActive(rows[k].Get(), false);
    // Comes after the rows are switched on and off, so the layout works on their final state.
    if (layout != nullptr) layout->Reposition();
    UICommon::SetScrollViewInitPos(&grid, false);
}

void TournamentLogic::RefreshTeam(bool bRed) {
    const TournamentUI* v = GetTournamentUI();
    stage::SceneNode* pattern = v->GetTournMemberInfoObject();
    // The pattern is only a template for copies and must not appear as a row of its own.
    SetActive(pattern, false);
    stage::SceneNode* grid = NodeOf(bRed ? v->GetGrid_RedRankObject() : v->GetGrid_BlueRankObject());
    if (grid == nullptr) return;
    const TournData& data = TournData::Instance();
    const TournData::MemberList& members = bRed ? data.RedLst() : data.BlueLst();
    // Written before the pattern is tested, so the member count appears even if no rows can be
    // made. It is the length of the list, empty entries included.
    SetText(bRed ? v->GetLabel_RedInfoObject() : v->GetLabel_BlueInfoObject(),
            TableFormat(eEnumType_TournMember, static_cast<std::int32_t>(members.size())));
    if (pattern == nullptr) return;
    FillMembers(members, bRed ? m_lstRedObj : m_lstBlueObj, *grid, *pattern, false);
}

void TournamentLogic::RefreshHistory() {
    const TournamentUI* v = GetTournamentUI();
    const auto& my = TournData::Instance().MyData();
    // Before the first record arrives, the log stays as it is.
    if (!my) return;
    UICommon::SetButtonColor(NodeOf(v->GetButton_MyLogObject()), m_eSelLogType == eSLog_My, eType_ToggleBtn);
    UICommon::SetButtonColor(NodeOf(v->GetButton_AllLogObject()), m_eSelLogType == eSLog_All, eType_ToggleBtn);
    stage::TableLayout* table = v->GetTable_LogObject();
    stage::SceneNode* pattern = v->GetTournLogInfoObject();
    if (table == nullptr || table->Node() == nullptr || pattern == nullptr) return;
    SetActive(pattern, false);
    // The player's side is passed to each log entry; a missing base record counts as not red.
    const bool bRed = my->sDataBase && my->sDataBase->byCamp == kCampRed;
    const auto* slots = my->sLog && my->sLog->sTHistory ? &*my->sLog->sTHistory : nullptr;
    std::size_t used = 0;
    // Walks from the highest slot down to 0. Testing before the decrement lets the unsigned index
    // stop at 0 without wrapping round.
    for (std::size_t s = kHistorySlots; s-- > 0;) {
        if (slots == nullptr || s >= slots->size()) continue;
        const auto& entry = (*slots)[s];
        // A start time below 1 marks an unused slot.
        if (!entry || entry->lStartTime < 1) continue;
        stage::SceneNode* row = nullptr;
        // Rows are taken by the number of entries drawn, not by slot: if slots 0, 1 and 3 are
        // filled, rows 0, 1 and 2 show slots 3, 1 and 0 without gaps.
        if (used < m_lstHistoryObj.size()) row = m_lstHistoryObj[used].Get();
        if (row == nullptr) {
            row = stage::World::GetInstance().AddChild(table->Node(), *pattern);
            if (row == nullptr) continue;
            if (row->GetComponent<CartHistoryInfoCtrl>() == nullptr) row->AddComponent<CartHistoryInfoCtrl>();
            if (used < m_lstHistoryObj.size())
                m_lstHistoryObj[used] = row->Ref();
            else
                m_lstHistoryObj.push_back(row->Ref());
        }
        // Counted only once a row exists, so after a failed copy the next entry tries for the same
        // row.
        ++used;
        row->SetActive(true);
        if (CartHistoryInfoCtrl* line = row->GetComponent<CartHistoryInfoCtrl>()) line->InitTournData(&*entry, bRed);
    }
    for (std::size_t k = used; k < m_lstHistoryObj.size(); ++k) SetActive(m_lstHistoryObj[k].Get(), false);
    table->Reposition();
    UICommon::SetScrollViewInitPos(table->Node(), false);
}

void TournamentLogic::RefreshAid() {
    const TournamentUI* v = GetTournamentUI();
    if (v == nullptr) return;
    const STournCfg& cfg = Cfg();
    const std::int32_t n = TodayAidCount();
    const std::int32_t m = cfg.nAidCount;
    std::string text;
    if (stage::TryFormat(text, "{0}/{1}", n, m)) SetText(v->GetLabel_AidLvObject(), text);
    SetText(v->GetLabel_CurAidLvObject(), TableFormat(eEnumType_TournAidLv, n));
    // The bonus grows linearly with the count: at 5 per aid, two aids show "+10%" and the next
    // level "+15%". Widening to 64 bits before multiplying keeps the product from overflowing.
    Percent(v->GetLabel_CurAddAttrObject(), std::int64_t{n} * cfg.nAidAddAtt);
    Percent(v->GetLabel_CurAddDefObject(), std::int64_t{n} * cfg.nAidAddDef);
    Percent(v->GetLabel_CurAddHPObject(), std::int64_t{n} * cfg.nAidAddHP);
    const std::int64_t next = std::int64_t{n} + 1;
    // At the last level there is no next one, and its block is hidden without being filled.
    const bool bNext = next <= m;
    SetActive(v->GetnextattrObject(), bNext);
    if (bNext) {
        SetText(v->GetLabel_NextAidLvObject(), TableFormat(eEnumType_TournAidLv, next));
        Percent(v->GetLabel_NextAddAttrObject(), next * cfg.nAidAddAtt);
        Percent(v->GetLabel_NextAddDefObject(), next * cfg.nAidAddDef);
        Percent(v->GetLabel_NextAddHPObject(), next * cfg.nAidAddHP);
    }
    const bool bPrice = n < m;
    const std::shared_ptr<CRefreshConsumeTable>& table = CRefreshConsumeTable::Instance();
    // The price of the next aid is stored under the number already used, so the first one is
    // looked up with 0. Button_AidOKOnClick uses the same key and must stay in step.
    const auto row = bPrice && table ? table->GetRefreshConsumePair(n) : nullptr;
    // Silver takes precedence: the money price counts only when the silver price is below 1.
    const bool bSilver = row && row->m_nTournAidSilver >= 1;
    stage::TextLabel* need = v->GetLabel_AidNeedObject();
    SetActive(NodeOf(need), bPrice && row);
    if (row) SetText(need, std::to_string(bSilver ? row->m_nTournAidSilver : row->m_nTournAidMoney));
    SetActive(NodeOf(v->GetSprite_AidSilverObject()), bPrice && bSilver);
    SetActive(NodeOf(v->GetSprite_AidMoneyObject()), bPrice && !bSilver);
    SetActive(NodeOf(v->GetButton_AidOKObject()), bPrice);
}

void TournamentLogic::RefreshChall() {
    const TournamentUI* v = GetTournamentUI();
    const std::int32_t u = TodayChallCount();
    const std::int32_t f = FreeChallCount();
    // With 5 allowed and 3 used this shows 2. At 5 used it shows 0, and the button for buying
    // another appears.
    SetText(v->GetLabel_ChallCountObject(), std::to_string(std::int64_t{f} - u));
    SetActive(NodeOf(v->GetButton_AddChallCntObject()), u >= f);
    stage::SceneNode* pattern = v->GetChallMemberInfoObject();
    SetActive(pattern, false);
    stage::SceneNode* grid = NodeOf(v->GetGrid_ChallObject());
    if (grid == nullptr || pattern == nullptr) return;
    // True makes the rows challenge rows, with their button and state notes.
    FillMembers(TournData::Instance().ChallLst(), m_lstChallObj, *grid, *pattern, true);
}

// ---- fights and the phase watch

void TournamentLogic::FightCountdown() {
    const TournamentUI* v = GetTournamentUI();
    stage::TextLabel* tips = v != nullptr ? v->GetLabel_FightTipsObject() : nullptr;
    // No fight is pending, so the standing tip is shown.
    if (m_nFightCDTime < 1) {
        SetText(tips, TableFormat(eEnumType_TournTip9));
        return;
    }
    // Starting from 5, the passes show 4, 3, 2 and 1, and the fifth enters the fight. The count
    // then stays at 0, so the fight is not started a second time.
    --m_nFightCDTime;
    if (m_nFightCDTime < 1) {
        CallFight();
        SetText(tips, std::string());
    } else {
        SetText(tips, TableFormat(eEnumType_TournFightCD, m_nFightCDTime));
    }
}

void TournamentLogic::CallFight() {
    // A screen hidden during the countdown does not pull the player into the fight.
    if (!IsShow() || !m_bEnterTourn) return;
    if (IsShowChall()) ShowChallList(false);
    // The fight data and the opponent's id are handed over before EnterFight, so both are in place
    // when the fight map is entered.
    ArenaFightMgr::Instance().SetServerFightDataTourn(m_pTmpFIghtDataEx, m_bBeFight);
    TournData::Instance().SetTournTargetDBID(m_lDstDBID);
    LogicCommon::EnterFight(CommonXML::Instance().m_sTournCfg.nFightMapID);
}

void TournamentLogic::UpdateUI(float /*fTime*/, float fDTime) {
    // Without a main role no time is accumulated, so the first check comes a full interval after
    // the role exists.
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    m_fLastCheckTime += fDTime;
    if (m_fLastCheckTime < kPhaseCheckSeconds) return;
    // Starts again from zero and drops any excess, so the checks lie at least kPhaseCheckSeconds
    // apart.
    m_fLastCheckTime = 0.0f;
    // CheckTimeType stands first in the condition so that it also runs while the screen is hidden;
    // only the reaction needs the screen on show.
    if (!TournData::Instance().CheckTimeType() || !IsShow()) return;
    if (Phase() == eTournT_End)
        ShowOverBox();
    else
        Refresh();
}

void TournamentLogic::ShowOverBox() {
    if (!m_bEnterTourn) return;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    // Ignores the answer, since the box merely confirms the end. The flag is cleared first because
    // showing the entry view redraws by it.
    auto leave = [this](bool) {
        m_bEnterTourn = false;
        ShowTournEnter(true);
        ShowTournGame(false);
        Refresh();
    };
    if (box == nullptr) {
        // Without a message box the player still has to leave the finished tournament, so the step
        // runs directly.
        leave(true);
        return;
    }
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), TableFormat(eEnumType_TournGame11), leave, eTypeConfirm);
}

// ---- buttons

void TournamentLogic::Button_JoinOnClick(stage::SceneNode*) {
    // True makes the data request a registration.
    if (Phase() == eTournT_Join)
        TournNet::ReqTournData(true);
    else
        TournNet::ShowTip(eEnumType_TournTip3);
}

void TournamentLogic::Button_EnterTournOnClick(stage::SceneNode*) {
    // Repeats the conditions under which the button is visible, because SetVisible also calls this
    // without a press. The view changes only when the team reply arrives.
    if (Joined() && InReadyOrStart(Phase())) TournNet::ReqTournOpe(eTOT_Team, 0);
}

void TournamentLogic::Button_ChallengeOnClick(stage::SceneNode*) {
    TournData& data = TournData::Instance();
    // A running fight countdown blocks the request, as do any phase but Start and a refusal by
    // CanReqChallLst; all three give the same tip.
    if (m_nFightCDTime < 1 && Phase() == eTournT_Start && data.CanReqChallLst())
        TournNet::ReqTournOpe(eTOT_LookChallLst, 0);
    else
        TournNet::ShowTip(eEnumType_TournTip10);
}

void TournamentLogic::Button_AddChallCntOnClick(stage::SceneNode*) {
    // Another challenge can be bought only after the allowed ones are used up.
    if (TodayChallCount() < FreeChallCount()) {
        TournNet::ShowTip(eEnumType_TournTip11);
        return;
    }
    const std::int32_t nPrice = Cfg().nChallAddNeed;
    // A price below 1 means there is nothing to buy, and the press has no effect.
    if (nPrice < 1) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Without a role the purse counts as empty, which leads to the shortfall tip.
    const std::int32_t nSilver = role ? role->GetSliver() : 0;
    if (nSilver < nPrice) {
        ShowShortfall(eEnumType_notsliver, std::int64_t{nPrice} - nSilver);
        return;
    }
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    box->Show(
        LogicCommon::TableString(eEnumType_WarmAlarm), TableFormat(eEnumType_TournTip16, nPrice),
        [](bool bYes) {
            // The answer handler captures nothing from the screen, so it stays valid even if the
            // screen is closed while the box is open.
            if (bYes) TournNet::ReqTournOpe(eTOT_AddChallCnt, 0);
        },
        eTypeYesNo);
}

void TournamentLogic::Button_AidOKOnClick(stage::SceneNode*) {
    if (!InReadyOrStart(Phase())) {
        TournNet::ShowTip(eEnumType_TournTip1);
        return;
    }
    const std::int32_t n = TodayAidCount();
    // Tested before the price lookup, so the table is asked only for counts below the limit.
    if (n >= Cfg().nAidCount) {
        TournNet::ShowTip(eEnumType_TournTip2);
        return;
    }
    const std::shared_ptr<CRefreshConsumeTable>& table = CRefreshConsumeTable::Instance();
    const auto row = table ? table->GetRefreshConsumePair(n) : nullptr;
    if (!row) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Only the currency that will be charged is checked, by the same precedence as in RefreshAid.
    // If both prices are below 1, the request goes out without a purse test.
    if (row->m_nTournAidSilver >= 1) {
        const std::int32_t nHave = role ? role->GetSliver() : 0;
        if (nHave < row->m_nTournAidSilver) {
            ShowShortfall(eEnumType_notsliver, std::int64_t{row->m_nTournAidSilver} - nHave);
            return;
        }
    } else if (row->m_nTournAidMoney >= 1) {
        const std::int32_t nHave = role ? role->GetMoney() : 0;
        if (nHave < row->m_nTournAidMoney) {
            ShowShortfall(eEnumType_notmoney, std::int64_t{row->m_nTournAidMoney} - nHave);
            return;
        }
    }
    TournNet::ReqTournOpe(eTOT_Aid, 0);
}

void TournamentLogic::Button_ChangeHeroPostOnClick(stage::SceneNode*) {
    const eTournTimeType phase = Phase();
    if (!InReadyOrStart(phase)) {
        TournNet::ShowTip(eEnumType_TournTip1);
        return;
    }
    // In the Start phase the formation opens in only-swap mode; in Ready it can be changed freely.
    if (TournHeroPosLogic* formation = TournHeroPosLogic::GetInstance()) formation->ShowTourn(phase == eTournT_Start);
}

void TournamentLogic::Button_ChangeShopOnClick(stage::SceneNode*) {
    ShopLogic* shop = ShopLogic::GetInstance();
    if (shop == nullptr) return;
    // The shelf is chosen before the shop is shown, so that it opens on the tournament goods.
    shop->CurShopType(eShelfType_Tourn);
    shop->SetVisible(true);
}

void TournamentLogic::Button_HelpOnClick(stage::SceneNode*) {
    if (HelpLogic* help = HelpLogic::GetInstance())
        help->ShowHelp(LogicCommon::TableString(eEnumType_TreasureHouseHelpTitle), LogicCommon::TableString(eEnumType_TournHelpDesc));
}

void TournamentLogic::Button_CloseOnClick(stage::SceneNode*) {
    SetVisible(false);
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_Tournament, eUI_GameMain);
    // Hiding alone keeps the fight state, so closing drops the pending fight and its countdown
    // here.
    Clear();
}

void TournamentLogic::SelectLog(eSelFightLogType eType) {
    // Pressing the selected tab again does no work.
    if (eType == m_eSelLogType) return;
    m_eSelLogType = eType;
    // RefreshHistory uses the view without a test, so it is made here. The choice itself is kept
    // even without a view.
    if (GetTournamentUI() != nullptr) RefreshHistory();
}
