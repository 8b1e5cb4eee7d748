// The game's answers to what the screens, the account screens and the
// platform bridges ask of the game.
#include <functional>
#include <memory>
#include <utility>

#include "Tervalo/Account/AccountServices.h"
#include "Tervalo/GameFlow/GameAccountServices.h"
#include "Tervalo/GameFlow/GameChatCommandHost.h"
#include "Tervalo/GameFlow/GameCartHost.h"
#include "Tervalo/GameFlow/GameFennicCallBackHost.h"
#include "Tervalo/GameFlow/GameHeroDetailHost.h"
#include "Tervalo/GameFlow/GameHeroDevelopmentHosts.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/GameSystemSettingAdsHost.h"
#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/GameFlow/GameTHouseScreensHost.h"
#include "Tervalo/GameFlow/GameUICommonHost.h"
#include "Tervalo/GameFlow/GameVerifyPlatform.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Items/EquipNet.h"
#include "Tervalo/Platform/FennicCallBackHost.h"
#include "Tervalo/Settings/ChatCommandHost.h"
#include "Tervalo/Settings/SystemSettingAdsHost.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/Town/THouseScreensHost.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GameMainLogicHost.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/WorldSkin.h"
#include "Utilites/Core/HostSlot.h"

void GameServices::InstallScreenHosts() {
    AccountServices::SetHost(std::make_shared<GameAccountServices>());
    // The skin switch's followers: the HUDs', and the land change's
    // after-load call on the hub.
    worldskin::InstallFollowers();
    Skin::Followers().afterLandChange = [](std::function<void()> afterLandChange) {
        GameMain::GetInstance().SetCalBackAfterLandChangeLand(std::move(afterLandChange));
    };
    UICommon::SetHost(std::make_shared<GameUICommonHost>());
    HostSlot<SystemSettingAdsHost>::Set(std::make_shared<GameSystemSettingAdsHost>());
    HostSlot<ChatCommandHost>::Set(std::make_shared<GameChatCommandHost>());
    HostSlot<ChatCommandLaterHost>::Set(std::make_shared<GameChatCommandLaterHost>());
    HostSlot<IVerifyPlatform>::Set(std::make_shared<GameVerifyPlatform>());
    HostSlot<FennicCallBackHost>::Set(std::make_shared<GameFennicCallBackHost>());
    CartHostSlot::Set(std::make_shared<GameCartHost>());
    HostSlot<THouseScreensHost>::Set(std::make_shared<GameTHouseScreensHost>());
    // The hero detail screen: the shared hero state and requests, and the
    // screen's own answers to the hero replies.
    HeroDetailHostSlot::Set(std::make_shared<GameHeroDetailHost>());
    HostSlot<HeroDetailHooks>::Set(std::make_shared<GameHeroDetailHooks>());
    gameherodevelopment::Install();
    HeroLogic::InstallHooks();
    // The forging replies.
    EquipNet::Install();
    // The main town HUD's forge building opens it.
    HostSlot<GameMainLogicHost>::Set(std::make_shared<GameMainLogicGameHost>());
    InstallHudSteps();
    // The treasure house: its replies, and its made-up players on entry.
    MainTreasureNet::Install();
    THouseData::InstallEnterStep(GameLogicManager::GetInstance().Steps());
}

// The HUDs' steps of the logic hub's state switch.
void GameServices::InstallHudSteps() {
    using Step = GameStateSteps::Step;
    GameStateSteps& steps = GameLogicManager::GetInstance().Steps();
    steps.Install(Step::HudRootShow, [] {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->SetRootVisible(true);
    });
    steps.Install(Step::HudRootHide, [] {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->SetRootVisible(false);
    });
    steps.Install(Step::CheckVisitModel, [] {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
    });
    // The exploration HUD's tips queued while another screen covered it.
    steps.Install(Step::ShowFullExploreTips, [] {
        if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ShowFullExploreTips();
    });
}
