#pragma once
// The login conversation's questions to the purchase bridge, answered from
// the bridge on the scene object "Purchase" (empty without one).

#include "Tervalo/Account/IPurchase.h"

class PurchaseLoginAnswers : public IPurchase {
public:
    std::string OAID() override;
    std::string RegionCode() override;
    void OnServerPerm(const std::string& strData) override;
};
