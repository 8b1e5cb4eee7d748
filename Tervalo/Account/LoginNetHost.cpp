
/*
 * Stores and fetches the one host through HostSlot, passing along the caller's name.
 */
#include "Tervalo/Account/LoginNetHost.h"

#include "Utilites/Core/HostSlot.h"

void LoginNetHost::SetHost(std::shared_ptr<LoginNetHost> host) { HostSlot<LoginNetHost>::Set(std::move(host)); }

LoginNetHost& LoginNetHost::Host(const char* at) { return HostSlot<LoginNetHost>::Get(at); }
