#include "Tervalo/GameFlow/GameJasonMsgServices.h"

#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/UI/MessageBoxLogic.h"

int GameJasonMsgServices::GetGameState() { return GameMain::GetInstance().GetGameState(); }

bool GameJasonMsgServices::HasMainRole() { return GameMain::Host().HasMainRole(); }

void GameJasonMsgServices::ShowMessageBox(const std::string& strTitle, const std::string& strText) {
    MessageBoxLogic::ShowConfirm(strTitle, strText, false);
}

void GameJasonMsgServices::LoadServerListXML(const std::string& strContent) {
    ServerListXML::Instance().LoadXML(stage::NullableString(strContent));
}
