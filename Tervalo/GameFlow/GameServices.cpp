/*
 * Connects the game to the layers that call back into it: one straight run at start-up hands
 * service objects, functions and reply handlers to the managers that use them later. Install()
 * begins with the seam table, the control hooks and the message manager's services, then goes
 * through the features' own installers. Some groups sit in further Install methods that it calls
 * on its way. The class holds no data; what is installed lives on in the managers and slots that
 * received it.
 */
#include "Tervalo/GameFlow/GameServices.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Entity/MeshCookHelperManager.h"
#include "Tervalo/Account/CreateNet.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/MonsterRefreshNet.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/BossDropBoxes.h"
#include "Tervalo/GameFlow/GameMapKey.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/MainRole/MainRoleRulesQuery.h"
#include "Tervalo/Rank/PaTaNet.h"
#include "Tervalo/Rank/RankNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/GameFlow/GameBackDownLoadHost.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Tervalo/Skills/CustomSkillNet.h"
#include "Tervalo/Skills/DeleteSkillNet.h"
#include "Tervalo/Skills/LearnSkillNet.h"
#include "Tervalo/Skills/TenConSkillNet.h"
#include "Tervalo/Skills/SkillSecretNet.h"
#include "Tervalo/Settings/AdsBoxNet.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Fight/Fight.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/GameFlow/GameSeams.h"
#include "Tervalo/GameFlow/GameServerTimeServices.h"
#include "Tervalo/Quests/AchievementNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/NpcVisitItemNet.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Tervalo/GameFlow/GameTableCommonPreloader.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Shops/CreateGiftNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Shops/FundNet.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/World/CartNet.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/Tourn/TournNet.h"
#include "Tervalo/Town/WineHouseNet.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Shops/ExchNet.h"
#include "Tervalo/Shops/MarketNet.h"
#include "Tervalo/Shops/VPRcNet.h"
#include "Tervalo/Shops/ShopNet.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/Heroes/HeroQuickLvUpNet.h"
#include "Tervalo/Heroes/HeroWuXingNet.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/Items/TuJianNet.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Time/CServerTime.h"

// Runs again from Install() after the module registration's earlier call, so both fills must stand
// being repeated.
void GameServices::InstallControlHooks() {
    GameLaunch::FillControlHooks();
    FCMData::FillControlHooks();
}

// The steps run in the order written, with no branch or early exit, and no result is handed back.
// A new feature's installer joins as one more call. A slot that GameSeams.cpp also lists, such as
// BackDownLoadHost, has to be kept in step in both places.
void GameServices::Install() {
    // The table can come first because its probes look at their slots when they are called, not
    // when they are registered. The IMsgMgrServices probe, for example, answers by whether
    // Services() is null at that moment, so it sees the object that SetServices stores two steps
    // further down.
    GameSeams::Register(SeamRegistry::Instance());
    InstallControlHooks();
    // No reference is kept here, so how long the services live is up to the message manager.
    MsgMgr::GetInstance().SetServices(std::make_shared<GameMsgMgrServices>());
    GamePlayerMgr::FillMainRoleRow();
    // The save's hero block makes and writes its heroes through the heroes.
    CHero::InstallHeroDataRows();
    // LoginNet and LoginLogic each fill their own part of the stop answers; LoginNet::Install()
    // further down is a separate step.
    LoginNet::FillStopAnswers();
    LoginLogic::FillStopAnswers();
    GameMain::FillTransitions();
    Purchase::InstallReplies();
    ServerListXML::InstallReplies();
    GameMainNet::Install();
    LoginNet::Install();
    SystemSettingAdsData::Install();
    // Only the function is handed over here; no purchase data is read at this point.
    CommonXML::Instance().SetPurchaseReader(&Purchase::ReadPurchaseInfo);
    // Gives the table rules' CommonXML its view of the main role, the slot that the seam table
    // probes with HasMainRoleQuery().
    MainRoleRulesQuery::Install();
    CreateNet::Install();
    GameTaskCountMgr::Install();
    VerifyBoxNet::Install();
    ExchNet::Install();
    ShopNet::Install();
    MarketNet::Install();
    // The recharge replies, the IAppPay result's confirmed purchase and the
    // review prompt.
    VPRcNet::Install();
    FundNet::Install();
    CreateGiftNet::Install();
    LogicCommonNet::InstallReplies();
    RoleRecordNet::InstallReplies();
    AdsBoxNet::InstallReplies();
    MonsterRefreshNet::InstallReplies();
    // Separate from GameTaskCountMgr::Install() above; the counters take both calls.
    GameTaskCountMgr::InstallReplies();
    LevelRewardData::InstallReplies();
    WorldMapNet::InstallReplies();
    MapElementNet::InstallReplies();
    PetNet::InstallReplies();
    RankNet::Install();
    PaTaNet::Install();
    TournNet::InstallReplies();
    HeroBattleNet::Install();
    HeroWuXingNet::Install();
    HeroQuickLvUpNet::Install();
    InstallBattleScreen();
    HeroSearchNet::Install();
    HeroNet::Install();
    LearnSkillNet::Install();
    SkillSecretNet::Install();
    DeleteSkillNet::Install();
    CustomSkillNet::Install();
    TenConSkillNet::Install();
    ItemInfoNet::Install();
    StoreNet::Install();
    TuJianNet::Install();
    WineHouseNet::InstallReplies();
    DoneBattleNet::InstallReplies();
    CartNet::InstallReplies();
    FightStartNet::InstallReplies();
    DoneBattleLogic::InstallReplies();
    // Quests: their requests and replies, the server's states and counters
    // through the shared world replies, and the guide marker's counter of a
    // new save, which the server keeps.
    TaskPoolNet::Install();
    NpcAskNet::Install();
    AchievementNet::Install();
    NpcVisitItemNet::Install();
    BackDownLoadMgr::SetHost(std::make_shared<GameBackDownLoadHost>());
    GuideLogic::InstallScreenRows();
    // The main role answers three askers through three separate calls: the screen updater, the
    // item cells and the screen lists.
    CMainRole::InstallUpdaterAnswers();
    CMainRole::InstallItemCellAnswers();
    CMainRole::InstallScreenListAnswers();
    // GameLaunch and, two lines on, FCMData return here for the rest of their answers; their
    // control hooks already went in through InstallControlHooks().
    GameLaunch::InstallAnswers();
    GameCustomSkillMgr::InstallItemCellSource();
    FCMData::InstallYoungCheck();
    // The services object has no fields, so this one instance serves across logins and changes of
    // the main role.
    CServerTime::Instance().SetServices(std::make_shared<GameServerTimeServices>());
    MeshCookHelperManager::InstallEntityHooks();
    // The fog reads the main role's fog block and view; its mask goes to the
    // big minimap.
    CMainRole::FillFogRows();
    BigMinimapLogic::FillFogRows();
    // Passed as a unique_ptr, so TableCommon takes sole ownership of the preloader, unlike the
    // shared service objects above.
    TableCommon::Instance().SetPreloader(std::make_unique<GameTableCommonPreloader>());
    InstallTableRules();
    InstallWorldReplies();
    // The main player is given as a lambda, not as a pointer: it is looked up when the timer asks,
    // so a role made or replaced after start-up is still found. A pointer taken here would stay
    // what it was at start-up.
    MainRoleLiveSkillOps::InstallGrowTimer(UIUpdate::Instance(), [] { return GameMain::MainPlayer(); });
    // The quest timer, the roster's clock below and the grow timer above are all given the same
    // UIUpdate instance, the one GameServerTimeServices sends its alerts and refreshes to.
    GameQuestMgr::InstallTimer(UIUpdate::Instance());
    GameHeroMgr::InstallClock(UIUpdate::Instance());
    BossDropBoxes::InstallReplies();
    GameMain::InstallWorldRows();
    GameMapKey::Install();
    // Among other things this puts GameVerifyPlatform into the IVerifyPlatform slot, which the
    // seam table lists under the account part.
    InstallScreenAnswers();
    CMainRole::InstallBuffAnswers();
}
