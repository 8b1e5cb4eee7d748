#pragma once
// The custom-skill requests and their replies: making a skill from three
// books (the hero detail screen sends the same request through HeroNet),
// renaming it, drawing its next trick and activating a trick. Making and the
// trick requests go out under the shared request lock, which their replies
// release on every path; the rename takes no lock and its reply touches
// none. One object, made by Instance() on first use; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;
class Msg_S_C_AckCustomSkill;
class Msg_S_C_Ack_CustomTrick;
class Msg_S_C_Ack_CustomTrickActive;
class Msg_S_C_Ack_SkillReName;

class CustomSkillNet {
public:
    static CustomSkillNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    // Request 70 with the only id of each material in order (no hero); a
    // null entry sends nothing. Takes the lock. True when queued.
    bool ReqCustomSkill(const std::vector<std::shared_ptr<CCharItem>>* cMaterialSkill);
    // Request 71; no lock. The name travels as an escaped JSON text.
    bool ReqReName(std::int64_t lOnlyID, const std::string& strName);
    // Requests 72 and 73, under the lock.
    bool ReqCustomTrick(std::int64_t lSkillOnlyID, std::int32_t nTrickID);
    bool ReqCustomTrickActive(std::int64_t lSkillOnlyID, std::int32_t nTrickID, bool bActive);

    bool ProcessMsg(Msg_S_C_AckCustomSkill& msg);
    bool ProcessMsg(Msg_S_C_Ack_SkillReName& msg);
    bool ProcessMsg(Msg_S_C_Ack_CustomTrick& msg);
    bool ProcessMsg(Msg_S_C_Ack_CustomTrickActive& msg);

    // The tip of a refused making (reply 1125); empty for none.
    static std::string MakeResultText(std::int32_t nResult);
};
