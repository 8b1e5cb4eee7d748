#pragma once
// What the root script asks of the other parts of the game: the
// settings screen's stored profile, the skin switch, the SDK, purchase,
// web-view and analytics bridges, the login's debug parameter and the
// scene's navigation data. The game installs its own answers (passed to
// Game); tests install a recording double. This base stands in until then:
// it reads the settings screen's stored profile, sets the skin switch and
// the SDK bridge's two platform flags, hands the login's debug parameter to
// LoginNet, passes the pay-page switch to the purchase bridge, finds the payment web view (GameWebView) on the root
// object it is given, hides the payment waiting box, and does nothing else.

#include <string>

#include "SceneScripts/GameEnums.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class SceneNode;
}

class GameWebView;

class GameRootHost {
public:
    GameRootHost() = default;
    virtual ~GameRootHost();
    GameRootHost(const GameRootHost&) = delete;
    GameRootHost& operator=(const GameRootHost&) = delete;

    // SystemSettingLogic.ReadProfileCommand.
    virtual void ReadProfileCommand();
    // Skin.bIgnoreSkin.
    virtual void SetIgnoreSkin(bool bIgnore);
    // FennicSdk.g_platform, FennicSdk.AdvtisePlatform, Purchase.TapPlay_H5Pay.
    virtual void SetSdkPlatform(PLATFORM platform);
    virtual void SetAdvertPlatform(AdvertisePlatform platform);
    virtual void SetTapPlayH5Pay(bool bH5Pay);
    // GameMain.UseChannelSDK_SetMainOBJ: the SDK's messages go to this object.
    virtual void UseChannelSDK_SetMainOBJ(stage::SceneNode& root);
    // LoginNet.SetLoginParameter; the text is a secret.
    virtual void SetLoginParameter(const std::string& parameter);
    // The navigation data of the current scene goes away (Scene.NavInstance).
    virtual void RemoveNavInstance();
    // An analytics note; the analytics profile's sign-off.
    virtual void AnalyticsNote(const std::string& note);
    virtual void ProfileSignOff();
    // The root object, on which the web view is looked for.
    void SetRoot(stage::SceneNode* root) { m_root = stage::NodeRef(root); }
    // The web-view component (GameWebView) on the root object.
    virtual bool HasWebView();
    virtual void LoadURL(const std::string& url, bool bAddReferer, const std::string& referer);
    virtual void CloseWebView();
    // WaitingVPLogic.ShowWaitInfo(false, ""), when the payment waiting
    // screen exists.
    virtual void HidePaymentWaiting();

private:
    GameWebView* WebView() const;

    stage::NodeRef m_root;
};
