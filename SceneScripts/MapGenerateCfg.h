#pragma once
// The map designers' settings tool, on the generator object beside the
// cave generator, its mesh generator and the settings-asset holder: lists
// the generated scenes and the catalogue's layer textures and border
// models, captures the open scene's lights and render settings into a
// settings asset, saves the scene table and tries an asset in place. It
// works on a project folder; every path it builds stays under it.

#include "HaldenEngine/Config/CsvAllResInfo.h"
#include "HaldenEngine/Scene/AutoGenMapInfo.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "Stage/render/Texture.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapGenerator;
class MeshGenerator;
class AutoSceneMapInfos;

class MapGenerateCfg : public stage::NodeComponent {
public:
    class SelectTexture {
    public:
        std::vector<std::shared_ptr<stage::Texture>> m_texHolder;
        std::shared_ptr<ResInfo> m_resInfo;
    };

    // Project path ("Assets/...") to a loaded asset, or null.
    using LoadAutoGenMapInfo = std::function<std::shared_ptr<AutoGenMapInfo>(const std::string& projectPath)>;
    using CreateAutoGenMapInfo = std::function<void(const std::string& projectPath, const AutoGenMapInfo& info)>;

    static constexpr char kSeparator = '|';
    static constexpr const char* kSceneTablePath = "Assets/Config/csv/Scene.csv";
    static constexpr const char* kResInfoPath = "Assets/Config/ResInfo.csv";

    // The project folder; its "Assets" folder is the data folder.
    void SetProjectFolder(std::string folder) { m_projectFolder = std::move(folder); }
    // A project path as a file path under the project folder, or nothing
    // (logged) when the path would leave it.
    std::optional<std::string> ProjectFile(std::string_view projectPath) const;

    void Init();
    void FilterLayerTexture();
    void UpdateAutoSceneCfg(const std::string& path);

    const std::vector<std::string>& GetScenesID() const { return m_lstScenes; }
    const std::vector<std::string>& GetAllLayerTextureName() const { return m_allLayerTextureName; }
    const std::vector<std::string>& GetAutoSceneCfgs() const { return m_cfgNames; }
    std::shared_ptr<SceneData> GetSceneInfo(std::uint32_t iID) const;
    std::shared_ptr<ResInfo> GetResInfo(const std::string& strName);
    std::shared_ptr<ResInfo> GetResInfo(std::uint32_t iID);
    std::int32_t GetResIndex(std::int32_t iID) const;

    void SetAutoGenMapInfoCallBack(LoadAutoGenMapInfo callback);
    void SetCreateAutoGenMapInfo(CreateAutoGenMapInfo callback);
    void SaveAutoSceneCfg(const std::string& strPath, const AutoGenMapInfo& info, const std::string& saveSceneCfgPath);
    std::shared_ptr<AutoGenMapInfo> SaveRenderSetting(const std::string& strName);
    bool SaveSceneInfo();
    AutoGenMapInfo* GetAutoGenMapInfo(std::string_view strAutoCfgName) const;
    void UpdateScene(const std::string& strAutoCfgName, const std::string& strSceneID);

    MapGenerator* mapGen = nullptr;
    MeshGenerator* meshGen = nullptr;
    std::shared_ptr<SceneInfo> sceneCSV;
    std::vector<std::string> m_lstScenes;
    std::shared_ptr<CsvAllResInfo> allCsvInfo;
    std::vector<std::string> m_lstResInfo;
    std::map<std::string, std::shared_ptr<ResInfo>> m_allLayerTexture;
    std::vector<std::string> m_allLayerTextureName;
    SelectTexture m_selectTexture;
    std::vector<std::int32_t> m_lstResID;
    std::vector<std::string> m_cfgNames;
    LoadAutoGenMapInfo m_AutoGenMapInfoCallBack;
    CreateAutoGenMapInfo m_CreateAutoGenMapInfo;
    std::string SaveSceneCfgPath = "Data/ProducalMapGenerator/AutoSceneCfg";
    std::string SaveFullSceneCfgPath;

    // The running game's side: whether it runs, and its travel to a scene
    // (the last flight map cleared, then the land change to (100, 100)),
    // installed by the game flow.
    bool m_bGameRunning = false;
    std::function<void(std::int32_t sceneID)> m_travelToScene;

private:
    AutoSceneMapInfos* Holder() const;
    std::string m_projectFolder;
};
