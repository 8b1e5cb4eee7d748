#pragma once
// The main role where the game keeps it: the player manager's master, made
// as the game makes it. Forget takes it back (with every player), so the
// creatures then see no main role.

#include <cstdint>
#include <memory>

#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace mainroletest {

inline std::shared_ptr<CMainRole> Master(std::uint64_t uId = 1001) {
    return GamePlayerMgr::GetInstance().CreateMaster(uId);
}

// The master with its save's data blocks (registered first when none are).
inline std::shared_ptr<CMainRole> MasterWithData(std::uint64_t uId = 1001) {
    DataBlockFactoryManager& blocks = DataBlockFactoryManager::GetInstance();
    if (blocks.GetAllFactory().Count() == 0) CharInfo::RegisterDataBlocks(blocks);
    return Master(uId);
}

// Hit points for a role whose model was never set up (that set-up gives
// them): without any it counts as dead outside the playing states.
inline void Alive(CMainRole& role, std::int32_t nHp = 100) {
    if (!role.m_formulardata) role.m_formulardata = std::make_shared<CFormularData>();
    if (!role.m_formulardata->m_charattr) role.m_formulardata->m_charattr = std::make_shared<CCharAttr>();
    role.SetMaxHp(nHp);
    role.SetHp(nHp);
}

inline void Forget() { GamePlayerMgr::ResetInstance(); }

}  // namespace mainroletest
