#pragma once
// The create request 88 and its reply 1183.

#include <cstdint>
#include <string>

#include "Utilites/Core/InstanceHolder.h"

class MsgBase;
class Msg_S_C_Ack_Create;

class CreateNet : public InstanceHolder<CreateNet> {
public:
    static CreateNet& Instance() { return GetInstance(); }
    // Registers the reply's route.
    static void Install();

    // Queues request 88; nothing for an empty name. The request lock is not
    // taken: each press with a valid name queues one request.
    void ReqCreate(const std::string& strName, std::int32_t nSex, std::int32_t nGeniusID);
    bool ProcessMsg(Msg_S_C_Ack_Create& msg);
    void OnMsgAckCreate(const Msg_S_C_Ack_Create& msg);
};
