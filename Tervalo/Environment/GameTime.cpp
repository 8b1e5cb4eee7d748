/*
 * Runs the role's clock and turns its value into light, view range and weather. AddTime and
 * SetTime change the count, SaveTime wraps it and writes it to the role, and TimeTrigger acts on
 * the wrapped value, so saving has to come before triggering. InitGameTime must have found a main
 * role before AddTime moves anything. The host is looked up again in each method, and without one
 * the effects are skipped.
 */
#include "Tervalo/Environment/GameTime.h"

#include <algorithm>
#include <cmath>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Scene/PrefabLightMapData.h"
#include "MapGenerator/WeatherInstance.h"
#include "Tervalo/Environment/IGameTimeHost.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

constexpr int kBlendAll = PrefabLightMapData::eTransType_TransAll;
constexpr int kGradualLight = PrefabLightMapData::eTransType_TransLight;
constexpr float kWeatherSeconds = 15.0f;

IGameTimeHost* Host(const char* at = __builtin_FUNCTION()) {
    return HostSlot<IGameTimeHost>::Find(at);
}

std::string TableString(int nID) {
    const auto& table = CStringTable::Instance();
    return table ? table->GetString(nID) : std::string();
}

}  // namespace

void GameTime::SetHost(std::shared_ptr<IGameTimeHost> host) { HostSlot<IGameTimeHost>::Set(std::move(host)); }

int GameTime::ToHour(std::int64_t lGameTime) {
    // Hours count from the second block of units: one full kHourUnits is hour 0, two are hour 1.
    // Anything shorter than one hour reads as 24.
    return lGameTime >= kHourUnits ? static_cast<int>(lGameTime / kHourUnits - 1) : 24;
}

void GameTime::InitGameTime() {
    IGameTimeHost* host = Host();
    m_bHasMaster = host != nullptr && host->HasMainRole();
    if (!m_bHasMaster) return;
    m_lGameTime = host->GetRoleTime(kRefTimeSlot);
    // Zero stands for a role whose clock was never set; SaveTime keeps that meaning by wrapping to
    // 1.
    if (m_lGameTime == 0) {
        m_lGameTime = kNewPlayerTime;
        SaveTime();
    }
    TransLightMapOnTimeInited(ToHour());
}

void GameTime::AddTime(float fDTime, bool bInitTime) {
    IGameTimeHost* host = Host();
    if (host == nullptr || !host->IsDataLoaded() || !m_bHasMaster) return;
    // The cast drops the fraction: 2.9 adds 2, and a step below 1 adds nothing.
    m_lGameTime += static_cast<std::int64_t>(fDTime);
    SaveTime();
    TimeTrigger();
    if (host->IsMainScreenShown()) host->MainScreenUpDateTime(bInitTime);
}

void GameTime::SetTime(float fDTime) {
    m_lGameTime = static_cast<std::int64_t>(fDTime);
    SaveTime();
    TimeTrigger();
    if (IGameTimeHost* host = Host()) host->NeedUpdateUI();
}

void GameTime::ClearAll() {
    // AddTime does nothing after this until InitGameTime finds a main role again.
    m_bHasMaster = false;
    m_lGameTime = 0;
}

std::int64_t GameTime::GetGameTime() const {
    IGameTimeHost* host = Host();
    // Reads the role's stored value, not the member, so a change shows here once SaveTime has
    // written it.
    return host != nullptr && host->HasMainRole() ? host->GetRoleTime(kRefTimeSlot) : 0;
}

void GameTime::SaveTime() {
    IGameTimeHost* host = Host();
    if (host == nullptr || !host->HasMainRole()) return;
    // The excess is dropped, so any time past the day's end becomes exactly 1, the value
    // TimeTrigger looks for as the start of a new day.
    if (m_lGameTime > kDayUnits) m_lGameTime = 1;
    host->SetRoleTimeNoSend(kRefTimeSlot, m_lGameTime);
}

void GameTime::TimeTrigger() {
    IGameTimeHost* host = Host();
    const int h = ToHour();
    // UpdateHeroLight fails while there is no main role, so the first light is tried again on each
    // trigger until it succeeds.
    if (!InitedFirstLight && UpdateHeroLight(false, true)) InitedFirstLight = true;
    // Hour effects need the clock to land exactly on a multiple of kHourUnits; between multiples
    // only the weather check below runs.
    if (host != nullptr && m_lGameTime % kHourUnits == 0) {
        if (h == StartToDayTime) {
            host->TranslateLightMap(1, 0, kBlendAll, 2 * OneHourTime);
        } else if (h == StartToNightTime) {
            host->TranslateLightMap(0, 1, kBlendAll, 2 * OneHourTime);
        } else if (h == 12) {
            host->TranslateLightMap(1, 0, kBlendAll, -1);
        }
        UpdateHeroLight(true, true);
        host->NeedMapCollider();
    } else if (host != nullptr && m_lGameTime == 1) {
        host->TranslateLightMap(0, 1, kBlendAll, -1);
        UpdateHeroLight(true, true);
    }
    RandomWeather(h);
}

// Counts from the start hour itself, not from its first unit, so a clock
// started in the first units of the hour after still shortens the change.
int GameTime::StartChangeSeconds(int startHour) const {
    // Since ToHour lags by one, the first unit of startHour already counts as one hour passed: the
    // result there is 2 - 1 = 1 times OneHourTime, and half an hour later 0.5 times.
    const double passed = static_cast<double>(m_lGameTime - startHour * kHourUnits) / kHourUnits;
    return static_cast<int>(2.0 * OneHourTime - passed * OneHourTime);
}

void GameTime::TransLightMapOnTimeInited(int nHourTime) {
    IGameTimeHost* host = Host();
    if (nHourTime >= 0 && host != nullptr) {
        if (!IsNight(nHourTime)) {
            // A clock loaded during the change gets just the remaining seconds, so the light
            // finishes on schedule; other hours pass -1.
            const int seconds = nHourTime < StartToDayTime + 2 ? StartChangeSeconds(StartToDayTime) : -1;
            host->TranslateLightMap(1, 0, kGradualLight, seconds);
        } else {
            const bool dusk = nHourTime >= StartToNightTime && nHourTime <= StartToNightTime + 1;
            host->TranslateLightMap(0, 1, kGradualLight, dusk ? StartChangeSeconds(StartToNightTime) : -1);
        }
    }
    UpdateHeroLight(false, false);
}

GameTime::ViewValues GameTime::ReadViewValues() {
    const CommonXML& xml = CommonXML::Instance();
    // The braces fill by position, so these four values must keep the order of the struct's
    // members.
    return ViewValues{outside::ToInt32(xml.GetCharAttrValue2(eCharAttr_View), "Common.xml view value 2"),
                      outside::ToInt32(xml.GetCharAttrValue1(eCharAttr_View), "Common.xml view value 1"),
                      xml.m_fLightIntensify,
                      xml.m_fLightTime};
}

bool GameTime::UpdateHeroLight(bool bWriteData, bool bLerpLight) {
    IGameTimeHost* host = Host();
    if (host == nullptr || !host->HasMainRole()) return false;
    const ViewValues v = ReadViewValues();
    // The buffer is cut to a whole number before adding: base 6, genius 3 and buffer 1.9 give 10,
    // capped at maxView. UpdateView adds the same parts as floats and gets 10.9.
    const int range = std::min(v.maxView, host->GetGeniusViewRange() + v.baseView +
                                              static_cast<int>(host->GetBufferView()));
    if (bWriteData) host->SetCharAttr(eCharAttr_View, static_cast<float>(v.baseView));
    // Explore maps use the full range whatever the hour, so this test comes before the one for
    // night.
    if (host->IsExploreMap()) {
        return host->SetHeroExploreLight(static_cast<float>(range), v.intensity, v.time, bLerpLight);
    }
    if (IsNight(ToHour()) || host->GetEnterBuildID() >= 1) {
        return host->SetHeroLight(static_cast<float>(range), v.intensity, v.time, bLerpLight);
    }
    // By day in the open the light keeps the base range at intensity 0.
    return host->SetHeroLight(static_cast<float>(v.baseView), 0.0f, v.time, bLerpLight);
}

void GameTime::UpdateView() {
    IGameTimeHost* host = Host();
    if (host == nullptr || !host->HasMainRole()) return;
    const ViewValues v = ReadViewValues();
    const bool insideMap = host->IsExploreMap() || host->IsBuildingMap();
    const bool lit = IsNight(ToHour()) || insideMap || host->GetEnterBuildID() >= 1;
    const float intensity = lit ? v.intensity : 0.0f;
    const float range = std::min(static_cast<float>(v.maxView), static_cast<float>(v.baseView) +
                                                                     static_cast<float>(host->GetGeniusViewRange()) +
                                                                     host->GetBufferView());
    host->SetCharAttr(eCharAttr_View, range);
    host->SetHeroLight(range, intensity, v.time, true);
    // Inside explore and building maps both lights are set, with the same range and intensity.
    if (insideMap) host->SetHeroExploreLight(range, intensity, v.time, true);
}

std::string GameTime::GetTimeString(std::int64_t lGameTime) {
    std::int64_t n = 0;
    std::int64_t k = 0;
    if (lGameTime < kDayUnits && lGameTime >= 0) {
        // An hour is 600 units, split into eight parts of 75. If 1500 lies within the day it gives
        // hour 2 and part 300 / 75 = 4; a time outside the day shows as 0 and 0.
        n = lGameTime / 600;
        k = (lGameTime % 600) / 75;
    }
    return TableText::Format(eEnumType_OldTime, TableString(eEnumType_OldTime), GetHourString(static_cast<int>(n)),
                             GetNumberString(static_cast<int>(k)));
}

// Relies on the hour names having consecutive ids from eEnumType_TimeZi; the digits do the same
// from eEnumType_Zero.
std::string GameTime::GetHourString(int nValue) { return TableString(eEnumType_TimeZi + nValue); }

std::string GameTime::GetNumberString(int nNumber) { return TableString(eEnumType_Zero + nNumber); }

std::string GameTime::GetNumberString(const std::string& strNumber) {
    std::string out;
    for (const char c : strNumber) {
        if (c >= '0' && c <= '9') {
            out += GetNumberString(c - '0');
        } else {
            out += c;
        }
    }
    return out;
}

void GameTime::RandomWeather(int iTime) {
    if (iTime == iLastCheckTime) return;
    // Noted before the checks below, so an hour that fails one is not tried again until the hour
    // changes.
    iLastCheckTime = iTime;
    IGameTimeHost* host = Host();
    const auto& table = CStationTable::Instance();
    if (host == nullptr || !host->HasMainRole() || !table) return;
    const auto station = table->GetStationPair(host->GetCurStationID());
    if (!station) return;
    const auto& hours = station->ListTimeSwitch;
    // An empty list allows every hour; otherwise the weather stays as it is outside the listed
    // ones.
    if (!hours.empty() && std::find(hours.begin(), hours.end(), iTime) == hours.end()) return;
    if (station->ListWeatherInfo.empty()) return;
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
