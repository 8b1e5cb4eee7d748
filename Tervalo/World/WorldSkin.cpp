/*
 * Stores two lambdas in the skin switch's follower slots. They look up the screen singletons when
 * called, not when installed, so no screen has to exist at start-up and an absent one is passed
 * over.
 */
#include "Tervalo/World/WorldSkin.h"

#include <utility>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"

namespace worldskin {

void InstallFollowers() {
    SkinFollowers& followers = Skin::Followers();
    followers.mainScreen = [](SkinFollowers::VisibleCallback versionControl, std::function<void()> uiVisible) {
        GameMainLogic* hud = GameMainLogic::GetInstance();
        if (hud == nullptr) return;
        hud->SetCallbackVersionByServerControl(std::move(versionControl));
        hud->SetCallbackCallbackUIVisible(std::move(uiVisible));
    };
    followers.probeSkin = [](bool bOn) {
        if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->SwitchSkin(bOn);
        BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
        BigMinimapUI* view = minimap ? minimap->GetUI() : nullptr;
        // Logic, view and node are checked in turn, since any of them may be null; the minimap
        // then stays as it is.
        if (stage::SceneNode* node = view ? view->GetBigMinimapObject() : nullptr) node->SetActive(!bOn);
    };
}

}  // namespace worldskin
