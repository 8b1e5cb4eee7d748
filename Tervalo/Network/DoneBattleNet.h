#pragma once
// The messages around a fight that starts on the map: the start request of
// a fight the client simulates and the server verifies (201), the data
// request of a fight the server runs (140), the result requests (45, 133,
// 328), the heroes' HP (50), and the replies of these exchanges, which feed
// the result screen, the replay and verification managers and the roster.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CSceneMapPointPair;
class MSG_S_C_AckBattleResult;
class Msg_S_C_AckFightData;
class Msg_S_C_AckFightDataEx;
class Msg_S_C_AckFightResult;
class Msg_S_C_Ack_FightVerify;
class Msg_S_C_Ack_FightVerify1;
class Msg_S_C_Ack_StartFight;
class Msg_S_C_Ack_VersifyHeroAttr;
class Msg_S_C_FightMonsterID;
class Msg_S_C_FightMonsterID_Single;
class Msg_S_C_SendFightHeroHP;
class Msg_S_C_Send_ServerFightResult;
class SArenaFightDetail;
class SServerFightData;

class DoneBattleNet {
public:
    static DoneBattleNet& Instance();
    static void ResetInstance();
    // Registers the typed handlers of the replies routed here.
    static void InstallReplies();

    // ---- requests
    void ReqStartFight(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                       std::int32_t nNpcID, std::int32_t nNpcType, bool bNeedMonster);
    void ReqServerFightData(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                            std::int32_t nNpcID, std::int32_t nNpcType);
    void ReqBatleResult(std::int32_t nElementPointID, bool bBoomFight);
    void ReqServerFightResult(bool bDoneSucc);
    // 235: a copy of the fight log with its real and game times.
    void ReqFightVerify();
    void ReqFightVerify_v2(bool bCall);
    void ReqUpdateHeroHP(std::int32_t nElementPointID);

    // ---- the start of a map fight
    void UpdateFightInfo(const CSceneMapPointPair* pair, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                         bool bPaTaBoss);
    void StartChangMap();
    void ClearStartFightResult(bool bDelMonster);
    // The verification key into every cached request that carries it.
    void CheckFightKey();
    bool IsReqBattle() const { return m_bIsReqBattle; }
    void IsReqBattle(bool b) { m_bIsReqBattle = b; }

    // ---- replies
    bool ProcessMsg(MSG_S_C_AckBattleResult& msg);
    bool ProcessMsg(Msg_S_C_AckFightData& msg);
    bool ProcessMsg(Msg_S_C_AckFightResult& msg);
    bool ProcessMsg(Msg_S_C_AckFightDataEx& msg);
    bool ProcessMsg(Msg_S_C_Ack_StartFight& msg);
    bool ProcessMsg(Msg_S_C_Ack_FightVerify& msg);
    bool ProcessMsg(Msg_S_C_FightMonsterID& msg);
    bool ProcessMsg(Msg_S_C_FightMonsterID_Single& msg);
    bool ProcessMsg(Msg_S_C_Send_ServerFightResult& msg);
    bool ProcessMsg(Msg_S_C_Ack_FightVerify1& msg);
    bool ProcessMsg(Msg_S_C_SendFightHeroHP& msg);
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
    // A server-run fight's record arrived (1236 or 1247).
    void AckServerFightData(std::int32_t nResult, const std::shared_ptr<SServerFightData>& record,
                            const std::shared_ptr<std::vector<std::optional<SArenaFightDetail>>>& details);
    void AfterClear();
    void ResultArrived();

    bool m_bIsReqBattle = false;
};
