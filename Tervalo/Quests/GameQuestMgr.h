#pragma once
// The quest manager. It owns no quest data: the states (one int32 per quest
// id, 0 not taken, -1 done, else the current state) and the active records
// live in the player's other-data block. Features read and set states here,
// report player actions (matched against the requirements of active quests
// and of quests not yet taken before the server is asked, 114 and 117), ask
// for NPC markers, the guide arrow and the quest timers. In play quests
// advance on the server; the client-side progression under SetQuestState is
// a developer tool, reached only while the developer setting is on.
//
// Quest ids are tested as unsigned against 6,000. The main role is cached
// and taken again from the game state when the cache is empty; without one
// every operation gives its neutral result. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/CNpc.h"
#include "TervaloUtil/Tables/eRequirement_Type.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CMainRole;
class CQuestInfo;
class CQuestPair;
class CRequirementPair;
class OtherDataInfo;
class UIUpdate;

class GameQuestMgr : public Singleton, public InstanceHolder<GameQuestMgr> {
public:
    static constexpr std::int32_t kQuestCount = 6000;
    static constexpr std::int32_t kMaxActive = 10;
    static constexpr std::int32_t kQuestDone = -1;
    // GuideData's guide kind of the main screen.
    static constexpr std::int32_t eGuideType_GameMain = 1;

    GameQuestMgr() : Singleton(true) {}

    // ---- states
    std::int32_t GetQuestCount(std::int32_t nQuestID);
    // bSend asks the server (LogicCommonNet.ReqSetQuest, answered by 1080);
    // otherwise written at once.
    void SetQuestCount(std::int32_t nQuestID, std::int32_t sValue, bool bSend);
    void SetQuest_Server(std::int32_t nQuestID, std::int32_t nValue);
    bool IsDone(std::int32_t nQuestID) { return GetQuestCount(nQuestID) == kQuestDone; }
    static bool IsQuestDone(std::int32_t nState) { return nState == kQuestDone; }
    static bool IsQuestActive(std::int32_t nState) { return nState != 0 && nState != kQuestDone; }
    void DoneQuest(std::int32_t nQuestID) { SetQuestCount(nQuestID, kQuestDone, false); }
    void ResetQuest(std::int32_t nQuestID) { SetQuestCount(nQuestID, 0, false); }
    bool IsMaxQuest(const CQuestPair* pQuestPair, bool bShowTips);

    // ---- active records
    // The records after dropping those whose state is 0 or -1, in the map's
    // order; empty without a main role.
    std::vector<std::shared_ptr<CQuestInfo>> GetQuestInfo();
    CQuestInfo* GetQuestInfoByID(std::int32_t nQuestID);
    void DeleteQuest(std::int32_t nQuestID);

    // ---- actions
    bool CheckQuest(eRequirement_Type eType, std::int32_t nTargetID, std::int32_t nCount, bool bCheckRequire,
                    bool bCheckAch, std::int32_t nQuest);
    void CheckRequire(eRequirement_Type eType, std::int32_t nTargetID, std::int32_t nCount);
    bool CheckFinishReq(std::int32_t nQuestID);
    bool CheckNextState(eRequirement_Type eType);

    // ---- NPCs and the guide arrow
    bool IsQuestNpc(std::int32_t nNpcID);
    eNPCTipsType GetQuestOpeType(std::int32_t nNpcID);
    // The first active quest in a sect-quest state (type 2), its state row
    // in pQuestPair.
    bool HaveQuestSects(const CQuestPair** pQuestPair = nullptr);
    bool HaveMainQuest();
    stage::Vector3 InitGuildArrow();
    void InitQuestByType();

    // ---- timers
    // The row of the screen updater's once-a-second table that runs the
    // quest timers on every step, whatever screen is shown.
    static constexpr std::size_t kQuestTimerClockRow = 23;
    static void InstallTimer(UIUpdate& update);
    void UpdateQuestTime();
    // The remaining time "hh:mm:ss" (days left out); true once it is up.
    bool CheckTime_CD(std::string& strNeedTime, CQuestInfo& pQuest);

    // ---- client-side progression (developer setting)
    void SetQuestState(std::int32_t nQuestID, std::int32_t nState);
    void AddQuest(const CQuestPair* pQuestPair, bool bShowTips);
    void ChangeState(const CQuestPair* pPair, std::int32_t nValue);
    void ChangeState(std::int32_t nQuestID);
    void FinishQuest(std::int32_t nQuestID);
    void QuestReward(const CQuestPair* pPair);
    void CheckQuest(CQuestInfo* pInfo);
    void SectQuestReward(std::int32_t /*nCount*/) {}

    // A quest talk opened by an action waits for the server's check (1222
    // clears it).
    bool IsSendMsg() const { return m_bIsSendMsg; }
    void IsSendMsg(bool bValue) { m_bIsSendMsg = bValue; }
    // Forgets the cached main role (log-out).
    void ClearAll() { m_pMaster.reset(); }
    // After a quest changed: the guide looks again, later while an NPC
    // screen is shown, at once unless a guide runs.
    static void GuideReCheck();

    // The sect points of a reward: the integer part of (share + 1) x points,
    // in single precision as the server computes it.
    static std::int32_t SectPoints(float fShare, std::int32_t nPoints);
    // The timer text of a number of seconds: "{0:d2}:{1:d2}:{2:d2}" of the
    // hours (whole days left out), minutes and seconds.
    static std::string TimeText(std::int64_t nSeconds);

private:
    std::shared_ptr<CMainRole> Master();
    OtherDataInfo* Other();
    static bool InRange(std::int32_t nQuestID);
    std::int32_t* State(std::int32_t nQuestID);
    std::shared_ptr<const CQuestPair> StateRow(std::int32_t nQuestID);
    bool Matches(const CRequirementPair& req, eRequirement_Type eType, std::int32_t nTargetID, bool bLoose);
    void SendCheckQuest(eRequirement_Type eType, std::int32_t nTargetID, bool bCheckRequire, bool bCheckAch);
    // The talk rule of an offer (CheckRequire) and the marker of its quest.
    static eNPCTipsType MarkerOf(const CQuestPair& row, std::int32_t nColumn);
    std::int32_t SectTaskMarker(std::int32_t nNpcID);
    static void Refresh();

    std::weak_ptr<CMainRole> m_pMaster;
    bool m_bIsSendMsg = false;
};
