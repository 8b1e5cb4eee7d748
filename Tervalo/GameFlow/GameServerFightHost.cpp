/*
 * Runs the fight's routine on the main screen's UIGameMainUI, which is looked up again at each
 * start and stop. Without that screen a start reports false and a stop does nothing.
 */
#include "Tervalo/GameFlow/GameServerFightHost.h"

#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/UI/UIGameMainUI.h"

namespace {

UIGameMainUI* MainUI() {
    stage::SceneNode* root = GameData::GetInstance().GetGameMainUI();
    return root != nullptr ? root->GetComponent<UIGameMainUI>() : nullptr;
}

}  // namespace

bool GameServerFightHost::StartFightRoutine(stage::Routine routine) {
    UIGameMainUI* ui = MainUI();
    // On false the routine is dropped with the parameter, not queued for later.
    if (ui == nullptr) return false;
    ui->CreateFightCoroutine(std::move(routine));
    return true;
}

void GameServerFightHost::StopFightRoutine() {
    if (UIGameMainUI* ui = MainUI()) ui->StopFightCoroutine();
}
