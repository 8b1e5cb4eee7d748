#pragma once
// The shared helper of the game logic. So far its static switches, the
// callbacks through which the root script plugs the platform side in (open
// a page, close the pay page, the clipboard, the repeating timer, the
// launcher start), the reaction to the server's alternate-content decision
// that fires them, and the step report of the alternate mode.
//
// Each callback setter only stores, replacing an earlier one; a callback is
// fired only when set. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "Tervalo/Logic/LogicCommonValues.h"
#include "Utilites/Core/InstanceHolder.h"

class LogicCommon : public InstanceHolder<LogicCommon> {
    static inline LogicCommonValues s_values;

public:
    using CallbackComCore = std::function<void(bool bComCore)>;
    using CallbackWhenRecvCheckMsg = std::function<void()>;
    using CallbackOpenURL = std::function<void(const std::string& strOrder)>;
    using CallbackBuyResultURL = std::function<void()>;
    using CallbackRepeat = std::function<void()>;
    using CallbackClipBoard = std::function<void(const std::string& text)>;

    // The step report's message number.
    static constexpr int kStepsMsgType = 1632;

    static LogicCommon& Instance() { return GetInstance(); }

    static inline bool& NotExploreMap = s_values.NotExploreMap;
    static inline bool& m_bRecvedLoginInfo = s_values.m_bRecvedLoginInfo;
    static inline bool& m_bVerifyResource = s_values.m_bVerifyResource;
    static inline bool& bAlwaysSkin = s_values.bAlwaysSkin;
    static inline bool& bCalledCheckMsg = s_values.bCalledCheckMsg;
    static inline bool& m_RepeatbaCalled = s_values.m_RepeatbaCalled;
    static bool IsOpenRc() { return s_values.m_bOpenRc; }
    static void IsOpenRc(bool v) { s_values.m_bOpenRc = v; }
    static bool IsOpenCreateGift() { return s_values.m_bOpenCreateGift; }
    static void IsOpenCreateGift(bool v) { s_values.m_bOpenCreateGift = v; }
    static bool IsOpenSideBarReward() { return s_values.m_bOpenSideBarReward; }
    static void IsOpenSideBarReward(bool v) { s_values.m_bOpenSideBarReward = v; }
    // Tests only: the switches back to their defaults.
    static void ResetStatics() { s_values = LogicCommonValues{}; }

    void SetCallbackComCore(CallbackComCore cb) { m_CallbackComCore = std::move(cb); }
    void SetCallbackWhenRecvCheckMsg(CallbackWhenRecvCheckMsg cb) { m_CallbackCheckMsg = std::move(cb); }
    void SetCallbackOpenURL(CallbackOpenURL cb) { m_CallbackOpenURL = std::move(cb); }
    void SetCallbackBuyResultWithURL(CallbackBuyResultURL cb) { m_CallbackOpenBuyResultURL = std::move(cb); }
    void SetCallbackRepeat(CallbackRepeat cb) { m_CallbackRepeat = std::move(cb); }
    void SetCallbackClipBoard(CallbackClipBoard cb) { m_CallbackClipBoard = std::move(cb); }

    // The purchase flow fires the open-URL callback itself (pay type 3).
    const CallbackOpenURL& GetCallbackOpenURL() const { return m_CallbackOpenURL; }
    bool HasCallbackCheckMsg() const { return static_cast<bool>(m_CallbackCheckMsg); }
    bool HasCallbackRepeat() const { return static_cast<bool>(m_CallbackRepeat); }
    bool HasCallbackBuyResult() const { return static_cast<bool>(m_CallbackOpenBuyResultURL); }
    bool HasCallbackClipBoard() const { return static_cast<bool>(m_CallbackClipBoard); }

    // The server's control reply decided the alternate-content switch: the
    // check-message callback once per run, the repeat callback once per run
    // and only in the alternate mode, then the ComCore callback with the switch.
    void ComCoreCallback();
    // Closes the pay page (the payment waiting overlay asks).
    void CloseWebView();
    // A null or empty text does not reach the clipboard.
    void SetTextToClipBoard(const std::string& text);

    // The step report of the alternate mode: nothing unless the server
    // switched it on and the always-skin switch is off; otherwise request
    // 1632 with "<last part of the package name, at most its last 10
    // characters>:<text>" and a random text of 64 to 127 letters, queued on
    // channel 1.
    void Info(std::string_view text);
    // The step text of a report.
    static std::string StepText(std::string_view identifier, std::string_view text);

private:
    CallbackComCore m_CallbackComCore;
    CallbackWhenRecvCheckMsg m_CallbackCheckMsg;
    CallbackOpenURL m_CallbackOpenURL;
    CallbackBuyResultURL m_CallbackOpenBuyResultURL;
    CallbackRepeat m_CallbackRepeat;
    CallbackClipBoard m_CallbackClipBoard;
};
