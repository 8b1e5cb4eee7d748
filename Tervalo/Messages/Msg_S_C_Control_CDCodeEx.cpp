/*
 * Acts only when it takes the first-control latch; later receipts count as handled. The callback
 * runs even if the flag stayed false.
 */
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx.h"

#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Utilites/Defines/CommonDefine.h"

bool Msg_S_C_Control_CDCodeEx::ProcessMsg() {
    if (!ControlMsgHooks::TakeFirstControl()) return true;
    if (stWorkType == 0) CommonDefine::m_bComCore = true;
    if (ControlMsgHooks::AlwaysSkin()) CommonDefine::m_bComCore = true;
    ControlMsgHooks::ComCoreCallback();
    return true;
}
