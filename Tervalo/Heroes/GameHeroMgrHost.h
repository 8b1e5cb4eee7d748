#pragma once
// What the roster's first operations reach before the roster itself is
// built: rebuilding it from the role's data and its main hero. The roster
// installs its answers (SetHost); the base has no heroes.

#include <cstdint>
#include <memory>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/SSkillLevel.h"

class GameHeroMgrHost {
public:
    // The player's own character among the roster's heroes.
    class MainHero {
    public:
        virtual ~MainHero() = default;
        // HeroInfo.m_nID: the hero-table id (0 male, 1 female).
        virtual void SetID(std::int32_t nID) = 0;
        // HeroInfo.SetGeniusID.
        virtual void SetGeniusID(std::int32_t nSlot, std::int32_t nGeniusID, bool bInit) = 0;
    };

    GameHeroMgrHost() = default;
    virtual ~GameHeroMgrHost() = default;
    GameHeroMgrHost(const GameHeroMgrHost&) = delete;
    GameHeroMgrHost& operator=(const GameHeroMgrHost&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<GameHeroMgrHost> host);
    static GameHeroMgrHost& Host(const char* at = __builtin_FUNCTION());

    virtual void InitHeroMgr() {}
    virtual MainHero* GetMainHero() { return nullptr; }
    // Every custom skill some hero has learnt, under the skill's identity,
    // with the hero's only id and the skill's level, hero by hero.
    using CustomSkillLevels = stage::OrderedMap<std::int64_t, SSkillLevel>;
    virtual CustomSkillLevels GetAllCustomSkillLevel() { return {}; }
};
