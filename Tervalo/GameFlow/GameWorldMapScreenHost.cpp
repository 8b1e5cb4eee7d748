#include "Tervalo/GameFlow/GameWorldMapScreenHost.h"

#include "Tervalo/Settings/HelpLogic.h"

void GameWorldMapScreenHost::ShowHelp(const std::string& strTitle, const std::string& strText) {
    if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(strTitle, strText);
}
