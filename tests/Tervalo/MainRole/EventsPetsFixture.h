#pragma once
// The main role with its data blocks over the shared helper's recording
// stand-in (tips, colours "[c<n>]", string rows), the real roster, and a
// recording pet world and town screen for the events, secrets and pets.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Pets/CPetInfo.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace eventspets {

// The pet creature beside the role and the town's visit models, as the
// world would make them.
struct RosterHost : MainRoleHost {
    void LoadPet(CMainRole& role, std::int32_t nPetID, std::int64_t lOnlyID) override {
        world.push_back("load " + std::to_string(nPetID) + " " + std::to_string(lOnlyID));
        role.PetOnlyID(lOnlyID);
    }
    void RemovePet(std::int64_t lOnlyID) override { world.push_back("remove " + std::to_string(lOnlyID)); }
    void CheckVisitModel() override { ++visitRefreshes; }

    std::vector<std::string> world;
    int visitRefreshes = 0;
};

class EventsPetsFixture : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameLogicManager::ResetInstance();
        roster = std::make_shared<RosterHost>();
        CMainRole::SetHost(roster);
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        role.reset();
        CMainRole::SetHost(nullptr);
        GameHeroMgr::ResetInstance();
        GameLogicManager::ResetInstance();
        CWorldMapCfgTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    // A role whose character data has none of its blocks.
    static std::unique_ptr<CMainRole> RoleWithoutData() {
        DataBlockFactoryManager::ResetInstance();
        return std::make_unique<CMainRole>(1002);
    }
    // Map 1 the town, 2 another main city, 5 an explored map, 50 a fight
    // map, 60 a hidden map; 99 has no row.
    static void InstallMaps() {
        logiccommontest::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "1"}, {"m_nFightBack", "0"}},
            {{"m_nMapId", "2"}, {"m_nFightBack", "0"}},
            {{"m_nMapId", "5"}, {"m_nFightBack", "3"}},
            {{"m_nMapId", "50"}, {"m_nFightBack", "3"}, {"m_fFightTitleSize", "1"}, {"m_fTitleRow", "8"},
             {"m_fTitleCol", "8"}},
            {{"m_nMapId", "60"}, {"m_nFightBack", "3"}, {"m_bIsHideMap", "True"}},
        });
    }
    static void OnMap(std::int32_t nMapID) { GameLogicManager::GetInstance().SetCurMapID(nMapID); }
    std::vector<std::string> Tips() const { return host->tips.Texts(); }
    // The roster's main hero at that level, or none.
    static GameHeroMgr::HeroPtr MainHero(std::int32_t level = 1) {
        GameHeroMgr::ResetInstance();
        return rostertest::AddMainHero(1, 2, level, 1, 0);
    }
    static void NoMainHero() { GameHeroMgr::ResetInstance(); }

    std::shared_ptr<RosterHost> roster;
    std::unique_ptr<CMainRole> role;
};

}  // namespace eventspets
