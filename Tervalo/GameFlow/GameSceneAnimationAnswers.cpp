// The story clips' default host: what a clip's end asks of the state
// machine and the logic hub. The host's other answers are the features'
// own (Tervalo/Story/GameSceneAnimationMgr.cpp).

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"

void SceneAnimationHost::EnterMainCityFirst() {
    GameState::GetInstance().SetCurMapID(-1);
    GameMain::GetInstance().EnterMainCity(true, true);
}

void SceneAnimationHost::ShowGameStateUI() {
    GameLogicManager::GetInstance().SwitchGameStateUI(static_cast<std::int32_t>(GameState::GetInstance().GetGameState()),
                                                      false);
}
