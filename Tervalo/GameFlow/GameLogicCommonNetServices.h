#pragma once
// The game's answers to the shared request handler: the error lock, the
// main role, the string table and the stop box. The group number belongs
// to the bulletin and the account and login timer to the login screens;
// until they land they answer null, "" and nothing.

#include "Tervalo/Network/ILogicCommonNetServices.h"

class GameLogicCommonNetServices : public ILogicCommonNetServices {
public:
    void SetNotGame() override;
    bool HasMainRole() override;
    std::string GetString(int eType) override;
    stage::NullableString GetGroupNumber() override { return nullptr; }
    std::string GetTmpAccount() override { return std::string(); }
    void CancelLoginTimer() override {}
    void ShowStopBox(const std::string& strTitle, const std::string& strText) override;
};
