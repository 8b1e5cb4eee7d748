#pragma once
// The game's answers to the message manager: the error lock of the shared
// logic and the state machine's main role. The login state belongs to the
// login screens; until they land there is no data, no relogin, no login
// request and no selected server.

#include "Utilites/Net/IMsgMgrServices.h"

class GameMsgMgrServices : public IMsgMgrServices {
public:
    bool IsNotGame() override;
    bool HasMainRole() override;
    bool IsDataLoaded() override { return false; }
    bool IsReLogin() override { return false; }
    void ReqLogin(bool, bool) override {}
    std::optional<SelectedServer> GetSelectServerInfo() override { return std::nullopt; }
};
