#include "Tervalo/GameFlow/GameJasonMsgServices.h"

#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"

int GameJasonMsgServices::GetGameState() { return GameMain::GetInstance().GetGameState(); }

bool GameJasonMsgServices::HasMainRole() { return GameMain::Host().HasMainRole(); }

void GameJasonMsgServices::ShowMessageBox(const std::string& strTitle, const std::string& strText) {
    GameLogicManager::Host().ShowConfirmBox(strTitle, strText, false);
}
