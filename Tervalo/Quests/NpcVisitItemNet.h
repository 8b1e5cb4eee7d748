#pragma once
// The requests and replies of the two visitors: 307 gives one bag item to a
// visit item, 308 collects the visit-item reward, 309 hands the picked bag
// items to the visiting NPC (one text per asked slot). Replies 2321 to 2324
// store what the server accepted or show the refusal's tip, and release the
// shared request lock on every path. Main thread only.

#include <cstdint>
#include <vector>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_NpcVisitItemData;
class Msg_S_C_Ack_NpcVisitQuality;
class Msg_S_C_Ack_VisitItemByIndex;
class Msg_S_C_Ack_VisitItemReward;

class NpcVisitItemNet {
public:
    static constexpr std::int32_t kVisitItems = 12;

    static NpcVisitItemNet& Instance();

    static void ReqVisitItem(std::int32_t nIndex, std::int64_t lOnlyID);
    static void ReqVisitItemReward(std::int32_t nActCount);
    static void ReqOpeNpcVisit(const std::vector<std::int64_t>& lstQualityItem);

    bool ProcessMsg(Msg_S_C_Ack_VisitItemByIndex& msg);
    bool ProcessMsg(Msg_S_C_Ack_NpcVisitItemData& msg);
    bool ProcessMsg(Msg_S_C_Ack_VisitItemReward& msg);
    bool ProcessMsg(Msg_S_C_Ack_NpcVisitQuality& msg);

    // Enters the replies in the routing table (start-up), and takes them out.
    static void Install();
    static void Uninstall();
};
