/*
 * Builds a region from its settings, keeping the child entries in the order the list gives them.
 */
#include "Tervalo/UI/CustomUIMain.h"

#include "Stage/scene/SettingsReader.h"

CustomUIMain CustomUIMain::Read(const stage::SettingsReader& s) {
    CustomUIMain r;
    r.m_ParentObj = s.GetNodeRef("m_ParentObj");
    for (const stage::SettingsReader& entry : s.NestedList("m_ChildUI")) r.m_ChildUI.push_back(CustomUIObject::Read(entry));
    return r;
}
