/*
 * Forwards each identity query and the data reset to the one AccountRoleHost, fetched again on
 * every call, so nothing is cached here; the platform number is read straight from FennicSdk's
 * global.
 */
#include "Tervalo/Account/LoginScreenNetHost.h"

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Platform/FennicSdk.h"

std::int64_t LoginScreenNetHost::GetOnlyID() { return AccountRoleHost::Host().OnlyID(); }

std::string LoginScreenNetHost::GetAccountName() { return AccountRoleHost::Host().AccountName(); }

std::string LoginScreenNetHost::GetPassword() { return AccountRoleHost::Host().Password(); }

void LoginScreenNetHost::ClearCharData(bool bSetSaveAside) { AccountRoleHost::Host().ClearCharData(bSetSaveAside); }
std::int32_t LoginScreenNetHost::Platform() { return FennicSdk::g_platform; }
