#pragma once
// The game's answers to the shared request handler: the error lock, the
// main role, the string table, the stop box and the bulletin's group
// number, the account being logged in and the login screen's timer.

#include "Tervalo/Network/ILogicCommonNetServices.h"

class GameLogicCommonNetServices : public ILogicCommonNetServices {
public:
    void SetNotGame() override;
    bool HasMainRole() override;
    std::string GetString(int eType) override;
    // BullLogic.GroupNumber; null without the bulletin screen.
    stage::NullableString GetGroupNumber() override;
    std::string GetTmpAccount() override;
    void CancelLoginTimer() override;
    void ShowStopBox(const std::string& strTitle, const std::string& strText) override;
};
