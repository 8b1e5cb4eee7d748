#pragma once
// The learn-skill request and its replies: a hero learns a table skill or
// a custom skill from a book of the bag. The request goes out under the
// shared request lock, which the learn reply releases on every path. One
// object, made by Instance() on first use; main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class MSG_S_C_AckLearnSkill;
class Msg_S_C_LearnTrick;

class LearnSkillNet {
public:
    static LearnSkillNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    // Request 28 for the hero (only id) and the skill (a table id or a custom
    // skill's only id); nothing while the shared lock is held. True when queued.
    bool ReqLearnSkill(std::int64_t lOnlyID, std::int64_t nSkillID);

    bool ProcessMsg(MSG_S_C_AckLearnSkill& msg);
    bool ProcessMsg(Msg_S_C_LearnTrick& msg);
};
