#include "Tervalo/Account/AccountServices.h"

#include "Tervalo/Network/JasonMsgRouter.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/NetworkUtility.h"

void AccountServices::SetHost(std::shared_ptr<AccountServices> host) { HostSlot<AccountServices>::Set(std::move(host)); }

AccountServices& AccountServices::Host() { return HostSlot<AccountServices>::Get(); }

void AccountServices::CloseNetwork(int nIndex) { NetworkUtility::Close(nIndex); }

bool AccountServices::IsNetworkClosed(int nIndex) { return NetworkUtility::IsClosed(nIndex); }

bool AccountServices::IsNetServerListLoaded() { return JasonMsgRouter::Instance().IsNetServerListLoaded(); }
