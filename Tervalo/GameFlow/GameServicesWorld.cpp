// The world's replies at start-up: the life skills' replies, the world
// replies' answers and the map records' exploration watch.

#include <cstdint>
#include <memory>

#include "Fight/Fight.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"

void GameServices::InstallWorldReplies() {
    LiveSkillNet::InstallReplies();
    InstallWorldAnswers();

    // The map records' exploration reaches the exploration screen and the minimap.
    MainProbeLogic::InstallExploreWatch();
}

void GameServices::InstallWorldAnswers() {
    FightStartNet::InstallWorldAnswer();
    MainPetMapLogic::InstallWorldAnswer();
    MapPlotMgr::InstallWorldAnswer();
}
