// The game's answers to the shared table rules.

#include <memory>

#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/GameTableCommonPlayer.h"
#include "Tervalo/GameFlow/GameTableCommonServices.h"
#include "TervaloUtil/Common/TableCommon.h"

// Each rules object is handed over as a temporary unique_ptr, so this function keeps no pointer
// and cannot reach either one after the call.
void GameServices::InstallTableRules() {
    TableCommon& rules = TableCommon::Instance();
    rules.SetPlayer(std::make_unique<GameTableCommonPlayer>());
    rules.SetServices(std::make_unique<GameTableCommonServices>());
}
