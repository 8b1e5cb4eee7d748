/*
 * Installs three hooks that link incoming control messages to LogicCommon and GameLaunch. The
 * first one latches the login reply, runs the shared callback and then resumes the launch; the
 * other two read and write plain switches.
 */
#include "Tervalo/GameFlow/ControlReplyHooks.h"

#include <utility>

#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/ControlMsgHooks.h"

void ControlReplyHooks::Install() {
    ControlMsgHooks::Hooks hooks;
    hooks.comCoreCallback = [] {
        // Worked out before the latch changes: with a reply received and the latch false it is
        // true, and the next message finds the latch set and gets false, so the launch is not
        // continued again.
        const bool replyNow = ControlMsgHooks::ControlReceived() && !LogicCommon::m_bRecvedLoginInfo;
        if (replyNow) LogicCommon::m_bRecvedLoginInfo = true;
        LogicCommon::Instance().ComCoreCallback();
        // A chain started by a message that takes no latch may have ended.
        if (replyNow) GameLaunch::Instance().ContinueRunGame();
    };
    hooks.alwaysSkin = [] { return LogicCommon::bAlwaysSkin; };
    hooks.setVerifyResource = [](bool value) { LogicCommon::m_bVerifyResource = value; };
    ControlMsgHooks::Install(std::move(hooks));
}
