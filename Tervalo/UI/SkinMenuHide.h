#pragma once
// A menu object that the alternate skin hides unless its entry is open.

#include "Tervalo/UI/SkinMenuEntry.h"

struct SkinMenuHide : SkinMenuEntry {
    static SkinMenuHide Read(const stage::SettingsReader& s) {
        SkinMenuHide r;
        r.ReadEntry(s);
        return r;
    }
};
