/*
 * Attaches the loading screen's view and restarts the logo's effect and movement on each show.
 */
#include "Tervalo/UI/LoadingMapLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PositionTween.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UIEffectCtrl.h"

void LoadingMapLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void LoadingMapLogic::InitData() {
    m_LoadingMapUI = LogicView::Attach<LoadingMapUI>(*this);
    // A screen already shown when its view is attached is hidden at once and waits for an explicit
    // show.
    if (GetLoadingMapUI() != nullptr && IsShow()) SetVisible(false);
}

void LoadingMapLogic::SetVisible(bool bVisable) {
    // The base show runs first, so the logo's animations restart on a screen that is already
    // shown.
    Logic::SetVisible(bVisable);
    if (bVisable) ShowLoadingEff();
}

void LoadingMapLogic::ShowLoadingEff() {
    LoadingMapUI* ui = GetLoadingMapUI();
    stage::ImageSprite* logo = ui ? ui->GetSprite_LogoObject() : nullptr;
    stage::SceneNode* node = logo ? logo->Node() : nullptr;
    if (node == nullptr) return;
    // The effect's own disable step unloads it; enabled again it plays anew.
    if (auto* effect = node->GetComponent<UIEffectCtrl>()) {
        effect->OnDisabled();
        effect->SetEnabled(true);
    }
    if (auto* tween = node->GetComponent<stage::PositionTween>()) {
        // Rewound first, because a tween that had already reached its end would have nothing left
        // to play.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
