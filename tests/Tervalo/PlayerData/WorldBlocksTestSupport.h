#pragma once
// Shared by the tests of the fog-of-war, other, auto-scene and city blocks:
// the struct samples of world_blocks.py, the server-data flag and the
// auto-scene records, present points and scene put back after each test.

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Utilites/Data/strDBType.h"
#include "tests/Tervalo/PlayerData/PlayerDataTestSupport.h"

#include <map>
#include <string>
#include <vector>

class WorldBlocksTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        strDBType::Fill();
    }
    void TearDown() override {
        LoginNet::m_bUseServerData = false;
        AutoSceneDataInfo::SceneItemPoints() = std::make_shared<SceneItemPointMap>();
        AutoSceneDataInfo::ClearAllAutoMapData();
        SceneManager::ResetInstance();
        PlayerDataTest::TearDown();
    }

    static std::vector<std::uint8_t> WorldSample(const std::string& name) {
        static const auto samples = externaltool::FixtureSamples("world_blocks.py");
        return externaltool::FromHex(samples.at(name));
    }
};
