/*
 * Answers the message manager's questions about the login, the main role and the selected server
 * from the objects that own them, and keeps no state of its own. Most answers are plain reads or a
 * forwarded call; the work lies in choosing the server to connect to. GetSelectServerInfo finds
 * the selected entry, and UsableAddresses turns it into a result that holds only addresses
 * accepted by ServerAddress::IsUsable. Nothing is returned while the server list is pending,
 * without server logic, or without a selected entry.
 */
#include "Tervalo/GameFlow/GameMsgMgrServices.h"

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerAddress.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

bool GameMsgMgrServices::IsNotGame() { return LogicCommon::m_bNotGame; }

bool GameMsgMgrServices::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

bool GameMsgMgrServices::IsDataLoaded() { return LoginNet::GetInstance().m_bDataLoaded; }

bool GameMsgMgrServices::IsReLogin() { return LoginNet::m_bReLogin; }

void GameMsgMgrServices::ReqLogin(bool bReLogin, bool bReconnection) {
    LoginNet::GetInstance().ReqLogin(bReLogin, bReconnection);
}

namespace {

void RefuseAddress(const ServerInfo& info, std::string_view which) {
    DebugCustom::LogError("server " + stage::IntegerToString(info.nServerID) + ": the " + std::string(which) +
                          " address is no host name or numeric address with a port of 1 to 65535; not used");
}

// The addresses a connection may use: an unusable main address gives way
// to a usable backup and the other way round; nothing when neither serves.
std::optional<IMsgMgrServices::SelectedServer> UsableAddresses(const ServerInfo& info) {
    IMsgMgrServices::SelectedServer server;
    server.nServerID = info.nServerID;
    // In this mode the alternate address alone decides: the main and backup fields keep their
    // defaults, and a failed check ends here without trying them.
    if (CommonDefine::m_bComCore) {
        if (!ServerAddress::IsUsable(info.strComCoreIP, info.nComCorePort)) {
            RefuseAddress(info, "alternate");
            return std::nullopt;
        }
        server.strComCoreIP = info.strComCoreIP;
        server.nComCorePort = info.nComCorePort;
        return server;
    }
    const bool bMain = ServerAddress::IsUsable(info.strServerIP, info.nServerPort);
    const bool bBack = ServerAddress::IsUsable(info.strBackIP, info.nBackPort);
    // Each refused address is logged even when the other one serves, so a log line here does not
    // mean that the connection has no address.
    if (!bMain) RefuseAddress(info, "main");
    if (!bBack) RefuseAddress(info, "backup");
    if (!bMain && !bBack) return std::nullopt;
    // Host and port move as a pair. With an unusable main address and backup b:7000, both pairs
    // become b:7000, so neither holds a refused address.
    server.strServerIP = bMain ? info.strServerIP : info.strBackIP;
    server.nServerPort = bMain ? info.nServerPort : info.nBackPort;
    server.strBackIP = bBack ? info.strBackIP : info.strServerIP;
    server.nBackPort = bBack ? info.nBackPort : info.nServerPort;
    return server;
}

}  // namespace

std::optional<IMsgMgrServices::SelectedServer> GameMsgMgrServices::GetSelectServerInfo() {
    // While the login server's list is asked for, connection 0 is its own.
    if (ServerListXML::Instance().NetServerListPending()) return std::nullopt;
    SelectServerLogic* logic = SelectServerLogic::GetInstance();
    if (logic == nullptr) return std::nullopt;
    const ServerListXML::ServerPtr info = logic->GetSelectServerInfo();
    if (!info) return std::nullopt;
    return UsableAddresses(*info);
}
