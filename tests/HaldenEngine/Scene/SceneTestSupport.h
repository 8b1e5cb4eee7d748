/*
 * Gives scene tests a registry with the scene's block factories and helpers that turn a block file
 * into bytes and back. The factories sit in one shared registry, so registration has to come
 * before a file is read. Fixture supplies bytes made by a script, which it runs on the first call
 * only.
 */
#pragma once
// Scene test helpers: the scene blocks registered as the scene manager
// registers them (0, 1, 2, 3, 4, 6, 5, 8), and the files of
// tests/fixtures/scene_cfg.py.

#include "HaldenEngine/Scene/SceneCfg.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

namespace scenetest {

inline void RegisterSceneBlocks() { SceneCfg::RegisterDataBlocks(DataBlockFactoryManager::GetInstance()); }

// Resets the registry on both sides, so factories of another test neither leak in nor out. Only
// one should live at a time, since the first destroyed clears the registry for both.
struct SceneBlocks {
    SceneBlocks() {
        DataBlockFactoryManager::ResetInstance();
        RegisterSceneBlocks();
    }
    ~SceneBlocks() { DataBlockFactoryManager::ResetInstance(); }
};

inline std::vector<std::uint8_t> Fixture(const std::string& name) {
    static const std::string dir = [] {
        const auto d = externaltool::TempPath("scene_cfg");
        const auto r = externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("scene_cfg.py") +
                                                " " + d.string());
        EXPECT_EQ(r.status, 0);
        return d.string();
    }();
    return externaltool::ReadBytes(dir + "/" + name);
}

inline std::vector<std::uint8_t> Written(DataBlockFile& file) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    EXPECT_TRUE(file.WriteFile(w));
    const auto data = memory->Data();
    return {data.begin(), data.end()};
}

inline ReadResult Read(DataBlockFile& file, const std::vector<std::uint8_t>& bytes) {
    StreamWrapper r(bytes);
    return file.Initialize(r);
}

}  // namespace scenetest
