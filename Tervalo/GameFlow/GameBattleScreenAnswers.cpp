// The battle screen's part of the game's start-up: its replies.
#include "Tervalo/Battle/MainBattleNet.h"
#include "Tervalo/GameFlow/GameServices.h"

void GameServices::InstallBattleScreen() { MainBattleNet::Install(); }
