// What the interface reads of the main role the player manager holds: the
// screen updater's first-game mark, save and money, the item cell's bag and
// money kinds, and the open-screen list's role checks. Each answer asks the
// player manager at the time, so no answer keeps a role that is gone.

#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"

void CMainRole::InstallUpdaterAnswers() {
    UIUpdateSources& sources = UIUpdate::Sources();
    sources.isFirstGame = [] {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
        return base != nullptr && base->m_bFirstGame;
    };
    sources.saveDataFile = [] {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->SaveDataFile();
    };
    sources.money = [] {
        UIUpdateSources::Money money;
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
            money.money = role->GetMoney();
            money.sliver = role->GetSliver();
            money.tp = role->GetTP();
            money.secretMoney = role->GetSecretMoney();
        }
        return money;
    };
}

void CMainRole::InstallItemCellAnswers() {
    UICommonSources& cell = UICommon::Sources();
    cell.bag = []() -> const CPack* {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role != nullptr ? role->GetBag() : nullptr;
    };
    cell.material = [](std::int32_t nItemID) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role != nullptr ? role->GetMaterial(nItemID) : 0;
    };
}

void CMainRole::InstallScreenListAnswers() {
    GameUIManager::MainRoleAnswers answers;
    answers.dead = [] {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role && role->IsDied();
    };
    answers.screenOpened = [](int uiType) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
            role->CheckOpenUIRequire(uiType);
        }
    };
    GameUIManager::SetMainRole(answers);
}
