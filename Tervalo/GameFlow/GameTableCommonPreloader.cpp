#include "Tervalo/GameFlow/GameTableCommonPreloader.h"

#include "Tervalo/GameFlow/GameLaunch.h"

std::int32_t GameTableCommonPreloader::GetTotalNecessaryFileCount() const {
    return GameLaunch::Instance().GetTotalNecessaryFileCount();
}

void GameTableCommonPreloader::DrawResLoadeInfo(float fPercent) { GameLaunch::Instance().DrawResLoadeInfo(fPercent); }
