#pragma once
// The frame buffers shared by every message, and the making of a message
// object by number for the message layer.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Utilites/Net/MsgBase.h"

class NetworkBuffer {
public:
    using GetMsgByTypeCallBack = std::unique_ptr<MsgBase> (*)(int nType);

    // Four buffers of 65,535 bytes, made on first use and kept for the life of
    // the process: JSON frames sent on connection 0, every binary frame sent,
    // frames received on connection 0 and on connection 1.
    static std::span<uint8_t> SendBuffer();
    static std::span<uint8_t> SendBufferBack();
    static std::span<uint8_t> RecvBuffer();
    static std::span<uint8_t> RecvBufferBack();

    // The message layer's self-test switch; nothing sets it at run time.
    static bool GetCheckMobile() { return m_bCheckMobile; }
    static inline bool m_bCheckMobile = false;

    // The factory the game installs when the network starts; the first one
    // installed is kept.
    static void SetGetMsgByTypeCallBack(GetMsgByTypeCallBack callBack);
    static GetMsgByTypeCallBack GetMsgByTypeCallBackValue();

    // A new object of the number, stamped for sending with Init(0). Null, with
    // "Msg not find" logged, when the factory knows no class for the number; a
    // class that stamps another number is returned all the same, with
    // "Msg type errlr" logged. `type` names the class the caller expects (logs
    // only); bIsCreate is always true and not otherwise used.
    static std::unique_ptr<MsgBase> GetMsg(int nType, const char* type, bool bIsCreate);
    // The same, naming the class in its error lines through `nameOf`, called
    // only when a line is written (a made message costs no name).
    using NameOf = std::string (*)();
    static std::unique_ptr<MsgBase> GetMsg(int nType, NameOf nameOf, bool bIsCreate);

    // Tests only: forget the installed factory.
    static void ResetToDefaults();
};
