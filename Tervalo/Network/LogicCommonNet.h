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
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HubRow.h"

class MsgBase;
class SceneItemPoint;
class Msg_S_C_Ack_SideBarReward;
class Msg_S_C_Tips;
class Msg_S_C_Ack_SetCollect;
class Msg_S_C_Ack_SetHunt;
class Msg_S_C_AckTrap;
class Msg_S_C_DataError;

class LogicCommonNet {
public:
    static constexpr float kLockSeconds = 2.0f;

    static LogicCommonNet& Instance();
    // Tests only: a fresh object, the lock free and the registrations empty.
    static void ResetInstance();

    // What the error boxes ask of the login above this folder: the account
    // being logged in and the login screen's timer stopped. The login fills
    // them at start-up; empty, there is no account and no timer to stop.
    struct StopAnswers {
        HubRow<std::string()> tmpAccount{"LogicCommonNet::StopAnswers.tmpAccount"};
        HubRow<void()> cancelLoginTimer{"LogicCommonNet::StopAnswers.cancelLoginTimer"};
    };
    static StopAnswers& Stop();
    // The main role exists (the shared state's answer; without one the
    // error boxes show nothing); the reply router asks it for the routes
    // that need the role, the adverts' purchase log for its line.
    static bool HasMainRole();

    // What the world replies ask of the folders they may not call directly:
    // the fight start's undoing (the game flow's), the pet map's search spot
    // and the map plot ended (features that include the world's folder), and
    // the logic hub's boss point of a flight. Each owner fills its answer at
    // start-up; an empty one does nothing.
    struct WorldAnswers {
        HubRow<void(bool bFlag)> clearStartFightResult{"LogicCommonNet::WorldAnswers.clearStartFightResult"};
        HubRow<void()> clearPetMap{"LogicCommonNet::WorldAnswers.clearPetMap"};
        HubRow<void()> clearMapPlot{"LogicCommonNet::WorldAnswers.clearMapPlot"};
    };
    static WorldAnswers& World();

    static bool IsLock() { return m_bIsLock; }
    // Taking the lock (again) restarts its two seconds.
    static void IsLock(bool bValue);
    // Counts the lock down by the frame's elapsed seconds. A lock taken on
    // an open game connection that has since closed is released at once:
    // no answer comes on a closed connection. The wait is logged once and
    // the player is shown text 694 (eEnumType_NoNetConnected); the next
    // request connects again through the message manager's queue.
    static void Update(float fTime, float fElsp);
    // A press refused because a request waits: the waiting screen covers the
    // screens until stillWaits answers false (checked each Update), or the
    // wait ends with the connection. A null stillWaits waits on the lock.
    // The check is the pressing code's own function, named at the press
    // (it captures nothing, so no answer outlives its owner).
    using WaitCheck = bool (*)();
    static void ShowWaitingWhile(WaitCheck stillWaits);
    static bool WaitingShown() { return m_waitingWhile != nullptr; }
    // The number of the request the lock waits on while it is held, or of
    // the one whose lock ran out with nothing releasing it since (no reply
    // came); 0 when none waits. 1 stands for a request that cannot be named.
    static int UnansweredLockedRequest();

    // Stops the game and, when the main role exists, shows the game-data box:
    // string 110 with the group number, and a line "ID:" + the account when
    // one is being logged in. bMsg also cancels the login timer.
    static void GameError(bool bMsg);
    // Stops the game and shows why the server refused the login: string 1142
    // with the account, the local date-time text of nClearTime (seconds) and
    // the reason. An empty reason is a game-data error instead.
    static void NotLoginTips(const std::string& strErrMsg, std::int64_t nClearTime);

    // ---- the world: the position log (LogicCommonNetRequests.cpp; the
    // flights to a map and the buildings are WorldMapNet's, a map's elements
    // MapElementNet's).
    // Request 205, the position log: the text and x and y of the position
    // (z is not sent), only while the server's position-log switch is on.
    static void ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos);


    // The server's data blobs, at most 4,194,304 bytes unpacked. Null (and
    // an error line) when the unpacking fails or, for an expected length of
    // 1 or more, gives another length.
    static std::optional<std::vector<std::uint8_t>> GetServerUnCompress(std::span<const std::uint8_t> bytes,
                                                                        int nLength);
    static std::optional<std::vector<std::uint8_t>> GetServerCompress(std::span<const std::uint8_t> bytes);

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
    // today's free-advert reward is taken (the caller's task counter 23
    // above 0) text 732 is shown instead.
    static void ReqAdsDaysReward(std::int32_t nFreeAdsCount);

    // ---- the server's small values, rewards and the account
    // (LogicCommonNetRequests.cpp, LogicCommonNetReplies.cpp; World/LogicCommonNetBossBoxes.cpp).
    // The rename, box shops, hunts and advert days are RoleRecordNet's
    // (Tervalo/World/RoleRecordNet.h), the monster refreshes
    // MonsterRefreshNet's (Tervalo/Creatures), the advert box AdsBoxNet's
    // (Tervalo/Settings).
    // The kinds of request 51 and of its reply 1080 (GameTaskCountMgr's).
    static constexpr std::int16_t eQT_quest = 0;
    static constexpr std::int16_t eQT_task = 1;
    static constexpr std::int16_t eQT_time = 2;
    // Request 51: one quest, counter or timer value for the server.
    static void ReqSetQuest(std::int16_t eType, std::int32_t nTaskID, std::int64_t lValue);
    static void ReqResetTaskCount(std::int32_t nTaskID);       // 58
    static void ReqTreasureReward(std::int32_t nPairID);       // 59
    static void ReqCreateBoxShop(std::int32_t nNpcID);         // 89
    // Requests 90, 91, 93 and 123: nothing for an empty list.
    static void ReqAddCollect(const std::vector<std::int32_t>& lstCollectID);
    static void ReqAddHunt(const std::vector<std::int32_t>& lstHuntID);
    static void ReqAddTrap(std::int64_t lOnlyID, const stage::Vector2& pos, std::int32_t nStationID,
                           std::int32_t nItemID);              // 92
    static void ReqDelTrap(const std::vector<std::int64_t>& lstTrapID);
    static void ReqUpdateMonster(const std::vector<std::int64_t>& lstMonsterID);
    static void ReqTrapHunt(std::int32_t nHuntID, std::int64_t lTrapID, bool bTrap);  // 134
    static void ReqGetHunt(std::int32_t nHuntID);             // 135
    static void ReqUpdateHuntPos(std::int32_t nHuntID, std::int32_t nUpdateType);  // 217
    // Requests 185 and 332: nothing for an empty text; the text is never logged.
    static void ReqDeleteAccount(const std::string& strConfirm);
    static void ReqDeleteRole(const std::string& strConfirm);
    // Text 282 in a confirm box titled 57 and as a floating tip.
    static void ServerWorkError();

    static bool OnMsgTips(Msg_S_C_Tips& msg);
    static bool OnMsgAckSetCollect(Msg_S_C_Ack_SetCollect& msg);
    static bool OnMsgAckSetHunt(Msg_S_C_Ack_SetHunt& msg);
    // 1196 releases the lock only for a present reply.
    static bool OnMsgAckTrap(Msg_S_C_AckTrap* msg);
    static bool OnMsgAckDataError();
    // The text of a rename result (1155).
    static int ReNameResultText(std::int32_t nResult);

    // Enters the reply handler of the routing table (start-up); the replies
    // without an overload below are logged as not handled.
    static void InstallReplies();
    bool ProcessMsg(Msg_S_C_Tips& msg) { return OnMsgTips(msg); }
    bool ProcessMsg(Msg_S_C_Ack_SetCollect& msg) { return OnMsgAckSetCollect(msg); }
    bool ProcessMsg(Msg_S_C_Ack_SetHunt& msg) { return OnMsgAckSetHunt(msg); }
    bool ProcessMsg(Msg_S_C_AckTrap& msg) { return OnMsgAckTrap(&msg); }
    bool ProcessMsg(Msg_S_C_DataError& /*msg*/) { return OnMsgAckDataError(); }
    template <class M>
    bool ProcessMsg(M& msg) {
        return NotHandled(msg);
    }
    static bool NotHandled(const MsgBase& msg);

    // The lock's connection closed: the wait ends and the player is told.
    static void ConnectionLost();
    static void HideWaiting();

    static inline bool m_bIsLock = false;
    static inline bool m_bLockOnConnection = false;  // taken while connection 0 was up
    static inline WaitCheck m_waitingWhile = nullptr;  // the waiting screen shown by a refused press
    static inline float m_fLockTime = 0.0f;  // seconds left before the lock releases itself
    static inline int m_nRanOutRequest = 0;  // the request of a lock that ran out unanswered
};
