#pragma once
// The game's answers to the message manager: the error lock of the shared
// logic, the state machine's main role, the selected server, whose
// addresses are checked before they become a peer, and the login state and
// login step of the login conversation (LoginNet).

#include "Utilites/Net/IMsgMgrServices.h"

class GameMsgMgrServices : public IMsgMgrServices {
public:
    bool IsNotGame() override;
    bool HasMainRole() override;
    bool IsDataLoaded() override;
    bool IsReLogin() override;
    void ReqLogin(bool bReLogin, bool bReconnection) override;
    std::optional<SelectedServer> GetSelectServerInfo() override;
};
