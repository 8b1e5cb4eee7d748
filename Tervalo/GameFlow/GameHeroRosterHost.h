#pragma once
// The game's answers to the hero recompute: the life-skill levels and the
// hunger buff are the main role's, the fight server's version the verified
// fight manager's. The level quests are the quest manager's, the world HUDs the
// exploration and town screens'. The hero screens' state is HeroData's, the
// cover's end HeroNet's, the detail screen's effects its hooks'. The
// battle's lost-fight handling and the battle screen's hero keep the base's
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
    // HeroData's skill page, special-weapon effect and locked geniuses.
    std::optional<std::int32_t> CurSelSkillType() override;
    void UpdateHeroEffect() override;
    std::vector<std::int32_t> LockedGeniuses() override;
    // HeroNet.ReqCoverEnd.
    bool ReqCoverEnd(std::int64_t lHeroOnlyID, std::int32_t nJingMaiID, bool bTimeOut) override;
    // The hero detail screen's effects, through its hooks.
    void PlaySkillLvUpEffect(std::int64_t nSkillID) override;
    void PlayGeniusSkillEffect(const CHero& hero, const stage::OrderedMap<std::int32_t, std::int32_t>& slots) override;
    void PlayJingMaiEff(std::int32_t nType) override;
    // The battle result's defeat action.
    void AllDeathAction() override;
};
