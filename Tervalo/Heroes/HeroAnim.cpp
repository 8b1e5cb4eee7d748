/*
 * Turns the end of a screen animation into the step that follows it. RegisterMethods binds each
 * callback name to its method, and the animation's finish list then calls it by that name. Several
 * closing callbacks first take a close flag that was set elsewhere, so an animation that ends
 * without one changes no screen; the task pool and achievement ones switch without a flag. The
 * remaining callbacks pass the event to a controller if it exists and drop it otherwise.
 */
#include "Tervalo/Heroes/HeroAnim.h"

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Town/SleepLogic.h"
#include "Tervalo/Town/WineHouseSceneLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Clears a set close flag; whether it was set.
bool TakeCloseFlag(bool& flag) {
    // Testing and clearing in one step makes a close request count once: a second callback finds
    // the flag down and does nothing.
    if (!flag) return false;
    flag = false;
    return true;
}

}  // namespace

void HeroAnim::CloseHeroHead() {
    HeroData& data = HeroData::GetInstance();
    // The order of the two tests matters. While the detail screen is in front, the first test
    // returns before the flag is taken, so the request stays set for a later callback.
    if (data.m_eCurShowHeroDetalType == HeroData::eType_HeroDetail || !TakeCloseFlag(data.m_bIsCloseHeroHead)) return;
    const bool bProbe = GameState::GetInstance().GetGameState() == GameState::eProbe;
    // The screen to return to depends on the game state: the exploration screen while exploring,
    // the main screen in any other state.
    herocell::SwitchScreen(eUI_Hero, bProbe ? eUI_MainProbe : eUI_GameMain);
    herocell::ShowScreen(eUI_HeroDetail, false);
    herocell::ShowScreen(eUI_CommonMoney, true);
}

void HeroAnim::CloseEquipIntensify() {
    // This flag is a static member of the class, unlike the others, which live in HeroData.
    if (!TakeCloseFlag(s_bCloseEquipIntensify)) return;
    herocell::ShowScreen(eUI_ItemInfoTips, false);
}

void HeroAnim::CloseHeroEquip() {
    if (TakeCloseFlag(HeroData::GetInstance().m_bIsCloseHeroEquip)) herocell::ShowScreen(eUI_HeroEquip, false);
}

void HeroAnim::CloseShop() {
    if (!TakeCloseFlag(HeroData::GetInstance().m_bIsCloseShop)) return;
    WineHouseSceneLogic* tavern = WineHouseSceneLogic::GetInstance();
    // The shop can lie over the tavern. Switching to the main screen would then leave the tavern,
    // so the shop is only hidden.
    if (tavern != nullptr && tavern->IsShow()) {
        herocell::ShowScreen(eUI_Shop, false);
    } else {
        herocell::SwitchScreen(eUI_Shop, eUI_GameMain);
    }
}

void HeroAnim::CloseTaskPool() { herocell::SwitchScreen(eUI_TaskPool, eUI_GameMain); }

void HeroAnim::CloseAchievement() { herocell::SwitchScreen(eUI_Achievement, eUI_GameMain); }

// Only the flag is cleared and no screen changes; the result of the helper is not needed.
void HeroAnim::CloseWineHouse() { TakeCloseFlag(HeroData::GetInstance().m_bIsCloseWineHouse); }

void HeroAnim::FishAnimCallBack() {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->PlayFishAnimCallBack();
}

void HeroAnim::EndFishAnimCallBack() {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->EndFishAnimCallBack();
}

void HeroAnim::GrowOpeCallBack() {
    DebugCustom::Log("GrowOpeCallBack");
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->GrowOpeCallBack();
}

void HeroAnim::CloseSleepCallBack() {
    DebugCustom::Log("CloseSleepCallBack");
    // The screen may be gone by the time its animation ends, so the instance is looked up at the
    // moment of the call.
    if (SleepLogic* sleep = SleepLogic::GetInstance()) sleep->SetVisible(false);
}

void HeroAnim::CloseDoneBattle() {
    DebugCustom::Log("CloseDoneBattle");
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->CloseDoneBattle();
}

void HeroAnim::OnWriterEnd() {
    DebugCustom::Log("OnWriterEnd");
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->OnWriterEnd();
}

void HeroAnim::OnNpcAsk_End() {
    DebugCustom::Log("OnNpcAsk_End");
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->OnNpcAsk_End();
}

// Goes to the same controller as OnNpcAsk_End but to a different method, so the two names can't be
// exchanged in the stored data.
void HeroAnim::OnDuBoAnim_End() {
    DebugCustom::Log("OnDuBoAnim_End");
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->DuBoAnimCallBack();
}

void HeroAnim::CookSuccAnimCallBack() {
    DebugCustom::Log("CookSuccAnimCallBack");
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->CookSuccAnimCallBack();
}

// Each entry captures this, so the table must not be used after the component is gone.
// CloseAdventure and CloseMarket have empty bodies but are registered too, so that their names can
// still be called. A new callback needs both a name constant and an entry here.
void HeroAnim::RegisterMethods(stage::MethodTable& t) {
    t.Add(kCloseHeroHead, [this] { CloseHeroHead(); });
    t.Add(kCloseEquipIntensify, [this] { CloseEquipIntensify(); });
    t.Add(kCloseHeroEquip, [this] { CloseHeroEquip(); });
    t.Add(kCloseShop, [this] { CloseShop(); });
    t.Add(kCloseTaskPool, [this] { CloseTaskPool(); });
    t.Add(kCloseAchievement, [this] { CloseAchievement(); });
    t.Add(kCloseAdventure, [this] { CloseAdventure(); });
    t.Add(kCloseMarket, [this] { CloseMarket(); });
    t.Add(kCloseWineHouse, [this] { CloseWineHouse(); });
    t.Add(kFishAnimCallBack, [this] { FishAnimCallBack(); });
    t.Add(kEndFishAnimCallBack, [this] { EndFishAnimCallBack(); });
    t.Add(kGrowOpeCallBack, [this] { GrowOpeCallBack(); });
    t.Add(kCloseSleepCallBack, [this] { CloseSleepCallBack(); });
    t.Add(kCloseDoneBattle, [this] { CloseDoneBattle(); });
    t.Add(kOnWriterEnd, [this] { OnWriterEnd(); });
    t.Add(kOnNpcAsk_End, [this] { OnNpcAsk_End(); });
    t.Add(kOnDuBoAnim_End, [this] { OnDuBoAnim_End(); });
    t.Add(kCookSuccAnimCallBack, [this] { CookSuccAnimCallBack(); });
}
