// The game's answers that the battle screen gives to the fighters.
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Battle/MainBattleNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMonsterHost.h"
#include "Tervalo/GameFlow/GameServices.h"

void GameMonsterHost::HeroUseSkill(std::int64_t heroId, std::uint32_t uTrick, const std::string& strName) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance())
        screen->HeroUseSkill(static_cast<std::uint64_t>(heroId), uTrick, strName);
}

bool GameMonsterHost::IsFightOver() {
    const MainBattleLogic* screen = MainBattleLogic::GetInstance();
    return screen != nullptr && screen->IsFightOver();
}

void GameServices::InstallBattleScreen() { MainBattleNet::Install(); }
