#pragma once
// The fields that a main-menu entry and a hidden-menu entry share: whether
// the object stays visible in the alternate skin, its own visibility in the
// normal skin, and the object; each record reads them the same way.

#include "Stage/scene/NodeRef.h"

namespace stage {
class SettingsReader;
}

struct SkinMenuFields {
    bool Open = true;
    bool OpenOrig = true;
    stage::NodeRef go;

protected:
    void ReadFields(const stage::SettingsReader& s);
};

template <class Record>
struct SkinMenuEntry : SkinMenuFields {
    static Record Read(const stage::SettingsReader& s) {
        Record r;
        r.ReadFields(s);
        return r;
    }
};
