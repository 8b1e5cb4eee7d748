/*
 * Passes four of the host's defaults straight to FennicSdk and LoginNet, so a host that does not
 * override them makes the real calls, unlike the inert defaults in the header.
 */
#include "Tervalo/Purchase/PurchaseHost.h"

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Platform/FennicSdk.h"

void PurchaseHost::StartAliPay(const std::string& orderInfo) { FennicSdk::StartAliPay(orderInfo); }

void PurchaseHost::StartWXPay(const std::string& orderInfo) { FennicSdk::StartWXPay(orderInfo); }

void PurchaseHost::GetOAID(const std::string& objName, const std::string& methodName, const std::string& cert) {
    FennicSdk::GetOAID(objName, methodName, cert);
}

void PurchaseHost::ReqTapCert(const std::string& data) { LoginNet::GetInstance().ReqTapCert(data); }
