#include "Utilites/Net/MsgMgr.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "Stage/core/FrameClock.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Net/ServerWatch.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<MsgMgr>& Holder() {
    static std::unique_ptr<MsgMgr> instance;
    return instance;
}

MsgMgr::MillisecondClock& Clock() {
    static MsgMgr::MillisecondClock clock;
    return clock;
}

}  // namespace

MsgMgr::MsgMgr() : Singleton(true) {
    MsgMgrInstance::SetOnConnectServerCallBack([] { MsgMgr::GetInstance().OnConnectServer(); });
}

MsgMgr::~MsgMgr() = default;

MsgMgr& MsgMgr::GetInstance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<MsgMgr>();
        ResetRegistry::Register(&MsgMgr::ResetInstance);
    }
    return *holder;
}

void MsgMgr::ResetInstance() {
    Holder().reset();
    MsgMgrInstance::ResetInstance();
    Clock() = nullptr;
    ServerWatch::Reset();
}

void MsgMgr::SetMillisecondClock(MillisecondClock clock) {
    Clock() = std::move(clock);
    // The due times were read on the old clock.
    WakeIfMade();
}

void MsgMgr::WakeIfMade() {
    if (Holder()) Holder()->Wake();
}

void MsgMgr::Wake() {
    m_lNextPassAt = kEveryFrame;
    SetFrameWork(FramePass::Before, true);
}

std::int64_t MsgMgr::NowMilliseconds() {
    if (Clock()) return Clock()();
    const auto now = stage::FrameClock::GetInstance().MonotonicNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

bool MsgMgr::Passed(std::int64_t since, std::int64_t interval, std::int64_t now) {
    return since == 0 || now - since >= interval;
}

std::int64_t MsgMgr::Stamp(std::int64_t now) { return now != 0 ? now : 1; }

void MsgMgr::InsertMsg(std::shared_ptr<MsgBase> msg, int iChannel, bool bCheckCacheMsg) {
    if (!msg) return;
    const int number = msg->m_sMsgHead.m_stMsgType;
    bool only = IsOnlyMsg(number);
    CacheMsg& cache = CacheMsg::Instance();
    if (bCheckCacheMsg && cache.IsCacheMsg(number)) {
        cache.CheckPushCacheMsg(msg);
        only = true;
    }
    if (number != kPingMsgType) {
        m_queuedAt[number] = ++m_lQueued;
        m_nQueuedThisFrame = number;
        if (m_bAwaitNext) {
            m_nAwaited = number;
            m_bAwaitNext = false;
        }
    }
    MsgMgrInstance::GetInstance().InsertMsg(std::move(msg), only, iChannel);
}

void MsgMgr::AwaitRequest() {
    m_nAwaited = m_nQueuedThisFrame;
    m_bAwaitNext = true;
    // The next frame's pass ends the wait for a request of this frame.
    Wake();
}

int MsgMgr::LastQueuedOf(std::initializer_list<int> numbers) const {
    int last = 0;
    std::int64_t at = 0;
    for (const int number : numbers) {
        const auto found = m_queuedAt.find(number);
        if (found != m_queuedAt.end() && found->second > at) {
            at = found->second;
            last = number;
        }
    }
    return last;
}

bool MsgMgr::IsOnlyMsg(int stMsgType) {
    switch (stMsgType) {
        case 4:
        case 62:
        case 81:
        case 82:
        case 83:
        case 84:
        case 85:
        case 86:
        case 125:
        case 132:
        case 133:
            return true;
        default:
            return CacheMsg::Instance().IsCacheMsg(stMsgType);
    }
}

void MsgMgr::SendPingMsg(bool bCheckNetwork) {
    if (bCheckNetwork && !NetworkUtility::IsConnected(0)) return;
    if (!m_pingMsg) {
        DebugCustom::LogError("MsgMgr: no ping message maker installed");
        return;
    }
    const auto dwTime = static_cast<std::uint32_t>(static_cast<std::uint64_t>(UnManagedHelper::HQ_TimeGetTime()));
    std::shared_ptr<MsgBase> ping = m_pingMsg(dwTime);
    if (!ping) return;
    InsertMsg(std::move(ping), 0, false);
}

void MsgMgr::ConnectServer() {
    MsgMgrInstance& queues = MsgMgrInstance::GetInstance();
    IMsgMgrServices* services = Services();
    if (services == nullptr) return;
    if (services->IsReLogin()) queues.CanSendMsg = false;
    Wake();
    const std::optional<IMsgMgrServices::SelectedServer> server = services->GetSelectServerInfo();
    if (!server) return;
    if (CommonDefine::m_bComCore) {
        NetworkUtility::ConnectServer(server->strComCoreIP, server->nComCorePort, server->strComCoreIP,
                                      server->nComCorePort, 0);
    } else {
        NetworkUtility::ConnectServer(server->strServerIP, server->nServerPort, server->strBackIP, server->nBackPort,
                                      0);
    }
    m_nLastConnectServerID = server->nServerID;
}

void MsgMgr::OnConnectServer() {
    ConnectServer();
    MsgMgrInstance::GetInstance().ConnectServerTime();
}

void MsgMgr::SetCanSendMsg(bool bCan) {
    MsgMgrInstance::GetInstance().CanSendMsg = bCan;
    m_bNeedReLogin = false;
    Wake();
}

void MsgMgr::SetNeedReConnect() {
    m_bNeedReLogin = true;
    m_lReConnectTime = NowMilliseconds() + kReConnectDelayMs;
    // Any positive value marks the request, whatever the clock's origin.
    if (m_lReConnectTime <= 0) m_lReConnectTime = 1;
    Wake();
}

void MsgMgr::SingletonBeforeUpdate(float fTime, float fDTime) {
    // One reading serves the frame: the checks below measure every interval
    // on it, so the frame that acts is the one that reads the due time.
    const std::int64_t now = NowMilliseconds();
    if (now < m_lNextPassAt) return;
    RunChecks(fTime, fDTime, now);
}

void MsgMgr::RunChecks(float fTime, float fDTime, std::int64_t now) {
    // A new frame: what a waiter names is queued in its own frame.
    m_nQueuedThisFrame = 0;
    m_bAwaitNext = false;
    // Stopped: nothing is planned, so every frame looks again.
    if (GlobleConfig::LocalVersion()) return;
    IMsgMgrServices* services = Services();
    if (services != nullptr && services->IsNotGame()) return;

    MsgMgrInstance& queues = MsgMgrInstance::GetInstance();
    queues.SingletonBeforeUpdate(fTime, fDTime);

    ServerWatch::Check(now);
    // A reconnect the server ordered waits its 4,000 ms, and a closed connection.
    if (m_lReConnectTime > 0 && now >= m_lReConnectTime && NetworkUtility::IsClosed(0)) {
        m_lReConnectTime = 0;
        OnConnectServer();
        PlanNextPass(now);
        return;
    }

    const bool connected = NetworkUtility::IsConnected(0);
    if ((connected || CacheMsg::Instance().HaveCacheMsg()) && Passed(m_dwSendPingTime, kPingIntervalMs, now)) {
        SendPingMsg(false);
        // The server echoes every ping.
        ServerWatch::Waiting(now);
        m_dwSendPingTime = Stamp(now);
        if (m_pingSent) m_pingSent(now);
    }

    if (connected && !m_bLogOutLogin) {
        if (!queues.CanSendMsg || m_bNeedReLogin) {
            if (Passed(m_dwSendLoginTime, kReLoginIntervalMs, now)) {
                if (services != nullptr) services->ReqLogin(false, true);
                m_dwSendLoginTime = Stamp(now);
            }
        } else {
            m_dwSendLoginTime = 0;
        }
    }
    PlanNextPass(now);
}

void MsgMgr::PlanNextPass(std::int64_t now) {
    m_lNextPassAt = kEveryFrame;
    // A request waits to be sent, or this frame's marks wait for the next
    // frame to end them.
    const MsgMgrInstance& queues = MsgMgrInstance::GetInstance();
    if (queues.m_lstMsg.Count() > 0 || m_nQueuedThisFrame != 0 || m_bAwaitNext) return;

    std::int64_t at = kNoDue;
    const auto due = [&at, now](std::int64_t since, std::int64_t interval) {
        if (Passed(since, interval, now)) return false;
        at = std::min(at, since + interval);
        return true;
    };
    std::int64_t stallAt = 0;
    if (ServerWatch::StallDueAt(stallAt)) at = std::min(at, stallAt);
    // A reconnect past its delay waits for the connection to report closed.
    if (m_lReConnectTime > 0) {
        if (now >= m_lReConnectTime) return;
        at = std::min(at, m_lReConnectTime);
    }
    // Overdue steps that wait for the connection to come up (a ping without a
    // cached request, a login to send, a login stamp to clear).
    bool waitsForConnection = false;
    if (!due(m_dwSendPingTime, kPingIntervalMs)) {
        if (CacheMsg::Instance().HaveCacheMsg()) return;
        waitsForConnection = true;
    }
    if (!m_bLogOutLogin) {
        if (!queues.CanSendMsg || m_bNeedReLogin) {
            if (!due(m_dwSendLoginTime, kReLoginIntervalMs)) waitsForConnection = true;
        } else if (m_dwSendLoginTime != 0) {
            waitsForConnection = true;
        }
    }
    // Connected or connecting, the connection may change any frame; closed,
    // only a connect (which wakes the pass) opens it.
    if (waitsForConnection && !NetworkUtility::IsClosed(0)) return;
    m_lNextPassAt = at;
    if (at == kNoDue) SetFrameWork(FramePass::Before, false);
}
