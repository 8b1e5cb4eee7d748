/*
 * Passes its parameter to the verify hook and counts as handled.
 */
#include "Tervalo/Messages/Msg_S_C_Versify_Parameter.h"

#include "Tervalo/Messages/ControlMsgHooks.h"

bool Msg_S_C_Versify_Parameter::ProcessMsg() {
    ControlMsgHooks::InitVerifyParameter(szPara);
    return true;
}
