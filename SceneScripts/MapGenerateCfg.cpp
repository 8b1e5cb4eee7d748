/*
 * Turns a project's CSV tables and settings assets into lists to pick from, and captures the open
 * scene into a new asset. Init reads the tables once; the asset listing is rebuilt from its folder
 * then, after a save and when the load callback arrives. Assets are loaded and created through two
 * callbacks installed from outside, so without them none is listed or written. UpdateScene goes
 * the other way, from a listed asset to the generators or to a running game's travel. It also
 * fills m_lstResID, which SaveRenderSetting stores into the next asset.
 */
#include "SceneScripts/MapGenerateCfg.h"

#include "HaldenEngine/Resource/ResType.h"
#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SceneLook.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

// Callers must test the result: a refused path comes back empty, and each caller then leaves out
// its load, listing or save.
std::optional<std::string> MapGenerateCfg::ProjectFile(std::string_view projectPath) const {
    const stage::SafePathResult joined = stage::SafePath::JoinUnder(m_projectFolder, projectPath);
    if (!joined) {
        stage::LogSink::Write(stage::LogLevel::Error, "MapGenerateCfg refuses the path " + std::string(projectPath) +
                                                          ": " + stage::PathRefusalName(joined.refusal));
        return std::nullopt;
    }
    return joined.path;
}

// Looked up on every call and not cached, so null simply means that there is no node or no holder
// on it at this moment.
AutoSceneMapInfos* MapGenerateCfg::Holder() const {
    stage::SceneNode* node = Node();
    return node != nullptr ? node->GetComponent<AutoSceneMapInfos>() : nullptr;
}

// Can be called again: each table is read only while its pointer is null, so the lists appended to
// here don't gain repeated entries. Generators that were assigned beforehand are kept.
void MapGenerateCfg::Init() {
    if (stage::SceneNode* node = Node()) {
        if (mapGen == nullptr) mapGen = node->GetComponent<MapGenerator>();
        if (meshGen == nullptr) meshGen = node->GetComponent<MeshGenerator>();
    }
    bool read = false;
    if (!sceneCSV) {
        // The table object is made before the path is checked. After a refused path it exists but
        // stays empty, and later calls don't try again.
        sceneCSV = std::make_shared<SceneInfo>();
        if (const auto file = ProjectFile(kSceneTablePath)) sceneCSV->Load(*file, stage::TextEncoding::Default);
        for (const auto& data : sceneCSV->m_lst) {
            if (data && data->m_bAutoGenerateMap) m_lstScenes.push_back(std::to_string(data->nMapID));
        }
        read = true;
    }
    if (!allCsvInfo) {
        allCsvInfo = std::make_shared<CsvAllResInfo>();
        if (const auto file = ProjectFile(kResInfoPath)) allCsvInfo->Load(*file, stage::TextEncoding::Default);
        for (const auto& info : allCsvInfo->m_lstResinfo) {
            if (info && info->strName.find("mdl_") != std::string::npos) {
                // The ID goes in front of the separator, as in "12|mdl_rock", because GetResIndex
                // compares the part before it.
                m_lstResInfo.push_back(std::to_string(info->nResID) + kSeparator + info->strName);
            }
        }
        FilterLayerTexture();
        read = true;
    }
    // One refresh serves both tables, and a call that read neither leaves the current listing
    // alone.
    if (read) UpdateAutoSceneCfg(SaveSceneCfgPath);
}

// Rebuilds the map and the name list together, so every name in the list has an entry in the map.
// The map gives lookup by name; the vector keeps the catalogue's order, which the map would lose
// by sorting.
void MapGenerateCfg::FilterLayerTexture() {
    m_allLayerTexture.clear();
    m_allLayerTextureName.clear();
    if (!allCsvInfo) return;
    for (const auto& info : allCsvInfo->m_lstResinfo) {
        if (!info || info->iType != eRT_LightMap || info->strName.find("ltm_layer_") == std::string::npos) continue;
        // For a repeated name the first row wins: try_emplace reports false for the later one, so
        // neither container takes it.
        if (m_allLayerTexture.try_emplace(info->strName, info).second) m_allLayerTextureName.push_back(info->strName);
    }
}

// Takes a folder relative to "Assets", without that prefix. The holder's list and the names are
// emptied first, so a missing folder or a refused path leaves both empty rather than stale. The
// holder drops its shares in the earlier assets here, so look an asset up again after a refresh
// instead of keeping the raw pointer.
void MapGenerateCfg::UpdateAutoSceneCfg(const std::string& path) {
    AutoSceneMapInfos* holder = Holder();
    if (holder == nullptr) return;
    holder->m_AutoGenMapInfo.clear();
    m_cfgNames.clear();
    const auto data = ProjectFile("Assets");
    const auto folder = ProjectFile("Assets/" + path);
    std::error_code ec;
    if (!data || !folder || !fs::is_directory(*folder, ec)) return;
    std::vector<fs::path> files;
    // The error_code overloads make a folder that can't be read end the walk instead of throwing.
    for (fs::recursive_directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().filename().string().find(".meta") == std::string::npos) {
            files.push_back(it->path());
        }
    }
    // The file system gives no order; names do.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Rebuilds the project path that the callback expects: the file "cave.asset" in the
        // default folder becomes "Data/ProducalMapGenerator/AutoSceneCfg/cave.asset" here and gets
        // "Assets/" in front below.
        std::string relative = fs::relative(file, *data, ec).generic_string();
        std::replace(relative.begin(), relative.end(), '\\', '/');
        if (!m_AutoGenMapInfoCallBack) continue;
        if (auto info = m_AutoGenMapInfoCallBack("Assets/" + relative)) {
            // The name is taken before the pointer is moved into the holder; in the other order
            // info would be null here. Files for which the callback returns null appear in neither
            // list.
            m_cfgNames.push_back(info->name);
            holder->m_AutoGenMapInfo.push_back(std::move(info));
        }
    }
}

std::shared_ptr<SceneData> MapGenerateCfg::GetSceneInfo(std::uint32_t iID) const {
    return sceneCSV ? sceneCSV->GetSceneData(iID) : nullptr;
}

std::shared_ptr<ResInfo> MapGenerateCfg::GetResInfo(const std::string& strName) {
    // An empty map triggers the filter, so a lookup also works when the catalogue was set without
    // Init. While nothing matches, the filter runs again on each call.
    if (m_allLayerTexture.empty()) FilterLayerTexture();
    const auto it = m_allLayerTexture.find(strName);
    return it != m_allLayerTexture.end() ? it->second : nullptr;
}

// Goes through the names in catalogue order, so if two textures share an ID the earlier one is
// returned.
std::shared_ptr<ResInfo> MapGenerateCfg::GetResInfo(std::uint32_t iID) {
    if (m_allLayerTexture.empty()) FilterLayerTexture();
    for (const std::string& name : m_allLayerTextureName) {
        const auto& info = m_allLayerTexture.at(name);
        if (info->nResID == iID) return info;
    }
    return nullptr;
}

// Gives the position in m_lstResInfo, or -1 if the ID isn't listed there.
std::int32_t MapGenerateCfg::GetResIndex(std::int32_t iID) const {
    const std::string number = std::to_string(iID);
    for (std::size_t i = 0; i < m_lstResInfo.size(); ++i) {
        const std::string& entry = m_lstResInfo[i];
        // A cheap first test that can match too much, so the exact one follows. For ID 12,
        // "112|mdl_a" and "7|mdl_12" both contain "12", but their prefixes "112" and "7" differ;
        // only "12|mdl_b" is accepted.
        if (entry.find(number) == std::string::npos) continue;
        if (entry.substr(0, entry.find(kSeparator)) == number) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The first callback stays and later ones are ignored. The listing is rebuilt at once because a
// refresh made before this point had nothing to load assets with, so Init and this call may come
// in either order.
void MapGenerateCfg::SetAutoGenMapInfoCallBack(LoadAutoGenMapInfo callback) {
    if (m_AutoGenMapInfoCallBack) return;
    m_AutoGenMapInfoCallBack = std::move(callback);
    UpdateAutoSceneCfg(SaveSceneCfgPath);
}

void MapGenerateCfg::SetCreateAutoGenMapInfo(CreateAutoGenMapInfo callback) {
    if (m_CreateAutoGenMapInfo) return;
    m_CreateAutoGenMapInfo = std::move(callback);
}

// The asset is created before the refresh so that the new file can be found by it. strPath starts
// with "Assets/", while saveSceneCfgPath must not, since the refresh adds that prefix itself.
void MapGenerateCfg::SaveAutoSceneCfg(const std::string& strPath, const AutoGenMapInfo& info,
                                      const std::string& saveSceneCfgPath) {
    if (m_CreateAutoGenMapInfo) m_CreateAutoGenMapInfo(strPath, info);
    UpdateAutoSceneCfg(saveSceneCfgPath);
}

// Collects lights, render settings, the chosen layer texture and the generators' values into one
// object, then saves it. The caller gets this captured object; the holder's entry is whatever the
// load callback returns for the file.
std::shared_ptr<AutoGenMapInfo> MapGenerateCfg::SaveRenderSetting(const std::string& strName) {
    SaveFullSceneCfgPath = "Assets/" + SaveSceneCfgPath;
    auto asset = std::make_shared<AutoGenMapInfo>();
    asset->name = strName;
    for (const stage::LightSource* light : stage::World::GetInstance().FindComponents<stage::LightSource>()) {
        LightInfo info;
        if (!info.SaveLight(*light)) continue;
        const bool main = light->Node() != nullptr && light->Node()->Name() == GameData::GameMainLightName;
        // The main light goes to the front and the others keep the order in which they were found:
        // A, main, B is stored as main, A, B.
        asset->m_lightData.insert(main ? asset->m_lightData.begin() : asset->m_lightData.end(), info);
    }
    const stage::SceneLook& look = stage::SceneLook::GetInstance();
    RenderSettingInfo render;
    render.m_nTerrainLightIndex = -1;  // generated maps carry no baked terrain
    render.m_bFog = look.fog;
    render.m_colorAmbientLight = look.ambientLight;
    render.m_FogColor = look.fogColour;
    render.m_fFogDensity = look.fogDensity;
    render.m_fFogEndDistance = look.fogEnd;
    render.m_fFogStartDistance = look.fogStart;
    render.m_fFlareStrength = look.flareStrength;
    render.m_fHaloStrength = look.haloStrength;
    render.m_fogMode = static_cast<std::uint16_t>(look.fogMode);
    asset->m_RenderInfo = render;
    if (m_selectTexture.m_resInfo) asset->m_iLayerTextureResID = static_cast<std::int32_t>(m_selectTexture.m_resInfo->nResID);
    AutoSceneCfgInfo cfg;
    // Either generator may be absent; its fields then keep the defaults of AutoSceneCfgInfo.
    if (mapGen != nullptr) {
        cfg.m_fSquareWidth = mapGen->SquareSize;
        cfg.m_iWidth = mapGen->width;
        cfg.m_iBorderWidth = mapGen->borderSize;
    }
    if (meshGen != nullptr) {
        cfg.WalkableGridExpandWidth = meshGen->WalkableGridExpandWidth;
        // One value per layer, in layer order. UpdateScene hands the same list back to
        // SetLayerData, so the order has to survive.
        for (const LayerMesh& layer : meshGen->LayerMeshes) cfg.m_lstHeightCmp.push_back(layer.m_heightCompare);
    }
    cfg.m_lstResIDs = m_lstResID;
    asset->m_autoSceneCfgInfo = cfg;
    SaveAutoSceneCfg(SaveFullSceneCfgPath + "/" + strName + ".asset", *asset, SaveSceneCfgPath);
    return asset;
}

// Returns true only once the new table is in place; without a loaded table it returns false before
// touching the file.
bool MapGenerateCfg::SaveSceneInfo() {
    const auto file = ProjectFile(kSceneTablePath);
    if (!sceneCSV || !file) return false;
    // The table writer speaks UTF-8 only; the project's table is UTF-16
    // with its byte-order mark, and only an existing file is rewritten.
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        stage::LogSink::Write(stage::LogLevel::Error, "Cann't Open csv  errinfo=Could not find file '" + *file + "'.");
        return false;
    }
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper stream(memory);
    sceneCSV->Save(stream, stage::TextEncoding::Utf8);
    std::string_view text(reinterpret_cast<const char*>(memory->Data().data()), memory->Data().size());
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    // The mark must go before the conversion, otherwise it would become a second byte-order mark
    // inside the text.
    if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : stage::ToUtf16(text)) {
        // Low byte first, to match the FF FE mark: "A" (0x0041) is written as 41 00. The zero
        // bytes are why the text is handed on with its length and not as a C string.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    // Renamed over the old table only when whole: a failed write keeps it.
    if (!stage::AtomicFile::Write(*file, std::string_view(bytes))) {
        stage::LogSink::Write(stage::LogLevel::Error, "Cann't Open csv  errinfo=write failed: " + *file);
        return false;
    }
    return true;
}

AutoGenMapInfo* MapGenerateCfg::GetAutoGenMapInfo(std::string_view strAutoCfgName) const {
    const AutoSceneMapInfos* holder = Holder();
    return holder != nullptr ? holder->GetAutoGenMapInfo(strAutoCfgName) : nullptr;
}

// Tries a listed asset. The ID only matters while the game runs; otherwise the map is generated in
// the open scene.
void MapGenerateCfg::UpdateScene(const std::string& strAutoCfgName, const std::string& strSceneID) {
    AutoGenMapInfo* info = GetAutoGenMapInfo(strAutoCfgName);
    if (info == nullptr || !info->m_autoSceneCfgInfo) {
        stage::LogSink::Write(stage::LogLevel::Error, "UpdateScene no settings asset " + strAutoCfgName);
        return;
    }
    const AutoSceneCfgInfo& cfg = *info->m_autoSceneCfgInfo;
    // Done before the branch, so the IDs are taken over in both modes.
    m_lstResID = cfg.m_lstResIDs;
    if (m_bGameRunning) {
        std::int32_t number = 0;
        const char* end = strSceneID.data() + strSceneID.size();
        const auto [ptr, err] = std::from_chars(strSceneID.data(), end, number);
        // The whole text has to be a number in range: "12" travels, while "12a", "+12" and an
        // empty text do nothing.
        if (err == std::errc{} && ptr == end && m_travelToScene) m_travelToScene(number);
        return;
    }
    if (mapGen == nullptr && Node() != nullptr) mapGen = Node()->GetComponent<MapGenerator>();
    info->ApplyMapMeshData(nullptr);
    // Layer data and map settings are both handed over before GenerateMap starts.
    if (meshGen != nullptr) meshGen->SetLayerData(&m_selectTexture.m_texHolder, cfg.m_lstHeightCmp);
    if (mapGen == nullptr) return;
    mapGen->SetMapMeshCfg(cfg);
    mapGen->GenerateMap();
}
