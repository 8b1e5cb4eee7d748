/*
 * Forwards installing and looking up the roster's host to the shared HostSlot for this type.
 */
#include "Tervalo/Heroes/HeroRosterHost.h"

#include "Utilites/Core/HostSlot.h"

void HeroRosterHost::SetHost(std::shared_ptr<HeroRosterHost> host) { HostSlot<HeroRosterHost>::Set(std::move(host)); }

HeroRosterHost& HeroRosterHost::Host(const char* at) { return HostSlot<HeroRosterHost>::Get(at); }
