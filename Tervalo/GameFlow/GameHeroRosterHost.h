#pragma once
// The game's answers to the hero recompute: the life-skill levels and the
// hunger buff are the main role's, the fight server's version the verified
// fight manager's. The level quests are the quest manager's, the world HUDs the
// exploration and town screens'. The battle's lost-fight handling, the
// hero screens' state and effects and the hero requests keep the base's
// answers until their parts land.

#include "Tervalo/Heroes/HeroRosterHost.h"

class GameHeroRosterHost : public HeroRosterHost {
public:
    // CMainRole.GetLiveSkillLevel; 0 without a main role.
    std::int32_t GetLiveSkillLevel(std::int32_t eType) override;
    // CMainRole.GetHungryBuff; 0 without a main role.
    std::int32_t GetHungryBuff() override;
    // ServerFightMgrEx.GetFightServerVer (entry 1110's settings text).
    std::int32_t GetFightServerVer() override;
    // GameQuestMgr.CheckQuest of the level requirement.
    void CheckLevelQuest(std::int32_t nLevel) override;
    void CheckJoinSectQuest() override;
    // The exploration HUD or the main town HUD is shown.
    bool IsWorldHudShown() override;
    // The battle screen's acting hero.
    std::int64_t BattleHeroOnlyID() override;
};
