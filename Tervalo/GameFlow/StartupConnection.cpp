/*
 * Keeps one connection to the login server going with two flags: m_bConnecting, while Update
 * reopens a closed socket, and m_bAwaitingList, while the server list is outstanding. Begin raises
 * both, Update drops the first once the check-message callback has run, and AwaitServerList drops
 * the second when the list is in, the login has gone elsewhere or the asks are spent. Connect
 * stamps m_lLastConnect, from which both the retry interval and the list wait are measured. The
 * assumed reply depends on neither flag, so it also works when Begin connected nothing.
 */
#include "Tervalo/GameFlow/StartupConnection.h"

#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

constexpr int kMaxPort = 65535;

}  // namespace

void StartupConnection::Begin() {
    const std::string& server = GlobleConfig_IP::s_LoginServer;
    const int port = GlobleConfig_IP::s_LoginServerPort;
    if (server.empty()) {
        if (!s_bAssumeControlReply) {
            DebugCustom::LogError(
                "StartupConnection: neither LoginServer nor AssumeControlReply is set; no control reply can start "
                "the game");
        }
        return;
    }
    if (port < 1 || port > kMaxPort) {
        DebugCustom::LogError("StartupConnection: LoginServerPort " + std::to_string(port) +
                              " lies outside 1..65535; nothing is connected");
        return;
    }
    m_bConnecting = true;
    m_bAwaitingList = true;
    // Marked before the connect, so the wait state already reads Awaited when the socket work
    // starts.
    ServerListXML::Instance().SetNetListWait(ServerListXML::NetListWait::Awaited);
    Connect();
}

void StartupConnection::Connect() {
    // Stamped before the attempt, so a connect that fails at once still waits out the whole
    // interval instead of being retried each frame.
    m_lLastConnect = MsgMgr::NowMilliseconds();
    DebugCustom::Log("StartupConnection: connecting to " + GlobleConfig_IP::s_LoginServer + ":" +
                     std::to_string(GlobleConfig_IP::s_LoginServerPort));
    NetworkUtility::ConnectServer(GlobleConfig_IP::s_LoginServer, GlobleConfig_IP::s_LoginServerPort, 0);
}

void StartupConnection::Update() {
    if (!m_bAssumed && (s_bAssumeControlReply || GlobleConfig::LocalVersion())) AssumeReply();
    if (!m_bConnecting) {
        // Asked here first: once the list is in, a frame reads no more.
        if (m_bAwaitingList) AwaitServerList();
        return;
    }
    // Once the chain has started the login owns connection 0, once the
    // server list is in.
    if (LogicCommon::bCalledCheckMsg) {
        // From here Update no longer reopens a closed connection 0; a new connect comes only from
        // asking for the list again.
        m_bConnecting = false;
        AwaitServerList();
        return;
    }
    if (!NetworkUtility::IsClosed(0)) return;
    if (MsgMgr::NowMilliseconds() - m_lLastConnect < kRetryIntervalMs) return;
    Connect();
}

void StartupConnection::AwaitServerList() {
    if (!m_bAwaitingList) return;
    ServerListXML& list = ServerListXML::Instance();
    // Loaded, or the login has connected elsewhere: nothing more to ask.
    if (list.IsNetServerListLoaded()) {
        m_bAwaitingList = false;
        // A connect the message manager began while the list was asked for
        // found no server to go to; the next need not wait its 10 s.
        MsgMgrInstance::GetInstance().m_bCanReqConnect = true;
        return;
    }
    // A selected server now has the connection, and going on would let the Close(0) below cut it.
    if (MsgMgr::GetInstance().LastConnectServerID() != 0) {
        m_bAwaitingList = false;
        list.SetNetListWait(ServerListXML::NetListWait::None);
        return;
    }
    const std::int64_t now = MsgMgr::NowMilliseconds();
    std::string why;
    // The list's damage count is compared with the last one seen, so a newly damaged list is asked
    // for again at once, without the 10 s wait, and is not counted twice.
    if (list.DamagedNetServerLists() != m_nDamageSeen) {
        m_nDamageSeen = list.DamagedNetServerLists();
        why = "came damaged";
    } else if (now - m_lLastConnect >= kServerListWaitMs) {
        why = "did not come within " + std::to_string(kServerListWaitMs / 1000) + " s of the connect";
    } else {
        return;
    }
    // The first connect is not an ask: if the chain is already running and no list ever comes, the
    // asks fall at about 10, 20 and 30 s and the wait fails at about 40 s.
    if (m_nListAsks >= kServerListAsks) {
        m_bAwaitingList = false;
        list.SetNetListWait(ServerListXML::NetListWait::Failed);
        DebugCustom::LogError("StartupConnection: no server list after asking the login server " +
                              std::to_string(kServerListAsks) + " times again (the last " + why +
                              "): the login cannot go on");
        return;
    }
    ++m_nListAsks;
    DebugCustom::LogWarning("StartupConnection: asking the login server again for its list (" +
                            std::to_string(m_nListAsks) + " of " + std::to_string(kServerListAsks) + "): it " + why);
    // The list is pushed on connect, so the old connection has to go first; Connect then restarts
    // the wait.
    NetworkUtility::Close(0);
    Connect();
}

void StartupConnection::AssumeReply() {
    // Set before the reply is processed, so nothing the reply sets off can make Update assume it a
    // second time.
    m_bAssumed = true;
    DebugCustom::Log("StartupConnection: a control reply of work type 1 is assumed");
    Msg_S_C_Control_CDCodeEx reply;
    reply.stWorkType = 1;
    reply.ProcessMsg();
}

// Tests set the assumed reply directly, so its reset stands from the start.
[[maybe_unused]] static const bool kStartupConnectionStandingReset =
    ResetRegistry::Standing([] { StartupConnection::s_bAssumeControlReply = false; });
