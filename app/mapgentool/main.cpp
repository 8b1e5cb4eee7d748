// The map-generation settings tool on the command line: lists the generated
// scenes and the catalogue's layer textures and models, captures a scene
// document's lights and render settings into a settings asset, saves the
// scene table, and generates a map once from an asset. Every path stays
// under the project folder.

#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "SceneScripts/MapGenerateCfg.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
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
        if (!file) return;
        std::error_code ec;
        fs::create_directories(fs::path(*file).parent_path(), ec);
        std::ofstream out(*file, std::ios::binary);
        out << info.ToJson().dump(2) << '\n';
        if (!out) stage::LogSink::Write(stage::LogLevel::Error, "cannot write " + *file);
    });
    tool->Init();
    return *tool;
}

bool InstantiateScene(const MapGenerateCfg& tool, const std::string& projectPath) {
    const auto file = tool.ProjectFile(projectPath);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) {
        std::cerr << "cannot read the scene document " << projectPath << "\n";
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
    CLI11_PARSE(app, argc, argv);

    stage::RenderKinds::Register();
    MapGenerateCfg& tool = MakeGeneratorObject(project);
    if (*scenes) {
        for (const std::string& id : tool.GetScenesID()) std::cout << id << "\n";
    } else if (*resources) {
        for (const std::string& name : tool.GetAllLayerTextureName()) std::cout << "layer " << name << "\n";
        for (const std::string& entry : tool.m_lstResInfo) std::cout << "model " << entry << "\n";
    } else if (*capture) {
        if (!InstantiateScene(tool, sceneDoc)) return 1;
        if (!layerTexture.empty()) {
            tool.m_selectTexture.m_resInfo = tool.GetResInfo(layerTexture);
            if (!tool.m_selectTexture.m_resInfo) {
                std::cerr << "no layer texture " << layerTexture << "\n";
                return 1;
            }
        }
        tool.m_lstResID = borderIDs;
        // The name becomes a file name under the assets' folder.
        if (!stage::SafePath::CheckRelative(assetName) || assetName.find('/') != std::string::npos) {
            std::cerr << "the asset name " << assetName << " is not a plain file name\n";
            return 1;
        }
        const auto asset = tool.SaveRenderSetting(assetName);
        std::cout << "captured " << asset->m_lightData.size() << " lights into " << tool.SaveFullSceneCfgPath << "/"
                  << assetName << ".asset\n";
    } else if (*save) {
        if (!tool.SaveSceneInfo()) {
            std::cerr << "cannot write " << MapGenerateCfg::kSceneTablePath << "\n";
            return 1;
        }
        std::cout << "wrote " << MapGenerateCfg::kSceneTablePath << "\n";
    } else if (*generate) {
        if (tool.GetAutoGenMapInfo(generateAsset) == nullptr) {
            std::cerr << "no settings asset " << generateAsset << "\n";
            return 1;
        }
        tool.UpdateScene(generateAsset, "");
        PrintSummary(tool);
    }
    stage::LogSink::Flush();
    return 0;
}
