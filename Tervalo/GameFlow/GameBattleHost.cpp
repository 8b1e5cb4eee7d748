#include "Tervalo/GameFlow/GameBattleHost.h"

#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Story/MapPlotMgr.h"

void GameBattleHost::ServerFightExSetOver() { ServerFightMgrEx::Instance().SetOverEx(); }

void GameBattleHost::ServerFightExSetStartFight() { ServerFightMgrEx::Instance().SetStartFight(); }

void GameBattleHost::TournFightLimitTime() { TournData::Instance().FightLimitTime(); }

void GameBattleHost::SetTournTargetDBID(std::int64_t lDBID) { TournData::Instance().SetTournTargetDBID(lDBID); }

bool GameBattleHost::IsMapPlot() { return MapPlotMgr::GetInstance().IsMapPlot(); }

void GameBattleHost::MapPlotFightWin(bool bWin) { MapPlotMgr::GetInstance().FightWin(bWin); }
