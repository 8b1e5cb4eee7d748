/*
 * Reads the settings part of a pair with the struct's defaults as fallbacks; the three node
 * references are not read here.
 */
#include "Tervalo/UI/SkinModelPair.h"

#include "Stage/scene/SettingsReader.h"

SkinModelPair SkinModelPair::Read(const stage::SettingsReader& s) {
    SkinModelPair r;
    r.OrigModelName = s.GetString("OrigModelName", r.OrigModelName);
    r.NewModelName = s.GetString("NewModelName", r.NewModelName);
    r.Scale = s.GetFloat("Scale", r.Scale);
    return r;
}
