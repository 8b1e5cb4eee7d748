#include "Tervalo/GameFlow/GameMain.h"

#include "Utilites/Config/GlobleConfig.h"

void GameMain::SetChangeLandInfo(const stChangeLandInfo& info) {
    m_stChangeLandInfo = info;
    GlobleConfig::SetLoadRawResource(info.m_bLoadRawResource);
    GlobleConfig::SetLoadResourceFromLocalBundle(info.m_bLoadLocalBundle);
    GlobleConfig::SetPlatformLoadPath(info.m_strPlatformLoadPath);
    GlobleConfig::SetDebugMoney(info.m_bDebugMoney);
}
