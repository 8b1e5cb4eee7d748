/*
 * Fills the material list from the arrMaterials setting, with the parsing left to RenderDocuments.
 */
#include "HaldenEngine/Resource/MaterialHolder.h"

#include "Stage/render/RenderDocuments.h"
#include "Stage/scene/SettingsReader.h"

void MaterialHolder::ReadSettings(const stage::SettingsReader& settings) {
    arrMaterials = stage::RenderDocuments::MaterialsSetting(settings, "arrMaterials");
}
