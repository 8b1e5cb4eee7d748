/*
 * Stores only the texture names; no texture is looked up here.
 */
#include "Tervalo/UI/Texture2DHolder.h"

#include "Stage/scene/SettingsReader.h"

void Texture2DHolder::ReadSettings(const stage::SettingsReader& s) { texs = s.GetStrings("texs"); }
