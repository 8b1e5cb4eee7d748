#pragma once
// The message manager: every request of the game goes through InsertMsg, and
// the before-update pass of every frame sends the queue, connects when
// requests wait, pings the server every 10,000 ms, resends the login request
// every 6,000 ms while the server has not accepted the login, and reconnects
// 4,000 ms after the login flow asked for it, once the connection reports
// closed.
//
// Intervals are measured on an injectable monotonic millisecond clock (the
// engine's monotonic clock by default), so moving the device's wall clock
// neither delays nor floods pings and logins; the ping's own time stamp, which
// the server reads, keeps its wall-clock form (UnManagedHelper::HQ_TimeGetTime).
// A time field of 0 means "never": the first ping and a login that becomes
// needed go out at once, as they did when the fields held wall-clock times.
//
// The manager knows the ping's number (4) but not its class: the game installs
// the maker of ping messages (SetPingMsgCallBack: the game keeps one ping and
// hands the same message, stamped, to every send, so a ping allocates nothing)
// and is told when a ping was sent (SetPingSentCallBack, for the ping-reply
// filter's round-trip time).
//
// The pass runs its checks only on the frames that can act: after each run
// it notes the earliest time one of its intervals (ping, login resend,
// reconnect, the server watch's stall) falls due, and the frames before it
// read the clock once and return. Whatever else gives it work (a request
// queued, a connect started, a sending or login state set, a request cache
// entry, a waiter, a new clock) wakes it for the next visit; while an
// overdue step waits on the connection it runs every frame, unless the
// connection is closed and only a connect (which wakes it) can help, when it
// leaves the pass altogether.
//
// A registered singleton with its automatic update on; main thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>

#include "Utilites/Net/IMsgMgrServices.h"
#include "Utilites/Net/MsgBase.h"
#include "Utilites/Core/Singleton.h"

class MsgMgr final : public Singleton {
public:
    using MillisecondClock = std::function<std::int64_t()>;
    // The ping to queue stamped with the time, or null. A maker that keeps
    // its message returns it unstamped while the queue still holds it (the
    // queue keeps one ping and drops the second).
    using PingMsgCallBack = std::function<std::shared_ptr<MsgBase>(std::uint32_t dwTime)>;
    using PingSentCallBack = std::function<void(std::int64_t lTime)>;

    static constexpr int kPingMsgType = 4;
    static constexpr std::int64_t kPingIntervalMs = 10000;
    static constexpr std::int64_t kReLoginIntervalMs = 6000;
    static constexpr std::int64_t kReConnectDelayMs = 4000;

    MsgMgr();
    ~MsgMgr() override;

    static MsgMgr& GetInstance();
    // Tests only: a fresh manager, a fresh MsgMgrInstance and the default clock.
    static void ResetInstance();

    // The clock of every interval of the manager and the request cache; an
    // empty clock restores the default.
    static void SetMillisecondClock(MillisecondClock clock);
    static std::int64_t NowMilliseconds();

    void SetServices(std::shared_ptr<IMsgMgrServices> services) {
        m_services = std::move(services);
        Wake();
    }
    // Null while none is installed.
    IMsgMgrServices* Services() const { return m_services.get(); }
    void SetPingMsgCallBack(PingMsgCallBack callBack) { m_pingMsg = std::move(callBack); }
    void SetPingSentCallBack(PingSentCallBack callBack) { m_pingSent = std::move(callBack); }

    // Queues a request. With bCheckCacheMsg a request of a number the request
    // cache lists is kept there for re-sending and counts as single-queued.
    // A single-queued number is dropped while one of the same number waits in
    // the channel-0 queue. A null request is ignored.
    void InsertMsg(std::shared_ptr<MsgBase> msg, int iChannel = 0, bool bCheckCacheMsg = true);
    // 4, 62, 81-86, 125, 132, 133 and every number of the request cache.
    static bool IsOnlyMsg(int stMsgType);
    // Queues a ping stamped with the low 32 bits of the wall clock in ms; with
    // bCheckNetwork nothing while the game connection is down.
    void SendPingMsg(bool bCheckNetwork);
    // Connects the game connection to the selected server.
    void ConnectServer();
    // ConnectServer, then the connect throttle's stamp.
    void OnConnectServer();
    void TryConnect() { OnConnectServer(); }
    // Allows or forbids sending the queue, and clears NeedReLogin.
    void SetCanSendMsg(bool bCan);
    // Asks for a fresh connection and a login on it.
    void SetNeedReConnect();

    // The request a waiter is waiting on (the request lock, say): called in
    // the frame it is queued, it names the request queued after the call in
    // that frame, else the last one queued before it in that frame; 0 for
    // none. Pings are never named.
    void AwaitRequest();
    int AwaitedRequest() const { return m_nAwaited; }
    // Of the numbers given, the one queued last; 0 when none was queued.
    int LastQueuedOf(std::initializer_list<int> numbers) const;

    bool NeedReLogin() const { return m_bNeedReLogin; }
    int LastConnectServerID() const { return m_nLastConnectServerID; }
    bool LogOutLogin() const { return m_bLogOutLogin; }
    void LogOutLogin(bool bValue) {
        m_bLogOutLogin = bValue;
        Wake();
    }

    void SingletonBeforeUpdate(float fTime, float fDTime) override;
    // The next pass runs its checks whatever the clock says (and is visited
    // again if it had left the pass); does nothing while no manager is made.
    static void WakeIfMade();
    // The clock reading from which the pass runs its checks again.
    std::int64_t NextPassAt() const { return m_lNextPassAt; }

    // --- state (monotonic ms)
    std::int64_t m_dwSendPingTime = 0;   // last ping queued; 0: none yet
    std::int64_t m_dwSendLoginTime = 0;  // last login sent by the manager; 0: none pending
    std::int64_t m_lReConnectTime = 0;   // positive: a reconnect was asked for

private:
    static constexpr std::int64_t kEveryFrame = INT64_MIN;
    static constexpr std::int64_t kNoDue = INT64_MAX;

    void Wake();
    void RunChecks(float fTime, float fDTime, std::int64_t now);
    // After the checks: when they can act next (kEveryFrame while something
    // waits that the clock alone does not tell), and out of the pass while
    // nothing but a wake can give them work.
    void PlanNextPass(std::int64_t now);

    // True when the interval has passed since `since`, or `since` is 0.
    static bool Passed(std::int64_t since, std::int64_t interval, std::int64_t now);
    // A reading to store as "the last time": a clock reading of exactly 0 is
    // kept as 1, so it is never taken for "never".
    static std::int64_t Stamp(std::int64_t now);

    // Read by every frame's visit; kept beside the object's start.
    std::int64_t m_lNextPassAt = kEveryFrame;
    bool m_bNeedReLogin = false;
    int m_nLastConnectServerID = 0;
    bool m_bLogOutLogin = false;
    std::shared_ptr<IMsgMgrServices> m_services;
    PingMsgCallBack m_pingMsg;
    PingSentCallBack m_pingSent;
    // The queued requests: a running count, and by number the count when it
    // was last queued; the last one of this frame; the awaited one.
    std::int64_t m_lQueued = 0;
    std::unordered_map<int, std::int64_t> m_queuedAt;
    int m_nQueuedThisFrame = 0;
    int m_nAwaited = 0;
    bool m_bAwaitNext = false;
};
