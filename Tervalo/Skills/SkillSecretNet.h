#pragma once
// The skill secret requests (raise or activate, sell, fit to a skill or take
// off, delete every maxed secret from the bag) and the six replies that
// change the secret records, the heroes' skills and the secret screens.
// None of the requests takes the shared request lock; every reply releases
// it at its end. One object, made by Instance() on first use.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_SecretLvUp;
class Msg_S_C_Ack_UpdateSecret;
class Msg_S_C_Ack_RemoveSecret;
class Msg_S_C_Ack_SellSecret;
class Msg_S_C_Ack_ChangeSecretGem;
class Msg_S_C_Ack_DeleteAllMaxSecretBag;

class SkillSecretNet {
public:
    static SkillSecretNet& Instance();
    // Tests only: a fresh object, its reply handlers unregistered.
    static void ResetInstance();
    // Registers the reply handlers with the message router.
    static void Install();

    // The same message activates a secret at level 0 and raises an active one.
    void ReqSkillSecretLvUp(std::int32_t nSecretID);
    void ReqSellSecret(std::int32_t nSecretID, std::int32_t nSellCount);
    // nSecretID 0 takes the skill's secret off.
    void ReqSecretGem(std::int32_t nSecretID, std::int64_t lHeroOnlyID, std::int64_t lSelSkillID);
    void ReqDeleteAllMaxSecretBag();

    bool ProcessMsg(Msg_S_C_Ack_SecretLvUp& msg);
    bool ProcessMsg(Msg_S_C_Ack_UpdateSecret& msg);
    bool ProcessMsg(Msg_S_C_Ack_RemoveSecret& msg);
    bool ProcessMsg(Msg_S_C_Ack_SellSecret& msg);
    bool ProcessMsg(Msg_S_C_Ack_ChangeSecretGem& msg);
    bool ProcessMsg(Msg_S_C_Ack_DeleteAllMaxSecretBag& msg);

    // Set by a successful level-up reply: the level-up page keeps its
    // selected cell and scroll position on its next redraw with reset.
    // Cleared when the secret screen closes.
    bool m_bNotNeedResetRef = false;

private:
    void AckSecretLvUp(const Msg_S_C_Ack_SecretLvUp& msg);
    void AckUpdateSecret(const Msg_S_C_Ack_UpdateSecret& msg);
    void AckRemoveSecret(const Msg_S_C_Ack_RemoveSecret& msg);
    void AckSellSecret(const Msg_S_C_Ack_SellSecret& msg);
    void AckChangeSecretGem(const Msg_S_C_Ack_ChangeSecretGem& msg);
    void AckDeleteAllMaxSecretBag(const Msg_S_C_Ack_DeleteAllMaxSecretBag& msg);
};
