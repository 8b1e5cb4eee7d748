#pragma once
// The shared world requests and replies in a test: the land change's
// fixture (rows, scenes, the main role with its data blocks, the queued
// requests), the game's world answers over a guide overlay and a battle
// result screen the world replies reach, a generated map of known walkable
// tiles, walls of the default layer, and the request lock and the array cap
// reset.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Network/WorldSettings.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "tests/HaldenEngine/Scene/GeneratedTilesKit.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace worldnettest {

// Walls of the default layer all round (x, z), 10 out, and, for fNear
// above 0, a small one whose face stands fNear out towards -x: what the
// scene's random places within a radius are found against.
inline void WallsAround(float x, float z, float fNear = 0.0f) {
    std::vector<std::tuple<float, float, float, float>> walls{
        {x, z + 10.0f, 22.0f, 1.0f}, {x, z - 10.0f, 22.0f, 1.0f}, {x + 10.0f, z, 1.0f, 22.0f}, {x - 10.0f, z, 1.0f, 22.0f}};
    if (fNear > 0.0f) walls.emplace_back(x - fNear - 0.5f, z, 1.0f, 1.0f);
    for (const auto& [wx, wz, sx, sz] : walls) {
        stage::SceneNode* wall = stage::World::GetInstance().CreateNode("Wall");
        wall->AddComponent<stage::BoxCollider>()->SetSize({sx, 4.0f, sz});
        wall->GetPlacement().SetWorldPosition({wx, 0.0f, wz});
    }
}

class WorldNetFixture : public landtest::LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        LogicCommonNet::ResetInstance();
        WorldSettings::ResetToDefaults();
        screens->registry[eUI_Guide] = &guide;
        screens->registry[eUI_DoneBattle] = &done;
        logictest::Install(screens);
        GameServices::InstallWorldAnswers();
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
    }
    void TearDown() override {
        map.reset();
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        Logic::Hub() = LogicHubRows{};
        LogicCommonNet::ResetInstance();
        WorldSettings::ResetToDefaults();
        AutoSceneDataInfo::ClearAllAutoMapData();
        LandFixture::TearDown();
    }

    // The texts of the position log requests sent.
    static std::vector<std::string> PosLog() {
        std::vector<std::string> out;
        for (const auto* m : Sent<Msg_C_S_ReqChangeMainRolePos>()) out.push_back(m->strInfo.Value());
        return out;
    }
    // A request's JSON body as python3's json reads it: "key=value" pairs.
    template <class M>
    static std::string BodyPairs(const M& msg) {
        return bodies::BodyPairs(const_cast<M&>(msg));
    }

    std::shared_ptr<logictest::ScreenRows> screens = std::make_shared<logictest::ScreenRows>();
    GuideLogic guide;
    DoneBattleLogic done;
    // The scene's generated map of tiles nFirst .. nFirst + nCount - 1; the
    // vertex 3 of tile n is (10 n, 20 n). A draw takes a tile not drawn yet.
    void GeneratedTiles(std::int32_t nFirst, std::int32_t nCount) {
        std::vector<gentiles::Tile> listed;
        for (std::int32_t n = nFirst; n < nFirst + nCount; ++n)
            listed.push_back({n, 10.0f * static_cast<float>(n), 20.0f * static_cast<float>(n)});
        map.reset();
        map = std::make_unique<gentiles::GeneratedTiles>(listed);
    }
    std::unique_ptr<gentiles::GeneratedTiles> map;
};

}  // namespace worldnettest
