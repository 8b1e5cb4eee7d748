#pragma once
// Binds the control messages' hooks to the shared logic helper: the ComCore
// callback, the always-skin and verify-resource switches, and the received
// reply (LogicCommon::m_bRecvedLoginInfo), which lets a load chain that
// ended before the reply go on when it comes.

class ControlReplyHooks {
public:
    static void Install();
};
