/*
 * Answers the settings controller's questions by asking the main role, the town and exploration
 * HUDs, the redeem screen and the quest managers at the moment of each call. Nothing is cached, so
 * a role or screen that appears or goes away is noticed on the next call. Without a role, getters
 * give a neutral value and setters do nothing; requests to a missing HUD are dropped. The quest
 * and counter calls do not need a role.
 */
#include "Tervalo/GameFlow/GameSystemSettingAdsHost.h"

#include <memory>

#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Shops/ExchangeLogic.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Time/CServerTime.h"

// The way to tell a missing role from a real zero or empty answer, since the getters below return
// 0, false or an empty string in both cases.
bool GameSystemSettingAdsHost::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

std::string GameSystemSettingAdsHost::AccountName() {
    // The local shared_ptr keeps the role alive for the length of the call; the other role getters
    // follow the same pattern.
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? role->AccountName() : std::string();
}

std::int64_t GameSystemSettingAdsHost::OnlyID() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? role->OnlyID() : 0;
}

std::int64_t GameSystemSettingAdsHost::GetTime(std::int32_t nKind) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? role->GetTime(nKind) : 0;
}

void GameSystemSettingAdsHost::SetTime(std::int32_t nKind, std::int64_t value) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->SetTime(nKind, value, false);
}

// Turns the number of days into a yes or no: 1 or more gives true, 0 gives false.
bool GameSystemSettingAdsHost::GetFreeAdsDays() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr && role->GetFreeAdsDays() > 0;
}

std::int32_t GameSystemSettingAdsHost::GetItemCount(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? role->GetItemCount(nItemID) : 0;
}

// Reports the switch alone. It can still be true after the end time has passed, so ask
// IsEndAdsBuff whether the buff is still running.
bool GameSystemSettingAdsHost::IsOpenAdsBuff() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr && role->IsOpenAdsBuff();
}

bool GameSystemSettingAdsHost::IsEndAdsBuff() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The switch is tested before the clock, so a stored end time counts only while the buff is
    // switched on.
    if (role == nullptr || !role->IsOpenAdsBuff()) return true;
    // The end moment itself counts as over: with an end time of 1000, a server time of 999 gives
    // false and 1000 gives true.
    return CServerTime::Instance().GetNowTime(false) >= role->GetTime(eRT_AdsBuffEndTime);
}

void GameSystemSettingAdsHost::UpdateAdvBtnEnable(bool bEnable) {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->UpdateAdvBtnEnable(bEnable);
}

bool GameSystemSettingAdsHost::HasMainProbe() { return MainProbeLogic::GetInstance() != nullptr; }

// The four flags are passed on unchanged and in the same order. All are bool, so the compiler will
// not notice if two of them are swapped.
void GameSystemSettingAdsHost::ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(bDie, bUseSilver, bStuck, bAds);
}

void GameSystemSettingAdsHost::ReqAddAdsBuff() {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqAddAdsBuff();
}

// The result tells whether a redeem screen existed to be asked, not whether a code was entered or
// accepted.
bool GameSystemSettingAdsHost::ShowCDKey() {
    ExchangeLogic* exchange = ExchangeLogic::GetInstance();
    if (exchange == nullptr) return false;
    exchange->ShowCDKey();
    return true;
}

std::int32_t GameSystemSettingAdsHost::GetTaskCount(std::int32_t nCounter) {
    return GameTaskCountMgr::GetInstance().GetTaskCount(nCounter);
}

// The last argument is fixed to false, as in SetTime, so callers of this host cannot choose it.
void GameSystemSettingAdsHost::SetTaskCount(std::int32_t nCounter, std::int32_t nValue) {
    GameTaskCountMgr::GetInstance().SetTaskCount(nCounter, nValue, false);
}

bool GameSystemSettingAdsHost::IsQuestDone(std::int32_t nQuestID) { return GameQuestMgr::GetInstance().IsDone(nQuestID); }

// The number is cast straight to enumCharAttr, so pass a value of that enum. The role's answer is
// converted to a 32-bit integer, and 0 also stands for no role.
std::int32_t GameSystemSettingAdsHost::GetCharAttr(std::int32_t nAttr) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? static_cast<std::int32_t>(role->GetCharAttr(static_cast<enumCharAttr>(nAttr))) : 0;
}

void GameSystemSettingAdsHost::SetCharAttr(std::int32_t nAttr, std::int32_t nValue) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) {
        role->SetCharAttr(static_cast<enumCharAttr>(nAttr), nValue);
    }
}

// Like the other switches below, this reads false until a main role exists, so the options
// depending on it start out as off.
bool GameSystemSettingAdsHost::IsOpenBindAcc() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr && role->IsOpenBindAcc();
}

bool GameSystemSettingAdsHost::IsBindAccount() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr && role->IsBindAccount();
}

bool GameSystemSettingAdsHost::IsOpenCDKeyReward() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr && role->IsOpenCDKeyReward();
}

bool GameSystemSettingAdsHost::IsOpenAds() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr && role->IsOpenAds();
}
