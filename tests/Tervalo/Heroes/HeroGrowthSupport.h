#pragma once
// For the tests of the heroes' growth, timers and bonuses: a fresh roster
// under a new main role, and the sounds the game plays (each sound as its
// own resource id).

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

#include <memory>
#include <vector>

namespace herogrowthtest {

inline std::shared_ptr<CMainRole> FreshRole() {
    GameHeroMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    return GamePlayerMgr::GetInstance().CreateMaster(1001);
}

inline void ForgetRole() {
    GameHeroMgr::ResetInstance();
    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}

// The sounds heard: each row up to 99 an effect of the resource of its own
// number.
struct SoundLog {
    static std::vector<soundplays::Plays::Row> Rows() {
        std::vector<soundplays::Plays::Row> rows;
        for (std::int32_t id = 1; id < 100; ++id) rows.push_back({id, "TeXiao", id});
        return rows;
    }
    std::vector<std::int32_t> Played() const { return soundplays::Plays::Resources(eSG_Effect); }
    soundplays::Plays plays{Rows()};
};

}  // namespace herogrowthtest
