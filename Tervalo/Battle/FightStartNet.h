#pragma once
// The start of a fight on the map: the start request of a
// fight the client simulates and the server verifies (201) with its answers
// (1266, and 2348 that asks for it again), and the data request of a fight
// the server runs (140) with the record that enters the fight map (1236,
// 1247). A start the server refuses undoes the fought map point, and a
// refused record closes the result screen. One start waits for its answer
// at a time: a second press of a fight's start before the answer sends
// nothing, until the answer comes or kStartAnswerMs pass without one.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CSceneMapPointPair;
class Msg_S_C_AckFightData;
class Msg_S_C_AckFightDataEx;
class Msg_S_C_Ack_StartFight;
class Msg_S_C_Ack_VersifyHeroAttr;
class SArenaFightDetail;
class SServerFightData;

class FightStartNet {
public:
    static FightStartNet& Instance();
    static void ResetInstance();
    // Registers the typed handlers of the replies routed here.
    static void InstallReplies();

    // A start unanswered this long counts as lost: another may go out.
    static constexpr std::int64_t kStartAnswerMs = 10000;

    void ReqStartFight(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                       std::int32_t nNpcID, std::int32_t nNpcType, bool bNeedMonster);
    // A start request went out and its answer (1266 or 2348) has not come.
    bool StartWaits() const;
    void ReqServerFightData(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                            std::int32_t nNpcID, std::int32_t nNpcType);
    void UpdateFightInfo(const CSceneMapPointPair* pair, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                         bool bPaTaBoss);
    void StartChangMap();
    void ClearStartFightResult(bool bDelMonster);
    // A fight whose side cannot stand on the fight map's formation grid: one
    // warning, the tip of refused fight data (text 282), the start undone as
    // a refused one: the monster and the role stay.
    void RefuseUnplacedFight(std::int32_t nFightMap, const std::string& strSide);
    // A flight to the main city from a fought map point undoes the start
    // (LogicCommonNet::World().clearStartFightResult; start-up).
    static void InstallWorldAnswer();

    bool ProcessMsg(Msg_S_C_AckFightData& msg);
    bool ProcessMsg(Msg_S_C_AckFightDataEx& msg);
    bool ProcessMsg(Msg_S_C_Ack_StartFight& msg);
    bool ProcessMsg(Msg_S_C_Ack_VersifyHeroAttr& msg);

    std::int32_t m_nElementPointID = 0;
    std::int32_t m_nHardLv = 0;
    std::int32_t m_nMonsterID = 0;
    std::int32_t m_nNpcID = 0;
    std::int32_t m_nNpcType = 0;
    bool m_bNeedMonster = false;
    // The scene map point row's id; looked up again when the map changes.
    std::int32_t m_nSelPairID = 0;
    bool m_bHasSelPair = false;
    std::int32_t m_nBossID = 0;
    bool m_bIsCanLoad = false;
    bool m_bBoss = false;
    bool m_bPaTaBoss = false;

private:
    // When the waiting start went out (MsgMgr's clock), 0 while none waits.
    std::int64_t m_lStartSentMs = 0;

    // A server-run fight's record arrived (1236 or 1247).
    void AckServerFightData(std::int32_t nResult, const std::shared_ptr<SServerFightData>& record,
                            const std::shared_ptr<std::vector<std::optional<SArenaFightDetail>>>& details);
    void AfterClear();
};
