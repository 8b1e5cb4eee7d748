
/*
 * Passes both installing and fetching the host on to HostSlot and keeps no state itself.
 */
#include "Tervalo/Heroes/GameHeroMgrHost.h"

#include "Utilites/Core/HostSlot.h"

void GameHeroMgrHost::SetHost(std::shared_ptr<GameHeroMgrHost> host) { HostSlot<GameHeroMgrHost>::Set(std::move(host)); }

GameHeroMgrHost& GameHeroMgrHost::Host(const char* at) { return HostSlot<GameHeroMgrHost>::Get(at); }
