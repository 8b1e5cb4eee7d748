#pragma once
// What the login conversation reaches in parts of the game that come later:
// the main role (clearing its data, entering the world, the split-data
// flag), the game clock, and the login screen's state and operations
// (LoginLogic). The game installs its own answers (LoginNetHost::SetHost);
// tests install a recording double. This base stands in until then: it keeps
// the screen's fields itself and does nothing else.

#include <cstdint>
#include <memory>
#include <string>

class LoginNetHost {
public:
    static constexpr float kTimerStopped = -1.0f;

    LoginNetHost() = default;
    virtual ~LoginNetHost() = default;
    LoginNetHost(const LoginNetHost&) = delete;
    LoginNetHost& operator=(const LoginNetHost&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<LoginNetHost> host);
    static LoginNetHost& Host();

    // CMainRole.ClearCharData: clears the player data; with bSetSaveAside the
    // local save is moved out of the way first.
    virtual void ClearCharData(bool /*bSetSaveAside*/) {}
    // CMainRole.CheckEnterWorld: enters the world now unless already in it.
    virtual void CheckEnterWorld(bool /*bForce*/) {}
    // CMainRole.m_bUseSplitCharData: keeps the role out of the world until
    // the second half of the character arrives.
    virtual void SetUseSplitCharData(bool /*bUse*/) {}
    // CMainRole.ReLoadGameData: clears the player data and sets the local
    // save aside.
    virtual void ReLoadGameData() {}
    // The main role's remembered identity: its only id (0 for none), account
    // name and the base record's remembered password.
    virtual std::int64_t GetOnlyID() { return 0; }
    virtual std::string GetAccountName() { return {}; }
    virtual std::string GetPassword() { return {}; }
    // GameTime.InitGameTime: the game clock from the loaded data.
    virtual void InitGameTime() {}
    // FennicSdk.g_platform: the publisher platform (ePlatform_WX_ALI_Pay 3
    // unless the root script's settings say otherwise).
    virtual std::int32_t Platform() { return 3; }

    // LoginLogic.AckLogin: enter the world or open role creation.
    virtual void AckLogin() {}
    // The login screen's answers to the login results.
    virtual void AckLoginSucc() {}
    virtual void AckPasswordErr() {}
    virtual void MustUpdate() {}
    virtual void AckDeleteAccount() {}
    virtual void AckOtherOnline() {}
    virtual void AckServerIDErr() {}
    virtual void LoginError() {}
    // RegisterLogic, when the real-name screen exists: its checking indicator
    // hides; a finished check closes the screen (and enters when loaded).
    virtual void HideCheckIDWaiting() {}
    virtual void IDCardCheckResult_Success() {}
    // LoginLogic.SetEnterOKBtnEnable: the typed-account panel's enter button.
    virtual void SetEnterOKBtnEnable(bool /*bEnable*/) {}

    // The login screen's fields. The login timer: kTimerStopped, or the
    // seconds since the login step started.
    float m_fStartLoginTime = kTimerStopped;
    bool m_bEnterWorld = false;
    // The typed-account panel is in use.
    bool m_bShowNewAccount = false;
    // False while an update must come first.
    bool m_bCanEnter = true;
    bool m_bForceUpdate = false;
    // The real-name screen appears at entry.
    bool m_bNeedIDCardCheck = false;
};
