// The day clock's rows: the stored times, the buff view and the hero lights
// are the player manager's main role's, once the server's data is loaded; the genius view is the roster's main hero's and the clock on
// screen the main town HUD's.

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Environment/GameTime.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/World/GameMainLogic.h"

namespace {

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

void GameServices::InstallDayClockSources() {
    GameTimeSources& rows = GameTime::Sources();
    rows.hasMainRole = [] { return Role() != nullptr; };
    rows.isDataLoaded = [] { return LoginNet::GetInstance().m_bDataLoaded && Role() != nullptr; };
    rows.roleTime = [](int type) -> std::int64_t {
        const auto role = Role();
        return role ? role->GetTime(type) : 0;
    };
    rows.setRoleTime = [](int type, std::int64_t value) {
        if (const auto role = Role()) role->SetTime(type, value, false);
    };
    // The view range, stored as the float the role keeps.
    rows.setCharAttr = [](int eAttr, float value) {
        if (eAttr < 0 || eAttr >= eCharAttr_Max) return;
        if (const auto role = Role()) {
            const auto kind = static_cast<enumCharAttr>(eAttr);
            role->SetCharAttr(kind, mainrole_slot::WithFloat(role->GetCharAttr(kind), value));
        }
    };
    rows.bufferView = [] {
        const auto role = Role();
        return role ? role->GetBufferView() : 0.0f;
    };
    rows.heroLight = [](float range, float intensity, float time, bool lerp) {
        const auto role = Role();
        return role && role->SetHeroLight(range, intensity, time, lerp);
    };
    rows.heroExploreLight = [](float range, float intensity, float time, bool lerp) {
        const auto role = Role();
        return role && role->SetHeroExploreLight(range, intensity, time, lerp);
    };
    rows.geniusViewRange = [] {
        const GameHeroMgr::HeroPtr main = GameHeroMgr::Instance().GetMainHero();
        return main ? main->GetGeniusViewRange() : 0;
    };
    rows.isMainScreenShown = [] {
        GameMainLogic* hud = GameMainLogic::GetInstance();
        return hud != nullptr && hud->IsShow();
    };
    rows.mainScreenUpDateTime = [](bool bInit) {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->UpDateTime(bInit);
    };
}
