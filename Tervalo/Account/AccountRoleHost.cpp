
/*
 * Keeps the installed host in a HostSlot and gives the base class its save handling: these four
 * methods pass straight to the RWCharData singleton. A host that does not override them therefore
 * works on that singleton's saves, while the remaining base methods are inert defaults.
 */
#include "Tervalo/Account/AccountRoleHost.h"

#include "Tervalo/PlayerData/RWCharData.h"
#include "Utilites/Core/HostSlot.h"

void AccountRoleHost::SetHost(std::shared_ptr<AccountRoleHost> host) { HostSlot<AccountRoleHost>::Set(std::move(host)); }

AccountRoleHost& AccountRoleHost::Host(const char* at) { return HostSlot<AccountRoleHost>::Get(at); }

bool AccountRoleHost::ChangOldDataName(const std::string& strOldAccount, std::int64_t lTime, std::int32_t nServer) {
    return RWCharData::Instance().ChangOldDataName(strOldAccount, lTime, nServer);
}

bool AccountRoleHost::FindNewDataName(const std::string& strAccount, std::int32_t nServer) {
    return RWCharData::Instance().FindNewDataName(strAccount, nServer);
}

void AccountRoleHost::CheckFileCount(std::int32_t nMax) { RWCharData::Instance().CheckFileCount(nMax); }

void AccountRoleHost::StopSaving() { RWCharData::Instance().StopSaving(); }
