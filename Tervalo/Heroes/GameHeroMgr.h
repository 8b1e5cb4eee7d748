#pragma once
// The hero roster. It starts with the minors' daily play-time count that the
// server clock's one-second tick drives, the preview draw of an attribute
// range, and the seams of the roster's rebuild and main hero.

#include <cstdint>

#include "Tervalo/Heroes/GameHeroMgrHost.h"
#include "Utilites/Core/InstanceHolder.h"

struct SAttrProInfo;

class GameHeroMgr : public InstanceHolder<GameHeroMgr> {
public:
    static constexpr std::int64_t kMaxOnlineSeconds = 5400;
    static constexpr int kFirstPlayHour = 8;
    static constexpr int kLastPlayHour = 21;

    static GameHeroMgr& Instance() { return GetInstance(); }

    // Adds the whole seconds of fDTime to today's count, or, for a minor
    // over the limit or outside the hours, raises the protect flag and the
    // box that cannot be closed.
    void AddOnlineToday(float fDTime);

    void InitHeroMgr() { GameHeroMgrHost::Host().InitHeroMgr(); }
    GameHeroMgrHost::MainHero* GetMainHero() { return GameHeroMgrHost::Host().GetMainHero(); }
    GameHeroMgrHost::CustomSkillLevels GetAllCustomSkillLevel() {
        return GameHeroMgrHost::Host().GetAllCustomSkillLevel();
    }

    // 0 for no range; with bRand a uniform value of [nMin, nMax], else nMin.
    static std::int32_t RandAttrValue(const SAttrProInfo* pInfo, bool bRand);
};
