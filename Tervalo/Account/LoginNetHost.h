#pragma once
// What the login conversation reaches of the main role (clearing its data,
// entering the world, the split-data flag, its identity and binding), the
// game clock and the publisher platform. The login screen is its own seam
// (ILoginLogic); the other screens it reaches are called directly. The game
// installs its own answers (LoginNetHost::SetHost); tests install a
// recording double. This base stands in until then and does nothing.

#include <cstdint>
#include <memory>
#include <string>

class LoginNetHost {
public:
    LoginNetHost() = default;
    virtual ~LoginNetHost() = default;
    LoginNetHost(const LoginNetHost&) = delete;
    LoginNetHost& operator=(const LoginNetHost&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<LoginNetHost> host);
    static LoginNetHost& Host(const char* at = __builtin_FUNCTION());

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
    // CMainRole.SetBindAccount: the account is bound to a typed identity.
    virtual void SetBindAccount(bool /*bBind*/) {}
};
