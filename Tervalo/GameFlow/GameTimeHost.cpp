/*
 * Gives the time system its view of the main role, the main hero, the scene and the HUD, and
 * carries its changes back to them. Role data mostly comes through Role(), which asks the player
 * manager on each call, so a changed master is picked up at once. Getters fall back to 0 or false
 * without a role, and setters are skipped. Requests for a UI or collider update only raise a flag
 * on UIUpdate.
 */
#include "Tervalo/GameFlow/GameTimeHost.h"

#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"

namespace {

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

bool GameTimeHost::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

// Stricter than HasMainRole: the login data must be loaded and the role must exist as well.
bool GameTimeHost::IsDataLoaded() { return LoginNet::GetInstance().m_bDataLoaded && Role() != nullptr; }

std::int64_t GameTimeHost::GetRoleTime(int type) {
    const auto role = Role();
    return role ? role->GetTime(type) : 0;
}

void GameTimeHost::SetRoleTimeNoSend(int type, std::int64_t value) {
    // The false is what the NoSend in the name refers to; callers cannot override it.
    if (const auto role = Role()) role->SetTime(type, value, false);
}

void GameTimeHost::SetCharAttr(int eAttr, float value) {
    // Valid numbers run from 0 up to but not including eCharAttr_Max, so the cast below cannot
    // leave the enum's range. Others are ignored.
    if (eAttr < 0 || eAttr >= eCharAttr_Max) return;
    if (const auto role = Role()) {
        const auto kind = static_cast<enumCharAttr>(eAttr);
        // The new slot value is built from the current one together with the float, so the
        // attribute has to be read before it is written back.
        role->SetCharAttr(kind, mainrole_slot::WithFloat(role->GetCharAttr(kind), value));
    }
}

float GameTimeHost::GetBufferView() {
    const auto role = Role();
    return role ? role->GetBufferView() : 0.0f;
}

// False means either that there is no role or that the role itself answered false; the caller
// cannot tell which.
bool GameTimeHost::SetHeroLight(float range, float intensity, float time, bool lerp) {
    const auto role = Role();
    return role && role->SetHeroLight(range, intensity, time, lerp);
}

bool GameTimeHost::SetHeroExploreLight(float range, float intensity, float time, bool lerp) {
    const auto role = Role();
    return role && role->SetHeroExploreLight(range, intensity, time, lerp);
}

void GameTimeHost::NeedUpdateUI() { UIUpdate::Instance().NeedUpdateUI(true); }

void GameTimeHost::NeedMapCollider() { UIUpdate::Instance().NeedMapCollider(true); }

void GameTimeHost::TranslateLightMap(int iFrom, int iTo, int transType, int iSeconds) {
    SceneManager::GetInstance().TranslateLightMap(iFrom, iTo, transType, iSeconds);
}

// Takes the role from GameMain instead of Role(). A result of 0 is also given when there is none.
int GameTimeHost::GetCurStationID() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetCurStationID() : 0;
}

// This value belongs to the main hero in the hero manager, not to the role, so it can be 0 even
// while HasMainRole is true.
int GameTimeHost::GetGeniusViewRange() {
    const GameHeroMgr::HeroPtr main = GameHeroMgr::Instance().GetMainHero();
    return main ? main->GetGeniusViewRange() : 0;
}

bool GameTimeHost::IsMainScreenShown() {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    return hud != nullptr && hud->IsShow();
}

// Skipped only when the HUD does not exist; a hidden HUD is still updated, so ask
// IsMainScreenShown first if that matters.
void GameTimeHost::MainScreenUpDateTime(bool bInit) {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->UpDateTime(bInit);
}
