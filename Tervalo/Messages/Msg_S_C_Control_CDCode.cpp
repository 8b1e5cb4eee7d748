#include "Tervalo/Messages/Msg_S_C_Control_CDCode.h"

#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Utilites/Defines/CommonDefine.h"

// No latch: every receipt acts, and the callback runs once the flag is set,
// now or by an earlier message.
bool Msg_S_C_Control_CDCode::ProcessMsg() {
    if (stWorkType == 0) CommonDefine::m_bComCore = true;
    if (CommonDefine::m_bComCore) ControlMsgHooks::ComCoreCallback();
    return true;
}
