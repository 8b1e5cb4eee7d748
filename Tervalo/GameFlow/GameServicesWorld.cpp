// The world's creature hosts, the creature world's slots that the game flow
// owns and the map-state records' slots.

#include <cstdint>
#include <memory>

#include "Fight/Fight.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"

void GameServices::InstallWorldHosts() {
    LiveSkillNet::InstallReplies();

    // A deleted map element's NPC leaves the NPC manager.
    LogicCommonNet::NpcRemoval() = [](std::uint64_t uId) { GameNpcMgr::GetInstance().RemoveNpc(uId); };

    // The map records' exploration reaches the exploration screen and the minimap.
    MainProbeLogic::InstallExploreWatch();
}
