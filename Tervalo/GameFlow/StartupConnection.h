#pragma once
// The first contact with the game server. The load chain starts on the
// server's first control reply, and the server list that the login's own
// connect reads is only loaded by that chain; so before anything else the
// game connects to the bootstrap server of the LoginServer settings, or,
// for development and in the local version, takes a control reply of work
// type 1 as received in the first frame.
//
// The bootstrap connection is connection 0 without a selected server
// (MsgMgr::LastConnectServerID stays 0), so the typed login later connects
// to the server the player selects. While the check-message callback has
// not run, a closed bootstrap connection is retried at most every
// kRetryIntervalMs on the message manager's clock.
//
// The login server pushes its server list on every connect; the login
// waits for it (LoginNet::WaitForServerList). A list that comes damaged, or
// none within kServerListWaitMs of the connect, asks again: the bootstrap
// connection is made anew, at most kServerListAsks times, each logged.
// Once those are spent the wait fails, and the login tells the player that
// it cannot go on.

#include <cstdint>
#include <string>

#include "Utilites/Core/InstanceHolder.h"

class StartupConnection : public InstanceHolder<StartupConnection> {
public:
    static constexpr std::int64_t kRetryIntervalMs = 10000;
    static constexpr std::int64_t kServerListWaitMs = 10000;
    static constexpr int kServerListAsks = 3;

    // The AssumeControlReply setting, as the start parameters give it.
    static inline bool s_bAssumeControlReply = false;

    static StartupConnection& Instance() { return GetInstance(); }

    // Outside the local version, once the socket layer is up: connects to
    // GlobleConfig_IP's login server, or logs why it cannot.
    void Begin();
    // Each frame, ahead of the frame passes.
    void Update();

    bool Connecting() const { return m_bConnecting; }

private:
    void Connect();
    void AssumeReply();
    // After the chain started: asks again for a list that is damaged or late.
    void AwaitServerList();

    bool m_bConnecting = false;
    bool m_bAssumed = false;
    bool m_bAwaitingList = false;
    int m_nListAsks = 0;
    int m_nDamageSeen = 0;
    std::int64_t m_lLastConnect = 0;
};
