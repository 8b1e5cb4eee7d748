#pragma once
// The game's answers to the main role: the position messages go out through
// GameMainNet; the map context, the outbreak flag and the sounds are the
// logic hub's; the generated map's border objects are the scene manager's;
// the quest counts and the task counters are the quest managers'; the custom skills are cleared and loaded by the
// custom-skill manager; the big minimap and the burst tip are their
// screens'; whether a tournament or cart fight is on is the tournament
// state's and the carts'; the server fights and the result boxes are their
// managers'; the chat commands are the developer console's; the roster's
// updates are answered in GameRosterAnswers.cpp and the purchases in
// GameRechargeAnswers.cpp.

#include "Tervalo/MainRole/MainRoleHost.h"

class GameMainRoleHost : public MainRoleHost {
public:
    void ReqSynCharPos(bool bForce) override;
    void ReqSynCharLastPos() override;
    void UpdateServerFight(float fTime, float fDeltaTime) override;
    // The result-box queue opens its next box.
    void UpdateExchData() override;
    // Whether a fight is logged.
    bool NeedFightVersify() override;
    // The tournament state's answer.
    bool IsTournFight() override;
    // The escort carts' answer.
    bool IsCartFight() override;
    void RaiseStartBoom() override;
    // The hub's reveal of the map points around the walking role.
    void CheckMask(const stage::Vector3& pos) override;
    // The hub's automatic hero skills and the shared helper's time scale.
    void CheckAutoUseSkill() override;
    // The battle set-up's pet beside the role.
    void LoadPet(CMainRole& role, std::int32_t nPetID, std::int64_t lPetOnlyID) override;
    void CheckTimeScale(bool bOpen) override;
    void PlaySound(std::int32_t nSoundID) override;
    // The developer console (ChatCommand.CheckCommand).
    void CheckChatCommand(const std::string& command) override;
    void PlantBorderObjects(const stage::Vector3& pos, bool bComCore) override;
    bool IsAllBorderResLoaded() override;
    // The big minimap and the burst tip.
    void BuildMinimapBorder() override;
    bool IsBigMinimapShown() override;
    // The settings screen's save-download button.
    void ShowDownLoadButton(bool bShow) override;
    void UpdateMinimapMarker(std::uint64_t uId, const stage::Vector3& pos) override;
    bool IsBoomTipsShown() override;
    std::int32_t GetQuestCount(std::int32_t nQuest) override;
    void SetQuestCount(std::int32_t nQuest, std::int32_t nValue, bool bSend) override;
    std::int32_t GetTaskCount(std::int32_t taskId) override;
    void InitQuestByType() override;
    void TryClearZuiJiuBuff() override;
    // The returns to town enter the current map.
    void EnterMainCity(bool bFirst, bool bDirect) override;
    // GameCustomSkillMgr.ClearAll, InitCustomSkill and InitCustomSkillLv.
    void ClearCustomSkills() override;
    void InitCustomSkill() override;
    void InitCustomSkillLv() override;
    // The main camera follows the role's model.
    void SetCameraFollow(const std::shared_ptr<DynamicEntity>& ent) override;
    // The buff time labels of the main town and exploration HUDs.
    void UpdateBufferTime() override;
    // GamePetMgr.RemovePet: the creature of the pet marked killed.
    void RemovePet(std::int64_t lPetOnlyID) override;
    // The main town HUD's visitor, visit-item, cart and pet-map models.
    void CheckVisitModel() override;
    // ---- the roster's answers (GameHeroMgr, CHero)
    void UpdateAllHeroes() override;
    // HeroData's special-weapon effect on the hero photo model.
    void UpdateHeroEffect() override;
    void DeleteSpeWeaponEffect() override;
    void UpdateMainHero() override;
    // The recharge flow's answers, in GameRechargeAnswers.cpp.
    void BSucceed(std::int32_t nItemID, bool bRestore, const std::string& strOrderID) override;
    std::int32_t GetBuyFightSpeed() override;
};
