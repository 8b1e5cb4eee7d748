#pragma once
// The end-to-end tests that run beside the scripted game server
// (app/gamepeer, started by their tests/fixtures/*_over_sockets.py) share
// the client's network over real sockets: a fresh login network, the
// stream transport, the game's message services and the one server of the
// list on the port the driver names in TERVALO_GAMEPEER_PORT.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Stage/net/StreamTransport.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/RouterOwners.h"

namespace peertest {

// The network of a client in the game state, headed for the server on the
// port; the feature's replies are installed after it.
inline void WireToGamePeer(const std::string& port, GameMain::eGameState state) {
    using namespace std::chrono_literals;
    logintest::ResetLoginNetwork();
    stage::StreamTransportOptions o;
    o.connectTimeout = 2000ms;
    CNetworkDLL::SetTransport(std::make_shared<stage::StreamTransport>(o));
    NetworkHelper::InstallCallBacks();
    NetworkUtility::InitSocket();
    GameState::GetInstance().SetGameState(state);
    NetworkWiring::Install();
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    MsgMgr::GetInstance().SetServices(std::make_shared<GameMsgMgrServices>());
    routertest::InstallGameOwners();
    // The selected server is the one the deployment's file names.
    ServerListXML::Instance().LoadXML(stage::NullableString(
        "<ServerList><server area=\"1\" id=\"1\" name=\"file\" ip=\"127.0.0.1\" port=\"" + port +
        "\" Backip=\"127.0.0.1\" Backport=\"" + port + "\" ip1=\"\" port1=\"0\" ver=\"0\" new=\"0\" defsel=\"1\"/>"
        "</ServerList>"));
}

// Frames of 20 ms until the condition holds (true) or the time runs out:
// the message clock `now` and the network, then the world's frame.
template <class Condition>
bool RunFrames(stage::WorldFixture& fx, std::int64_t& now, Condition condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        now += 20;
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
        NetworkUtility::RecvMessage(0);
        fx.Step();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Pumps the message queue and the socket until the condition holds (true)
// or the time runs out (false).
template <class Condition>
bool RunUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
        NetworkUtility::RecvMessage(0);
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace peertest
