// The map-generation settings tool on the command line: lists the generated
// scenes and the catalogue's layer textures and models, captures a scene
// document's lights and render settings into a settings asset, saves the
// scene table, and generates a map once from an asset. Every path stays
// under the project folder. A project folder without its Assets folder is
// refused with exit code 2; a table, document or asset that cannot be read
// or written gives exit code 1, and a file is replaced only when its new
// content is whole.

#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "SceneScripts/MapGenerateCfg.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "app/ProgramLine.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A settings asset that could not be written; the capture then fails.
bool g_assetWriteFailed = false;

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) { return stage::AtomicFile::Read(path); }

// Why the project folder cannot be worked on, or nothing when it can.
std::optional<std::string> ProjectRefusal(const std::string& project) {
    std::error_code ec;
    if (const std::optional<std::string> problem = program::InputFolderProblem(project)) {
        return "the project folder " + *problem;
    }
    if (!fs::is_directory(fs::path(project) / "Assets", ec))
        return project + " is no project folder: it holds no Assets folder";
    return std::nullopt;
}

// The table a listing reads must be there: a missing one is an error, not
// an empty list.
bool HasTable(const MapGenerateCfg& tool, const char* projectPath) {
    const auto file = tool.ProjectFile(projectPath);
    std::error_code ec;
    if (file && fs::is_regular_file(*file, ec)) return true;
    std::cerr << "mapgentool: cannot read " << projectPath << "\n";
    return false;
}

// The generator object with the asset holder and the tool.
MapGenerateCfg& MakeGeneratorObject(const std::string& project) {
    stage::SceneNode* node = MapGenerator::CreateGeneratorObject().Node();
    node->AddComponent<AutoSceneMapInfos>();
    auto* tool = node->AddComponent<MapGenerateCfg>();
    tool->SetProjectFolder(project);
    tool->SetAutoGenMapInfoCallBack([tool](const std::string& projectPath) -> std::shared_ptr<AutoGenMapInfo> {
        const auto file = tool->ProjectFile(projectPath);
        const auto bytes = file ? ReadFile(*file) : std::nullopt;
        if (!bytes) return nullptr;
        const auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        auto info = AutoGenMapInfo::FromJson(doc, projectPath);
        if (!info) return nullptr;
        // An asset is named by its file.
        info->name = fs::path(projectPath).stem().string();
        return std::make_shared<AutoGenMapInfo>(std::move(*info));
    });
    tool->SetCreateAutoGenMapInfo([tool](const std::string& projectPath, const AutoGenMapInfo& info) {
        const auto file = tool->ProjectFile(projectPath);
        if (!file) {
            g_assetWriteFailed = true;
            return;
        }
        if (!stage::AtomicFile::Write(*file, info.ToJson().dump(2) + '\n')) {
            stage::LogSink::Write(stage::LogLevel::Error, "cannot write " + *file);
            g_assetWriteFailed = true;
        }
    });
    tool->Init();
    return *tool;
}

bool InstantiateScene(const MapGenerateCfg& tool, const std::string& projectPath) {
    const auto file = tool.ProjectFile(projectPath);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) {
        std::cerr << "mapgentool: cannot read the scene document " << projectPath << "\n";
        return false;
    }
    stage::NodeDocumentLoader loader;
    const auto scene = loader.Load(*bytes, projectPath);
    if (!scene) return false;
    return stage::World::GetInstance().Instantiate(*scene) != nullptr;
}

void PrintSummary(const MapGenerateCfg& tool) {
    const MapGenerator& cave = *tool.mapGen;
    const auto data = cave.GetMeshData();
    std::cout << "map " << cave.width << "x" << cave.height << " rooms " << cave.Rooms().size() << " walkable tiles "
              << (data ? data->m_walkableTiles.size() : 0) << " walkable big tiles "
              << (data ? data->m_allBigTileWalkable.size() : 0) << " wall lines "
              << tool.meshGen->GetSimpledWallLines().size() << " border records "
              << tool.meshGen->m_lstBorderObjects.size() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Map-generation settings tool"};
    std::string project;
    app.add_option("--project", project, "project folder (its Assets folder holds the tables and assets)")->required();
    app.require_subcommand(1);
    auto* scenes = app.add_subcommand("scenes", "list the generated scenes of the scene table");
    auto* resources = app.add_subcommand("resources", "list the layer textures and models of the resource catalogue");
    auto* capture = app.add_subcommand("capture", "capture a scene document's lights and render settings into an asset");
    std::string sceneDoc, assetName, layerTexture;
    std::vector<std::int32_t> borderIDs;
    capture->add_option("--scene", sceneDoc, "scene document, as a project path")->required();
    capture->add_option("--name", assetName, "settings asset name")->required();
    capture->add_option("--layer-texture", layerTexture, "layer-texture resource name");
    capture->add_option("--border", borderIDs, "border model resource numbers");
    auto* save = app.add_subcommand("save-scenes", "write the scene table back (UTF-16)");
    auto* generate = app.add_subcommand("generate", "generate a map once from a settings asset");
    std::string generateAsset;
    generate->add_option("--asset", generateAsset, "settings asset name")->required();
    if (const std::optional<int> code = program::Parse(app, "mapgentool", argc, argv)) return *code;
    if (const std::optional<std::string> refusal = ProjectRefusal(project)) {
        std::cerr << "mapgentool: " << *refusal << "\n";
        return 2;
    }

    stage::RenderKinds::Register();
    MapGenerateCfg& tool = MakeGeneratorObject(project);
    if (*scenes) {
        if (!HasTable(tool, MapGenerateCfg::kSceneTablePath)) return 1;
        for (const std::string& id : tool.GetScenesID()) std::cout << id << "\n";
    } else if (*resources) {
        if (!HasTable(tool, MapGenerateCfg::kResInfoPath)) return 1;
        for (const std::string& name : tool.GetAllLayerTextureName()) std::cout << "layer " << name << "\n";
        for (const std::string& entry : tool.m_lstResInfo) std::cout << "model " << entry << "\n";
    } else if (*capture) {
        if (!InstantiateScene(tool, sceneDoc)) return 1;
        if (!layerTexture.empty()) {
            tool.m_selectTexture.m_resInfo = tool.GetResInfo(layerTexture);
            if (!tool.m_selectTexture.m_resInfo) {
                std::cerr << "mapgentool: no layer texture " << layerTexture << "\n";
                return 1;
            }
        }
        tool.m_lstResID = borderIDs;
        // The name becomes a file name under the assets' folder.
        if (!stage::SafePath::CheckRelative(assetName) || assetName.find('/') != std::string::npos) {
            std::cerr << "mapgentool: the asset name " << assetName << " is not a plain file name\n";
            return 1;
        }
        const auto asset = tool.SaveRenderSetting(assetName);
        if (g_assetWriteFailed) {
            std::cerr << "mapgentool: cannot write the asset " << assetName << "\n";
            stage::LogSink::Flush();
            return 1;
        }
        std::cout << "captured " << asset->m_lightData.size() << " lights into " << tool.SaveFullSceneCfgPath << "/"
                  << assetName << ".asset\n";
    } else if (*save) {
        if (!tool.SaveSceneInfo()) {
            std::cerr << "mapgentool: cannot write " << MapGenerateCfg::kSceneTablePath << "\n";
            return 1;
        }
        std::cout << "wrote " << MapGenerateCfg::kSceneTablePath << "\n";
    } else if (*generate) {
        if (tool.GetAutoGenMapInfo(generateAsset) == nullptr) {
            std::cerr << "mapgentool: no settings asset " << generateAsset << "\n";
            return 1;
        }
        tool.UpdateScene(generateAsset, "");
        PrintSummary(tool);
    }
    stage::LogSink::Flush();
    return 0;
}
