#pragma once
// The formation screen's requests and replies: the formation change (44,
// reply 1049), the restore-item slots (43, reply 1043), the map fight that
// an NPC offers (127, reply 1231) and a hero's death (1085). Every request
// takes the shared request lock and is dropped silently while it is set;
// every reply releases it, whatever its result.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>

class MSG_S_C_AckSetRestoreItemInBattle;
class Msg_S_C_AckEnterEctypeMap;
class Msg_S_C_AckHeroDie;
class Msg_S_C_AckSetHeroFightAndPos;

class HeroBattleNet {
public:
    static HeroBattleNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its routes into the router (start-up).
    static void Install();

    static bool ReqSetHeroFightAndPosIndex(std::int64_t lOnlyID, std::int32_t nIndex, bool bCancle);
    static bool ReqSetRestoreItemInBattle(std::int32_t nItemID, std::int32_t nIndex);
    // Sends the request and, when it was queued, marks the main role as
    // travelling; false when the request lock dropped it.
    static bool ReqEnterEctypeMap(std::int32_t nID, std::int32_t nMapID);

    // The string-table number of a result's tip; 0 for none.
    static std::int32_t SetHeroFightTip(std::int32_t nResult);
    static std::int32_t EnterEctypeMapTip(std::int32_t nResult);
    static std::int32_t SetRestoreItemTip(std::int32_t nResult);
    // A floating tip with a text of the string table; nothing for 0 or an
    // empty text.
    static void ShowTip(std::int32_t nText);

    // True whatever the handler did.
    bool ProcessMsg(Msg_S_C_AckSetHeroFightAndPos& msg);
    bool ProcessMsg(MSG_S_C_AckSetRestoreItemInBattle& msg);
    bool ProcessMsg(Msg_S_C_AckHeroDie& msg);
    bool ProcessMsg(Msg_S_C_AckEnterEctypeMap& msg);
};
