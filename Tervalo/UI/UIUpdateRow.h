#pragma once
// One row of the screen updater's ordered tables: the controller it names,
// when it runs, the argument it passes and the call a feature installs.
// A row without its call, or whose controller is missing, is skipped.

#include <functional>

#include "TervaloUtil/Screens/eAllUIs.h"

class Logic;

struct UIUpdateRow {
    enum class Cond : unsigned char {
        Shown,    // the controller exists and its screen is shown
        Exists,   // the controller exists
        Always,   // no controller; the call is handed null
        Pending,  // the controller exists and its pending test answers true
    };
    // The controller (null for Always) and the row's argument (for the
    // clock row of the main screen, whether the server set the clock).
    using Call = std::function<void(Logic*, bool)>;
    using Test = std::function<bool(Logic&)>;

    eAllUIs ui = eUI_None;
    Cond cond = Cond::Always;
    bool arg = false;
    Call call;
    Test pending;
};
