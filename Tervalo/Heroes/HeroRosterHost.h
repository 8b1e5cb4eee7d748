#pragma once
// What the hero recompute and the roster ask of other parts of the game: the main
// role's life-skill levels and hunger buff, the verified fight's server
// version, the battle's lost-fight handling, the hero screens' skill page,
// special-weapon effect and level-up effect, and the battle screen's hero.
// The base answers: no levels, no buff, version 0, no screen state, nothing
// done.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/runtime/OrderedMap.h"

class CHero;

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
    // HeroData.CurSelSkillType: the skill type of the current skill page;
    // none without hero-screen state.
    virtual std::optional<std::int32_t> CurSelSkillType() { return std::nullopt; }
    // HeroData.UpdateHeroEffect: the hero screens' special-weapon effect.
    virtual void UpdateHeroEffect() {}
    // HeroDetailLogic.PlaySkillLvUpEffect.
    virtual void PlaySkillLvUpEffect(std::int64_t /*nSkillID*/) {}
    // MainBattleLogic.OnlyID: the hero the battle screen shows; 0 for none.
    virtual std::int64_t BattleHeroOnlyID() { return 0; }
    // HeroNet.ReqCoverEnd: asks the server to end a meridian's cover (the
    // time-out form, or the paid one); whether the request went out.
    virtual bool ReqCoverEnd(std::int64_t /*lHeroOnlyID*/, std::int32_t /*nJingMaiID*/, bool /*bTimeOut*/) {
        return false;
    }
    // HeroData.m_lstLock: the genius ids locked on the hero screen.
    virtual std::vector<std::int32_t> LockedGeniuses() { return {}; }
    // HeroDetailLogic.PlayGeniusSkillEffect: slot to new genius id.
    virtual void PlayGeniusSkillEffect(const CHero& /*hero*/, const stage::OrderedMap<std::int32_t, std::int32_t>& /*slots*/) {}
    // HeroDetailLogic.PlayJingMaiEff.
    virtual void PlayJingMaiEff(std::int32_t /*nType*/) {}
    // GameQuestMgr.CheckQuest for the level requirement with the main hero's
    // new level.
    virtual void CheckLevelQuest(std::int32_t /*nLevel*/) {}
    // GameQuestMgr.CheckNextState for the quest that waits for joining a
    // sect (whether its rewards fit into the bag).
    virtual void CheckJoinSectQuest() {}
    // Whether the exploration HUD or the main town HUD is shown.
    virtual bool IsWorldHudShown() { return false; }
};
