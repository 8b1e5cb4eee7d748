#pragma once
// The life skills' requests and replies. Every life-skill action the server
// must approve leaves through a request here: starting or collecting a
// gathering, reading or NPC operation (99), one making (105) or a whole list
// (218), raising a tool (219), fishing (111), sowing (112), harvesting or
// clearing (113), harvesting all (220), tending (221) and advancing a due
// plot (139). The replies store what the server decided in the main role's
// records, move the crops in the world and hand the rest to the screens
// that are made (life-skill, collect, making). No state of its own.
//
// The shared request lock: requests 99 (start), 105, 113 and 218 are
// refused while it is taken and take it; the others neither test nor take
// it. Replies 1197, 1206, 1212, 1213, 1329 and 1330 release it on every
// path; 1211, 1331 and 1332 leave it alone. Main thread only.

#include <array>
#include <cstdint>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"

class CGrowMapInfo;
class Msg_S_C_AckLiveSkillGet;
class Msg_S_C_AckMakeLiveItem;
class Msg_S_C_AckFishResult;
class Msg_S_C_AckGrowStart;
class Msg_S_C_AckGrowHarvest;
class Msg_S_C_AckAllMakeLiveItem;
class Msg_S_C_Ack_LiveSkillToolLevelUp;
class Msg_S_C_Ack_AckUpdateGrowInfo;
class Msg_S_C_Ack_GrowOpe;

// The kind of a gathering action (requests and replies of 99 and 1197).
enum eLiveSkillType : std::int32_t {
    eLiveSkill_Fish = 0,
    eLiveSkill_Grow = 1,
    eLiveSkill_Book = 2,
    eLiveSkill_Collect = 3,
    eLiveSkill_Search = 4,
    eLiveSkill_UseItem = 5,
    eLiveSkill_NpcOperate = 6,
};

class LiveSkillNet {
public:
    using ItemCounts = stage::OrderedMap<std::int32_t, std::int32_t>;

    static LiveSkillNet& Instance();

    // ---- requests
    // The requests under the shared lock return true when they were queued:
    // false when the lock (or a missing main role or material) dropped them,
    // and no reply will come.
    static bool ReqLiveSkillStart(std::int32_t nType, std::int32_t nBookID, bool bHaveDrop);
    static void ReqLiveSkillGet(std::int32_t nType, std::int32_t nBookID, bool bHaveDrop);
    // Nothing for a missing or empty material map.
    static bool ReqLiveSkillMakeResult(bool bSucc, std::int32_t eLiveType, std::int32_t nRecipeID, std::int32_t nCount,
                                       const ItemCounts* dicMaterial);
    static bool ReqAllLiveSkillMakeResult(std::int32_t eLiveType, const ItemCounts* dicAllMake);
    static void ReqLiveSkillToolLevelUp(std::int32_t nLiveSkillType);
    static void ReqFishResult(bool bFail, std::int32_t nLiveSkillID);
    static void ReqGrowStart(std::int64_t lOnlyID, std::int32_t nGrowID, std::int32_t nGrowMapID,
                             std::int32_t nStationID, const stage::Vector3& vPos);
    // True when the request was queued (the shared lock may drop it).
    static bool ReqGrowHarvest(std::int32_t nGrowID, std::int32_t nGrowMapID, bool bRemove);
    static void ReqAllGrowHarvest(std::int32_t nCount);
    static void ReqGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID);
    // Nothing for a missing plot or while the growing page plays a tending
    // animation on it.
    static void UpdateGrowInfo(const CGrowMapInfo* info);

    // ---- the reply tables
    // The making kinds 1 (carving) to 5 (brewing).
    static constexpr std::int32_t kMakeKinds = 5;
    static bool IsMakeKind(std::int32_t nLiveType) { return nLiveType >= 1 && nLiveType <= kMakeKinds; }
    // The tip row of a refused making (1206) of the kind; 0 shows nothing.
    static std::int32_t MakeRefusalRow(std::int32_t nResult, std::int32_t nLiveType);
    // The row of code 13 (level too low) of the kind, formatted with the
    // role's level of that skill.
    static std::int32_t MakeLevelRow(std::int32_t nLiveType);
    // The gain and level-up rows of a making kind; 0 outside the kinds.
    static std::int32_t MakeExpRow(std::int32_t nLiveType);
    static std::int32_t MakeLevelUpRow(std::int32_t nLiveType);
    // The tip rows of the refusals of the other replies; 282 for a code the
    // reply does not name.
    static std::int32_t GatherRefusalRow(std::int32_t nResult);
    static std::int32_t FishRefusalRow(std::int32_t nResult);
    static std::int32_t GrowStartRefusalRow(std::int32_t nResult);
    static std::int32_t HarvestRefusalRow(std::int32_t nResult);
    static std::int32_t ToolRefusalRow(std::int32_t nResult);
    static std::int32_t TendRefusalRow(std::int32_t nResult);
    static std::int32_t AllMakeRefusalRow(std::int32_t nResult);

    // A floating tip with the row's text; nothing for 0 or an empty text.
    static void ShowTip(std::int32_t nRow);

    // ---- replies
    bool ProcessMsg(Msg_S_C_AckLiveSkillGet& msg);
    bool ProcessMsg(Msg_S_C_AckMakeLiveItem& msg);
    bool ProcessMsg(Msg_S_C_AckFishResult& msg);
    bool ProcessMsg(Msg_S_C_AckGrowStart& msg);
    bool ProcessMsg(Msg_S_C_AckGrowHarvest& msg);
    bool ProcessMsg(Msg_S_C_AckAllMakeLiveItem& msg);
    bool ProcessMsg(Msg_S_C_Ack_LiveSkillToolLevelUp& msg);
    bool ProcessMsg(Msg_S_C_Ack_AckUpdateGrowInfo& msg);
    bool ProcessMsg(Msg_S_C_Ack_GrowOpe& msg);

    // Enters the replies in the routing table (start-up).
    static void InstallReplies();

private:
    // The record, tips and hunger of an accepted making or make-all.
    static void ApplyMakeGain(std::int32_t nLiveType, std::int32_t nGetExp, bool bLvUp, std::int32_t nLiveExp,
                              std::int32_t nLiveLv);
    static void LearnRecipe(std::int32_t nRecipeID);
};
