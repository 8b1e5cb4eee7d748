/*
 * Carries the toggle's value one way into the mark's visibility and the input's type and keeps no
 * state, so it has to be called again after each change of the toggle.
 */
#include "Tervalo/Account/PasswordLook.h"

#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/Widget.h"
#include "Tervalo/UI/WidgetNodes.h"

void PasswordLook::Apply(stage::CheckToggle* toggle, stage::TextField* input) {
    if (toggle == nullptr || input == nullptr) return;
    const bool bPlain = toggle->Value();
    WidgetNodes::SetActive(WidgetNodes::NodeOf(toggle->ActiveSprite()), !bPlain);
    input->SetInputType(bPlain ? stage::TextField::InputType::Standard : stage::TextField::InputType::Password);
    if (stage::TextLabel* label = input->Label()) label->Refresh();
}
