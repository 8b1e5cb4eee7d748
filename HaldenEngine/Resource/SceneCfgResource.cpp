/*
 * Keeps a scene configuration's raw bytes until the download is complete, then parses them once
 * into a SceneCfg and answers height queries from it. Both read methods go through
 * ConfigBundleBytes; LoadResourceWhenDownloaded does the parsing.
 */
#include "HaldenEngine/Resource/SceneCfgResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Scene/SceneCfg.h"
#include "HaldenEngine/Scene/TerrainHeightData.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

SceneCfgResource::SceneCfgResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_High;
}

// Defined here, where SceneCfg is a complete type, because the unique_ptr must be able to delete
// it.
SceneCfgResource::~SceneCfgResource() = default;

void SceneCfgResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

void SceneCfgResource::ReadSetResourceLocalRaw() { ConfigBundleBytes::TakeFromRawFile(*this); }

bool SceneCfgResource::LoadResourceWhenDownloaded() {
    if (m_scenecfg) return true;
    if (!m_byte || m_byte->empty()) return false;
    auto cfg = std::make_unique<SceneCfg>();
    StreamWrapper reader(static_cast<const std::vector<std::uint8_t>&>(*m_byte));
    const ReadResult read = cfg->Initialize(reader);
    reader.Close();
    // An unsuccessful read is only a warning: the object is kept with its defaults and the load
    // still succeeds.
    if (!read) DebugCustom::LogWarning("SceneCfgResource: " + Info().strName + " read with defaults: " + read.Describe());
    m_scenecfg = std::move(cfg);
    UnloadParesedResource();
    return true;
}

float SceneCfgResource::InterpolTerrainHeight(float x, float z) const {
    // A resource not parsed yet is treated like one without heights.
    const TerrainHeightData* heights = m_scenecfg ? m_scenecfg->GetTerrainHeightData() : nullptr;
    if (heights == nullptr) {
        DebugCustom::LogError("SceneCfgResource.InterpolTerrainHeight: the configuration holds no heights block");
        return 0.0f;
    }
    return heights->InterpolTerrainHeight(x, z);
}
