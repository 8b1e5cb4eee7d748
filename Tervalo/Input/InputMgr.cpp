#include "Tervalo/Input/InputMgr.h"

#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

bool InputMgr::Init() {
    SingletonManager& registry = SingletonManager::GetInstance();
    registry.AddSingleton(SingletonName::s_MouseMgr, &MouseStateManager::GetInstance());
    registry.AddSingleton(SingletonName::s_KeyMgr, &HotKeyManager::GetInstance());
    registry.AddSingleton(SingletonName::s_GamePointMgr, &GamePointMgr::GetInstance());
    return true;
}

bool InputMgr::IsFocusInUI() {
    const bool bInUI = GetUIFocusType() != 0;
    HotKeyManager::GetInstance().SetLastHitUI(bInUI);
    return bInUI;
}

bool InputMgr::Update(float fTime, float fElsp) {
    if (!GlobleConfig::m_bInitCsvOk || !GlobleConfig::m_bInitResOk || CVexaGlobalCfg::bHeadoffInput) return true;
    MouseStateManager::GetInstance().SingletonBeforeUpdate(fTime, fElsp);
    HotKeyManager::GetInstance().SingletonBeforeUpdate(fTime, fElsp);
    return true;
}
