#pragma once
// The root script in a test: the game-flow fixture, a root host that records
// what the root script asks of the bridges (with what the script had done
// when it asked), the loopback transport as the game server, and a helper
// that puts the script into the world the way the start scene does.

#include <memory>
#include <string>

#include "SceneScripts/Game.h"
#include "SceneScripts/GameRootHost.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"

namespace gametest {

using flowtest::Log;

class RecordingRootHost : public GameRootHost {
public:
    explicit RecordingRootHost(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    void ReadProfileCommand() override {
        const LogicCommonRows& rows = LogicCommonRows::Hub();
        const bool callbacks = rows.checkMsg && rows.repeat && rows.closeWebView && rows.openURL;
        Add(std::string("ReadProfileCommand callbacks=") + (callbacks ? "set" : "missing") +
            " platform=" + std::to_string(MsgMgrInstance::PlatForm));
    }
    void SetIgnoreSkin(bool v) override { Add("Skin.bIgnoreSkin " + std::to_string(v)); }
    void SetSdkPlatform(PLATFORM p) override { Add("FennicSdk.g_platform " + std::to_string(p)); }
    void SetAdvertPlatform(AdvertisePlatform p) override { Add("FennicSdk.AdvtisePlatform " + std::to_string(p)); }
    void SetTapPlayH5Pay(bool v) override { Add("Purchase.TapPlay_H5Pay " + std::to_string(v)); }
    void UseChannelSDK_SetMainOBJ(stage::SceneNode& root) override {
        Add("UseChannelSDK_SetMainOBJ " + root.Name() + " sleep=" +
            std::to_string(stage::ScreenInfo::GetInstance().SleepTimeout()));
    }
    void SetLoginParameter(const std::string& parameter) override {
        Add("LoginNet.SetLoginParameter " + parameter + " fileServer=" + GlobleConfig_IP::s_FileServer);
    }
    void RemoveNavInstance() override { Add("Scene.NavInstance removed"); }
    void AnalyticsNote(const std::string& note) override { Add("analytics " + note); }
    void ProfileSignOff() override { Add("AnalyticsApp.ProfileSignOff"); }
    bool HasWebView() override { return webView; }
    void LoadURL(const std::string& url, bool addReferer, const std::string& referer) override {
        Add("GameWebView.LoadURL " + url + " " + std::to_string(addReferer) + " " + referer);
    }
    void CloseWebView() override { Add("GameWebView close"); }
    void HidePaymentWaiting() override { Add("WaitingVPLogic hidden"); }

    bool webView = false;

private:
    void Add(std::string what) { log_->push_back(std::move(what)); }
    std::shared_ptr<Log> log_;
};

class GameTest : public flowtest::GameFlowTest {
protected:
    void SetUp() override {
        flowtest::GameFlowTest::SetUp();
        transport = std::make_shared<stage::LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
    }

    // The script on its own root, created (OnCreated runs now); its start
    // step and frames run as the fixture steps.
    Game& MakeGame(GameSettings settings = {}) {
        stage::SceneNode* node = stage::World::GetInstance().CreateNode("Game");
        return *node->AddComponent<Game>(std::move(settings), rootHost);
    }

    std::shared_ptr<RecordingRootHost> rootHost = std::make_shared<RecordingRootHost>(log);
    std::shared_ptr<stage::LoopbackTransport> transport;
};

}  // namespace gametest
