#pragma once
// The fields that a main-menu entry and a hidden-menu entry share: whether
// the object stays visible in the alternate skin, its own visibility in the
// normal skin, and the object.

#include "Stage/scene/NodeRef.h"

namespace stage {
class SettingsReader;
}

struct SkinMenuEntry {
    bool Open = true;
    bool OpenOrig = true;
    stage::NodeRef go;

protected:
    void ReadEntry(const stage::SettingsReader& s);
};
