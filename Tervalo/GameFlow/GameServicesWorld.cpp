// The world's creature hosts, the creature world's slots that the game flow
// owns, the world replies' answers and the map-state records' slots.

#include <cstdint>
#include <memory>

#include "Fight/Fight.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/FightStartNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"

void GameServices::InstallWorldHosts() {
    LiveSkillNet::InstallReplies();

    // A deleted map element's NPC leaves the NPC manager.
    LogicCommonNet::NpcRemoval() = [](std::uint64_t uId) { GameNpcMgr::GetInstance().RemoveNpc(uId); };
    InstallWorldAnswers();

    // The map records' exploration reaches the exploration screen and the minimap.
    MainProbeLogic::InstallExploreWatch();
}

void GameServices::InstallWorldAnswers() {
    LogicCommonNet::WorldAnswers& world = LogicCommonNet::World();
    world.clearStartFightResult = [](bool bFlag) { FightStartNet::Instance().ClearStartFightResult(bFlag); };
    // A flight elsewhere forgets the pet map's search spot.
    world.clearPetMap = [] {
        if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->Clear();
    };
    world.clearGuideShowTime = [] {
        if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ClearShowTime();
    };
    world.clearGuideCollider = [] { GuideData::GetInstance().ClearGuideCollider(); };
    world.checkGuide = [](std::int32_t nGuideType) {
        GuideData::GetInstance().CheckGuide(static_cast<eGuide_GuideType>(nGuideType));
    };
    world.refreshBuildBtn = [] {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->RefreshBuildBtn();
    };
    world.showLeaveTask = [](std::int32_t nTalkID) {
        if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(nTalkID);
    };
    world.showBigMinimapAfresh = [] { BigMinimapLogic::ShowAfresh(); };
    world.clearMapPlot = [] { MapPlotMgr::GetInstance().Clear(); };
    world.showDropTips = [] {
        if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ShowDropTips();
    };
    world.clearWaitServerResult = [] {
        if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->m_bWaitServerResult = false;
    };
    world.clearSelectedWorldMap = [] { BigMapData::GetInstance().CurSelWorldMapID(-1); };
}
