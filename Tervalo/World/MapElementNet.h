#pragma once
// The requests and replies of a map's elements: the server's elements of the
// map just loaded (1077), the client's points of a generated map (48, 1078),
// the market and quest NPCs (1264, 144, 1265, 1271, 204, 1272), deleting an
// element (49, 1079), the map key (401, 1501) and a beaten boss's boxes (52).
// The bodies stand in LogicCommonNetMapElement.cpp and
// LogicCommonNetBossBoxes.cpp.

#include <cstdint>
#include <vector>

#include "Tervalo/PlayerData/SceneItemPoint.h"

class Msg_S_C_AckAddMarketNpc;
class Msg_S_C_AckAddQuestNpc;
class Msg_S_C_AckDelMapElement;
class Msg_S_C_AckMapElement;
class Msg_S_C_AckSaveMapElement;
class Msg_S_C_AckTryAddMarketNpc;
class Msg_S_C_AckTryAddQuestNpc;
class Msg_S_C_SendMapKey;

class MapElementNet {
public:
    // The routing table holds its owner by reference: one object for the
    // process, which holds nothing but forwards to the static handlers.
    static MapElementNet& Instance();
    // The replies' routes in the routing table (start-up).
    static void InstallReplies();

    // Request 48: the scene points in list order, the count. Nothing for an
    // empty list, nor, with bCheck, when the point map already held every
    // point. A list longer than the server array cap is cut to it (logged
    // once).
    static void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck);
    // Request 144: a market NPC point, only for a tile above 0 and while the
    // server's market NPC switch is on.
    static void ReqSaveMapNpcElement(const SceneItemPoint& point);
    // Takes the thing of the unique id out of its manager and, with bSend,
    // sends request 49. Nothing at all for a point index below 0.
    static void ReqDelElement(std::int64_t lOnlyID, std::int32_t nElementPoint, bool bCancel, bool bSend);
    // Request 401.
    static void ReqSendMapKey(std::int32_t nMapID, std::int64_t lMapKey);
    // Request 52 with the boss drop boxes rolled around the last fly
    // position; sent even with no box. The index is not used.
    static void ReqCreateBossDropBox(std::int32_t nIndex, std::int32_t nMapID);
    // Request 52 with the map point index, the known boss boxes of an
    // extended exploration map first, at most 30 boxes in all.
    static void ReqCreateBossDropBoxEx(std::int32_t nIndex, std::int32_t nMapID);

    static bool OnMsgAckMapElement(Msg_S_C_AckMapElement& msg);
    static bool OnMsgAckSaveMapElement(Msg_S_C_AckSaveMapElement& msg);
    static bool OnMsgAckDelMapElement(Msg_S_C_AckDelMapElement& msg);
    static bool OnMsgAckTryAddMarketNpc(Msg_S_C_AckTryAddMarketNpc& msg);
    static bool OnMsgAckAddMarketNpc(Msg_S_C_AckAddMarketNpc& msg);
    static bool OnMsgAckTryAddQuestNpc(Msg_S_C_AckTryAddQuestNpc& msg);
    static bool OnMsgAckAddQuestNpc(Msg_S_C_AckAddQuestNpc& msg);
    static bool OnMsgSendMapKey(Msg_S_C_SendMapKey& msg);

    bool ProcessMsg(Msg_S_C_AckMapElement& msg) { return OnMsgAckMapElement(msg); }
    bool ProcessMsg(Msg_S_C_AckSaveMapElement& msg) { return OnMsgAckSaveMapElement(msg); }
    bool ProcessMsg(Msg_S_C_AckDelMapElement& msg) { return OnMsgAckDelMapElement(msg); }
    bool ProcessMsg(Msg_S_C_AckTryAddMarketNpc& msg) { return OnMsgAckTryAddMarketNpc(msg); }
    bool ProcessMsg(Msg_S_C_AckAddMarketNpc& msg) { return OnMsgAckAddMarketNpc(msg); }
    bool ProcessMsg(Msg_S_C_AckTryAddQuestNpc& msg) { return OnMsgAckTryAddQuestNpc(msg); }
    bool ProcessMsg(Msg_S_C_AckAddQuestNpc& msg) { return OnMsgAckAddQuestNpc(msg); }
    bool ProcessMsg(Msg_S_C_SendMapKey& msg) { return OnMsgSendMapKey(msg); }

    // The map of the last element reply (1077) that was applied; -1 before
    // any. The development run that waits for the town reads it.
    static std::int32_t LastElementMapID() { return m_nLastElementMapID; }
    static void ResetLastElementMapID() { m_nLastElementMapID = -1; }

private:
    static inline std::int32_t m_nLastElementMapID = -1;
};
