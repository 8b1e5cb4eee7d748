/*
 * Looks the bridge up afresh on every call and keeps no pointer that a scene change could leave
 * stale; without a bridge, OnServerPerm drops its text.
 */
#include "Tervalo/Purchase/PurchaseLoginAnswers.h"

#include "Tervalo/Purchase/Purchase.h"

std::string PurchaseLoginAnswers::OAID() {
    const Purchase* p = Purchase::GetPurchaseObject();
    return p ? p->OAID : std::string();
}

std::string PurchaseLoginAnswers::RegionCode() {
    const Purchase* p = Purchase::GetPurchaseObject();
    return p ? p->RegionCode : std::string();
}

void PurchaseLoginAnswers::OnServerPerm(const std::string& strData) {
    if (Purchase* p = Purchase::GetPurchaseObject()) p->OnServerPerm(strData);
}
