#pragma once
// What the main role asks of parts of the game that come later: the hero
// roster, the game logic's map questions and outbreak flag, the screens that
// stop the role, and the position messages. The base answers as a game
// without a roster, maps or screens and sends nothing; the game installs its
// own (CMainRole::SetHost), tests a double.

#include "Stage/math/Vectors.h"
#include "Tervalo/MainRole/MainRoleControlText.h"

#include <cstdint>
#include <memory>
#include <string>

class CCharItem;
class CItemPair;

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

    // ---- bags and items
    // CMainRole.AddTuJian: activates a codex entry; false when it was active.
    virtual bool AddTuJian(std::int32_t /*nType*/, std::int32_t /*nID*/) { return false; }
    // GameHeroMgr.GetItemCount: how many the heroes wear.
    virtual std::int32_t GetHeroItemCount(std::int32_t /*nItemID*/) { return 0; }
    // MapPlotMgr.IsDuBo: the map plot is in its gambling scene.
    virtual bool IsDuBo() { return false; }
    // DoneBattleLogic.AddDropItemTips: a gain of the fight's result.
    virtual void AddDropItemTips(std::int32_t /*nItemID*/, std::int32_t /*nCount*/) {}
    // LiveSkillLogic is shown; LiveSkillLogic.AddDropFish.
    virtual bool IsLiveSkillShown() { return false; }
    virtual void AddDropFish(const CCharItem& /*item*/) {}
    // GuideData: the guide is over or running; the main hero has a skill;
    // GuideData.CheckGuide(eGuideType_GameMain).
    virtual bool IsGuideOverOrRunning() { return true; }
    virtual bool MainHeroHasSkill() { return true; }
    virtual void CheckGuideGameMain() {}
    // TableCommon.RandMarketItem and CItemTable.RandItem.
    virtual std::shared_ptr<const CItemPair> RandMarketItem(std::int32_t nMarketType, bool bMoney);
    virtual std::shared_ptr<const CItemPair> RandItem();
    // GameMain.EnterMainCity.
    virtual void EnterMainCity(bool /*bForce*/, bool /*bLoad*/) {}

    // ---- server control channel and feature switches
    // A text of 1014 for its receiver (not ControlModel, which the role
    // reads itself). The base hands the texts to the bulletin, the logic
    // hub, the message cache, the recharge table and the shared helper;
    // the fight managers' and the settings screen's texts go to the
    // virtuals below.
    virtual void ReceiveControlText(MainRoleControlText receiver, const std::string& strText);
    // FightVerifyMgr.InitServerData, ServerFightMgrEx.InitServerDataEx.
    virtual void FightVerifyInitServerData(const std::string& /*strText*/) {}
    virtual void ServerFightInitServerDataEx(const std::string& /*strText*/) {}
    // SystemSettingLogic's three parsers.
    virtual void SettingParseVersionByServerContorl(const std::string& /*strText*/) {}
    virtual void SettingParseVersionByServerContorlEx(const std::string& /*strText*/) {}
    virtual void SettingParseAdsStrategyConfig(const std::string& /*strText*/) {}
    // GameHeroMgr.UsePseudoRandPlus.
    virtual void UsePseudoRandPlus(bool /*bUse*/) {}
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
    // CMainRole.SaveData.
    virtual void SaveData() {}
    // BullLogic.GroupNumber; "" without the bulletin screen.
    virtual std::string GroupNumber();
    // MessageBoxLogic.ShowConfirm.
    virtual void ShowMessageBox(const std::string& strTitle, const std::string& strText, bool bNoClick);
    // GameHeroMgr.UpdateAll; HeroData.UpdateHeroEffect and DeleteSpeWeaponEffect.
    virtual void UpdateAllHeroes() {}
    virtual void UpdateHeroEffect() {}
    virtual void DeleteSpeWeaponEffect() {}

    // ---- timed statuses, buffs, fight speed and month cards
};
