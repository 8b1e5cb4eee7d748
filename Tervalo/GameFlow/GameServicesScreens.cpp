// The game's answers to what the screens, the account screens and the
// platform bridges ask of the game.
#include <functional>
#include <memory>
#include <utility>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/GameVerifyPlatform.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Items/EquipNet.h"
#include "Tervalo/MainRole/MainRoleCharge.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/World/WorldSkin.h"
#include "Utilites/Core/HostSlot.h"

void GameServices::InstallScreenHosts() {
    // The skin switch's followers: the HUDs', and the land change's
    // after-load call on the hub.
    worldskin::InstallFollowers();
    Skin::Followers().afterLandChange = [](std::function<void()> afterLandChange) {
        GameMain::GetInstance().SetCalBackAfterLandChangeLand(std::move(afterLandChange));
    };
    InstallItemCellSources();
    HostSlot<IVerifyPlatform>::Set(std::make_shared<GameVerifyPlatform>());
    mainrolecharge::Install();
    // The hero detail screen: the shared hero state and requests.
    // The forging replies.
    HeroEquipNet::Install();
    EquipNet::Install();
    // The treasure house's replies.
    MainTreasureNet::Install();
}

void GameServices::InstallItemCellSources() {
    UICommonSources& sources = UICommon::Sources();
    sources.bag = []() -> const CPack* {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role != nullptr ? role->GetBag() : nullptr;
    };
    sources.material = [](std::int32_t nItemID) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role != nullptr ? role->GetMaterial(nItemID) : 0;
    };
    sources.customSkill = [](std::int64_t lOnlyID) -> const CCustomSkill* {
        return GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
    };
}
