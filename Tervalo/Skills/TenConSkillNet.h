#pragma once
// The draw requests of skills and secrets and the box claim, with their
// replies. None of the requests takes the shared request lock; every reply
// releases it on every path. One object, made by Instance() on first use;
// main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_TenConSkill;
class Msg_S_C_Ack_TenConSkillBox;
class Msg_S_C_Ack_SecretTenConSkill;

class TenConSkillNet {
public:
    static TenConSkillNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    // Request 232: a skill draw of kind nType, with the tutorial's flag.
    void ReqTenConSkill(std::int32_t nType, bool bGuideOneOpe);
    // Request 311: the box of row nBoxID on page nShowType (1 skills, 2 secrets).
    void ReqTenConSkillBox(std::int32_t nBoxID, std::int32_t nShowType);
    // Request 321: a secret draw of kind nType.
    void ReqSecretTenConSkill(std::int32_t nType);

    bool ProcessMsg(Msg_S_C_Ack_TenConSkill& msg);
    bool ProcessMsg(Msg_S_C_Ack_TenConSkillBox& msg);
    bool ProcessMsg(Msg_S_C_Ack_SecretTenConSkill& msg);

private:
    // The tip of a failed draw reply; nMaterialID names the ten-draw material
    // of the reply's kind for code 4.
    static void DrawResultTip(std::int32_t nResult, std::int32_t nMaterialID);
    template <class Reply>
    bool AckDraw(const Reply& msg, bool bSecret);
};
