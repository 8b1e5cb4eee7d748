#pragma once
// The hero search's requests and replies: the bait (222, reply 1333), the
// gift to an event NPC (223, reply 1334), the recruitment of an event's
// hero (224, reply 1335), the gamble of a special event (225 and 226,
// replies 1336 and 1337) and the money an event asks for (228). Only the
// bait takes the shared request lock; reply 1333 releases it whatever its
// result, so that neither the start buttons nor other screens' requests
// wait out the lock's own release.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>
#include <vector>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_DuBoSpeEvent;
class Msg_S_C_Ack_HeroSearch;
class Msg_S_C_Ack_NpcGiveItem;
class Msg_S_C_Ack_RandEventHero;
class Msg_S_C_Ack_StartDuBo;

class HeroSearchNet {
public:
    static HeroSearchNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its routes into the router (start-up).
    static void Install();

    // Takes the request lock; false (nothing sent) while it is held.
    static bool ReqHeroSearch(const std::vector<std::int64_t>& lstSearchItem);
    static void ReqNpcGiveItem(std::int32_t nEventID, std::int64_t lOnlyID);
    static void ReqRandEventHero(std::int32_t nEventID);
    static void ReqDuBoSpeEvent(std::int32_t nSpeEventID, std::int32_t nNpcID, bool bClose);
    static void ReqStartDuBo(std::int32_t nSpeEventID, std::int32_t nNpcID, bool bBig);
    static void ReqNpcGiveMoney(std::int32_t nEventID, std::int32_t nNpcID, std::int32_t nNpcOpeID);

    // The string-table number of a result's tip; 0 for none.
    static std::int32_t HeroSearchTip(std::int32_t nResult);
    static std::int32_t NpcGiveItemTip(std::int32_t nResult);
    static std::int32_t RandEventHeroTip(std::int32_t nResult);
    // A floating tip of a string-table text; nothing for 0 or an empty text.
    static void ShowTip(std::int32_t nText);

    // True whatever the handler did.
    bool ProcessMsg(Msg_S_C_Ack_HeroSearch& msg);
    bool ProcessMsg(Msg_S_C_Ack_NpcGiveItem& msg);
    bool ProcessMsg(Msg_S_C_Ack_RandEventHero& msg);
    bool ProcessMsg(Msg_S_C_Ack_DuBoSpeEvent& msg);
    bool ProcessMsg(Msg_S_C_Ack_StartDuBo& msg);
};
