#pragma once
// What the main role and the features still ask of the rest of the game
// through one host: the logic hub's map questions, outbreak flag and
// returns to town; the position requests; the screens, sounds, camera and
// border objects of the frame; the custom skills, quests, task counters,
// purchases and feature switches it reports to; the roster's updates; the
// pet beside the role. The roster's own questions (main hero, its level,
// pet, skills and secrets, the hero counts, deaths, injury, hunger and the
// pseudo-random bonus), the current map (GameState) and scene
// (SceneManager), the fish and gamble screens, the fight managers' control
// texts, the town screen's names, the guide, the codex, the map's models,
// the world requests (LogicCommonNet), the quest checks and the VIP count
// are asked of their owners directly. The base answers as a game without a
// roster, maps or screens and sends nothing; the game installs its own
// (CMainRole::SetHost), tests a double.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Stage/math/Vectors.h"
#include "Tervalo/MainRole/MainRoleControlText.h"

class CMainRole;
class DynamicEntity;

class MainRoleHost {
public:
    virtual ~MainRoleHost() = default;
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    virtual void CheckMask(const stage::Vector3& /*pos*/) {}
    // GameLogicManager.IsAdventureMap.
    virtual bool IsAdventureMap() { return false; }
    // GameLogicManager.StartBoom = true.
    virtual void RaiseStartBoom() {}
    // The monster-outbreak tip screen (BoomBirthTipsLogic) is shown.
    virtual bool IsBoomTipsShown() { return false; }
    // GameMainNet.ReqSynCharPos.
    virtual void ReqSynCharPos(bool /*bForce*/) {}

    // ---- model, view, lights and the frame's other steps
    // GameMainCamera.ent: the main camera follows the role's model.
    virtual void SetCameraFollow(const std::shared_ptr<DynamicEntity>& /*ent*/) {}
    // SceneManager's border objects of the generated map around the
    // position, and whether all their resources are loaded.
    virtual void PlantBorderObjects(const stage::Vector3& /*pos*/, bool /*bComCore*/) {}
    virtual bool IsAllBorderResLoaded() { return false; }
    // The big minimap: its border rebuilt, whether it is shown, and the
    // role's marker on it.
    virtual void BuildMinimapBorder() {}
    virtual bool IsBigMinimapShown() { return false; }
    virtual void UpdateMinimapMarker(std::uint64_t /*uId*/, const stage::Vector3& /*pos*/) {}
    // GameLogicManager.PlaySound: no load callback, no loop, volume 1.
    virtual void PlaySound(std::int32_t /*nSoundID*/) {}
    // ServerFightMgrEx.Update and ExchData.Update.
    virtual void UpdateServerFight(float /*fTime*/, float /*fDeltaTime*/) {}
    virtual void UpdateExchData() {}
    // GameMainNet.ReqSynCharLastPos.
    virtual void ReqSynCharLastPos() {}
    // ChatCommand.CheckCommand: runs a developer chat command.
    virtual void CheckChatCommand(const std::string& /*command*/) {}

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

    // ---- returns to town
    // GameMain.EnterMainCity.
    virtual void EnterMainCity(bool /*bForce*/, bool /*bLoad*/) {}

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

    // ---- pets
    // GameMain.LoadPet: the pet creature made beside the role, which then
    // holds its unique id (CMainRole.PetOnlyID).
    virtual void LoadPet(CMainRole& /*role*/, std::int32_t /*nPetID*/, std::int64_t /*lPetOnlyID*/) {}
    // GamePetMgr.Get and RemovePet: the pet creature of that unique id, when
    // the world has it, is removed by the next update.
    virtual void RemovePet(std::int64_t /*lPetOnlyID*/) {}
    // GameMainLogic.CheckVisitModel: the town screen's visitor, visit-item,
    // cart and pet models. The base asks the town screen itself, when made.
    virtual void CheckVisitModel();
};
