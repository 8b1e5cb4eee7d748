#pragma once
// The world map's requests and replies: the flight between stations (121,
// 1224), the rebirth point (122, 1225), the flight to a peach or season map
// (320, 2339) and the server's map-unlock notice (1340). No state of its
// own: every reply changes the player's map records, starts a land change or
// shows a tip, and releases the shared request lock (also 2339, whose
// request does not take it). Main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_AckFlyToMapEx;
class Msg_S_C_AckBindRelive;
class Msg_S_C_Ack_UnLock;
class Msg_S_C_Ack_FlyToPeachMap;

class WorldMapNet {
public:
    static WorldMapNet& Instance();

    // Request 121 under the lock; the role's flying flag is set once it is
    // queued. False when the lock dropped it.
    static bool ReqFlyStation(std::int32_t nSrcStationID, std::int32_t nDstStationID);
    // Request 122; dropped (false) while the lock is held.
    static bool ReqBindRelive(std::int32_t nStationID, std::int32_t nID);
    // Request 320: sets the flying flag and forgets the boss scene point; it
    // neither tests nor takes the lock.
    static void ReqFlyToPeachMap(std::int32_t nMapID);

    static bool OnMsgAckFlyStation(Msg_S_C_AckFlyToMapEx& msg);
    static bool OnMsgAckBindRelive(Msg_S_C_AckBindRelive& msg);
    static bool AckUnLock(Msg_S_C_Ack_UnLock& msg);
    static bool AckFlyToPeachMap(Msg_S_C_Ack_FlyToPeachMap& msg);

    // Enters the replies in the routing table (start-up).
    static void InstallReplies();
    bool ProcessMsg(Msg_S_C_AckFlyToMapEx& msg) { return OnMsgAckFlyStation(msg); }
    bool ProcessMsg(Msg_S_C_AckBindRelive& msg) { return OnMsgAckBindRelive(msg); }
    bool ProcessMsg(Msg_S_C_Ack_UnLock& msg) { return AckUnLock(msg); }
    bool ProcessMsg(Msg_S_C_Ack_FlyToPeachMap& msg) { return AckFlyToPeachMap(msg); }
};
