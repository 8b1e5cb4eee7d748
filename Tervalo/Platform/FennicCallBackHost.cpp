/*
 * Answers the listener's questions from the account screens, and hides the payment waiting screen
 * if it exists.
 */
#include "Tervalo/Platform/FennicCallBackHost.h"

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/UI/WaitingVPLogic.h"

bool FennicCallBackHost::HasMainRole() { return AccountRoleHost::Host().HasMainRole(); }

void FennicCallBackHost::HidePaymentWaiting() {
    if (WaitingVPLogic* w = WaitingVPLogic::GetInstance()) w->ShowWaitInfo(false, "");
}
