#pragma once
// The main role with its data blocks over the shared helper's recording
// stand-in (tips, colours "[c<n>]", string rows), the real roster and pet
// registry, and the hub's pet loading recorded, for the events, secrets
// and pets.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace eventspets {

class EventsPetsFixture : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameLogicManager::ResetInstance();
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        role.reset();
        GamePetMgr::GetInstance().CleanUp(false);
        GamePetMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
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
    static void OnMap(std::int32_t nMapID) { GameState::GetInstance().SetCurMapID(nMapID); }
    std::vector<std::string> Tips() const { return host->tips.Texts(); }
    // The roster's main hero at that level, or none.
    static GameHeroMgr::HeroPtr MainHero(std::int32_t level = 1) {
        GameHeroMgr::ResetInstance();
        return rostertest::AddMainHero(1, 2, level, 1, 0);
    }
    static void NoMainHero() { GameHeroMgr::ResetInstance(); }
    // The world's pet creature of that id is marked to go; false without one.
    static bool PetRemoved(std::int64_t lOnlyID) {
        const GamePetMgr::PetPtr pet = GamePetMgr::GetInstance().Get(static_cast<std::uint64_t>(lOnlyID));
        return pet && pet->Killed();
    }

    // The world's pet creature of that id as "<pet> <unique id>", or "none".
    static std::string Loaded(std::int64_t lOnlyID) {
        const GamePetMgr::PetPtr pet = GamePetMgr::GetInstance().Get(static_cast<std::uint64_t>(lOnlyID));
        return pet ? std::to_string(pet->PetID()) + " " + std::to_string(pet->GetUid()) : "none";
    }
    std::unique_ptr<CMainRole> role;
};

}  // namespace eventspets
