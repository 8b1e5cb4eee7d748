#pragma once
// The forget-skill request and its reply: the hero forgets one learnt skill
// for the forget item. The request goes out under the shared request lock,
// which the reply releases on every path. One object, made by Instance()
// on first use; main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class MSG_S_C_AckDeleteHeroSkill;

class DeleteSkillNet {
public:
    static DeleteSkillNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its reply into the router (start-up).
    static void Install();

    // Request 16 for the hero (only id) and the skill (a table id or a custom
    // skill's only id); nothing while the shared lock is held. True when queued.
    bool ReqDeleteHeroSkill(std::int64_t lOnlyID, std::int64_t nSkillID);

    bool ProcessMsg(MSG_S_C_AckDeleteHeroSkill& msg);
};
