#pragma once
// What the main role and the features still ask of the rest of the game
// through one host: the logic hub's task monsters and models; the world
// requests; the screens and scene of the frame; the custom skills, quests,
// task counters, guide, purchases and feature switches it reports to; the
// roster's updates. The roster's own questions (main hero, its level, pet,
// skills and secrets, the hero counts, deaths, injury, hunger and the
// pseudo-random bonus), the current map, the adventure and the outbreak
// (GameState), the frame's own steps (position requests, sounds, camera,
// border objects, big minimap, burst tip, server fights, result boxes,
// chat commands), the pet creature and the town screen's visit models,
// the fish and gamble screens and the fight managers' control texts are
// asked of their owners directly, and the hub's operations of the role
// are its rows (CMainRole::Hub). The base answers as a game without a
// roster, maps or screens and sends nothing; the game installs its own
// (CMainRole::SetHost), tests a double.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/MainRole/MainRoleControlText.h"

class CItemPair;
class BuildColliderCtrl;
class FlyColliderCtrl;
class SceneItemPoint;
namespace stage {
class SceneNode;
}

class MainRoleHost {
public:
    virtual ~MainRoleHost() = default;

    // ---- save, load and entering the world
    // GameCustomSkillMgr.ClearAll, InitCustomSkill (from the item block) and
    // InitCustomSkillLv.
    virtual void ClearCustomSkills() {}
    virtual void InitCustomSkill() {}
    virtual void InitCustomSkillLv() {}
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

    // ---- bags and items
    // CMainRole.AddTuJian: activates a codex entry; false when it was active.
    virtual bool AddTuJian(std::int32_t /*nType*/, std::int32_t /*nID*/) { return false; }
    // DoneBattleLogic.AddDropItemTips: a gain of the fight's result.
    virtual void AddDropItemTips(std::int32_t /*nItemID*/, std::int32_t /*nCount*/) {}
    // GuideData: the guide is over or running; the main hero has a skill;
    // GuideData.CheckGuide(eGuideType_GameMain).
    virtual bool IsGuideOverOrRunning() { return true; }
    virtual bool MainHeroHasSkill() { return true; }
    virtual void CheckGuideGameMain() {}
    // TableCommon.RandMarketItem and CItemTable.RandItem.
    virtual std::shared_ptr<const CItemPair> RandMarketItem(std::int32_t nMarketType, bool bMoney);
    virtual std::shared_ptr<const CItemPair> RandItem();

    // ---- server control channel and feature switches
    // A text of 1014 for its receiver (not ControlModel, which the role
    // reads itself). The base hands the texts to the bulletin, the logic
    // hub, the message cache, the recharge table, the shared helper, the
    // fight managers and the settings screen.
    virtual void ReceiveControlText(MainRoleControlText receiver, const std::string& strText);
    // SystemSettingLogic.ShowDownLoadButton.
    virtual void ShowDownLoadButton(bool /*bShow*/) {}
    // CartData.IsCartFight, TournData.IsTournFight.
    virtual bool IsCartFight() { return false; }
    virtual bool IsTournFight() { return false; }
    // FightVerifyMgr.NeedFightVersify: every fight but cart and tournament
    // fights is verified by the client.
    virtual bool NeedFightVersify() { return !IsCartFight() && !IsTournFight(); }
    // VPRcLogic.BSucceed: a product bought (or restored).
    virtual void BSucceed(std::int32_t /*nItemID*/, bool /*bRestore*/, const std::string& /*strOrderID*/) {}
    // BullLogic.GroupNumber; "" without the bulletin screen.
    virtual std::string GroupNumber();
    // MessageBoxLogic.ShowConfirm.
    virtual void ShowMessageBox(const std::string& strTitle, const std::string& strText, bool bNoClick);
    // GameHeroMgr.UpdateAll; HeroData.UpdateHeroEffect and DeleteSpeWeaponEffect.
    virtual void UpdateAllHeroes() {}
    virtual void UpdateHeroEffect() {}
    virtual void DeleteSpeWeaponEffect() {}

    // ---- timed statuses, buffs, fight speed and month cards
    // GameQuestMgr.GetQuestCount.
    virtual std::int32_t GetQuestCount(std::int32_t /*nQuest*/) { return 0; }
    // GameQuestMgr.SetQuestCount; bSend asks the server to set it as well.
    virtual void SetQuestCount(std::int32_t /*nQuest*/, std::int32_t /*nValue*/, bool /*bSend*/) {}
    // CMainRole.TryClearZuiJiuBuff of the life skills: the drink record goes
    // once its status left the saved copy.
    virtual void TryClearZuiJiuBuff() {}
    // CHero.Update of the roster's main hero, when there is one.
    virtual void UpdateMainHero() {}
    // GameMainLogic.UpdateBufferTime and MainProbeLogic.UpdateBufferTime:
    // the buff time labels of the town and exploration screens.
    virtual void UpdateBufferTime() {}
    // LogicCommon.GetTimeScale: a speed in tenths as the engine's time
    // scale, at most 5, and 1 for a speed of 0 or less.
    virtual float GetTimeScale(std::int32_t nSpeed) {
        if (nSpeed <= 0) return 1.0f;
        return std::min(5.0f, static_cast<float>(nSpeed) / 10.0f);
    }
    // LogicCommon.CheckTimeScale: applies the fight speed to the engine.
    virtual void CheckTimeScale(bool /*bOpen*/) {}

    // ---- codex, box shops, buildings, gifts, mail and recipes
    // LogicCommonNet.ReqCreateBoxShop: request 89 for the NPC's box shop.
    virtual void ReqCreateBoxShop(std::int32_t /*nNpcID*/) {}
    // LogicCommonNet.ReqSaveMapElement: request 48 with the points, their
    // count and the check flag.
    virtual void ReqSaveMapElement(const std::vector<SceneItemPoint>& /*points*/, std::int32_t /*nCount*/,
                                   bool /*bCheck*/) {}
    // LogicCommonNet.ReqChangeMainRolePos: request 205, the position log
    // the server takes only while its switch is on.
    virtual void ReqChangeMainRolePos(const std::string& /*strTag*/, const stage::Vector3& /*pos*/) {}
    // TableCommon.CreateBiology: makes what the map point stands for and
    // gives back the point chosen now, to save; false when no point was
    // chosen.
    virtual bool CreateBiology(std::int32_t /*nMapPointID*/, std::int32_t /*nMapNumber*/, std::int32_t /*nIndex*/,
                               SceneItemPoint& /*point*/, bool /*bTime*/, bool /*bCreate*/) {
        return false;
    }
    // CTervaloCommon::CreateOnlyID; a task monster's id is its base number
    // + 180,000.
    virtual std::int64_t CreateOnlyID(std::int32_t nClass, bool /*bFlag*/, std::int64_t lBase) {
        return nClass == kTaskMonsterClass ? lBase + kTaskMonsterIdBase : lBase;
    }
    static constexpr std::int32_t kTaskMonsterClass = 33;
    static constexpr std::int64_t kTaskMonsterIdBase = 180000;
    // GameLogicManager.CreateTaskMonster (the station's task monsters) and
    // ClearOtherModel (the map's NPCs, plots and monsters).
    virtual void CreateTaskMonster(std::int32_t /*nStationID*/) {}
    virtual void ClearOtherModel(bool /*bFlag*/) {}
    // The town screen (GameMainLogic): ClearLastMapName, AddFlyName,
    // AddBuildName.
    virtual void ClearLastMapName() {}
    virtual void AddFlyName(FlyColliderCtrl& /*ctrl*/) {}
    virtual void AddBuildName(BuildColliderCtrl& /*ctrl*/) {}
    // The current scene: whether there is one, the root object of its model
    // (null without one) and the block the role stands in.
    virtual bool HasCurScene() { return false; }
    virtual stage::SceneNode* CurSceneModelObject() { return nullptr; }
    virtual std::string CurSceneBlockName() { return {}; }
    // GameQuestMgr.CheckQuest (requirement type, target, count,
    // requirement check, achievement check, quest): a step was fulfilled.
    virtual bool CheckQuest(std::int32_t /*nType*/, std::int32_t /*nTarget*/, std::int32_t /*nCount*/,
                            bool /*bRequire*/, bool /*bAchieve*/, std::int32_t /*nQuestID*/) {
        return false;
    }
    // GuideLogic.SetVisible.
    virtual void SetGuideVisible(bool /*bVisible*/) {}
    // VPRcLogic.BuyVIPCount: the bought products with a VIP level.
    virtual std::int32_t BuyVIPCount() { return 0; }
};
