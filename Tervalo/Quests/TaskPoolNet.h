#pragma once
// The requests and replies of quests and the task pool. Requests: 31 (a task
// slot's reward; takes the shared request lock and is dropped while it is
// held), 114 (a player action, dropped while the lock is held but never
// taking it), 115, 117, 118, 119, 120 and 136 (sent whatever the lock).
// Replies 1031, 1086 and 1214 to 1223 release the lock whichever request took
// it, first of all; 1240 and 1241 leave it. The compressed bodies (1215,
// 1216, 1221) are read as UTF-8 JSON records; a body that does not unpack,
// has the wrong length or does not read changes nothing. Main thread only.

#include <cstdint>

#include "Stage/math/Vectors.h"

class MSG_S_C_AckDoneTask;
class Msg_S_C_AckTaskPool;
class MSG_S_C_AckCheckQuest;
class MSG_S_C_AckAddQuest;
class MSG_S_C_AckSetRequire;
class MSG_S_C_AckFinishQuest;
class MSG_S_C_AckShowGuideArrow;
class MSG_S_C_AckAddTaskMonster;
class MSG_S_C_AckCreateTaskMonster;
class MSG_S_C_AckMapPointNpcShow;
class MSG_S_C_AckShowTalkOrTips;
class MSG_S_C_AckDeleteQuest;
class Msg_S_C_AckAreaCollider;
class Msg_S_C_SendChangeState;
class S_QuestInfo;
class SCompressData;

class TaskPoolNet {
public:
    static TaskPoolNet& Instance();

    // Dropped (false) while the request lock is held.
    static bool ReqDoneTask(std::int32_t nTaskIndex);
    // The position's x and z travel as the request's two floats.
    static void ReqCheckQuest(std::int32_t nType, std::int32_t nTargetID, std::int32_t nCount,
                              const stage::Vector3& vecPos, bool bCheckRequire, bool bCheckAch);
    static void ReqCheckRequire(std::int32_t nType, std::int32_t nTargetID, std::int32_t nCount,
                                const stage::Vector3& vecPos);
    static void ReqChangeQuest(std::int32_t nQuestID);
    static void ReqGiveItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount, bool bExchange);
    static void ReqQuestProcess(std::int32_t nID);
    static void ReqAddQuest(std::int32_t nID);
    static void ReqAreaCollider(std::int32_t nAreaEventID, std::int32_t nTriggerType);

    bool ProcessMsg(MSG_S_C_AckDoneTask& msg);
    bool ProcessMsg(Msg_S_C_AckTaskPool& msg);
    bool ProcessMsg(MSG_S_C_AckCheckQuest& msg);
    bool ProcessMsg(MSG_S_C_AckAddQuest& msg);
    bool ProcessMsg(MSG_S_C_AckSetRequire& msg);
    bool ProcessMsg(MSG_S_C_AckFinishQuest& msg);
    bool ProcessMsg(MSG_S_C_AckShowGuideArrow& msg);
    bool ProcessMsg(MSG_S_C_AckAddTaskMonster& msg);
    bool ProcessMsg(MSG_S_C_AckCreateTaskMonster& msg);
    bool ProcessMsg(MSG_S_C_AckMapPointNpcShow& msg);
    bool ProcessMsg(MSG_S_C_AckShowTalkOrTips& msg);
    bool ProcessMsg(MSG_S_C_AckDeleteQuest& msg);
    bool ProcessMsg(Msg_S_C_AckAreaCollider& msg);
    bool ProcessMsg(Msg_S_C_SendChangeState& msg);

    // Enters the replies in the routing table (start-up), and takes them out.
    static void Install();
    static void Uninstall();

private:
    // 1215 and 1216: the server's record replaces the quest's, tracked.
    static bool TakeQuest(const S_QuestInfo& info);
    static bool TakeQuest(const SCompressData& data, const char* reply);
};
