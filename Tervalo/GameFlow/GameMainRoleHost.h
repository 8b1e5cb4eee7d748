#pragma once
// The game's answers to the main role: the hub's automatic skills, task
// monsters, unique ids and other models; the quest states, the reported
// actions and the task counters are the quest managers'; the custom skills
// are cleared and loaded by the custom-skill manager; whether a tournament
// or cart fight is on is the tournament state's and the carts'; whether a
// fight is logged is the verifier's; the current scene is the scene
// manager's; the town and exploration HUDs' names and labels are theirs;
// the result boxes are the battle result's; the guide's
// questions are the guide's (answered in GameGuideOverlay.cpp); the roster's
// updates are answered in GameRosterAnswers.cpp and the purchases in
// GameRechargeAnswers.cpp.

#include "Tervalo/MainRole/MainRoleHost.h"

class GameMainRoleHost : public MainRoleHost {
public:
    // Whether a fight is logged.
    bool NeedFightVersify() override;
    // The tournament state's answer.
    bool IsTournFight() override;
    // The escort carts' answer.
    bool IsCartFight() override;
    // The hub's automatic hero skills and the shared helper's time scale.
    void CheckAutoUseSkill() override;
    void CheckTimeScale(bool bOpen) override;
    bool IsGuideOverOrRunning() override;
    // GuideLogic.SetVisible, answered in GameGuideOverlay.cpp.
    void SetGuideVisible(bool bVisible) override;
    bool MainHeroHasSkill() override;
    void CheckGuideGameMain() override;
    // The settings screen's save-download button.
    void ShowDownLoadButton(bool bShow) override;
    std::int32_t GetQuestCount(std::int32_t nQuest) override;
    void SetQuestCount(std::int32_t nQuest, std::int32_t nValue, bool bSend) override;
    std::int32_t GetTaskCount(std::int32_t taskId) override;
    void InitQuestByType() override;
    bool CheckQuest(std::int32_t nType, std::int32_t nTarget, std::int32_t nCount, bool bRequire, bool bAchieve,
                    std::int32_t nQuestID) override;
    // The codex of the player manager's main role.
    bool AddTuJian(std::int32_t nType, std::int32_t nID) override;
    void TryClearZuiJiuBuff() override;
    void ReqCreateBoxShop(std::int32_t nNpcID) override;
    // The scene manager's current scene, its model and block.
    bool HasCurScene() override;
    stage::SceneNode* CurSceneModelObject() override;
    std::string CurSceneBlockName() override;
    // The logic hub's unique ids, task monsters and other models.
    std::int64_t CreateOnlyID(std::int32_t nClass, bool bFlag, std::int64_t lBase) override;
    void CreateTaskMonster(std::int32_t nStationID) override;
    void ClearOtherModel(bool bNative) override;
    // TableCommon.CreateBiology; a point to save is copied into `point`.
    bool CreateBiology(std::int32_t nMapPointID, std::int32_t nMapNumber, std::int32_t nIndex, SceneItemPoint& point,
                       bool bTime, bool bCreate) override;
    // The position log goes out as the land change sends it.
    void ReqChangeMainRolePos(const std::string& strTag, const stage::Vector3& pos) override;
    // Request 48 through the shared world requests.
    void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck) override;
    // GameCustomSkillMgr.ClearAll, InitCustomSkill and InitCustomSkillLv.
    void ClearCustomSkills() override;
    void InitCustomSkill() override;
    void InitCustomSkillLv() override;
    // The buff time labels of the main town and exploration HUDs.
    void UpdateBufferTime() override;
    // The main town HUD: the last map name, the volumes offering themselves.
    void ClearLastMapName() override;
    void AddFlyName(FlyColliderCtrl& ctrl) override;
    void AddBuildName(BuildColliderCtrl& ctrl) override;
    // ---- the roster's answers (GameHeroMgr, CHero)
    void UpdateAllHeroes() override;
    // HeroData's special-weapon effect on the hero photo model.
    void UpdateHeroEffect() override;
    void DeleteSpeWeaponEffect() override;
    void UpdateMainHero() override;
    // The fight's gains reach the battle result's booty.
    void AddDropItemTips(std::int32_t nItemID, std::int32_t nCount) override;
    // The recharge flow's answers, in GameRechargeAnswers.cpp.
    void BSucceed(std::int32_t nItemID, bool bRestore, const std::string& strOrderID) override;
    std::int32_t GetBuyFightSpeed() override;
    std::int32_t BuyVIPCount() override;
};
