#pragma once
// The shared world requests and replies in a test: the land change's
// fixture (rows, scenes, the main role with its data blocks, the queued
// requests), the game's world answers over a guide overlay and a battle
// result screen the world replies reach, walkable tiles handed out from a
// queue, and the request lock and the array cap reset.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Network/WorldSettings.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace worldnettest {

// Walkable tiles in order; none once used up. The vertex 3 of tile n is
// (n, 0.5, 2n).
class Tiles : public MapFightHost {
public:
    void Queue(std::int32_t nFirst, std::int32_t nCount) {
        for (std::int32_t i = nFirst; i < nFirst + nCount; ++i) {
            auto tile = std::make_shared<TileMeshData::TileInfo>();
            tile->m_iTileIndex = i;
            tile->m_layerTile.vertices[3] = {static_cast<float>(i), 0.5f, 2.0f * i};
            tile->m_layerTile.vCenter = {i + 0.25f, 0.0f, 2.0f * i + 0.25f};
            tiles.push_back(tile);
        }
    }
    std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(const std::vector<stage::Vector3>&) override {
        if (tiles.empty()) return nullptr;
        auto tile = tiles.front();
        tiles.pop_front();
        return tile;
    }
    bool HasCollision(const stage::Vector3&, const stage::Vector3&, float) override { return false; }
    std::deque<std::shared_ptr<TileMeshData::TileInfo>> tiles;
};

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
        tiles = std::make_shared<Tiles>();
        GameLogicManager::SetMapFightHost(tiles);
    }
    void TearDown() override {
        Logic::Hub() = LogicHubRows{};
        GameLogicManager::SetMapFightHost(nullptr);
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
    std::shared_ptr<Tiles> tiles;
};

}  // namespace worldnettest
