#pragma once
// Applies the player-state updates that the game server pushes during play
// (money and values, items added, removed or changed, a position correction,
// the base move speed, water, NPC-visit data, a new skill secret) to the
// main role, and sends the reports of the main role's position and the water
// request. The router hands it the eleven replies of its routes
// (GameMainNetRoutes). The main role is the player manager's master, seen
// through its net view (MainRoleNetRole::Master); a worn piece and its
// hero's recompute are the roster's, the gain tip is the items', and the
// battle-result and ten-draw screens and the town HUD answer for themselves.
//
// No state of its own: one object, made by Instance() on first use.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

class CWorldMapCfgPair;
class IGameMainNetRole;
class MSG_S_C_AckAddItem;
class MSG_S_C_AckMoneyChange;
class MSG_S_C_AckRemoveItem;
class Msg_S_C_AckValueChange;
class Msg_S_C_Ack_AddSecret;
class Msg_S_C_Ack_GetWater;
class Msg_S_C_Ack_NpcVisitData;
class Msg_S_C_MoveBaseRate;
class Msg_S_C_UpdateItem;
class Msg_S_C_UpdateItemCnt;
class Msg_S_C_VerifyMovePos;

class GameMainNet {
public:
    // The text the position correction's log request carries.
    static constexpr const char* kServerMovePosInfo = "GameMainNet-AckServerMovePos";
    // The secret-money tip: the money's name, then the gain.
    static constexpr const char* kSecretMoneyTips = "{0} +{1}";

    static GameMainNet& Instance();
    // Tests only: the routes out of the router, a fresh object.
    static void ResetInstance();
    // Enters the handler of its routes into the router (start-up).
    static void Install();

    // False for an absent message; otherwise its handler runs and the
    // answer is true, whatever the handler did.
    template <class T>
    bool ProcessMsg(T* msg) {
        return msg != nullptr && ProcessMsg(*msg);
    }
    bool ProcessMsg(MSG_S_C_AckMoneyChange& msg);
    bool ProcessMsg(MSG_S_C_AckAddItem& msg);
    bool ProcessMsg(MSG_S_C_AckRemoveItem& msg);
    bool ProcessMsg(Msg_S_C_UpdateItem& msg);
    bool ProcessMsg(Msg_S_C_AckValueChange& msg);
    bool ProcessMsg(Msg_S_C_VerifyMovePos& msg);
    bool ProcessMsg(Msg_S_C_MoveBaseRate& msg);
    bool ProcessMsg(Msg_S_C_Ack_GetWater& msg);
    bool ProcessMsg(Msg_S_C_UpdateItemCnt& msg);
    bool ProcessMsg(Msg_S_C_Ack_NpcVisitData& msg);
    bool ProcessMsg(Msg_S_C_Ack_AddSecret& msg);

    // ---- the handlers; each ignores an absent message, and those that need
    // the main role do nothing without one.
    void AckMoneyChange(const MSG_S_C_AckMoneyChange* msg);
    void AckAddItem(const MSG_S_C_AckAddItem* msg);
    void AckRemoveItem(const MSG_S_C_AckRemoveItem* msg);
    // (this and AckUpdateItemCount: GameMainNetItems.cpp)
    void AckUpdateItem(const Msg_S_C_UpdateItem* msg);
    void AckValueChange(const Msg_S_C_AckValueChange* msg);
    void AckServerMovePos(const Msg_S_C_VerifyMovePos* msg);
    void AckMoveBaseRate(const Msg_S_C_MoveBaseRate* msg);
    void AckUpdateItemCount(const Msg_S_C_UpdateItemCnt* msg);
    // These three release the shared request lock in every case.
    void AckGetWater(const Msg_S_C_Ack_GetWater* msg);
    void AckNpcVisitData(const Msg_S_C_Ack_NpcVisitData* msg);
    void AckAddSecret(const Msg_S_C_Ack_AddSecret* msg);

    // ---- the requests, queued on channel 0 through the request cache
    // The position report of a walking main role (bMove) or of its stop, in
    // the playing states only, not after a fly-map jump nor while flying.
    void ReqSynCharPos(bool bMove);
    // Request 141 with the role's position, the send times and the agent's
    // speed; strMoveInfo travels in the body's 64-byte text. Nothing on a map
    // without a world-map row, on a fight map, or on an exploration map while
    // the role stands exactly on its birth point.
    void SendReqMovePos(bool bMove, const std::string& strMoveInfo);
    // Request 138 with the role's last saved position.
    void ReqSynCharLastPos();
    // Request 231: draw nCount water.
    void ReqGetWater(std::int32_t nCount);

private:
    static IGameMainNetRole* Role();
    // The battle-result screen waits for the server's fight result.
    static bool IsWaitServerResult();
    // A ten-draw of skills waits for its answer.
    static bool IsReqTenConSkill();
    // The playing states: eGame, eProbe, eTreasureHouse and ePetProbe.
    static bool InPlayState();
    // The current map's world-map row when it is no fight map; else null.
    static std::shared_ptr<const CWorldMapCfgPair> WalkMapRow();
    static void ShowTips(const std::string& strText);
    // The string table's text n formatted with the value.
    static void ShowValueTips(int nText, std::int32_t nValue);
    static void MarkRefresh();
    // A reply whose record is missing: the server's data cannot be applied.
    static void LogMissingRecord(const char* handler, const char* record);
};
