/*
 * Passes requests from the reply router on to the game's singletons and keeps no state of its own.
 * Each call looks its target up afresh, so a target that appears or goes away between two replies
 * is handled. Payment replies that find no purchase object, and a bought item that finds no master
 * role, are dropped without a message.
 */
#include "Tervalo/GameFlow/GameJasonMsgServices.h"

#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/UI/MessageBoxLogic.h"

int GameJasonMsgServices::GetGameState() { return GameMain::GetInstance().GetGameState(); }

// Asks the state machine for its main player, while ServerPassBuyItem asks the player manager for
// its master. They are separate lookups, so a true answer here does not replace the null check
// there.
bool GameJasonMsgServices::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

void GameJasonMsgServices::ShowMessageBox(const std::string& strTitle, const std::string& strText) {
    MessageBoxLogic::ShowConfirm(strTitle, strText, false);
}

void GameJasonMsgServices::LoadServerListXML(const std::string& strContent) {
    ServerListXML::Instance().LoadXML(stage::NullableString(strContent));
}

bool GameJasonMsgServices::HasPurchaseObject() { return Purchase::GetPurchaseObject() != nullptr; }

// The order is not kept for later: a caller that must not lose it asks HasPurchaseObject first.
void GameJasonMsgServices::RecvOrder(const std::string& strOrderInfo, int nPayType, const std::string& strOrderID) {
    if (Purchase* p = Purchase::GetPurchaseObject()) p->RecvOrder(strOrderInfo, nPayType, strOrderID);
}

void GameJasonMsgServices::UpdateReceiptInfo(std::int64_t n64OrderID, std::int64_t n64SrcOrderID, int nItemID,
                                             bool bSucceed, bool bRestoreProduct) {
    if (Purchase* p = Purchase::GetPurchaseObject()) {
        p->UpdateReceiptInfo(n64OrderID, n64SrcOrderID, nItemID, bSucceed, bRestoreProduct);
    }
}

void GameJasonMsgServices::UpdateReceiptInfoHW(const std::string& strOrderID, int nItemID, bool bSucceed,
                                               bool bRestoreProduct) {
    if (Purchase* p = Purchase::GetPurchaseObject()) p->UpdateReceiptInfoHW(strOrderID, nItemID, bSucceed, bRestoreProduct);
}

void GameJasonMsgServices::ServerPassBuyItem(const std::string& strData) {
    if (auto role = GamePlayerMgr::GetInstance().GetMaster()) role->ServerPassBuyItem(strData);
}
