#pragma once
// The messages after a map fight: the result requests (45, 133, 328), the
// fight log for verification, the heroes' HP (50), and the verification's
// replies, which feed the replay and verification managers and the roster.
// The fight's start is Battle's (FightStartNet); the result replies are the
// result screen's (DoneBattleLogic). The members are defined here
// (DoneBattleNet.cpp, the verification's requests and replies
// DoneBattleNetVerify.cpp) and the heroes' HP in
// Tervalo/Heroes/DoneBattleNetHeroHP.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Msg_S_C_Ack_FightVerify;
class Msg_S_C_Ack_FightVerify1;
class Msg_S_C_FightMonsterID;
class Msg_S_C_FightMonsterID_Single;
class Msg_S_C_SendFightHeroHP;
class Msg_S_C_Send_ServerFightResult;

class DoneBattleNet {
public:
    static DoneBattleNet& Instance();
    static void ResetInstance();
    // Registers the typed handlers of the replies routed here.
    static void InstallReplies();

    // ---- requests
    // Takes the request lock; the result screen waits for the answer.
    void ReqBatleResult(std::int32_t nElementPointID, bool bBoomFight);
    // True when the answer is awaited (a won fight's success): only then the
    // lock is taken.
    bool ReqServerFightResult(bool bDoneSucc);
    // 235: a copy of the fight log with its real and game times.
    void ReqFightVerify();
    void ReqFightVerify_v2(bool bCall);
    void ReqUpdateHeroHP(std::int32_t nElementPointID);

    // The verification key into every cached request that carries it.
    void CheckFightKey();
    bool IsReqBattle() const { return m_bIsReqBattle; }
    void IsReqBattle(bool b) { m_bIsReqBattle = b; }

    // ---- replies
    bool ProcessMsg(Msg_S_C_Ack_FightVerify& msg);
    bool ProcessMsg(Msg_S_C_FightMonsterID& msg);
    bool ProcessMsg(Msg_S_C_FightMonsterID_Single& msg);
    bool ProcessMsg(Msg_S_C_Send_ServerFightResult& msg);
    bool ProcessMsg(Msg_S_C_Ack_FightVerify1& msg);
    bool ProcessMsg(Msg_S_C_SendFightHeroHP& msg);

private:
    bool m_bIsReqBattle = false;
};
