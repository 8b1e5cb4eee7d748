/*
 * Forwards the cart code's display requests to the creation screen and the escort map's screen.
 * Each is looked up again on every call, and a request to an absent screen is dropped.
 */
#include "Tervalo/GameFlow/GameCartHost.h"

#include "Tervalo/World/CartCreateLogic.h"
#include "Tervalo/World/CartLogic.h"

void GameCartHost::ShowCreate(bool bShow) {
    if (CartCreateLogic* screen = CartCreateLogic::GetInstance()) screen->ShowCreate(bShow);
}

void GameCartHost::ShowLook(bool bShow) {
    if (CartCreateLogic* screen = CartCreateLogic::GetInstance()) screen->ShowLook(bShow);
}

bool GameCartHost::IsCreateVisible() {
    CartCreateLogic* screen = CartCreateLogic::GetInstance();
    // An absent screen counts as not visible.
    return screen != nullptr && screen->IsShow();
}

void GameCartHost::SetCartShowVisable(bool bShow) {
    if (CartLogic* screen = CartLogic::GetInstance()) screen->SetCartShowVisable(bShow);
}

void GameCartHost::StartPlayAddSpeedAnim() {
    if (CartLogic* screen = CartLogic::GetInstance()) screen->StartPlayAddSpeedAnim();
}
