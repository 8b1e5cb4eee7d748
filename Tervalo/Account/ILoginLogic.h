#pragma once
// The login screen as the login conversation reaches it: the answers to the
// login, verify, account-change, bind and password replies, and the screen
// state those replies set. The screen's controller implements it and
// installs itself (HostSlot<ILoginLogic>::SetBorrowed(this)); until then
// this base keeps the fields and does nothing, and tests install a
// recording double.

#include <cstdint>
#include <string>

class ILoginLogic {
public:
    static constexpr float kTimerStopped = -1.0f;

    ILoginLogic() = default;
    virtual ~ILoginLogic() = default;
    ILoginLogic(const ILoginLogic&) = delete;
    ILoginLogic& operator=(const ILoginLogic&) = delete;

    // Enters the world or opens role creation.
    virtual void AckLogin() {}
    // Result 0 of a first login: parks the local save of another account or
    // server and restores this account's.
    virtual void AckLoginSucc() {}
    virtual void AckPasswordErr() {}
    // The update box, with the update state the replies set so far.
    virtual void MustUpdate() {}
    virtual void AckDeleteAccount() {}
    virtual void AckOtherOnline() {}
    virtual void AckServerIDErr() {}
    // The login error: closes the connection and stops the game's network work.
    virtual void LoginError() {}
    // An accepted account change: a fresh save for that account, then the
    // restart prompt.
    virtual void CoverSaveDataCallBack(bool /*bPress*/) {}
    // The long operation is over (LoginNet.m_eCurState back to eCS_Normal).
    virtual void ClearState() {}
    virtual void SetBindAccountSucc(const std::string& /*strAccount*/, const std::string& /*strPassword*/) {}
    virtual void SetChangePassSucc(const std::string& /*strPassword*/) {}
    // The typed-account panel's enter button.
    virtual void SetEnterOKBtnEnable(bool /*bEnable*/) {}

    // What the server list asks of the screen: the stored login settings
    // (read once, m_bInitConfig), the server the player entered with, the
    // selected server shown on the screen, and storing a new "ServerID".
    virtual void CheckConfig() {}
    virtual std::int32_t GetServerID() { return 0; }
    virtual void RefreshLastServerInfo() {}
    virtual void SetAccountInfoServerID(std::int32_t /*nServerID*/) {}
    virtual void SaveConfigInfo() {}

    // The update the server asks for (reply 1300): where to get it and its notice.
    void SetMustUpdate(const std::string& strURL, const std::string& strText) {
        m_strMustUpdateURL = strURL;
        m_strUpdateText = strText;
    }
    // Request 3 follows once connection 0 has closed (the typed login).
    void SetNeedCheckCloseNet(bool bNeed) { m_bNeedCheckCloseNet = bNeed; }

    // The login timer: kTimerStopped, or the seconds since the login step started.
    float m_fStartLoginTime = kTimerStopped;
    bool m_bEnterWorld = false;
    // The typed-account panel is in use.
    bool m_bShowNewAccount = false;
    // False while an update must come first.
    bool m_bCanEnter = true;
    bool m_bForceUpdate = false;
    std::string m_strMustUpdateURL;
    std::string m_strUpdateText;
    // The real-name screen appears at entry.
    bool m_bNeedIDCardCheck = false;
    // The typed login waits for connection 0 to read closed before request 3.
    bool m_bNeedCheckCloseNet = false;
    // The stored login settings were read.
    bool m_bInitConfig = false;
};
