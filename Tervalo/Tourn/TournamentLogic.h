#pragma once
// The tournament screen (95): the phase of the day with its countdown, the
// player's standings and the champion in the entry view; after entering the
// running tournament the game view with both teams, the fight history, the
// aid panel and the challenge panel. It registers, enters, challenges, buys
// aid and extra challenges, opens the formation screen, the tournament shop
// and the help window, and when the server sends a fight it counts five
// seconds down and enters the fight map.
//
// Rows of the lists are made once from their templates and reused; surplus
// rows are hidden. The phase is checked every 10 s of frame time, also while
// the screen is hidden. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/DateTime.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TournamentUI.h"

class SArenaFightDataEx;
struct STournCfg;

namespace stage {
class SceneNode;
class TextLabel;
}  // namespace stage

enum eSelFightLogType : std::int32_t {
    eSLog_My = 0,
    eSLog_All = 1,
    eSLog_max = 2,
};

class TournamentLogic : public Logic, public LogicInstance<TournamentLogic, eUI_Tournament> {
public:
    // The rows of the screen updater's one-second and redraw tables.
    static constexpr std::size_t kClockRow = 18;
    static constexpr std::size_t kRedrawRow = 47;
    static constexpr std::int32_t kFightCountdown = 5;
    static constexpr float kPhaseCheckSeconds = 10.0f;
    static constexpr std::size_t kHistorySlots = 30;

    TournamentLogic();

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh();
    void UpdateTime();
    void FightCall() { m_bFightCall = true; }
    void SetEnterTourn(bool bEnter);
    bool CanFight();
    void AckFightData(const SArenaFightDataEx& sData, bool bBeFight, std::int64_t lDstDBID,
                      std::int32_t nSeconds = kFightCountdown);
    // Resets the fight state: out of the tournament, no pending fight.
    void Clear();
    void ShowChallList(bool bShow);
    void ShowAidInfo(bool bShow);
    void ShowTournEnter(bool bShow);
    void ShowTournGame(bool bShow);
    bool IsShowChall() const;
    void CallFight();

    // Today's aid and challenge counts (the daily counters 43 and 45) and
    // the free challenges of the configuration.
    static std::int32_t TodayAidCount();
    static std::int32_t TodayChallCount();
    static std::int32_t FreeChallCount();
    // The countdown text of the entry view for a phase at a server time.
    static std::string CountdownText(eTournTimeType ePhase, const stage::DateTime& now, const STournCfg& cfg);
    // " hh:mm:ss" under a day, " d<day text>hh:mm:ss" otherwise.
    static std::string SpanText(const stage::TimeSpan& span);

    // The widget handlers.
    void Button_JoinOnClick(stage::SceneNode* obj);
    void Button_EnterTournOnClick(stage::SceneNode* obj);
    void Button_ChallengeOnClick(stage::SceneNode* obj);
    void Button_AddChallCntOnClick(stage::SceneNode* obj);
    void Button_AidOKOnClick(stage::SceneNode* obj);
    void Button_ChangeHeroPostOnClick(stage::SceneNode* obj);
    void Button_ChangeShopOnClick(stage::SceneNode* obj);
    void Button_HelpOnClick(stage::SceneNode* obj);
    void Button_CloseOnClick(stage::SceneNode* obj);
    void SelectLog(eSelFightLogType eType);

    bool IsEnterTourn() const { return m_bEnterTourn; }
    bool IsFightCall() const { return m_bFightCall; }
    bool BeFight() const { return m_bBeFight; }
    std::int64_t DstDBID() const { return m_lDstDBID; }
    std::int32_t FightCDTime() const { return m_nFightCDTime; }
    const std::shared_ptr<SArenaFightDataEx>& PendingFight() const { return m_pTmpFIghtDataEx; }
    eSelFightLogType SelLogType() const { return m_eSelLogType; }
    float LastCheckTime() const { return m_fLastCheckTime; }
    const std::vector<stage::NodeRef>& RedRows() const { return m_lstRedObj; }
    const std::vector<stage::NodeRef>& BlueRows() const { return m_lstBlueObj; }
    const std::vector<stage::NodeRef>& HistoryRows() const { return m_lstHistoryObj; }
    const std::vector<stage::NodeRef>& ChallRows() const { return m_lstChallObj; }
    TournamentUI* GetTournamentUI() const { return m_TournamentUI.Get(); }

private:
    // Shows or hides a view or panel; showing it refreshes the screen.
    void ShowPart(stage::SceneNode* (TournamentUI::*part)() const, bool bShow);
    void RefreshStandings();
    void RefreshTopOne();
    void RefreshTimeLabels();
    void RefreshEntryButtons();
    void RefreshGame();
    void RefreshTeam(bool bRed);
    void RefreshHistory();
    void RefreshAid();
    void RefreshChall();
    void FightCountdown();
    void ShowOverBox();
    // Row i of a list: reused, or a copy of the template under the parent
    // with its controller; null when none could be made.
    stage::SceneNode* RowObject(std::vector<stage::NodeRef>& rows, std::size_t i, stage::SceneNode& parent,
                                stage::SceneNode& pattern, bool bChall);
    void FillMembers(const TournData::MemberList& members, std::vector<stage::NodeRef>& rows,
                     stage::SceneNode& grid, stage::SceneNode& pattern, bool bChall);
    bool Joined() const;

    stage::ComponentRef<TournamentUI> m_TournamentUI;
    float m_fLastCheckTime = 0.0f;
    bool m_bEnterTourn = false;
    std::vector<stage::NodeRef> m_lstRedObj;
    std::vector<stage::NodeRef> m_lstBlueObj;
    eSelFightLogType m_eSelLogType = eSLog_My;
    std::vector<stage::NodeRef> m_lstHistoryObj;
    std::shared_ptr<SArenaFightDataEx> m_pTmpFIghtDataEx;
    bool m_bBeFight = false;
    std::int64_t m_lDstDBID = 0;
    std::int32_t m_nFightCDTime = -1;
    bool m_bFightCall = false;
    std::vector<stage::NodeRef> m_lstChallObj;
};
