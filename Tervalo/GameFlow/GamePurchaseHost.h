#pragma once
// The game's answers to the purchase bridge: the login screen, the main role
// of the player manager and its restore counter, the product table's price,
// the recharge table's recover count, the shared logic's open-URL callback
// and the payment waiting box; the receipt verification request and its
// success report are the recharge flow's (GameRechargeAnswers.cpp).

#include "Tervalo/Purchase/PurchaseHost.h"

class GamePurchaseHost : public PurchaseHost {
public:
    bool HasLoginLogic() override;
    bool HasMainRole() override;
    std::optional<std::string> DiamondPrice(int itemID) override;
    void OpenURL(const std::string& orderInfo) override;
    void HideWaitInfo() override;
    std::optional<std::int64_t> RoleOnlyID() override;
    int* RestoreCheckCount() override;
    int RecoverVipCount() override;
    void ReqRc(const std::string& receipt, int serverID, const std::string& transID, bool restore) override;
    void BSucceed(int itemID, bool restore, std::int64_t orderID) override;
};
