#pragma once
// The shared helper of the game logic: its static switches, the callbacks
// through which the root script plugs the platform side in (open a page,
// close the pay page, the clipboard, the repeating timer, the launcher
// start), the reaction to the server's alternate-content decision that
// fires them, the step report of the alternate mode, the frame tick, the
// looping music of the login, selection, creation and game states, the
// once-only notice of a failed download and the device's network answers.
//
// Each callback setter only stores, replacing an earlier one; a callback is
// fired only when set. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Tervalo/Logic/LogicCommonValues.h"
#include "Utilites/Core/InstanceHolder.h"

namespace stage {
class ImageSprite;
}

class LogicCommon : public InstanceHolder<LogicCommon> {
    static inline LogicCommonValues s_values;

public:
    using CallbackComCore = std::function<void(bool bComCore)>;
    using CallbackWhenRecvCheckMsg = std::function<void()>;
    using CallbackOpenURL = std::function<void(const std::string& strOrder)>;
    using CallbackBuyResultURL = std::function<void()>;
    using CallbackRepeat = std::function<void()>;
    using CallbackClipBoard = std::function<void(const std::string& text)>;
    using CallbackUpdateSpriteAtlas = std::function<void(stage::ImageSprite& sprite)>;

    // The step report's message number.
    static constexpr int kStepsMsgType = 1632;

    static LogicCommon& Instance() { return GetInstance(); }

    static inline bool& m_bNotGame = s_values.m_bNotGame;
    static inline bool& NotExploreMap = s_values.NotExploreMap;
    static inline bool& m_bRecvedLoginInfo = s_values.m_bRecvedLoginInfo;
    static inline bool& m_bVerifyResource = s_values.m_bVerifyResource;
    static inline bool& bAlwaysSkin = s_values.bAlwaysSkin;
    static inline bool& bCalledCheckMsg = s_values.bCalledCheckMsg;
    static inline bool& m_RepeatbaCalled = s_values.m_RepeatbaCalled;
    static inline int& m_skinBgMusic = s_values.m_skinBgMusic;
    static inline bool& m_bAlwaysSkinAtlas = s_values.m_bAlwaysSkinAtlas;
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
    // The skin switch moves sprites filled at run time to the current skin.
    void SetCallbackUpdateSpriteAtlas(CallbackUpdateSpriteAtlas cb) { m_CallbackUpdateSpriteAtlas = std::move(cb); }
    static void UpdateSpriteAtlas(stage::ImageSprite* sprite);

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

    // The frame tick: the music, then the shared request lock's clock.
    void Update(float fTime, float fElsp);
    // Stops the held music; unless bStop, starts the sound looping (the
    // skin's music in the alternate mode).
    void PlayFrontBgSound(bool bStop, int eSound);
    // Replays the music after a silence of 5 to 10 s, counted only while
    // nothing plays, in the login, selection, creation and game states.
    void CheckUpdateSound(float fElsp);
    // The failed-download box, once until ReqEnter re-arms it.
    void CheckShowDownloadFailed();
    void ReqEnter(bool bPressedYes);

    // The device: the internet reachable at all, through a local area
    // network, and the last address of the host's address list.
    static bool NetIsOk();
    static bool InWifi();
    static std::string GetIP();
    // A row of the string table; "" without the table or the row.
    static std::string TableString(int nID);

    // The rows of the string table the download notice shows.
    static constexpr int eEnumType_WarmAlarm = 57;
    static constexpr int eEnumType_DownloadFailed = 152;

    std::uint32_t CurBGSoundHandler() const { return m_curBGSoundHandler; }
    float TimeIntelVal() const { return m_fTimeIntelVal; }
    bool NeedPlay() const { return m_bNeedPlay; }

private:
    std::uint32_t m_curBGSoundHandler = 0xFFFFFFFFu;
    float m_fTimeIntelVal = 0.0f;
    bool m_bNeedPlay = false;
    int m_eLastType = 0;
    bool m_bNeedShowDownloadFailed = false;
    CallbackComCore m_CallbackComCore;
    CallbackWhenRecvCheckMsg m_CallbackCheckMsg;
    CallbackOpenURL m_CallbackOpenURL;
    CallbackBuyResultURL m_CallbackOpenBuyResultURL;
    CallbackRepeat m_CallbackRepeat;
    CallbackClipBoard m_CallbackClipBoard;
    CallbackUpdateSpriteAtlas m_CallbackUpdateSpriteAtlas;
};
