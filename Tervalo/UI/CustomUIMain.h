#pragma once
// A region of the main UI: the object its sub-screens hang under and its
// entries, in the order every walk takes them.

#include <vector>

#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/CustomUIObject.h"

struct CustomUIMain {
    stage::NodeRef m_ParentObj;
    std::vector<CustomUIObject> m_ChildUI;

    // Settings: m_ParentObj (a node path) and m_ChildUI (a list of entries).
    static CustomUIMain Read(const stage::SettingsReader& s);
};
