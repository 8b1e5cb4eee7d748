#pragma once
// The in-game day clock: 7,200 units a day, one per real second while the
// player's data is loaded, kept in the main role's reference time 38. At
// fixed hours it switches the scene's day and night light-map sets, rolls
// the weather of the role's station and sets the hero's light and view.
//
// The clock is the main role's: it reads and writes the player manager's
// master (its stored times, buff view, view attribute and hero lights), the
// login's loaded mark, the roster's main hero's genius view and ticks the
// town HUD's clock while the HUD is shown. An absent master reads as 0 and
// false, and a light the master lacks answers false; whether the main role
// exists is the shared state's answer (GameState::HasMainRole). The map's
// kind, the station and whether the role is indoors it reads of the shared
// state and the scene manager.

#include <cstdint>
#include <string>

#include "Utilites/Core/InstanceHolder.h"

class GameTime : public InstanceHolder<GameTime> {
public:
    static constexpr int kRefTimeSlot = 38;  // ERefTimeType.eRT_GameTime
    static constexpr std::int64_t kDayUnits = 7200;
    static constexpr std::int64_t kHourUnits = 300;
    static constexpr std::int64_t kNewPlayerTime = 2400;

    static GameTime& Instance() { return GetInstance(); }

    void InitGameTime();
    void AddTime(float fDTime, bool bInitTime);
    void SetTime(float fDTime);
    void ClearAll();
    std::int64_t GetGameTime() const;
    int GetCurLightMapIndex() const { return IsNight(ToHour()) ? 1 : 0; }
    int ToHour() const { return ToHour(m_lGameTime); }
    static int ToHour(std::int64_t lGameTime);
    bool IsNight(int hour) const { return hour < StartToDayTime || hour >= StartToNightTime; }
    std::string GetTimeString() const { return GetTimeString(m_lGameTime); }
    static std::string GetTimeString(std::int64_t lGameTime);
    static std::string GetHourString(int nValue);
    void ReLoadLightInfo() { InitedFirstLight = false; }
    bool UpdateHeroLight(bool bWriteData, bool bLerpLight);
    void UpdateView();
    void TransLightMapOnTimeInited(int nHourTime);
    void InitTimeTrigger() { TransLightMapOnTimeInited(ToHour()); }
    void RandomWeather(int iTime);

    std::int64_t m_lGameTime = 0;
    bool InitedFirstLight = false;
    int iLastCheckTime = -1;
    int StartToDayTime = 5;
    int StartToNightTime = 19;
    int OneHourTime = 8;

private:
    struct ViewValues {
        int maxView = 0;
        int baseView = 0;
        float intensity = 0.0f;
        float time = 0.0f;
    };
    static ViewValues ReadViewValues();
    void SaveTime();
    void TimeTrigger();
    int StartChangeSeconds(int startHour) const;

    bool m_bHasMaster = false;  // m_pMaster: set by InitGameTime, cleared by ClearAll
};
