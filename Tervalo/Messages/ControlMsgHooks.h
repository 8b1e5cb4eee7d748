#pragma once
// What the server's control messages (2642, 2666, 2674, 2720) set and reach
// above the message layer. The flags they set are kept here, below every
// reader (LogicCommon names them m_bRecvedLoginInfo, m_bVerifyResource and
// bAlwaysSkin): the once-per-run latch of the control reply, the verified
// resources the server asked for and the always-skin setting the messages
// read. The two hooks are filled by their owners at start-up: the ComCore
// callback by the launch (the shared helper's callbacks, then the start-up
// chain goes on) and the verification parameters by the minors' rules,
// which read them (FCMData.InitVerifyParameter). Without the hooks the
// messages still set their flags and CommonDefine's ComCore and test-server
// flags, and the verification parameters go nowhere.

#include <functional>
#include <string>
#include "Utilites/Core/HubRow.h"

// The flags the control messages set.
struct ControlMsgFlags {
    // The control-code reply has arrived (the latch of 2666 and 2674).
    bool bRecvedLoginInfo = false;
    // The server asked for verified resources (2674).
    bool bVerifyResource = false;
    // Copied from the root script's always-skin setting: the control replies
    // then always set the ComCore flag, and the step reports are not sent.
    bool bAlwaysSkin = false;
};

class ControlMsgHooks {
public:
    struct Hooks {
        HubRow<void()> comCoreCallback{"ControlMsgHooks::Hooks.comCoreCallback"};
        HubRow<void(const std::string&)> initVerifyParameter{"ControlMsgHooks::Hooks.initVerifyParameter"};
    };
    using Flags = ControlMsgFlags;
    // Constant-initialised, so that LogicCommon's names of the flags are
    // bound before any code runs.
    static inline constinit Flags s_flags{};

    static Hooks& Game();
    static void Install(const Hooks& hooks);
    // Tests only: no hooks, and the flags off (the latch open again).
    static void ResetToDefaults();

    // The once-per-run latch that 2666 and 2674 share: true for the first
    // call of the run only.
    static bool TakeFirstControl();
    // The latch has been taken.
    static bool ControlReceived();

    static void ComCoreCallback();
    static bool AlwaysSkin();
    static void SetVerifyResource(bool value);

    // The verification parameters of 2720, handed to the installed helper.
    static void InitVerifyParameter(const std::string& text);
};
