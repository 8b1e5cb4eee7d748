#pragma once
// What the hero recompute and the roster ask of parts built later: the main
// role's life-skill levels and hunger buff, the verified fight's server
// version and the battle's lost-fight handling. The base answers: no levels,
// no buff, version 0, nothing done.

#include <cstdint>
#include <memory>

class HeroRosterHost {
public:
    HeroRosterHost() = default;
    virtual ~HeroRosterHost() = default;
    HeroRosterHost(const HeroRosterHost&) = delete;
    HeroRosterHost& operator=(const HeroRosterHost&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<HeroRosterHost> host);
    static HeroRosterHost& Host(const char* at = __builtin_FUNCTION());

    // CMainRole.GetLiveSkillLevel: the main role's level in a life skill.
    virtual std::int32_t GetLiveSkillLevel(std::int32_t /*eType*/) { return 0; }
    // CMainRole.GetHungryBuff: the altar buff id of the hunger state.
    virtual std::int32_t GetHungryBuff() { return 0; }
    // ServerFightMgrEx.GetFightServerVer.
    virtual std::int32_t GetFightServerVer() { return 0; }
    // The lost-fight handling of the battle when no formation hero is left
    // on the way back into the world.
    virtual void AllDeathAction() {}
};
