#pragma once
// A "look" toggle over a password input: on, the text shows plainly and the
// toggle's mark hides; off, the input is masked again.

namespace stage {
class CheckToggle;
class TextField;
}  // namespace stage

struct PasswordLook {
    // Nothing when either is missing.
    static void Apply(stage::CheckToggle* toggle, stage::TextField* input);
};
