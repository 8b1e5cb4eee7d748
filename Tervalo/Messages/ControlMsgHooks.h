#pragma once
// What the server's control messages (2642, 2666, 2674, 2720) reach above the
// message layer: the shared logic helper's ComCore callback, its always-skin
// and verify-resource switches and its verification parameters. The game
// installs the hooks at start-up; without them the messages still set the
// ComCore and test-server flags of CommonDefine and keep their latch, and the
// verification parameters go nowhere.

#include <functional>
#include <string>
#include "Utilites/Core/HubRow.h"

class ControlMsgHooks {
public:
    struct Hooks {
        HubRow<void()> comCoreCallback{"ControlMsgHooks::Hooks.comCoreCallback"};        // LogicCommon.ComCoreCallback
        HubRow<bool()> alwaysSkin{"ControlMsgHooks::Hooks.alwaysSkin"};             // LogicCommon.bAlwaysSkin
        HubRow<void(bool)> setVerifyResource{"ControlMsgHooks::Hooks.setVerifyResource"};  // LogicCommon.m_bVerifyResource
        // FCMData.InitVerifyParameter, which sets the minors' rules.
        HubRow<void(const std::string&)> initVerifyParameter{"ControlMsgHooks::Hooks.initVerifyParameter"};
        // The latch itself: LogicCommon.m_bRecvedLoginInfo, which the load
        // chain reads. Null keeps the hooks' own flag.
        bool* recvedLoginInfo = nullptr;
    };

    static void Install(const Hooks& hooks);
    // Tests only: no hooks, and the latch open again.
    static void ResetToDefaults();

    // The once-per-run latch that 2666 and 2674 share (the installed
    // LogicCommon.m_bRecvedLoginInfo): true for the first call of the run only.
    static bool TakeFirstControl();
    // The latch has been taken.
    static bool ControlReceived();

    static void ComCoreCallback();
    static bool AlwaysSkin();
    static void SetVerifyResource(bool value);

    // The verification parameters of 2720, handed to the installed helper.
    static void InitVerifyParameter(const std::string& text);
};
