/*
 * Resolves both fonts by name through SkinSettings::Font, so an unset or unknown name leaves a
 * null pointer.
 */
#include "Tervalo/UI/SkinFontsRecord.h"

#include "Stage/ui/BitmapFont.h"
#include "Tervalo/UI/SkinSettings.h"

SkinFontsRecord SkinFontsRecord::Read(const stage::SettingsReader& s) {
    return {SkinSettings::Font(s, "OldFont"), SkinSettings::Font(s, "NewFont")};
}
