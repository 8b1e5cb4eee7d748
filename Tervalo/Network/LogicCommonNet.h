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
class Msg_S_C_Ack_AdsBox;
class Msg_S_C_Ack_SideBarReward;
class Msg_S_C_AckFlyToMap;
class Msg_S_C_AckMapElement;
class Msg_S_C_AckSaveMapElement;
class Msg_S_C_AckDelMapElement;
class Msg_S_C_AckFlyBuild;
class Msg_S_C_InitBuildInfo;
class Msg_S_C_AckTryAddMarketNpc;
class Msg_S_C_AckAddMarketNpc;
class Msg_S_C_AckTryAddQuestNpc;
class Msg_S_C_AckAddQuestNpc;
class Msg_S_C_SynBuildID;
class Msg_S_C_SendMapKey;
class Msg_S_C_Tips;
class Msg_S_C_Ack_ReName;
class Msg_S_C_Ack_CreateBoxShop;
class Msg_S_C_Ack_SetCollect;
class Msg_S_C_Ack_SetHunt;
class Msg_S_C_AckTrap;
class Msg_S_C_AckUpdateMonster;
class Msg_S_C_AckTrapHunt;
class Msg_S_C_AckGetHunt;
class Msg_S_C_AckAdsDaysReward;
class Msg_S_C_AckAdsDaysEndTime;
class Msg_S_C_DataError;
class Msg_S_C_AckUpdateHuntPos;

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
    // Takes a deleted map element's NPC out of the NPC manager (a feature
    // above this folder), which fills it at start-up; empty, the NPC stays.
    static HubRow<void(std::uint64_t uId)>& NpcRemoval();

    // What the world replies ask of the screens and managers above this
    // folder: the undone fight start, the pet map's search spot, the guide's
    // overlay time, collider and check (eGuideType_EnterBuild 3,
    // eGuideType_GameMain 1), the town HUD's buttons, the NPC dialogue's leave
    // talk, the big minimap drawn afresh, the map plot ended, the battle
    // result's drop tips and wait for the server, and the logic hub's boss
    // point and the state machine's land change of a flight. The game fills
    // them at start-up; an empty one does nothing.
    struct WorldAnswers {
        HubRow<void(bool bFlag)> clearStartFightResult{"LogicCommonNet::WorldAnswers.clearStartFightResult"};
        HubRow<void()> clearPetMap{"LogicCommonNet::WorldAnswers.clearPetMap"};
        HubRow<void()> clearGuideShowTime{"LogicCommonNet::WorldAnswers.clearGuideShowTime"};
        HubRow<void()> clearGuideCollider{"LogicCommonNet::WorldAnswers.clearGuideCollider"};
        HubRow<void(std::int32_t nGuideType)> checkGuide{"LogicCommonNet::WorldAnswers.checkGuide"};
        HubRow<void()> refreshBuildBtn{"LogicCommonNet::WorldAnswers.refreshBuildBtn"};
        HubRow<void(std::int32_t nTalkID)> showLeaveTask{"LogicCommonNet::WorldAnswers.showLeaveTask"};
        HubRow<void()> showBigMinimapAfresh{"LogicCommonNet::WorldAnswers.showBigMinimapAfresh"};
        HubRow<void()> clearMapPlot{"LogicCommonNet::WorldAnswers.clearMapPlot"};
        HubRow<void()> showDropTips{"LogicCommonNet::WorldAnswers.showDropTips"};
        HubRow<void()> clearWaitServerResult{"LogicCommonNet::WorldAnswers.clearWaitServerResult"};
        // A flight forgets the world map's selected entry.
        HubRow<void()> clearSelectedWorldMap{"LogicCommonNet::WorldAnswers.clearSelectedWorldMap"};
        // A flight forgets the logic hub's boss point of the map left
        // (GameLogicManager.ClearBossScenePoint).
        HubRow<void()> clearBossScenePoint{"LogicCommonNet::WorldAnswers.clearBossScenePoint"};
        // A granted flight lands: the scene loaded and the role put at the
        // position of the map (GameMain.ChangeLand, first entry, in the world,
        // no fade).
        HubRow<void(std::uint32_t uSceneID, float x, float z, std::int32_t nMapID)> changeLand{"LogicCommonNet::WorldAnswers.changeLand"};
    };
    static WorldAnswers& World();

    static bool IsLock() { return m_bIsLock; }
    // Taking the lock (again) restarts its two seconds.
    static void IsLock(bool bValue);
    // Counts the lock down by the frame's elapsed seconds.
    static void Update(float fTime, float fElsp);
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

    // Request 48 (World/LogicCommonNetMapElement.cpp): the scene points in list order, the count.
    // Nothing for an empty list, nor, with bCheck, when the logic hub's
    // point map already held every point. A list longer than the server
    // array cap is cut to it (logged once).
    static void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck);

    // ---- the world: travel, map elements, buildings, the position log (in
    // World/LogicCommonNetWorld.cpp, LogicCommonNetMapElement.cpp). What these
    // ask of the screens goes through World(), of the hub WorldHubRows.
    // Request 46: sets the role's flying flag and forgets the boss scene point.
    static void ReqFlyToMap(std::int32_t nMapID, bool bNewExploreMap);
    // Request 47 with the role's position, after the role was placed on a
    // random tile of a generated map it entered afresh or on its birth point;
    // the flying, loading and fresh-map flags end cleared.
    static void ReqSendMapLoader(std::int32_t nMapID);
    // Request 144: a market NPC point, only for a tile above 0 and while the
    // server's market NPC switch is on.
    static void ReqSaveMapNpcElement(const SceneItemPoint& point);
    // Takes the thing of the unique id out of its manager and, with bSend,
    // sends request 49. Nothing at all for a point index below 0.
    static void ReqDelElement(std::int64_t lOnlyID, std::int32_t nElementPoint, bool bCancel, bool bSend);
    // Request 401.
    static void ReqSendMapKey(std::int32_t nMapID, std::int64_t lMapKey);
    // Request 124: sets the flying flag and holds the role's movement.
    static void ReqFlyBuild(std::int32_t nFlyMapID, float x, float y, float z);
    // Request 205, the position log: the text and x and y of the position
    // (z is not sent), only while the server's position-log switch is on.
    static void ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos);

    // Replies: true when applied, false when ignored. 1076 releases the lock
    // also without a message.
    static bool OnMsgAckFlyToMap(Msg_S_C_AckFlyToMap* msg);
    static bool OnMsgAckMapElement(Msg_S_C_AckMapElement& msg);
    static bool OnMsgAckSaveMapElement(Msg_S_C_AckSaveMapElement& msg);
    static bool OnMsgAckDelMapElement(Msg_S_C_AckDelMapElement& msg);
    static bool OnMsgAckFlyBuild(Msg_S_C_AckFlyBuild& msg);
    static bool OnMsgAckInitBuildInfo(Msg_S_C_InitBuildInfo& msg);
    static bool OnMsgSynBuildID(Msg_S_C_SynBuildID& msg);
    static bool OnMsgAckTryAddMarketNpc(Msg_S_C_AckTryAddMarketNpc& msg);
    static bool OnMsgAckAddMarketNpc(Msg_S_C_AckAddMarketNpc& msg);
    static bool OnMsgAckTryAddQuestNpc(Msg_S_C_AckTryAddQuestNpc& msg);
    static bool OnMsgAckAddQuestNpc(Msg_S_C_AckAddQuestNpc& msg);
    static bool OnMsgSendMapKey(Msg_S_C_SendMapKey& msg);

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
    // Reply 2326: 0 enables the settings screen's advert box; 2, 21 and 4
    // show texts 1041, 355 and 12 with the item's name. The lock is
    // released whatever the result, also without a reply
    // (Settings/LogicCommonNetAdsBox.cpp).
    static bool AckAdsBox(Msg_S_C_Ack_AdsBox* msg);

    // ---- the server's small values, rewards and the account
    // (LogicCommonNetRequests.cpp, LogicCommonNetReplies.cpp; World/LogicCommonNetBossBoxes.cpp, the
    // rename, box shops, hunts and advert days' end World/LogicCommonNetRoleReplies.cpp, the monster
    // refreshes Creatures/LogicCommonNetMonsters.cpp, the advert days' reward World/LogicCommonNetAdsDays.cpp).
    // The kinds of request 51 and of its reply 1080 (GameTaskCountMgr's).
    static constexpr std::int16_t eQT_quest = 0;
    static constexpr std::int16_t eQT_task = 1;
    static constexpr std::int16_t eQT_time = 2;
    // Request 51: one quest, counter or timer value for the server.
    static void ReqSetQuest(std::int16_t eType, std::int32_t nTaskID, std::int64_t lValue);
    // Request 52 with the boss drop boxes rolled around the last fly
    // position; sent even with no box. The index is not used.
    static void ReqCreateBossDropBox(std::int32_t nIndex, std::int32_t nMapID);
    // Request 52 with the map point index, the known boss boxes of an
    // extended exploration map first, at most 30 boxes in all.
    static void ReqCreateBossDropBoxEx(std::int32_t nIndex, std::int32_t nMapID);
    static void ReqResetTaskCount(std::int32_t nTaskID);       // 58
    static void ReqTreasureReward(std::int32_t nPairID);       // 59
    // Request 81: only while the role has no name, and for a name.
    static void ReqReName(const std::string& strName);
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
    // Releases the lock whatever the result.
    static bool OnMsgAckName(Msg_S_C_Ack_ReName& msg);
    static bool OnMsgAckCreateBoxShop(Msg_S_C_Ack_CreateBoxShop& msg);
    static bool OnMsgAckSetCollect(Msg_S_C_Ack_SetCollect& msg);
    static bool OnMsgAckSetHunt(Msg_S_C_Ack_SetHunt& msg);
    // 1196 and 1328 release the lock only for a present reply.
    static bool OnMsgAckTrap(Msg_S_C_AckTrap* msg);
    static bool OnMsgAckUpdateMonster(Msg_S_C_AckUpdateMonster& msg);
    static bool OnMsgAckTrapHunt(Msg_S_C_AckTrapHunt& msg);
    static bool OnMsgAckGetHunt(Msg_S_C_AckGetHunt& msg);
    static bool OnMsgAckAdsDaysReward(Msg_S_C_AckAdsDaysReward& msg);
    static bool OnMsgAckAdsDaysEndTime(Msg_S_C_AckAdsDaysEndTime& msg);
    static bool OnMsgAckDataError();
    static bool OnMsgAckUpdateHuntPos(Msg_S_C_AckUpdateHuntPos* msg);
    // The text of a rename result (1155).
    static int ReNameResultText(std::int32_t nResult);

    // Enters the reply handler of the routing table (start-up); the replies
    // without an overload below are logged as not handled.
    static void InstallReplies();
    bool ProcessMsg(Msg_S_C_Tips& msg) { return OnMsgTips(msg); }
    bool ProcessMsg(Msg_S_C_Ack_ReName& msg) { return OnMsgAckName(msg); }
    bool ProcessMsg(Msg_S_C_Ack_CreateBoxShop& msg) { return OnMsgAckCreateBoxShop(msg); }
    bool ProcessMsg(Msg_S_C_Ack_SetCollect& msg) { return OnMsgAckSetCollect(msg); }
    bool ProcessMsg(Msg_S_C_Ack_SetHunt& msg) { return OnMsgAckSetHunt(msg); }
    bool ProcessMsg(Msg_S_C_AckTrap& msg) { return OnMsgAckTrap(&msg); }
    bool ProcessMsg(Msg_S_C_AckUpdateMonster& msg) { return OnMsgAckUpdateMonster(msg); }
    bool ProcessMsg(Msg_S_C_AckTrapHunt& msg) { return OnMsgAckTrapHunt(msg); }
    bool ProcessMsg(Msg_S_C_AckGetHunt& msg) { return OnMsgAckGetHunt(msg); }
    bool ProcessMsg(Msg_S_C_AckAdsDaysReward& msg) { return OnMsgAckAdsDaysReward(msg); }
    bool ProcessMsg(Msg_S_C_AckAdsDaysEndTime& msg) { return OnMsgAckAdsDaysEndTime(msg); }
    bool ProcessMsg(Msg_S_C_DataError& /*msg*/) { return OnMsgAckDataError(); }
    bool ProcessMsg(Msg_S_C_AckUpdateHuntPos& msg) { return OnMsgAckUpdateHuntPos(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_AdsBox& msg) { return AckAdsBox(&msg); }
    bool ProcessMsg(Msg_S_C_AckFlyToMap& msg) { return OnMsgAckFlyToMap(&msg); }
    bool ProcessMsg(Msg_S_C_AckMapElement& msg) { return OnMsgAckMapElement(msg); }
    bool ProcessMsg(Msg_S_C_AckSaveMapElement& msg) { return OnMsgAckSaveMapElement(msg); }
    bool ProcessMsg(Msg_S_C_AckDelMapElement& msg) { return OnMsgAckDelMapElement(msg); }
    bool ProcessMsg(Msg_S_C_AckFlyBuild& msg) { return OnMsgAckFlyBuild(msg); }
    bool ProcessMsg(Msg_S_C_InitBuildInfo& msg) { return OnMsgAckInitBuildInfo(msg); }
    bool ProcessMsg(Msg_S_C_AckTryAddMarketNpc& msg) { return OnMsgAckTryAddMarketNpc(msg); }
    bool ProcessMsg(Msg_S_C_AckAddMarketNpc& msg) { return OnMsgAckAddMarketNpc(msg); }
    bool ProcessMsg(Msg_S_C_AckTryAddQuestNpc& msg) { return OnMsgAckTryAddQuestNpc(msg); }
    bool ProcessMsg(Msg_S_C_AckAddQuestNpc& msg) { return OnMsgAckAddQuestNpc(msg); }
    bool ProcessMsg(Msg_S_C_SynBuildID& msg) { return OnMsgSynBuildID(msg); }
    bool ProcessMsg(Msg_S_C_SendMapKey& msg) { return OnMsgSendMapKey(msg); }
    template <class M>
    bool ProcessMsg(M& msg) {
        return NotHandled(msg);
    }
    static bool NotHandled(const MsgBase& msg);

    // The map of the last element reply (1077) that was applied; -1 before
    // any. The development run that waits for the town reads it.
    static std::int32_t LastElementMapID() { return m_nLastElementMapID; }

    static inline bool m_bIsLock = false;
    static inline std::int32_t m_nLastElementMapID = -1;
    static inline float m_fLockTime = 0.0f;  // seconds left before the lock releases itself
    static inline int m_nRanOutRequest = 0;  // the request of a lock that ran out unanswered
};
