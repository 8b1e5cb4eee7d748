/*
 * Fills the holder's bone names from the settings list boneNames.
 */
#include "HaldenEngine/Resource/StringHolder.h"

#include "Stage/scene/SettingsReader.h"

void StringHolder::ReadSettings(const stage::SettingsReader& settings) { boneNames = settings.GetStrings("boneNames"); }
