#include "Tervalo/GameFlow/GameTimeHost.h"

#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/PlayerData/MapStateSeams.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/UIUpdateHost.h"

bool GameTimeHost::HasMainRole() { return UIUpdate::Host().HasMainRole(); }

void GameTimeHost::NeedUpdateUI() { UIUpdate::Instance().NeedUpdateUI(true); }

void GameTimeHost::NeedMapCollider() { UIUpdate::Instance().NeedMapCollider(true); }

void GameTimeHost::TranslateLightMap(int iFrom, int iTo, int transType, int iSeconds) {
    SceneManager::GetInstance().TranslateLightMap(iFrom, iTo, transType, iSeconds);
}

int GameTimeHost::GetCurStationID() {
    const auto& station = MapStateSeams::Slots().curStationID;
    return station ? station() : 0;
}
