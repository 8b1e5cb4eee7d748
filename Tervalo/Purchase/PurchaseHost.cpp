#include "Tervalo/Purchase/PurchaseHost.h"

#include "Tervalo/Platform/FennicSdk.h"

void PurchaseHost::StartAliPay(const std::string& orderInfo) { FennicSdk::StartAliPay(orderInfo); }

void PurchaseHost::StartWXPay(const std::string& orderInfo) { FennicSdk::StartWXPay(orderInfo); }
