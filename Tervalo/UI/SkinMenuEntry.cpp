/*
 * Fills the shared fields, passing each flag's current value as its fallback.
 */
#include "Tervalo/UI/SkinMenuEntry.h"

#include "Stage/scene/SettingsReader.h"

void SkinMenuFields::ReadFields(const stage::SettingsReader& s) {
    Open = s.GetBool("Open", Open);
    OpenOrig = s.GetBool("OpenOrig", OpenOrig);
    go = s.GetNodeRef("go");
}
