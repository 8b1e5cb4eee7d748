#pragma once
// The requests and replies of the two human-verification puzzles. The
// server demands a puzzle (1412), answers a start or replay (1415), gives
// its verdict (1413) and asks for the action information (1420); the client
// sends the player's answer (186), the start or replay (188) and the action
// log (189). It never judges an answer itself.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>
#include <vector>

class Msg_S_C_Ack_VCodeResult;
class Msg_S_C_Ack_VCode_LookTips;
class Msg_S_C_GetVCodeAssist;
class Msg_S_C_ShowVCode;

class VerifyBoxNet {
public:
    static VerifyBoxNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its routes into the router (start-up).
    static void Install();

    // The replies the routes hand over, each as its own class; true
    // whatever the handler did.
    bool ProcessMsg(Msg_S_C_ShowVCode& msg);
    bool ProcessMsg(Msg_S_C_Ack_VCodeResult& msg);
    bool ProcessMsg(Msg_S_C_Ack_VCode_LookTips& msg);
    bool ProcessMsg(Msg_S_C_GetVCodeAssist& msg);

    void ReqVerifyCode(const std::vector<std::int32_t>* lstResult, std::int32_t nType, bool bUseShake);
    void ReqVCodeLookTips(bool bStart, std::int32_t nType, std::int32_t nIndex);
    void SendActiveLog(std::int32_t nType, std::int32_t nValue1, std::int32_t nValue2, std::int32_t nValue3,
                       std::int32_t nValue4, std::int32_t nValue5, std::int32_t nValue6);
    // The server resets a puzzle on its own; nothing is sent.
    void ReqResetVCode() {}

private:
    void AckVerifyCode(const Msg_S_C_ShowVCode& msg);
    void AckSoundCode(const Msg_S_C_ShowVCode& msg);
    void AckVCodeResult(const Msg_S_C_Ack_VCodeResult& msg);
    void AckVCodeLookTipsResult(const Msg_S_C_Ack_VCode_LookTips& msg);
    void OnMsgGetVCodeAssist(const Msg_S_C_GetVCodeAssist& msg);
};
