#pragma once
// What the main role asks of parts of the game that come later: the hero
// roster, the game logic's map questions and outbreak flag, the screens that
// stop the role, and the position messages. The base answers as a game
// without a roster, maps or screens and sends nothing; the game installs its
// own (CMainRole::SetHost), tests a double.

#include <cstdint>
#include <string>

#include "Stage/math/Vectors.h"
#include "Tervalo/Heroes/GameHeroMgrHost.h"

class MainRoleHost {
public:
    virtual ~MainRoleHost() = default;
    // GameHeroMgr.MoveSpeedInjury.
    virtual float MoveSpeedInjury() { return 0.0f; }
    // GameHeroMgr.IsAllDeath: every hero of the formation is dead.
    virtual bool IsAllHeroDeath() { return false; }
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    virtual void CheckMask(const stage::Vector3& /*pos*/) {}
    // GameLogicManager.IsAdventureMap.
    virtual bool IsAdventureMap() { return false; }
    // GameLogicManager.StartBoom = true.
    virtual void RaiseStartBoom() {}
    // The monster-outbreak tip screen (BoomBirthTipsLogic) is shown.
    virtual bool IsBoomTipsShown() { return false; }
    // MapPlotMgr.IsShow.
    virtual bool IsMapPlotShown() { return false; }
    // GameMainNet.ReqSynCharPos.
    virtual void ReqSynCharPos(bool /*bForce*/) {}

    // ---- model, view, lights and the frame's other steps

    // ---- save, load and entering the world
    // GameCustomSkillMgr.ClearAll, InitCustomSkill (from the item block) and
    // InitCustomSkillLv.
    virtual void ClearCustomSkills() {}
    virtual void InitCustomSkill() {}
    virtual void InitCustomSkillLv() {}
    // GameHeroMgr.ClearAll.
    virtual void ClearHeroes() {}
    // GameQuestMgr.InitQuestByType.
    virtual void InitQuestByType() {}
    // GameLogicManager.CheckAutoUseSkill: heroes use their skills in battle.
    virtual void CheckAutoUseSkill() {}
    // VPRcLogic.GetBuyFightSpeed.
    virtual std::int32_t GetBuyFightSpeed() { return 0; }
    // GameTaskCountMgr.GetTaskCount.
    virtual std::int32_t GetTaskCount(std::int32_t /*taskId*/) { return 0; }
    // The settings screen's advert record, when it has one: the adverts
    // played today.
    virtual void SetAdvertsPlayedToday(std::int32_t /*count*/) {}
    // TouTiaoAds.TTADS_SetUserID and the analytics bridge's profile sign-in.
    virtual void SetAdvertUserID(const std::string& /*userId*/) {}
    virtual void AnalyticsProfileSignIn(const std::string& /*userId*/) {}
    // The alternate content's main hero: state eHS_Fight, level 64, skill
    // 1774 one level up, formation position 1.
    virtual void SimFakeMainHero(GameHeroMgrHost::MainHero& /*hero*/) {}

    // ---- bags and items

    // ---- server control channel and feature switches

    // ---- timed statuses, buffs, fight speed and month cards
};
