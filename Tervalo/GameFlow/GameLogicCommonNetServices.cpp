#include "Tervalo/GameFlow/GameLogicCommonNetServices.h"

#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"

void GameLogicCommonNetServices::SetNotGame() { LogicCommon::m_bNotGame = true; }

bool GameLogicCommonNetServices::HasMainRole() { return GameMain::Host().HasMainRole(); }

std::string GameLogicCommonNetServices::GetString(int eType) { return LogicCommon::TableString(eType); }

void GameLogicCommonNetServices::ShowStopBox(const std::string& strTitle, const std::string& strText) {
    GameLogicManager::Host().ShowConfirmBox(strTitle, strText, true);
}
