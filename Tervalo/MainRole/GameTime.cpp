/*
 * Keeps the day clock and drives the scene's light and weather from it. InitGameTime must find a
 * main role first; then AddTime moves m_lGameTime on, SaveTime wraps it and copies it to the role,
 * and TimeTrigger compares the new value with the fixed hours to start light-map changes, hero
 * light updates and the weather roll. UpdateHeroLight and UpdateView derive the hero's light from
 * the same hour, the map kind and the view bonuses.
 */
#include "Tervalo/MainRole/GameTime.h"

#include <algorithm>
#include <cmath>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Scene/PrefabLightMapData.h"
#include "MapGenerator/WeatherInstance.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

constexpr int kBlendAll = PrefabLightMapData::eTransType_TransAll;
constexpr int kGradualLight = PrefabLightMapData::eTransType_TransLight;
constexpr float kWeatherSeconds = 15.0f;

std::shared_ptr<CMainRole> Master() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The clock runs while the server's data is loaded into a main role.
bool IsDataLoaded() { return LoginNet::GetInstance().m_bDataLoaded && GameState::HasMainRole(); }

// The role is held by its manager through the read: no owner is taken.
std::int64_t RoleTime(int type) {
    const CMainRole* role = GamePlayerMgr::GetInstance().Master();
    return role ? role->GetTime(type) : 0;
}

// Stored on the role only: the server keeps its own clock.
void SetRoleTime(int type, std::int64_t value) {
    if (const auto role = Master()) role->SetTime(type, value, false);
}

float BufferView() {
    const auto role = Master();
    return role ? role->GetBufferView() : 0.0f;
}

// The view range, stored as the float the role keeps.
void SetViewAttr(float value) {
    if (const auto role = Master()) {
        role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(role->GetCharAttr(eCharAttr_View), value));
    }
}

bool HeroLight(float range, float intensity, float time, bool lerp) {
    const auto role = Master();
    return role && role->SetHeroLight(range, intensity, time, lerp);
}

bool HeroExploreLight(float range, float intensity, float time, bool lerp) {
    const auto role = Master();
    return role && role->SetHeroExploreLight(range, intensity, time, lerp);
}

int GeniusViewRange() {
    const auto main = GameHeroMgr::Instance().GetMainHero();
    return main ? main->GetGeniusViewRange() : 0;
}

// The town HUD's clock shows the tick, while the HUD is shown.
void ShowOnTownClock(bool bInit) {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (hud != nullptr && hud->IsShow()) hud->UpDateTime(bInit);
}

bool HasMainRole() { return GameState::HasMainRole(); }

// The role is inside a building: the scene is marked indoors whenever the
// role's entered building changes (a flight into or out of one, a land
// change).
bool InBuilding() { return SceneManager::GetInstance().IsInRoom(); }

void TranslateLightMap(int iFrom, int iTo, int transType, int iSeconds) {
    SceneManager::GetInstance().TranslateLightMap(iFrom, iTo, transType, iSeconds);
}

}  // namespace

// The hour is one less than the number of whole 300-unit blocks: 300 to 599 is hour 0, 2400 is
// hour 7 and 7200 is hour 23. Anything below 300 gives 24, which IsNight counts as night with the
// default start hours.
int GameTime::ToHour(std::int64_t lGameTime) {
    return lGameTime >= kHourUnits ? static_cast<int>(lGameTime / kHourUnits - 1) : 24;
}

void GameTime::InitGameTime() {
    m_bHasMaster = HasMainRole();
    if (!m_bHasMaster) return;
    m_lGameTime = RoleTime(kRefTimeSlot);
    // A stored 0 counts as a clock not yet started. It becomes 2400, hour 7, and is saved at once
    // because GetGameTime reads the role, not this object.
    if (m_lGameTime == 0) {
        m_lGameTime = kNewPlayerTime;
        SaveTime();
    }
    TransLightMapOnTimeInited(ToHour());
}

void GameTime::AddTime(float fDTime, bool bInitTime) {
    if (!IsDataLoaded() || !m_bHasMaster) return;
    // The cast drops the fraction, so 0.9 adds nothing. SaveTime must run before TimeTrigger: 7200
    // plus 1 is first wrapped to 1, the value that the new-day branch tests for.
    m_lGameTime += static_cast<std::int64_t>(fDTime);
    SaveTime();
    TimeTrigger();
    ShowOnTownClock(bInitTime);
}

void GameTime::SetTime(float fDTime) {
    m_lGameTime = static_cast<std::int64_t>(fDTime);
    SaveTime();
    TimeTrigger();
    UIUpdate::Instance().NeedUpdateUI(true);
}

void GameTime::ClearAll() {
    m_bHasMaster = false;
    m_lGameTime = 0;
}

// Asked every frame while a town gate waits on the clock (the building
// set's check on a resting gate's behalf): the owner of the main role is
// asked once (its row gives the same answer through one more call).
std::int64_t GameTime::GetGameTime() const { return RoleTime(kRefTimeSlot); }

void GameTime::SaveTime() {
    if (!HasMainRole()) return;
    // 7200 itself is kept and gives hour 23. Anything above it restarts at 1 and the excess is not
    // carried over: 7250 becomes 1, not 50.
    if (m_lGameTime > kDayUnits) m_lGameTime = 1;
    SetRoleTime(kRefTimeSlot, m_lGameTime);
}

void GameTime::TimeTrigger() {
    const int h = ToHour();
    // UpdateHeroLight answers false without a role or when the role's light call does, so the
    // first lighting is tried again on each trigger until it succeeds.
    if (!InitedFirstLight && UpdateHeroLight(false, true)) InitedFirstLight = true;
    // The hourly work runs only when the clock stands exactly on a multiple of 300. With the
    // default hours, 1800 starts the change to day and 6000 the change to night, each over 2 * 8 =
    // 16 seconds.
    if (m_lGameTime % kHourUnits == 0) {
        if (h == StartToDayTime) {
            TranslateLightMap(1, 0, kBlendAll, 2 * OneHourTime);
        } else if (h == StartToNightTime) {
            TranslateLightMap(0, 1, kBlendAll, 2 * OneHourTime);
        } else if (h == 12) {
            TranslateLightMap(1, 0, kBlendAll, -1);
        }
        UpdateHeroLight(true, true);
        UIUpdate::Instance().NeedMapCollider(true);
    } else if (m_lGameTime == 1) {
        TranslateLightMap(0, 1, kBlendAll, -1);
        UpdateHeroLight(true, true);
    }
    RandomWeather(h);
}

// Counts from the start hour itself, not from its first unit, so a clock
// started in the first units of the hour after still shortens the change.
int GameTime::StartChangeSeconds(int startHour) const {
    // Hour 5 begins at 1800 while startHour * 300 is 1500, so a clock at 1950 counts 450 / 300 =
    // 1.5 hours passed and leaves 16 - 12 = 4 seconds.
    const double passed = static_cast<double>(m_lGameTime - startHour * kHourUnits) / kHourUnits;
    return static_cast<int>(2.0 * OneHourTime - passed * OneHourTime);
}

// The hour passed in picks the branch but StartChangeSeconds reads m_lGameTime, so both must
// describe the same moment. Only hours 5, 6, 19 and 20, by default, get a computed duration; the
// others pass -1.
void GameTime::TransLightMapOnTimeInited(int nHourTime) {
    if (nHourTime >= 0) {
        if (!IsNight(nHourTime)) {
            const int seconds = nHourTime < StartToDayTime + 2 ? StartChangeSeconds(StartToDayTime) : -1;
            TranslateLightMap(1, 0, kGradualLight, seconds);
        } else {
            const bool dusk = nHourTime >= StartToNightTime && nHourTime <= StartToNightTime + 1;
            TranslateLightMap(0, 1, kGradualLight, dusk ? StartChangeSeconds(StartToNightTime) : -1);
        }
    }
    UpdateHeroLight(false, false);
}

GameTime::ViewValues GameTime::ReadViewValues() {
    const CommonXML& xml = CommonXML::Instance();
    return ViewValues{outside::ToInt32(xml.GetCharAttrValue2(eCharAttr_View), "Common.xml view value 2"),
                      outside::ToInt32(xml.GetCharAttrValue1(eCharAttr_View), "Common.xml view value 1"),
                      xml.m_fLightIntensify,
                      xml.m_fLightTime};
}

bool GameTime::UpdateHeroLight(bool bWriteData, bool bLerpLight) {
    if (!HasMainRole()) return false;
    const ViewValues v = ReadViewValues();
    // With a limit of 20, a base of 8, a genius bonus of 3 and a buff of 2.7, the range is 3 + 8 +
    // 2 = 13: the buff is cut to a whole number before the sum.
    const int range = std::min(v.maxView, GeniusViewRange() + v.baseView +
                                              static_cast<int>(BufferView()));
    if (bWriteData) SetViewAttr(static_cast<float>(v.baseView));
    if (GameState::GetInstance().IsOnExploreMap()) {
        return HeroExploreLight(static_cast<float>(range), v.intensity, v.time, bLerpLight);
    }
    if (IsNight(ToHour()) || InBuilding()) {
        return HeroLight(static_cast<float>(range), v.intensity, v.time, bLerpLight);
    }
    return HeroLight(static_cast<float>(v.baseView), 0.0f, v.time, bLerpLight);
}

// Unlike UpdateHeroLight, this keeps the buff's fraction, writes the whole capped range to the
// view attribute instead of the base view, and uses that range in open daylight too, where only
// the intensity drops to 0.
void GameTime::UpdateView() {
    if (!HasMainRole()) return;
    const ViewValues v = ReadViewValues();
    const GameState& map = GameState::GetInstance();
    const bool insideMap = map.IsOnExploreMap() || map.IsOnBuildMap();
    const bool lit = IsNight(ToHour()) || insideMap || InBuilding();
    const float intensity = lit ? v.intensity : 0.0f;
    const float range = std::min(static_cast<float>(v.maxView), static_cast<float>(v.baseView) +
                                                                     static_cast<float>(GeniusViewRange()) +
                                                                     BufferView());
    SetViewAttr(range);
    HeroLight(range, intensity, v.time, true);
    if (insideMap) HeroExploreLight(range, intensity, v.time, true);
}

std::string GameTime::GetTimeString(std::int64_t lGameTime) {
    std::int64_t n = 0;
    std::int64_t k = 0;
    // A day has 12 parts of 600 units, each with 8 steps of 75: 1000 gives part 1 and step 400 /
    // 75 = 5. Times outside 0 to 7199, so 7200 too, keep part 0 and step 0.
    if (lGameTime < kDayUnits && lGameTime >= 0) {
        n = lGameTime / 600;
        k = (lGameTime % 600) / 75;
    }
    return TableText::Format(eEnumType_OldTime, LogicCommon::TableString(eEnumType_OldTime), GetHourString(static_cast<int>(n)),
                             LogicCommon::GetNumberString(static_cast<int>(k)));
}

std::string GameTime::GetHourString(int nValue) { return LogicCommon::TableString(eEnumType_TimeZi + nValue); }

void GameTime::RandomWeather(int iTime) {
    // TimeTrigger calls this on each tick, so the remembered hour limits it to one roll an hour.
    // It is stored before the checks below: an hour that finds no role or station is not tried
    // again.
    if (iTime == iLastCheckTime) return;
    iLastCheckTime = iTime;
    const auto& table = CStationTable::Instance();
    if (!HasMainRole() || !table) return;
    const auto station = table->GetStationPair(GameState::CurStationID());
    if (!station) return;
    const auto& hours = station->ListTimeSwitch;
    if (!hours.empty() && std::find(hours.begin(), hours.end(), iTime) == hours.end()) return;
    if (station->ListWeatherInfo.empty()) return;
    // Percentages of 30 and 20 give the first entry rolls 1 to 29 and the second 31 to 49. Other
    // rolls leave chosen at -1, which stops rain and lightning below.
    const int r = UnManagedHelper::rand(100);
    int chosen = -1;
    int s = 0;
    for (const WeatherInfo& info : station->ListWeatherInfo) {
        // Strictly above the running sum: a roll equal to it chooses nothing.
        if (s < r && r < s + info.Percent) {
            chosen = info.WeatherType;
            break;
        }
        s += info.Percent;
    }
    const WeatherInstance& weather = WeatherInstance::GetInstance();
    if (chosen == eLittleRain) {
        weather.SetRain(100.0f, kWeatherSeconds);
    } else if (chosen == eLightningRain) {
        weather.SetLighting(100.0f);
        weather.SetRain(400.0f, kWeatherSeconds);
    } else if (chosen == -1 || chosen == eSnow || chosen == WeatherTypeMax) {
        weather.SetLighting(0.0f);
        weather.SetRain(0.0f, kWeatherSeconds);
    }
}
