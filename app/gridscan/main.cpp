// The authoring scan of walkable ground on the command line: loads a scene
// document from a folder, scans its colliders over width x depth world
// units with the given node size and writes the "heights" and "block"
// blocks into a block file; "read" prints a block file's two blocks as the
// configuration reader sees them. Both print the same JSON summary:
//   {"cells": [W, H], "blocked": [cell indices], "heights": [W, H],
//    "hundredths": [stored heights]}

#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Scene/GridGenerate.h"
#include "HaldenEngine/Scene/SceneCfg.h"
#include "HaldenEngine/Scene/TerrainBlocksFile.h"
#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/World.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "app/ProgramLine.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Heights in hundredths: as the writer will store them, or, read from a
// file, the stored number back from its hundredths.
nlohmann::json Summary(const TerrainBlocksFile& file, bool bRead) {
    const TerrainBlockData& cells = *file.Cells();
    const TerrainHeightData& heights = *file.Heights();
    nlohmann::json blocked = nlohmann::json::array();
    for (std::int32_t z = 0; z < cells.m_nDH; ++z)
        for (std::int32_t x = 0; x < cells.m_nDW; ++x)
            if (cells.GetTerrainBlock(x, z)) blocked.push_back(x + z * cells.m_nDW);
    nlohmann::json hundredths = nlohmann::json::array();
    for (const float h : heights.m_fHeights) {
        const float held = std::clamp(bRead ? std::round(h * 100.0f) : std::trunc(h * 100.0f), 0.0f, 65535.0f);
        hundredths.push_back(static_cast<int>(held == held ? held : 0.0f));
    }
    return {{"cells", {cells.m_nDW, cells.m_nDH}},
            {"blocked", blocked},
            {"heights", {heights.m_nW, heights.m_nH}},
            {"hundredths", hundredths}};
}

int Scan(const std::string& folder, const std::string& document, int width, int depth, float nodeSize,
         const std::string& out) {
    if (const std::optional<std::string> problem = program::OutputFileProblem(out)) {
        return program::Refuse("gridscan", *problem);
    }
    const stage::AssetFolder assets(folder);
    const auto bytes = assets.ReadDocument(document);
    if (!bytes) {
        return program::Refuse("gridscan", "cannot read the scene document " + document + " in " + folder);
    }
    stage::NodeDocumentLoader loader(&assets);
    const auto scene = loader.Load(*bytes, document);
    if (!scene || stage::World::GetInstance().Instantiate(*scene) == nullptr) {
        std::cerr << "gridscan: the scene document " << document << " does not load\n";
        return 1;
    }
    std::vector<std::uint8_t> blocks;
    std::vector<float> heights;
    GridGenerate::Scan(width, depth, nodeSize, blocks, heights);
    if (blocks.empty() && heights.empty()) {
        std::cerr << "gridscan: the scan of " << document << " gave no cells\n";
        return 1;
    }
    TerrainBlocksFile file("terrain", width, depth);
    file.Fill(blocks, GridGenerate::Width(), GridGenerate::Depth(), nodeSize, heights);
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper writer(memory);
    if (!file.WriteFile(writer)) {
        std::cerr << "gridscan: cannot write the blocks\n";
        return 1;
    }
    const auto data = memory->Data();
    if (!stage::AtomicFile::Write(out, std::vector<std::uint8_t>(data.begin(), data.end()))) {
        std::cerr << "gridscan: cannot write " << out << "\n";
        return 1;
    }
    std::cout << Summary(file, false).dump() << "\n";
    return 0;
}

int Read(const std::string& path) {
    if (const std::optional<std::string> problem = program::InputFileProblem(path)) {
        return program::Refuse("gridscan", *problem);
    }
    const auto bytes = stage::AtomicFile::Read(path);
    if (!bytes) return program::Refuse("gridscan", "cannot read " + path);
    TerrainBlocksFile file("", 0, 0);
    StreamWrapper reader(*bytes);
    // The reader's own lines are held back: the refusal below is the one line.
    program::HeldLog held;
    const ReadResult result = file.Initialize(reader);
    if (!result) {
        return program::Refuse("gridscan", path + " is no block file: " + ReadRefusalName(result.Reason()) + " at " +
                                               std::to_string(result.Offset()) + " (" + result.Field() + ")");
    }
    // The configuration reader stops quietly where a file ends early; a
    // block file is whole only with both blocks and its end marker.
    const auto stored = [&file](std::int32_t type) {
        return std::any_of(file.StoredBlocks().begin(), file.StoredBlocks().end(),
                           [type](const auto& block) { return block.type == type; });
    };
    // The reading stops at the end marker's name: its 0 and the file's end follow.
    static constexpr std::uint8_t kEnd[] = {3, 0, 0, 0, 'e', 'n', 'd', 0, 0, 0, 0};
    const bool ended = bytes->size() >= sizeof kEnd && reader.GetOffset() + 4 == reader.Length() &&
                       std::equal(std::begin(kEnd), std::end(kEnd), bytes->end() - sizeof kEnd);
    if (!stored(eDB_Heights) || !stored(eDB_Block) || !ended) {
        return program::Refuse("gridscan", path + " is no whole block file: it ends at " +
                                               std::to_string(bytes->size()) + " bytes, before " +
                                               (!stored(eDB_Heights) ? "its heights block"
                                                : !stored(eDB_Block) ? "its block block"
                                                                     : "its end marker"));
    }
    held.Release();
    std::cout << Summary(file, true).dump() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Scan of walkable ground into a scene's terrain blocks"};
    app.require_subcommand(1);
    auto* scan = app.add_subcommand("scan", "scan a scene document and write its block file");
    std::string folder, document, out;
    int width = 0, depth = 0;
    float nodeSize = 0.5f;
    scan->add_option("--folder", folder, "folder of the scene document and what it nests")->required();
    scan->add_option("--scene", document, "scene document, relative to the folder")->required();
    scan->add_option("--width", width, "world units along x")->required()->check(CLI::Range(1, 8192));
    scan->add_option("--depth", depth, "world units along z")->required()->check(CLI::Range(1, 8192));
    scan->add_option("--node-size", nodeSize, "world units per node (above 1 gives all blocked)")
        ->check(CLI::PositiveNumber);
    scan->add_option("--out", out, "block file to write")->required();
    auto* read = app.add_subcommand("read", "print a block file's cells and heights");
    std::string in;
    read->add_option("file", in, "block file")->required();
    if (const std::optional<int> code = program::Parse(app, "gridscan", argc, argv)) return *code;

    stage::RenderKinds::Register();
    stage::PhysicsKinds::Register();
    ResourceHolderKinds::Register();
    SceneCfg::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const int code = *scan ? Scan(folder, document, width, depth, nodeSize, out) : Read(in);
    // The scene goes before the statics its colliders leave at exit.
    stage::World::ResetInstance();
    stage::LogSink::Flush();
    return code;
}
