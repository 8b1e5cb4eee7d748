/*
 * Hands the screen-controller base's calls to the logic manager's single instance. The guide's
 * controller comes from the same lookup as the other screens, under the fixed key eUI_Guide.
 */
#include "Tervalo/GameFlow/GameUILogicHost.h"

#include "Tervalo/GameFlow/GameLogicManager.h"

Logic* GameUILogicHost::FindLogicModule(eAllUIs uiType) { return GameLogicManager::GetInstance().FindLogicModule(uiType); }

bool GameUILogicHost::IsInited() { return GameLogicManager::GetInstance().IsInited(); }

void GameUILogicHost::PlaySound(std::int32_t nSoundID, const ResourceLoadedCallBack& callback, bool bLoop,
                                float fVolume) {
    GameLogicManager::GetInstance().PlaySound(nSoundID, callback, bLoop, fVolume);
}

Logic* GameUILogicHost::GuideLogic() { return GameLogicManager::GetInstance().FindLogicModule(eUI_Guide); }
