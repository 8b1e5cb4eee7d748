#pragma once
// The requests and replies that change the main role's own records: the
// rename (81 and its reply 1155), the box shops (1184), the hunts (1238,
// 1239, 1328) and the advert days (1273, 1274) (LogicCommonNetRoleReplies.cpp,
// the advert days' reward LogicCommonNetAdsDays.cpp). No state of its own;
// the rename's and the hunt position's replies release the shared request
// lock. Main thread only.

#include <string>

class Msg_S_C_Ack_ReName;
class Msg_S_C_Ack_CreateBoxShop;
class Msg_S_C_AckTrapHunt;
class Msg_S_C_AckGetHunt;
class Msg_S_C_AckUpdateHuntPos;
class Msg_S_C_AckAdsDaysReward;
class Msg_S_C_AckAdsDaysEndTime;

class RoleRecordNet {
public:
    static RoleRecordNet& Instance();
    // Enters the replies in the routing table (start-up).
    static void InstallReplies();

    // Request 81: only while the role has no name, and for a name.
    static void ReqReName(const std::string& strName);

    // Replies: true when applied, false when ignored. The rename's releases
    // the lock whatever the result; 1328 only for a present reply.
    static bool OnMsgAckName(Msg_S_C_Ack_ReName& msg);
    static bool OnMsgAckCreateBoxShop(Msg_S_C_Ack_CreateBoxShop& msg);
    static bool OnMsgAckTrapHunt(Msg_S_C_AckTrapHunt& msg);
    static bool OnMsgAckGetHunt(Msg_S_C_AckGetHunt& msg);
    static bool OnMsgAckUpdateHuntPos(Msg_S_C_AckUpdateHuntPos* msg);
    // 1273: the advert days' reward taken refreshes the town HUD.
    static bool OnMsgAckAdsDaysReward(Msg_S_C_AckAdsDaysReward& msg);
    static bool OnMsgAckAdsDaysEndTime(Msg_S_C_AckAdsDaysEndTime& msg);

    bool ProcessMsg(Msg_S_C_Ack_ReName& msg) { return OnMsgAckName(msg); }
    bool ProcessMsg(Msg_S_C_Ack_CreateBoxShop& msg) { return OnMsgAckCreateBoxShop(msg); }
    bool ProcessMsg(Msg_S_C_AckTrapHunt& msg) { return OnMsgAckTrapHunt(msg); }
    bool ProcessMsg(Msg_S_C_AckGetHunt& msg) { return OnMsgAckGetHunt(msg); }
    bool ProcessMsg(Msg_S_C_AckUpdateHuntPos& msg) { return OnMsgAckUpdateHuntPos(&msg); }
    bool ProcessMsg(Msg_S_C_AckAdsDaysReward& msg) { return OnMsgAckAdsDaysReward(msg); }
    bool ProcessMsg(Msg_S_C_AckAdsDaysEndTime& msg) { return OnMsgAckAdsDaysEndTime(msg); }
};
