#pragma once
// What the login conversation reaches in parts of the game that come later:
// the main role (clearing its data, entering the world, the split-data
// flag), the game clock, and the login screen's state and operations
// (LoginLogic). The game installs its own answers (LoginNetHost::SetHost);
// tests install a recording double. This base stands in until then: it keeps
// the screen's fields itself and does nothing else.

#include <memory>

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
    // GameTime.InitGameTime: the game clock from the loaded data.
    virtual void InitGameTime() {}

    // LoginLogic.AckLogin: enter the world or open role creation.
    virtual void AckLogin() {}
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
};
