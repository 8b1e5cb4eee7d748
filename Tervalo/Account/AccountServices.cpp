
/*
 * Lets one installed host answer for the account screens; the base answers here go to the message
 * router and to the purchase object.
 */
#include "Tervalo/Account/AccountServices.h"

#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Utilites/Core/HostSlot.h"

void AccountServices::SetHost(std::shared_ptr<AccountServices> host) { HostSlot<AccountServices>::Set(std::move(host)); }

AccountServices& AccountServices::Host(const char* at) { return HostSlot<AccountServices>::Get(at); }

bool AccountServices::IsNetServerListLoaded() { return JasonMsgRouter::Instance().IsNetServerListLoaded(); }

bool AccountServices::HasPurchase() { return Purchase::GetPurchaseObject() != nullptr; }

// Does nothing while no purchase object exists, so callers need not ask HasPurchase first.
void AccountServices::DoAllInitCallBack() {
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->DoAllInitCallBack();
}
