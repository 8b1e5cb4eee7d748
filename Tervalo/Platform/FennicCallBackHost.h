#pragma once
// What the publisher SDK's listener reaches of the main role: whether there
// is one, and its two order operations, which are empty in this build. The
// main role installs its own answers (HostSlot<FennicCallBackHost>::Set);
// tests a recording double. The base asks the account screens' main role.

#include <string>

class FennicCallBackHost {
public:
    virtual ~FennicCallBackHost() = default;
    virtual bool HasMainRole();
    // CMainRole.ReSetOrderWaitState.
    virtual void ReSetOrderWaitState() {}
    // CMainRole.AddAliOrderID (order id, payment order id, wait).
    virtual void AddAliOrderID(const std::string& /*strOrderID*/, const std::string& /*strPayOrderID*/,
                               bool /*bWait*/) {}
    // WaitingVPLogic.ShowWaitInfo(false, ""), when the payment waiting
    // screen exists.
    virtual void HidePaymentWaiting();
};
