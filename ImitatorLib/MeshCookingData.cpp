/*
 * Reads texture-bake results from settings for two components: one result for a single model, a
 * list for the holder. Both go through ReadBakeResult, so the entries share one format.
 */
#include "ImitatorLib/MeshCookingData.h"

#include "ImitatorLib/MeshCookingDataHolder.h"
#include "Stage/render/RenderDocuments.h"
#include "Stage/scene/SettingsReader.h"

std::shared_ptr<stage::TextureBakeResult> MeshCookingData::ReadBakeResult(const stage::SettingsReader& entry) {
    auto result = std::make_shared<stage::TextureBakeResult>(entry.GetString("name"));
    result->materials = stage::RenderDocuments::MaterialsSetting(entry, "materials");
    return result;
}

void MeshCookingData::ReadSettings(const stage::SettingsReader& settings) {
    // Without the key the pointer keeps its earlier value, null on a new component.
    if (settings.Has("m_MeshCookData")) m_MeshCookData = ReadBakeResult(settings.Nested("m_MeshCookData"));
}

void MeshCookingDataHolder::ReadSettings(const stage::SettingsReader& settings) {
    for (const stage::SettingsReader& entry : settings.NestedList("m_meshCookCtrl"))
        m_meshCookCtrl.push_back(MeshCookingData::ReadBakeResult(entry));
}
