// The whole receive path of the game-server connection: the bytes a server
// writes are cut into frames by the transport, taken one frame pass at a time
// into the receive buffer and handed by number to the message classes, with
// the game's policy (state filter, binary numbers, request cache) installed
// as at network start-up. The first byte picks the game state (0 to 5), the
// rest is the byte stream.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "Stage/net/LoopbackTransport.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/CNetworkDLL.h"
#include "Utilites/JasonMsgProcess.h"
#include "Utilites/NetworkUtility.h"

namespace {

int g_state = 0;

stage::LoopbackTransport& Start() {
    static std::shared_ptr<stage::LoopbackTransport> transport = [] {
        auto t = std::make_shared<stage::LoopbackTransport>();
        t->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptMain);
        CNetworkDLL::SetTransport(t);
        JasonMsgProcess::Instance().SetRouteCallBack([](MsgBase&) { return true; });
        NetworkHelper::SetGameStateSource([] { return g_state; });
        NetworkUtility::SetCanDoProcessCallBack(&NetworkHelper::CanDoProcessMsg);
        NetworkUtility::SetRegisterProcessMsgCallBack(&NetworkHelper::RegisterProcessMsg);
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        NetworkUtility::SetIsJsonMsgCallBack(&NetworkHelper::IsJasonMsg);
        NetworkUtility::SetCheckCacheMsgCallBack(&NetworkHelper::CheckCacheMsg);
        NetworkUtility::InitSocket();
        return t;
    }();
    return *transport;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    stage::LoopbackTransport& transport = Start();
    fuzz::Input in(data, size);
    g_state = in.Byte() % 6;
    const auto stream = in.Rest();

    transport.Close(0);
    transport.Connect("127.0.0.1", 7000, "", 0, 0);
    transport.PeerWrite(stream, 0);
    while (NetworkUtility::RecvMessage(0)) {
    }
    return 0;
}
