#pragma once
// The game's answers to the publisher SDK's listener: the main role and its
// two order operations. Hiding the payment waiting screen is the base's,
// which asks that screen itself.

#include "Tervalo/Platform/FennicCallBackHost.h"

class GameFennicCallBackHost : public FennicCallBackHost {
public:
    bool HasMainRole() override;
    void ReSetOrderWaitState() override;
    // The game order id is a whole number; any other text is logged and
    // records nothing.
    void AddAliOrderID(const std::string& strOrderID, const std::string& strPayOrderID, bool bWait) override;
};
