#pragma once
// The game's answers to the purchase bridge: the login screen, the main role
// of the player manager and its restore counter, the product table's price,
// the recharge table's recover count, the shared logic's open-URL callback
// and the payment waiting box. The receipt verification request and its
// success report belong to the recharge screen, which is not in the game
// yet: until then receipts are verified through nothing and kept.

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
};
