// The game's answers to what the screens, the account screens and the
// platform bridges ask of the game.
#include <functional>
#include <memory>
#include <utility>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/GameVerifyPlatform.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Items/EquipNet.h"
#include "Tervalo/MainRole/MainRoleCharge.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/World/WorldSkin.h"
#include "Utilites/Core/HostSlot.h"

void GameServices::InstallScreenAnswers() {
    // The skin switch's followers of the HUDs.
    worldskin::InstallFollowers();
    HostSlot<IVerifyPlatform>::Set(std::make_shared<GameVerifyPlatform>());
    mainrolecharge::Install();
    // The hero detail screen: the shared hero state and requests.
    // The forging replies.
    HeroEquipNet::Install();
    EquipNet::Install();
    // The treasure house's replies.
    MainTreasureNet::Install();
}
