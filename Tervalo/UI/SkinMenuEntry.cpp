#include "Tervalo/UI/SkinMenuEntry.h"

#include "Stage/scene/SettingsReader.h"

void SkinMenuEntry::ReadEntry(const stage::SettingsReader& s) {
    Open = s.GetBool("Open", Open);
    OpenOrig = s.GetBool("OpenOrig", OpenOrig);
    go = s.GetNodeRef("go");
}
