#pragma once
// What the message manager and the request cache ask of the game above the
// engine layer: whether the game was stopped after a data or login error
// (LogicCommon.m_bNotGame), the main role and the login state, the login
// request that a reconnection resends, and the server the player selected.
// The game installs one implementation at start-up (MsgMgr::SetServices);
// tests install a double. Without one the manager never stops, knows no main
// role, sends no login and connects nowhere.

#include <optional>
#include <string>

class IMsgMgrServices {
public:
    // The addresses of the selected server (ServerInfo of the login screens).
    struct SelectedServer {
        int nServerID = 0;
        std::string strServerIP;
        int nServerPort = 0;
        std::string strBackIP;
        int nBackPort = 0;
        // The address used in the alternate-content mode, for main and backup.
        std::string strComCoreIP;
        int nComCorePort = 0;
    };

    virtual ~IMsgMgrServices() = default;

    // LogicCommon.m_bNotGame: once true, nothing more is sent to the server.
    virtual bool IsNotGame() = 0;
    // GameMain.m_GameMainPlayer exists.
    virtual bool HasMainRole() = 0;
    // LoginNet.m_bDataLoaded: the player's data arrived after login.
    virtual bool IsDataLoaded() = 0;
    // LoginNet.m_bReLogin: a relogin is in progress.
    virtual bool IsReLogin() = 0;
    // LoginNet.ReqLogin: sends the login request at once (not through the queue).
    virtual void ReqLogin(bool bReLogin, bool bReconnection) = 0;
    // SelectServerLogic.GetSelectServerInfo(); nullopt when no server exists.
    virtual std::optional<SelectedServer> GetSelectServerInfo() = 0;
};
