#pragma once
// What the server's control messages (2642, 2666, 2674, 2720) reach above the
// message layer: the shared logic helper's ComCore callback, its always-skin
// and verify-resource switches and the minors' play-time limits. The game
// installs the hooks at start-up; without them the messages still set the
// ComCore and test-server flags of CommonDefine and keep their latch.

#include <functional>
#include <string>

class ControlMsgHooks {
public:
    struct Hooks {
        std::function<void()> comCoreCallback;        // LogicCommon.ComCoreCallback
        std::function<bool()> alwaysSkin;             // LogicCommon.bAlwaysSkin
        std::function<void(bool)> setVerifyResource;  // LogicCommon.m_bVerifyResource
        std::function<void()> openFCM;                // FCMData.OpenFCM
        // The latch itself: LogicCommon.m_bRecvedLoginInfo, which the load
        // chain reads. Null keeps the hooks' own flag.
        bool* recvedLoginInfo = nullptr;
    };

    static void Install(Hooks hooks);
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

    // LogicCommon.InitVerifyParameter: entries split at "|", each a key and a
    // value joined by "*"; an entry without exactly two parts, or with a value
    // that is not a number, is skipped. Outside ComCore mode the key "FCM"
    // with a value above 0 switches the play-time limits on.
    static void InitVerifyParameter(const std::string& text);
};
