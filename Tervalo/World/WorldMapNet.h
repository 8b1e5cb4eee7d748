#pragma once
// The world map's requests and replies: the flight between stations (121,
// 1224), the rebirth point (122, 1225), the flight to a peach or season map
// (320, 2339) and the server's map-unlock notice (1340); the flight to a map
// (46, 1076), the map-loaded report (47) and the buildings (124, 1227, 1228,
// 1275) (Tervalo/World/LogicCommonNetWorld.cpp). No state of its own: the
// replies change the player's map records, start a land change or show a
// tip; the station, rebirth, unlock and peach replies and 1076 release the
// shared request lock (also 2339, whose request does not take it). Main
// thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_AckFlyToMapEx;
class Msg_S_C_AckBindRelive;
class Msg_S_C_Ack_UnLock;
class Msg_S_C_Ack_FlyToPeachMap;
class Msg_S_C_AckFlyToMap;
class Msg_S_C_AckFlyBuild;
class Msg_S_C_InitBuildInfo;
class Msg_S_C_SynBuildID;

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

    // ---- travel to a map and the buildings
    // Request 46: sets the role's flying flag and forgets the boss scene point.
    static void ReqFlyToMap(std::int32_t nMapID, bool bNewExploreMap);
    // Request 47 with the role's position, after the role was placed on a
    // random tile of a generated map it entered afresh or on its birth point;
    // the flying, loading and fresh-map flags end cleared.
    static void ReqSendMapLoader(std::int32_t nMapID);
    // Request 47, then the role's loading flag clears (the role looked up
    // before the request).
    static void SendMapLoader(std::int32_t nMapID);
    // After a scene loaded: the role faces the map's birth direction and is
    // placed on the map (at its station's rebirth point on stations 16 to
    // 18 outside a building); off fight maps request 47 follows. Without a
    // map row one error and nothing more; the equipment model is checked
    // unless the row was missing.
    static void SendMapLoaded(bool bChangeMap);
    // Request 124: sets the flying flag and holds the role's movement.
    static void ReqFlyBuild(std::int32_t nFlyMapID, float x, float y, float z);
    // Replies: true when applied, false when ignored. 1076 releases the lock
    // also without a message.
    static bool OnMsgAckFlyToMap(Msg_S_C_AckFlyToMap* msg);
    static bool OnMsgAckFlyBuild(Msg_S_C_AckFlyBuild& msg);
    static bool OnMsgAckInitBuildInfo(Msg_S_C_InitBuildInfo& msg);
    static bool OnMsgSynBuildID(Msg_S_C_SynBuildID& msg);

    // Enters the replies in the routing table (start-up).
    static void InstallReplies();
    bool ProcessMsg(Msg_S_C_AckFlyToMapEx& msg) { return OnMsgAckFlyStation(msg); }
    bool ProcessMsg(Msg_S_C_AckBindRelive& msg) { return OnMsgAckBindRelive(msg); }
    bool ProcessMsg(Msg_S_C_Ack_UnLock& msg) { return AckUnLock(msg); }
    bool ProcessMsg(Msg_S_C_Ack_FlyToPeachMap& msg) { return AckFlyToPeachMap(msg); }
    bool ProcessMsg(Msg_S_C_AckFlyToMap& msg) { return OnMsgAckFlyToMap(&msg); }
    bool ProcessMsg(Msg_S_C_AckFlyBuild& msg) { return OnMsgAckFlyBuild(msg); }
    bool ProcessMsg(Msg_S_C_InitBuildInfo& msg) { return OnMsgAckInitBuildInfo(msg); }
    bool ProcessMsg(Msg_S_C_SynBuildID& msg) { return OnMsgSynBuildID(msg); }
};
