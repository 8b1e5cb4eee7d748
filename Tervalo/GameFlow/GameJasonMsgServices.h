#pragma once
// The game's answers to the reply router: the state machine's state and
// main role, the message box and the server list. Purchases and receipts
// belong to their owners; until they land they answer as without services.

#include "Tervalo/Network/IJasonMsgServices.h"

class GameJasonMsgServices : public IJasonMsgServices {
public:
    int GetGameState() override;
    bool HasMainRole() override;
    bool HasPurchaseObject() override { return false; }
    void RecvOrder(const std::string&, int, const std::string&) override {}
    void UpdateReceiptInfo(std::int64_t, std::int64_t, int, bool, bool) override {}
    void UpdateReceiptInfoHW(const std::string&, int, bool, bool) override {}
    void ServerPassBuyItem(const std::string&) override {}
    void ShowMessageBox(const std::string& strTitle, const std::string& strText) override;
    void LoadServerListXML(const std::string& strContent) override;
};
