#pragma once
// What the reply router asks of the game: the game state, the main role, and
// the hooks of the replies it handles itself (payment orders, the role's
// confirmed purchases, the save-transfer box and the server list). The
// feature owners of the routing table register their typed handlers with
// the router instead (JasonMsgRouter::Handlers). The game installs one
// implementation at start-up (JasonMsgRouter::SetServices); tests install a
// double. Without one every state reads as 0 and there is no main role.

#include <cstdint>
#include <string>

class IJasonMsgServices {
public:
    virtual ~IJasonMsgServices() = default;

    // GameMain.GetGameState(), numbered as GameMain.eGameState.
    virtual int GetGameState() = 0;
    // GameMain.m_GameMainPlayer exists.
    virtual bool HasMainRole() = 0;

    // The scene object "Purchase" exists and has its purchase component.
    virtual bool HasPurchaseObject() = 0;
    // Purchase.RecvOrder.
    virtual void RecvOrder(const std::string& strOrderInfo, int nPayType, const std::string& strOrderID) = 0;
    // Purchase.GetPurchaseObject().UpdateReceiptInfo.
    virtual void UpdateReceiptInfo(std::int64_t n64OrderID, std::int64_t n64SrcOrderID, int nItemID, bool bSucceed,
                                   bool bRestoreProduct) = 0;
    // Purchase.GetPurchaseObject().UpdateReceiptInfoHW.
    virtual void UpdateReceiptInfoHW(const std::string& strOrderID, int nItemID, bool bSucceed,
                                     bool bRestoreProduct) = 0;
    // CMainRole.ServerPassBuyItem (called only while the main role exists).
    virtual void ServerPassBuyItem(const std::string& strData) = 0;
    // MessageBoxLogic.Show with the single confirm button and no callback.
    virtual void ShowMessageBox(const std::string& strTitle, const std::string& strText) = 0;
    // ServerListXML.Instance().LoadXML: the assembled server list.
    virtual void LoadServerListXML(const std::string& strContent) = 0;
};
