/*
 * Forwards what the NPC manager asks to the screens, network requests and managers that carry it
 * out, with nothing remembered between calls. Screens are reached through a GetInstance whose
 * result is tested for null, so a request for a screen that does not exist is dropped;
 * OpenTaskPool and ChangeTo report this as false, the void calls give no sign. Managers and
 * network helpers are called directly. GetMainHero is the one method that gathers several values
 * into a result of its own.
 */
#include "Tervalo/GameFlow/GameNpcMgrHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"

#include <optional>

#include "Fight/FightSkillTypes.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/Heroes/SelMaterialLogic.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Network/WorldMapNet.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "Utilites/Core/HostSlot.h"

void GameNpcMgrHost::ShowAskInfo(std::int32_t nNpcID, const std::shared_ptr<CNpc>& npc) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->ShowInfo(nNpcID, npc);
}

void GameNpcMgrHost::ShowAskOperation(const CNpcOperatePair& row, std::int32_t nNpcID, std::int32_t nTalkID,
                                      std::int32_t nPrice, bool bSilver, bool bSectPoint) {
    // Same target name as in ShowAskInfo; the operation row as first argument selects the other
    // ShowInfo overload, the one that takes price and currency flags.
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->ShowInfo(row, nNpcID, nTalkID, nPrice, bSilver, bSectPoint);
}

void GameNpcMgrHost::HideAsk() {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->SetVisible(false);
}

void GameNpcMgrHost::TrySlider(const CNpcOperatePair& row) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->TrySlider(row);
}

void GameNpcMgrHost::StartDuBoAnim(std::int32_t nOpeID, bool bBig) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->StartDuBoAnim(nOpeID, bBig);
}

void GameNpcMgrHost::ReqSleep(std::int32_t nOpeID) { NpcAskNet::ReqSleep(nOpeID); }

void GameNpcMgrHost::ReqFlyMap(std::int32_t nOpeID) { NpcAskNet::ReqFlyMap(nOpeID); }

void GameNpcMgrHost::ReqNpcOperation(std::int32_t nOpeID) { NpcAskNet::ReqNpcOperation(nOpeID); }

// Both callbacks arrive by value and are moved on, which spares a second copy. Without a dialogue
// screen they are destroyed unrun when this returns, so a caller cannot rely on onOver as its only
// way to continue.
void GameNpcMgrHost::ShowQuestTalk(std::int32_t nTalkID, const std::shared_ptr<const CQuestPair>& quest,
                                   QuestCallBack onQuest, OverCallBack onOver) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
        dialog->ShowQuestTalk(nTalkID, quest, std::move(onQuest), std::move(onOver));
}

void GameNpcMgrHost::ShowMapPlot(std::int32_t nTalkID, OverCallBack onOver, bool bDuBo, bool bTrick) {
    // The same rule as for ShowQuestTalk holds here: onOver reaches the screen only if the screen
    // exists, and it must not be used after the move.
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
        dialog->ShowMapPlot(nTalkID, std::move(onOver), bDuBo, bTrick);
}

void GameNpcMgrHost::SetDialogueClear(bool bClear) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->SetClear(bClear);
}

// Builds a snapshot rather than handing out the hero, so a later change of level or weapon shows
// only after asking again. An empty result means that the roster has no main hero.
std::optional<NpcMgrHost::MainHero> GameNpcMgrHost::GetMainHero() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    if (!hero) return std::nullopt;
    MainHero out;
    out.nLevel = hero->GetLevel();
    out.nSects = hero->GetSects();
    out.lWaiGong = hero->GetSelSkill(eSel_WaiGong);
    // Equipment slot 2 is read as the weapon. When the slot is empty, nWeaponItemID keeps the
    // default that MainHero gives it, and the null item is not touched.
    if (const CCharItem* weapon = hero->GetEquip(2)) out.nWeaponItemID = weapon->m_nItemID;
    return out;
}

bool GameNpcMgrHost::HasHero(std::int32_t nHeroID) {
    // Only whether the lookup finds an entry matters; the hero itself is not passed out.
    return GameHeroMgr::GetInstance().GetHeroByHeroID(nHeroID) != nullptr;
}

void GameNpcMgrHost::JoinSects(std::int32_t nSectsID) { GameHeroMgr::GetInstance().JoinSects(nSectsID); }

void GameNpcMgrHost::LeaveSects() { GameHeroMgr::GetInstance().LeaveSects(); }

void GameNpcMgrHost::CheckSectsOffer() { GameHeroMgr::GetInstance().CheckSectsOffer(); }

void GameNpcMgrHost::ReqDuBoSpeEvent(std::int32_t nSpeEventID, std::int32_t nNpcID, bool bClose) {
    HeroSearchNet::ReqDuBoSpeEvent(nSpeEventID, nNpcID, bClose);
}

void GameNpcMgrHost::ReqNpcGiveMoney(std::int32_t nEventID, std::int32_t nNpcID, std::int32_t nOpeID) {
    HeroSearchNet::ReqNpcGiveMoney(nEventID, nNpcID, nOpeID);
}

void GameNpcMgrHost::ReqRandEventHero(std::int32_t nEventID) { HeroSearchNet::ReqRandEventHero(nEventID); }

void GameNpcMgrHost::SetCurNpcOnlyID(std::uint64_t uid) { HeroSearchData::GetInstance().CurNpcOnlyID(uid); }

void GameNpcMgrHost::StartShowEvent(std::int32_t nEventID, std::uint64_t uid) {
    if (SelMaterialLogic* picker = SelMaterialLogic::GetInstance()) {
        // The picker takes a signed id. A uid above the signed 64-bit maximum arrives as a
        // negative number with the same bits, and casting it back to unsigned restores it.
        picker->StartShowEvent(nEventID, static_cast<std::int64_t>(uid));
    }
}

void GameNpcMgrHost::ReqQuestProcess(std::int32_t nRowID) { TaskPoolNet::ReqQuestProcess(nRowID); }

void GameNpcMgrHost::ReqDelElement(std::uint64_t uid, std::int32_t nPointIndex, bool bCancel, bool bSend) {
    // Here the third argument is already a bool and passes unchanged, while
    // GameNpcHost::ReqDelElement first reduces a number to one. Both end in the same request.
    LogicCommonNet::ReqDelElement(static_cast<std::int64_t>(uid), nPointIndex, bCancel, bSend);
}

void GameNpcMgrHost::ReqFlyToMap(std::int32_t nMapID, bool bNewExploreMap) {
    LogicCommonNet::ReqFlyToMap(nMapID, bNewExploreMap);
}

void GameNpcMgrHost::ReqBindRelive(std::int32_t nStationID, std::int32_t nOpeID) {
    WorldMapNet::ReqBindRelive(nStationID, nOpeID);
}

void GameNpcMgrHost::ReqEnterEctypeMap(std::int32_t nOpeID, std::int32_t nMapID) {
    HeroBattleNet::ReqEnterEctypeMap(nOpeID, nMapID);
}

void GameNpcMgrHost::ShowWorldMap(bool bStation, std::int32_t nID) {
    if (WorldMapLogic* map = WorldMapLogic::GetInstance()) map->ShowType(bStation, nID);
}

void GameNpcMgrHost::CreateMapPointBiology(std::int32_t nPointID, std::int32_t nMapID) {
    // No scene point is supplied, so the call identifies the place by point id and map id alone.
    // The local is not read afterwards, so nothing comes back to the caller.
    std::optional<SceneItemPoint> point;
    TableCommonWorld::CreateBiology(nPointID, nMapID, 0, point, false, true);
}

void GameNpcMgrHost::CheckClearAutoGenMapByte() {
    // The pointer declared in the condition holds the role for the length of the call; without a
    // main role nothing is cleared.
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->CheckClearAutoGenMapByte();
}

std::int32_t GameNpcMgrHost::GameState() { return GameMain::GetInstance().GetGameState(); }

void GameNpcMgrHost::SetRandMonsterID(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                                      std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster,
                                      std::int32_t nMapPointID) {
    // The arguments pass in their declared order. Neighbours such as nNpcID and nNpcType share a
    // type, so the compiler would not notice a swap; keep both lists in step when changing one.
    GameLogicManager::GetInstance().SetRandMonsterID(nRowID, nMonsterID, bBoss, bPaTaBoss, nNpcID, nNpcType,
                                                     bTaskMonster, nMapPointID);
}

void GameNpcMgrHost::SetMapPointID(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nLimitCount, float fX,
                                   float fY) {
    GameLogicManager::GetInstance().SetMapPointID(nMapPointID, nBossID, nLimitCount, fX, fY);
}

void GameNpcMgrHost::RemoveScenePoint(std::int32_t nPointIndex) {
    GameLogicManager::GetInstance().RemoveScenePoint(nPointIndex);
}

bool GameNpcMgrHost::OpenTaskPool() {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (!hud) return false;
    // Runs the handler of the HUD's task button, with null because no clicked object exists here.
    // The true that follows says that the handler ran, not that it opened anything.
    hud->Button_TaskOnButtonClick(nullptr);
    return true;
}

void GameNpcMgrHost::CheckVisitModel() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
}

void GameNpcMgrHost::ShowGive(std::int32_t nNpcID) {
    if (StoreLogic* bag = StoreLogic::GetInstance()) bag->ShowGive(nNpcID);
}

void GameNpcMgrHost::ShowEquip(std::int32_t eTab) {
    if (EquipLogic* forge = EquipLogic::GetInstance()) forge->ShowEquip(eTab);
}

void GameNpcMgrHost::SetCurLiveSkillType(std::int32_t nType) {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->SetCurLiveSkillType(nType);
}

// Both flags are fixed here, so the NPC manager has no say in how the check runs and simply
// receives its result.
bool GameNpcMgrHost::CanOpenCart() { return CartData::GetInstance().CanOpenCart(true, false); }

bool GameNpcMgrHost::ChangeTo(std::int32_t eFrom, std::int32_t eTo) {
    AllUIDefines* screens = GameLogicManager::GetInstance().UILogic();
    // False covers both a missing screen registry and a switch that ChangeTo itself answers with
    // false. The casts test no range, so both numbers must be values of eAllUIs.
    return screens && screens->ChangeTo(static_cast<eAllUIs>(eFrom), static_cast<eAllUIs>(eTo));
}

// Host is reached through the class, not through a role object, so this needs no main role check.
std::int32_t GameNpcMgrHost::BuyVIPCount() { return CMainRole::Host().BuyVIPCount(); }

void GameNpcMgrHost::SetShopType(std::int32_t eShelf) {
    // The shelf is set on the screen object and not kept here, so a call made before that object
    // exists has no later effect. The skill-secret and draw pages below follow the same rule.
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(eShelf);
}

void GameNpcMgrHost::SetSkillSecretShowType(std::int32_t nType) {
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->CurShowType(nType);
}

void GameNpcMgrHost::SetTenConShowType(std::int32_t nType) {
    if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->CurShowType(nType);
}

void GameNpcMgrHost::ReturnMainCity() {
    // The return to town runs through DoneBattleLogic. If that object does not exist the call does
    // nothing, and the void result cannot tell the caller so.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ReturnMainCtiy();
}

void GameNpcMgrHost::ChangeMapBack() {
    // Shares that dependence on DoneBattleLogic, and fixes the ChangeMap argument to false for
    // every call from the NPC side.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ChangeMap(false);
}
