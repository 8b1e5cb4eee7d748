#pragma once
// What the monsters and their manager ask of the game above them: the fight
// managers, the roster, the exploration screen, the story, the shared world
// requests and the game flow (the current map and its scene type they ask
// the main role's and the players' hosts). The base answers as a local fight outside
// tournaments, carts and arena replays, with no heroes, no screens and no
// server; the game installs its own (CMonster::SetHost), tests a double.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/World/SceneItemPoint.h"

class CHero;
class CMonster;
class Fight;
class SArenaHeroInfo;

class MonsterHost {
public:
    virtual ~MonsterHost() = default;

    // ---- fights
    // ArenaFightMgr.IsBeFight: the player defends in a replayed fight.
    virtual bool IsBeFight() { return false; }
    // TournData.IsTournFight and CartData.IsCartFight.
    virtual bool IsTournFight() { return false; }
    virtual bool IsCartFight() { return false; }
    // DoneBattleLogic.m_bWaitServerResult: a fight result is awaited.
    virtual bool IsWaitServerResult() { return false; }
    // FightVerifyMgr.NeedFightVersify and AddMonster.
    virtual bool NeedFightVersify() { return !IsCartFight() && !IsTournFight(); }
    virtual void AddVerifyMonster(CMonster& /*monster*/, bool /*bRed*/) {}
    // GameMain.CheckStartFightTime: the fighter of this uid is ready.
    virtual void CheckStartFightTime(std::uint64_t /*uId*/) {}

    // ---- the roster
    // GameHeroMgr.FindHero(id, true); none without a roster.
    virtual std::shared_ptr<CHero> FindHero(std::int64_t /*heroId*/) { return nullptr; }
    // The level of the main role's main hero; none without one.
    virtual std::optional<std::int32_t> MainHeroLevel() { return std::nullopt; }
    // The item id of the hero's weapon (CHero.GetEquip(eWeaponItemPart)); 0 for none.
    virtual std::int32_t HeroWeaponItemID(CHero& /*hero*/) { return 0; }
    // CHero.GetWeaponType.
    virtual std::int32_t HeroWeaponType(CHero& /*hero*/) { return 7; }
    // CHero.GetWeaponTypeAction and GetSkillTypeAction.
    virtual std::string HeroWeaponTypeAction(CHero& /*hero*/, const std::string& /*strAction*/, bool /*bInBattle*/,
                                             bool /*bCombo*/) {
        return {};
    }
    virtual std::string HeroSkillTypeAction(CHero& /*hero*/, const std::string& /*strAction*/, bool /*bInBattle*/,
                                            bool /*bCombo*/) {
        return {};
    }
    // CHero.InitArena(record, uid).
    virtual void InitArenaHero(CHero& /*hero*/, const SArenaHeroInfo& /*record*/, std::uint64_t /*uId*/) {}

    // ---- map, screens and story
    // SceneInfo.Is2DMap of the current scene.
    virtual bool Is2DMap() { return false; }
    // GameMainLogic.ShowBattleAnim(true, screen position), when the
    // exploration screen exists.
    virtual void ShowBattleAnim(const stage::Vector3& /*uiPos*/) {}
    // NpcChatDialogLogic.ShowMapPlot(talk id, completion, 0, 0, none):
    // the completion runs when the plot has been played.
    virtual void ShowMapPlot(std::int32_t /*nTalkID*/, std::function<void()> /*onComplete*/) {}

    // ---- game flow and the shared world requests
    // GameLogicManager.SetMapPointID: the monster's fight goes to the game flow.
    virtual void SetMapPointID(std::int32_t /*nMapPointID*/, std::int32_t /*nBossID*/, std::int32_t /*nCountLimit*/,
                               float /*x*/, float /*z*/) {}
    // LogicCommonNet.ReqUpdateMonster: the map points due to be refreshed.
    virtual void ReqUpdateMonster(const std::vector<std::int32_t>& /*mapPoints*/) {}
    // TableCommon.CreateBiology(id, map id, 0, out point, true, false): the
    // scene-item point that came back, none for no point.
    virtual std::optional<SceneItemPoint> CreateBiology(std::int32_t /*nMapPointID*/, std::int32_t /*nMapID*/) {
        return std::nullopt;
    }
    // LogicCommonNet.ReqSaveMapElement(points, count, true).
    virtual void ReqSaveMapElement(const std::vector<SceneItemPoint>& /*points*/, std::int32_t /*nCount*/) {}
    // GameMain.CreateMonster and GameMain.SetMonsterCamp / FBMonsterID.
    virtual void CreateMonster(std::int32_t /*nMonsterID*/, float /*x*/, float /*y*/, float /*fAngle*/) {}
    virtual void SetMonsterCamp(std::int32_t /*nID*/) {}
    virtual std::int32_t GetMonsterCamp() { return 0; }

    // ---- fighter actions
    // GameLogicManager.FightLogic: the running fight; none outside fights.
    virtual Fight* RunningFight() { return nullptr; }
    // GameLogicManager.CallBackByCountDown: the decided fight comes to its end.
    virtual void CallBackByCountDown() {}
    // ServerFightMgrEx: a server-computed fight is on; the next recorded
    // attack is by the attacker's position on the target's; a dead hero.
    virtual bool IsCanServerFight() { return false; }
    virtual bool ServerFightCheckNextAttack(std::int32_t /*nAttackerPos*/, std::int32_t /*nTargetPos*/) {
        return false;
    }
    virtual void AddDieHero(std::int64_t /*heroId*/) {}
    // ArenaFightMgr.CheckNextAttack: the same for the replay.
    virtual bool ArenaCheckNextAttack(std::int32_t /*nAttackerPos*/, std::int32_t /*nTargetPos*/) { return false; }
    // MainBattleLogic.HeroUseSkill(hero id, trick, name) and IsFightOver.
    virtual void HeroUseSkill(std::int64_t /*heroId*/, std::uint32_t /*uTrick*/, const std::string& /*strName*/) {}
    virtual bool IsFightOver() { return false; }
    // CHero.SetDie: the hero is dead (state dead, HP 0).
    virtual void SetHeroDie(CHero& /*hero*/) {}
    // GameCustomSkillMgr.IsCustomSkill, and GetCustomSkill(id).nSkillIcon:
    // none without the record.
    virtual bool IsCustomSkill(std::int64_t /*skillId*/) { return false; }
    virtual std::optional<std::int32_t> CustomSkillIcon(std::int64_t /*skillId*/) { return std::nullopt; }
    // GamePointMgr.AddElement_HTHL: the fighter is outlined as hit.
    virtual void AddHitOutline(float /*fTime*/, CMonster& /*fighter*/) {}
    // The fighter's pet (GamePetMgr.Get(pet id)): follow the fighter
    // (CPet.StartSynMasterPos), stop (CPet.StopMove), go back to its place
    // (CPet.RestoreBattling(0, 0)), or die (Die = true, CPet.OnDead).
    // Nothing for a pet the manager does not know.
    enum class PetAction { Follow, StopMove, Restore, Dead };
    virtual void FighterPet(std::int64_t /*petId*/, CMonster& /*fighter*/, PetAction /*action*/) {}
};
