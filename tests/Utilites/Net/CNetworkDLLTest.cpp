#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Stage/net/LoopbackTransport.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

class CNetworkDLLTest : public ::testing::Test {
protected:
    void SetUp() override {
        transport = std::make_shared<stage::LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
    }
    void TearDown() override { CNetworkDLL::ResetToDefaults(); }
    std::shared_ptr<stage::LoopbackTransport> transport;
};

TEST_F(CNetworkDLLTest, EntriesForwardWithinTheCallersBuffers) {
    CNetworkDLL::CInterface_SocketInit();
    EXPECT_EQ(transport->InitCount(), 1);
    EXPECT_NE(CNetworkDLL::CInterface_IsClosed(0), 0);
    transport->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptBackup);
    CNetworkDLL::CInterface_ConnectEx("10.1.1.1", 9000, "10.1.1.2", 9001, 0);
    EXPECT_NE(CNetworkDLL::CInterface_IsConnected(0), 0);
    EXPECT_EQ(transport->ConnectedAddress(0), "10.1.1.2:9001");
    CNetworkDLL::CInterface_Connect(nullptr, 9000, 1);  // a null address is an empty one
    ASSERT_EQ(transport->ConnectCalls(1).size(), 1u);
    EXPECT_EQ(transport->ConnectCalls(1)[0].host, "");

    const auto frame = nettest::Frame(46, "{}");
    EXPECT_EQ(CNetworkDLL::CInterface_SendMsg(frame, 19, 0), 19);
    EXPECT_EQ(CNetworkDLL::CInterface_SendMsg(frame, 20, 0), -1);  // more than the caller holds
    EXPECT_EQ(CNetworkDLL::CInterface_SendMsg(frame, 0, 0), -1);
    EXPECT_EQ(transport->PeerTakeSent(0).size(), 1u);

    transport->PeerWrite(frame, 0);
    transport->PeerWrite(frame, 0);
    EXPECT_EQ(CNetworkDLL::CInterface_RecvCount(0), 2);
    std::array<std::uint8_t, 65535> buffer{};
    EXPECT_EQ(CNetworkDLL::CInterface_RecvMsg(buffer, 0), 1);
    std::array<std::uint8_t, 18> tooSmall{};
    EXPECT_EQ(CNetworkDLL::CInterface_RecvMsg(tooSmall, 0), 0);  // never written past its end
    EXPECT_EQ(CNetworkDLL::CInterface_RecvCount(0), 0);
    CNetworkDLL::CInterface_Close(0);
    EXPECT_NE(CNetworkDLL::CInterface_IsClosed(0), 0);
}

TEST_F(CNetworkDLLTest, CompressionEntriesRoundTrip) {
    const std::string text(5000, 'k');
    std::vector<std::uint8_t> packed(4194304);
    std::uint64_t packedLen = packed.size();
    ASSERT_EQ(CNetworkDLL::CInterface_Compress(packed.data(), &packedLen,
                                               reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
              0);
    packed.resize(packedLen);
    std::vector<std::uint8_t> unpacked(4194304);
    std::uint64_t unpackedLen = unpacked.size();
    ASSERT_EQ(CNetworkDLL::CInterface_UnCompress(unpacked.data(), &unpackedLen, packed.data(), packed.size()), 0);
    EXPECT_EQ(std::string(unpacked.begin(), unpacked.begin() + static_cast<std::ptrdiff_t>(unpackedLen)), text);
}

}  // namespace
