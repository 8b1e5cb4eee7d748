#pragma once
// The server list: read from "serverlist.xml" at start, replaced once by the
// list the game server sends (after which no load replaces it). Several
// entries may share a server number; per number the one with the highest
// version not above the client's is used.
//
// The server's list comes in pieces (reply 2678). Its total length comes
// from piece 0 and is capped (TransferSettings); every piece must be read
// whole from its frame. A piece 0 that arrives again restarts the assembly
// from nothing, so the list never completes with bytes left zeroed from the
// earlier attempt. It is assembled once per run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Account/ServerInfo.h"
#include "Tervalo/Records/CClientData.h"

class Msg_S_C_Ack_ServerList;

class ServerListXML {
public:
    using ServerPtr = std::shared_ptr<const ServerInfo>;
    using ServerMap = stage::OrderedMap<std::int32_t, ServerPtr>;

    static ServerListXML& Instance();
    static void ResetInstance();
    // Enters the server list's pieces into the reply router.
    static void InstallReplies();

    // Nothing once the server's list is in; null text is logged and loads nothing.
    void LoadXML(const stage::NullableString& strContent);
    // Per server number, in the order the numbers first appear.
    ServerMap GetServerList() const;
    ServerMap GetServerList(std::int32_t nClientVersion) const;
    // The server to use for a number; a number of 0 or less, or one not
    // listed, yields the last answer or else the highest-numbered server.
    ServerPtr GetServerInfo(std::int32_t nServerID);
    std::int32_t GetServerCount() const { return GetServerList().Count(); }

    // The client's version number of the application's version text.
    static std::int32_t ClientVersion();

    const std::vector<ServerPtr>& Entries() const { return m_lstServerInfo; }
    const ServerPtr& TestServer() const { return m_sTestServer; }

    // One piece of the server's list; the completed list is loaded in place
    // of the file's.
    bool OnMsgNetServerList(Msg_S_C_Ack_ServerList& piece);
    const CClientData& ServerListData() const { return m_pNetServerListData; }
    bool IsNetServerListLoaded() const { return m_bLoadNetServerList; }
    // A list that came damaged (a piece whose frame does not hold what it
    // claims, a total above the cap, a whole text that reads no server) is
    // logged, not loaded, and counted here: the file's list stays in use.
    int DamagedNetServerLists() const { return m_nDamagedLists; }

    // Whether the login server's list is awaited: Awaited while the start-up
    // connection asks for it, Failed once its asks are spent without one.
    enum class NetListWait { None, Awaited, Failed };
    void SetNetListWait(NetListWait eWait) { m_eNetListWait = eWait; }
    bool NetServerListPending() const { return m_eNetListWait == NetListWait::Awaited && !m_bLoadNetServerList; }
    bool NetServerListFailed() const { return m_eNetListWait == NetListWait::Failed && !m_bLoadNetServerList; }

private:
    std::vector<ServerPtr> m_lstServerInfo;
    ServerPtr m_sServerInfo;
    ServerPtr m_sTestServer;
    CClientData m_pNetServerListData;
    bool m_bLoadNetServerList = false;
    int m_nDamagedLists = 0;
    NetListWait m_eNetListWait = NetListWait::None;

    void Damaged(const std::string& strWhy);
};
