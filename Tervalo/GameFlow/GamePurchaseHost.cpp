/*
 * Gives the purchase code what it needs from the rest of the game: login and role checks, diamond
 * prices, the URL callback, the waiting box and the restore counter. Look-ups that can fail answer
 * with an empty optional or null, which callers must test first.
 */
#include "Tervalo/GameFlow/GamePurchaseHost.h"

#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDiamondTable.h"

bool GamePurchaseHost::HasLoginLogic() { return LoginLogic::GetInstance() != nullptr; }

bool GamePurchaseHost::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

std::optional<std::string> GamePurchaseHost::DiamondPrice(int itemID) {
    const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance();
    const auto row = table ? table->GetDiamondPair(itemID) : nullptr;
    // A missing table and an unknown item id both end here, so the caller sees one and the same
    // empty answer.
    if (!row) return std::nullopt;
    return row->m_strRMB;
}

void GamePurchaseHost::OpenURL(const std::string& orderInfo) {
    // The callback runs only if one has been set; otherwise the order is not opened and the caller
    // is not told.
    if (const auto& open = LogicCommon::Instance().GetCallbackOpenURL()) open(orderInfo);
}

void GamePurchaseHost::HideWaitInfo() {
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance()) waiting->ShowWaitInfo(false, "");
}

std::optional<std::int64_t> GamePurchaseHost::RoleOnlyID() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return std::nullopt;
    return role->OnlyID();
}

int* GamePurchaseHost::RestoreCheckCount() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    // Points at the counter inside the role's own data, so writing through it changes the role.
    // The local role pointer ends with this call, so use the result at once and do not store it.
    return base ? &base->m_nRestoreCheckCount : nullptr;
}

int GamePurchaseHost::RecoverVipCount() { return TableCommon::Instance().GetRecoverVipCount(); }
