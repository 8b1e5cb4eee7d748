#pragma once
// The 1,200 task counters of the player's other-data block: what the game
// limits or rewards per period and the task pool's progress and reward
// marks. The server sets them (1080 of kind 1), features write them on the
// client, the daily reset clears them all. Indexes are tested as unsigned:
// a negative one is out of range like 1,200 and above. Without a main role
// reads give 0 and writes change nothing. Main thread only.

#include <cstdint>
#include <memory>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CMainRole;
class OtherDataInfo;
class MSG_S_C_AckSetResetTaskCount;
class Msg_S_C_AckQuest;

// The counters the game names.
enum eResetTaskID : std::int32_t {
    eResetTaskID_WishTree = 1,
    eResetTaskID_TestField = 2,
    eResetTaskID_Treasure = 3,
    eResetTaskID_WineHouseRef_Money = 4,
    eResetTaskID_WineHouseRef_Sliver = 5,
    eResetTaskID_MineFieldRef_Money = 6,
    eResetTaskID_MineFieldRef_Sliver = 7,
    eResetTaskID_MarketRef_Money = 8,
    eResetTaskID_MarketRef_Sliver = 9,
    eResetTaskID_View = 10,
    eResetTaskID_ResetSkill = 11,
    eResetTaskID_ResetRandMod = 12,
    eResetTaskID_VipText = 13,
    eResetTaskID_AdventureRef_Sliver = 14,
    eResetTaskID_Bull = 15,
    eResetTaskID_ArenaFightCount = 16,
    eResetTaskID_ArenaHasReward = 17,
    eResetTaskID_View_TouTiao = 18,
    eResetTaskID_View_All = 19,
    eResetTaskID_SectsTask = 20,
    eResetTaskID_Age = 21,
    eResetTaskID_ManWang = 22,
    eResetTaskID_FreeAds = 23,
    eResetTaskID_SoloArenaFightCount = 24,
    eResetTaskID_TreasureBox = 25,
    eResetTaskID_CardReward1 = 26,
    eResetTaskID_CardReward2 = 27,
    eResetTaskID_CardReward3 = 28,
    eResetTaskID_CardReward4 = 29,
    eResetTaskID_CardReward5 = 30,
    eResetTaskID_CardReward6 = 31,
    eResetTaskID_AdsBox = 32,
    eResetTaskID_CartQuality = 33,
    eResetTaskID_CartQualityRefCnt = 34,
    eResetTaskID_CartCnt = 35,
    eResetTaskID_CartBeFightCnt = 36,
    eResetTaskID_PeachMapCnt = 37,
    eResetTaskID_SeasonMapCnt = 38,
    eResetTaskID_SideBarReward = 39,
    eResetTaskID_ResetPassword = 40,
    eResetTaskID_FrameSum = 41,
    eResetTaskID_Frame = 42,
    eResetTaskID_TournAid = 43,
    eResetTaskID_PetMap = 44,
    eResetTaskID_ChallCount = 45,
    eResetTaskID_Max = 46,
};

class GameTaskCountMgr : public Singleton, public InstanceHolder<GameTaskCountMgr> {
public:
    static constexpr std::int32_t kCount = 1200;

    GameTaskCountMgr() : Singleton(true) {}

    // Fills the counters that screens below this folder read (the
    // bulletin's) with this manager's.
    static void Install();

    std::int32_t GetTaskCount(std::int32_t nTaskID);
    std::int32_t GetTaskCount(eResetTaskID nTaskID) { return GetTaskCount(static_cast<std::int32_t>(nTaskID)); }
    // Written on the client only: bSend has never sent anything.
    void SetTaskCount(std::int32_t nTaskID, std::int32_t nValue, bool bSend);
    void SetTaskCount(eResetTaskID nTaskID, std::int32_t nValue, bool bSend) {
        SetTaskCount(static_cast<std::int32_t>(nTaskID), nValue, bSend);
    }
    // A counter as the server holds it.
    void SetTask_Server(std::int32_t nTaskID, std::int32_t nValue);
    // False for an index out of range or without a main role.
    bool ClearCount(std::int32_t nTaskID);
    bool ClearCount(eResetTaskID nTaskID) { return ClearCount(static_cast<std::int32_t>(nTaskID)); }
    // Every counter back to 0.
    void Reset();
    // Forgets the cached main role (log-out).
    void ClearAll() { m_pMaster.reset(); }

    // Enters the server's quest and counter replies in the routing table (start-up).
    static void InstallReplies();
    // 1045, the daily reset: every counter back to 0, today's online time 0,
    // the settings screen's count of played adverts read again, the NPC
    // shops' bought counts cleared, the screens refreshed.
    static bool AckSetResetTaskCount(MSG_S_C_AckSetResetTaskCount& msg);
    // 1080: a timer keeps the server's 64 bits, a counter and a quest state
    // the low 32; another kind is ignored. The screens refresh in every case.
    static bool AckQuest(Msg_S_C_AckQuest& msg);

private:
    OtherDataInfo* Other();
    // The counter's slot, or null (logged when the index is out of range).
    std::int32_t* Counter(std::int32_t nTaskID);

    std::weak_ptr<CMainRole> m_pMaster;
};
