// The whole receive path of the game-server connection: the bytes a server
// writes are cut into frames by the transport, taken one frame pass at a time
// into the receive buffer, handed by number to the message classes with the
// game's policy (state filter, binary numbers, request cache) installed as at
// network start-up, and the replies routed by the game's router (held
// replies, payment orders, the server list assembled from its pieces) to a
// stand-in for the features behind every typed adapter. The first byte picks the game state (0 to 11),
// the rest is the byte stream.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Stage/net/LoopbackTransport.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Messages/JasonMsgEveryRoute.h"

namespace {

int g_state = 0;

// The shared game state the router reads, kept with the input's state.
void SetState(int state) {
    g_state = state;
    GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
}

// The game's policy, installed once as at network start-up.
void StartNetwork() {
    static const bool started = [] {
        NetworkHelper::InstallCallBacks();
        NetworkWiring::Install();
        CNetworkDLL::SetTransport(std::make_shared<stage::LoopbackTransport>());
        NetworkUtility::InitSocket();
        return true;
    }();
    (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    StartNetwork();
    fuzz::Input in(data, size);
    SetState(in.Byte() % 12);
    const auto stream = in.Rest();

    // Each input from a fresh router and request cache, and on a fresh
    // connection: the test transport keeps a record of every connect, which
    // would grow for the whole run.
    JasonMsgRouter::ResetInstance();
    GameState::Rows().hasMainRole = [] { return g_state >= JasonMsgRouter::eGame; };
    // The server list is assembled and read by its reader; every other
    // reply is taken (the router keeps its own).
    ServerListXML::ResetInstance();
    ServerListXML::InstallReplies();
    static msgtest::EveryRouteOwner owner{[](const char*, int, MsgBase&) { return true; }};
    msgtest::RegisterEveryRoute(JasonMsgRouter::Instance().Handlers(), owner);
    CacheMsg::ResetInstance();
    auto transport = std::make_shared<stage::LoopbackTransport>();
    transport->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptMain);
    CNetworkDLL::SetTransport(transport);
    transport->Init();
    transport->Connect("127.0.0.1", 7000, "", 0, 0);
    transport->PeerWrite(stream, 0);
    while (NetworkUtility::RecvMessage(0)) {
        JasonMsgRouter::Instance().Update(0.02f, 0.02f);
    }
    // Replies held while loading are routed once the game plays.
    SetState(JasonMsgRouter::eGame);
    for (int frame = 0; frame < 4096 && JasonMsgRouter::Instance().WaitingCount() > 0; ++frame) {
        JasonMsgRouter::Instance().Update(0.02f, 0.02f);
    }
    return 0;
}
