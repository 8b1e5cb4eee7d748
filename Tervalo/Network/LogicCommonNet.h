#pragma once
// The shared request class of the game. Here: the request lock with which a
// feature screen refuses a second request while the first waits for its
// reply, and the two error boxes that stop the game for good when the server
// reports bad game data or refuses the login.
//
// The lock: a request operation returns at once while IsLock() is true;
// otherwise it takes the lock and queues its request, and the reply (or a
// screen closing) releases it. Taking it starts a full two seconds after
// which it releases itself, counted in the frame time LogicCommon.Update
// hands to Update, so a reply that never comes does not block the screen.
//
// The lock is static state; Instance() is the one object of the class.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Network/ILogicCommonNetServices.h"

class MsgBase;
class SceneItemPoint;
class Msg_S_C_Ack_AdsBox;
class Msg_S_C_Ack_SideBarReward;

class LogicCommonNet {
public:
    // String table numbers of the boxes.
    static constexpr int eEnumType_WarmAlarm = 57;
    static constexpr int eEnumType_GameDataError1 = 110;
    static constexpr int eEnumType_NotLoginErrMsg = 1142;
    static constexpr float kLockSeconds = 2.0f;

    static LogicCommonNet& Instance();
    // Tests only: a fresh object, the lock free and no services.
    static void ResetInstance();

    static void SetServices(std::shared_ptr<ILogicCommonNetServices> services);
    static bool HasServices() { return Services() != nullptr; }

    static bool IsLock() { return m_bIsLock; }
    // Taking the lock (again) restarts its two seconds.
    static void IsLock(bool bValue);
    // Counts the lock down by the frame's elapsed seconds.
    static void Update(float fTime, float fElsp);

    // Stops the game and, when the main role exists, shows the game-data box:
    // string 110 with the group number, and a line "ID:" + the account when
    // one is being logged in. bMsg also cancels the login timer.
    static void GameError(bool bMsg);
    // Stops the game and shows why the server refused the login: string 1142
    // with the account, the local date-time text of nClearTime (seconds) and
    // the reason. An empty reason is a game-data error instead.
    static void NotLoginTips(const std::string& strErrMsg, std::int64_t nClearTime);

    // Request 48: the scene points in list order and the element count.
    // Nothing for an empty list, nor, with bCheck, when the logic hub's
    // point map already held every point.
    static void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck);

    // The side-bar reward's claim, request 329: sent at once, without the lock.
    static void ReqSideBarReward();
    // Reply 2351: 0 marks the screens dirty, 8 and 4 are tips (no days left,
    // the bag is full); the lock is released whatever the result.
    static bool OnMsgAckSideBarReward(Msg_S_C_Ack_SideBarReward& msg);

    // The advert rewards. eAT_Adv is the reward of a main advert.
    static constexpr std::int32_t eAT_Adv = 0;
    // Request 67 with the reward kind, sent at once.
    static void ReqAdvertiseMoney(std::int32_t eType);
    // Request 206 with Common.xml's advert-days quest (none below 1); when
    // today's free-advert reward is taken (counter 23 above 0) text 732 is
    // shown instead.
    static void ReqAdsDaysReward();
    // Reply 2326: 0 enables the settings screen's advert box; 2, 21 and 4
    // show texts 1041, 355 and 12 with the item's name. The lock is
    // released whatever the result, also without a reply.
    static bool AckAdsBox(Msg_S_C_Ack_AdsBox* msg);

    // Enters the reply handler of the routing table (start-up); of its
    // replies only 2326 is handled here so far, the others are logged.
    static void InstallReplies();
    bool ProcessMsg(Msg_S_C_Ack_AdsBox& msg) { return AckAdsBox(&msg); }
    template <class M>
    bool ProcessMsg(M& msg) {
        return NotHandled(msg);
    }
    static bool NotHandled(const MsgBase& msg);

    static inline bool m_bIsLock = false;
    static inline float m_fLockTime = 0.0f;  // seconds left before the lock releases itself

private:
    static ILogicCommonNetServices* Services();
};
