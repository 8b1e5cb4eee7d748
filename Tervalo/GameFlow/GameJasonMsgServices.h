#pragma once
// The game's answers to the reply router: the state machine's state and
// main role, the message box, the server list, and the payment replies of
// the purchase bridge on the scene object "Purchase".

#include "Tervalo/Network/IJasonMsgServices.h"

class GameJasonMsgServices : public IJasonMsgServices {
public:
    int GetGameState() override;
    bool HasMainRole() override;
    bool HasPurchaseObject() override;
    void RecvOrder(const std::string& strOrderInfo, int nPayType, const std::string& strOrderID) override;
    void UpdateReceiptInfo(std::int64_t n64OrderID, std::int64_t n64SrcOrderID, int nItemID, bool bSucceed,
                           bool bRestoreProduct) override;
    void UpdateReceiptInfoHW(const std::string& strOrderID, int nItemID, bool bSucceed,
                             bool bRestoreProduct) override;
    void ServerPassBuyItem(const std::string& strData) override;
    void ShowMessageBox(const std::string& strTitle, const std::string& strText) override;
    void LoadServerListXML(const std::string& strContent) override;
};
