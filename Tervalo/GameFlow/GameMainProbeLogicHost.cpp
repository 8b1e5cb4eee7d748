/*
 * Passes the exploration HUD's questions and orders on to the screens and data that own the
 * answers. It keeps no state of its own and fetches its target anew on each call. Screens may be
 * absent: a question is then answered with false and an order does nothing, while the hero data
 * and the advert buff data are used without such a test.
 */
#include "Tervalo/GameFlow/GameMainProbeLogicHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"

bool GameMainProbeLogicHost::IsWaitFailAnim() {
    const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    return screen != nullptr && screen->m_bWaitFailAnim;
}

bool GameMainProbeLogicHost::IsDoneBattleShown() {
    DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    return screen != nullptr && screen->IsShow();
}

void GameMainProbeLogicHost::HideDoneBattle() {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->SetVisible(false);
}

void GameMainProbeLogicHost::ShowMapPlot(std::int32_t nTaskID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowMapPlot(nTaskID, nullptr, false, false);
}

void GameMainProbeLogicHost::ResetHeroPhotoAngle() { HeroData::GetInstance().ResetPhotoModelAngle(); }

// The settings screen plays the advert and, once it was watched, acts by
// the kind (the return to town, the advert buff) and sets it back.
void GameMainProbeLogicHost::StartAdvert(std::int32_t nKind) {
    SystemSettingLogic* settings = SystemSettingLogic::GetInstance();
    if (settings == nullptr) return;
    // The kind goes in before the click, because the handler is called with null and gets no kind
    // from this call.
    settings->m_eFuncAdsType = static_cast<eFuncAdsType>(nKind);
    settings->Button_AdvertiseOnButtonClick(nullptr);
}

void GameMainProbeLogicHost::ShowAdsBuffInfo() {
    const SAdsBuffData& data = LogicCommon::Instance().AdsBuffData();
    MessageBoxLogic::ShowConfirm(data.strAdsBuff_Name, data.strAdsBuff_Desc, false);
}
