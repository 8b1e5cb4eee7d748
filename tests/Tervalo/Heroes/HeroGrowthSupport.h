#pragma once
// For the tests of the heroes' growth, timers and bonuses: a fresh roster
// under a new main role, and the sounds the game plays (each sound as its
// own resource id).

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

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

struct SoundLog : GameLogicHost {
    std::optional<SoundRow> GetSoundRow(std::int32_t nSoundID) override { return SoundRow{nSoundID, 1}; }
    std::uint32_t PlaySoundResource(std::int32_t nResID, std::int32_t, const ResourceLoadedCallBack&, float,
                                    bool) override {
        played.push_back(nResID);
        return 1;
    }
    std::vector<std::int32_t> played;
};

}  // namespace herogrowthtest
