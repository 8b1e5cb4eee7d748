/*
 * Shares the first-control latch with Msg_S_C_Control_CDCodeEx, so whichever arrives first
 * decides.
 */
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx1.h"

#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Utilites/Defines/CommonDefine.h"

bool Msg_S_C_Control_CDCodeEx1::ProcessMsg() {
    if (!ControlMsgHooks::TakeFirstControl()) return true;
    if (stWorkType == 999) {
        CommonDefine::m_bTestServer = true;
    } else if (stWorkType == 0) {
        CommonDefine::m_bComCore = true;
    }
    if (ControlMsgHooks::AlwaysSkin()) CommonDefine::m_bComCore = true;
    // All flags are settled before the callback, so it sees the final state. Only the value 1
    // turns verification on.
    ControlMsgHooks::SetVerifyResource(stOpenResServer == 1);
    ControlMsgHooks::ComCoreCallback();
    return true;
}
