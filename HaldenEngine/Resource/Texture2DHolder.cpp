/*
 * Resolves each name in the texs setting to an image, replacing the earlier list, so repeated
 * reads add no duplicates.
 */
#include "HaldenEngine/Resource/Texture2DHolder.h"

#include "Stage/render/RenderDocuments.h"
#include "Stage/scene/SettingsReader.h"

void Texture2DHolder::ReadSettings(const stage::SettingsReader& settings) {
    texs.clear();
    for (const std::string& entry : settings.GetStrings("texs")) {
        texs.push_back(stage::RenderDocuments::ImageEntry(settings, entry));
    }
}
