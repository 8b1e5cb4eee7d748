/*
 * Passes a close button to RegisterButtons as a one-entry list, using the OnBtnPress slot, not the
 * close-window one.
 */
#include "Tervalo/UI/LogicView.h"

#include <utility>

#include "Stage/ui/PushButton.h"

void LogicView::RegisterClose(Logic& logic, stage::PushButton* button, UIMessageManager::UIMsgClickNotify click) {
    if (button == nullptr) return;
    logic.RegisterButtons({{button->Node(), std::move(click), Logic::PressSlot::OnBtnPress}});
}
