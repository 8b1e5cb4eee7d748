#pragma once
// The wine house's requests and replies: refresh the tavern's four heroes
// (32, paid with silver or one refresh item) and recruit one tavern slot
// (33); the refresh reply (1032, four compressed hero records) and the
// recruit replies (1033, 1229). No state of its own: the tavern's heroes are
// the roster's (GameHeroMgr). Both requests are refused while the shared
// request lock is set and otherwise take it; every reply releases it, a
// refresh reply dropped for damaged records included. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "Tervalo/Records/S_Hero.h"

class MSG_S_C_AckTryUpdateHero;
class MSG_S_C_AckTryHeroRecruit;
class Msg_S_C_AckTryHeroRecruitEx;

class WineHouseNet {
public:
    static constexpr std::int32_t kHeroCount = 4;

    static WineHouseNet& Instance();

    // Request 32: "1" in strJ1 for silver, "0" for a refresh item.
    static bool ReqTryUpdateHero(bool bMoney);
    // Request 33 for tavern slot nIndex.
    static bool ReqTryHeroRecruit(std::int32_t nIndex);

    // The four hero records of a refresh reply, cut from its compressed
    // block by the reply's four lengths (each checked against the bytes
    // left before it is read) and read one by one. Nothing, with one error
    // line naming the reason, when a length is negative or runs past the
    // block, a record does not unpack or is no hero record, or the lengths
    // and unpacked sizes do not add up to the block's.
    static std::optional<std::vector<S_Hero>> ReadShopHeroes(const MSG_S_C_AckTryUpdateHero& msg);

    bool ProcessMsg(MSG_S_C_AckTryUpdateHero& msg);
    bool ProcessMsg(MSG_S_C_AckTryHeroRecruit& msg);
    bool ProcessMsg(Msg_S_C_AckTryHeroRecruitEx& msg);

    // Enters the replies in the routing table (start-up).
    static void InstallReplies();
};
