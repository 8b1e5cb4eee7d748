#pragma once
// The message manager in a test: the loopback transport as the game server,
// the game's message catalogue as the factory, a manual millisecond clock and
// a fixed wall clock, and a double of the game's services.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/net/LoopbackTransport.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Net/IMsgMgrServices.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace msgtest {

struct FakeMsgMgrServices final : IMsgMgrServices {
    bool notGame = false;
    bool mainRole = true;
    bool dataLoaded = true;
    bool reLogin = false;
    std::optional<SelectedServer> server = SelectedServer{7, "10.0.0.1", 9000, "10.0.0.2", 9001, "10.0.0.3", 9002};
    std::vector<std::pair<bool, bool>> logins;

    bool IsNotGame() override { return notGame; }
    bool HasMainRole() override { return mainRole; }
    bool IsDataLoaded() override { return dataLoaded; }
    bool IsReLogin() override { return reLogin; }
    void ReqLogin(bool bReLogin, bool bReconnection) override { logins.emplace_back(bReLogin, bReconnection); }
    std::optional<SelectedServer> GetSelectServerInfo() override { return server; }
};

// The wall clock that the ping's stamp reads: 2030-01-01 00:00:00 in ticks.
constexpr std::int64_t kWallTicks = 640290528000000000;
// Its milliseconds, low 32 bits (python3: (ticks // 10000) & 0xffffffff).
constexpr std::uint32_t kWallMsLow32 = 3975318528u;

class MsgMgrFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        transport = std::make_shared<stage::LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        NetworkUtility::SetIsJsonMsgCallBack(&NetworkHelper::IsJasonMsg);
        MsgMgr::SetMillisecondClock([this] { return now; });
        UnManagedHelper::SetLocalTicksSource([] { return kWallTicks; });
        services = std::make_shared<FakeMsgMgrServices>();
        Mgr().SetServices(services);
        NetworkWiring::Install();
    }

    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        MsgMgr::ResetInstance();
        CacheMsg::ResetInstance();
        NetworkUtility::ResetToDefaults();
        NetworkHelper::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        CNetworkDLL::ResetToDefaults();
        GlobleConfig::ResetToDefaults();
        CommonDefine::ResetToDefaults();
        UnManagedHelper::ResetToDefaults();
    }

    static MsgMgr& Mgr() { return MsgMgr::GetInstance(); }
    static MsgMgrInstance& Queues() { return MsgMgrInstance::GetInstance(); }

    // One before-update pass of the manager.
    void Frame() { Mgr().SingletonBeforeUpdate(0.0f, 0.02f); }

    static std::shared_ptr<MsgBase> Request(int number) { return NetworkUtility::CreateMsg(number); }

    // The numbers of the frames the client sent since the last call.
    std::vector<int> Sent() {
        std::vector<int> numbers;
        for (const auto& f : transport->PeerTakeSent(0)) {
            std::int16_t n = 0;
            if (f.size() >= 11) std::memcpy(&n, f.data() + 9, 2);
            numbers.push_back(n);
        }
        return numbers;
    }

    // Numbers waiting in the channel-0 queue, oldest first.
    static std::vector<int> Queued() {
        std::vector<int> numbers;
        for (const auto& m : Queues().m_lstMsg) numbers.push_back(m->m_sMsgHead.m_stMsgType);
        return numbers;
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<stage::LoopbackTransport> transport;
    std::shared_ptr<FakeMsgMgrServices> services;
};

}  // namespace msgtest
