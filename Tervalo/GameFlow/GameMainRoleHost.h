#pragma once
// The game's answers to the main role: the position messages go out through
// GameMainNet; the map context, the outbreak flag and the sounds are the
// logic hub's; the generated map's border objects are the scene manager's;
// the quest states, the reported actions and the task counters are the
// quest managers'; the big minimap and the burst tip are their screens';
// the server fights and the result boxes are their managers'; the chat
// commands are the developer console's; the guide's questions are the
// guide's (answered in GameGuideOverlay.cpp); the roster's update is
// answered in GameRosterAnswers.cpp and the VIP purchases in
// GameRechargeAnswers.cpp. Whether a fight is verified is the base's answer
// (the verification manager's).

#include "Tervalo/MainRole/MainRoleHost.h"

class GameMainRoleHost : public MainRoleHost {
public:
    void ReqSynCharPos(bool bForce) override;
    void ReqSynCharLastPos() override;
    void UpdateServerFight(float fTime, float fDeltaTime) override;
    // The result-box queue opens its next box.
    void UpdateExchData() override;
    void RaiseStartBoom() override;
    // The hub's reveal of the map points around the walking role.
    void CheckMask(const stage::Vector3& pos) override;
    // The battle set-up's pet beside the role.
    void LoadPet(CMainRole& role, std::int32_t nPetID, std::int64_t lPetOnlyID) override;
    bool IsGuideOverOrRunning() override;
    // GuideLogic.SetVisible, answered in GameGuideOverlay.cpp.
    void SetGuideVisible(bool bVisible) override;
    bool MainHeroHasSkill() override;
    void CheckGuideGameMain() override;
    void PlaySound(std::int32_t nSoundID) override;
    // The developer console (ChatCommand.CheckCommand).
    void CheckChatCommand(const std::string& command) override;
    void PlantBorderObjects(const stage::Vector3& pos, bool bComCore) override;
    bool IsAllBorderResLoaded() override;
    // The big minimap and the burst tip.
    void BuildMinimapBorder() override;
    bool IsBigMinimapShown() override;
    void UpdateMinimapMarker(std::uint64_t uId, const stage::Vector3& pos) override;
    bool IsBoomTipsShown() override;
    std::int32_t GetQuestCount(std::int32_t nQuest) override;
    std::int32_t GetTaskCount(std::int32_t taskId) override;
    bool CheckQuest(std::int32_t nType, std::int32_t nTarget, std::int32_t nCount, bool bRequire, bool bAchieve,
                    std::int32_t nQuestID) override;
    // The codex of the player manager's main role.
    bool AddTuJian(std::int32_t nType, std::int32_t nID) override;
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
    // The returns to town enter the current map; the position log goes
    // out as the land change sends it.
    void EnterMainCity(bool bFirst, bool bDirect) override;
    void ReqChangeMainRolePos(const std::string& strTag, const stage::Vector3& pos) override;
    // Request 48 through the shared world requests.
    void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck) override;
    // The main camera follows the role's model.
    void SetCameraFollow(const std::shared_ptr<DynamicEntity>& ent) override;
    // GamePetMgr.RemovePet: the creature of the pet marked killed.
    void RemovePet(std::int64_t lPetOnlyID) override;
    // The main town HUD: the last map name, the volumes offering themselves,
    // the visitor, visit-item, cart and pet-map models.
    void ClearLastMapName() override;
    void AddFlyName(FlyColliderCtrl& ctrl) override;
    void AddBuildName(BuildColliderCtrl& ctrl) override;
    void CheckVisitModel() override;
    // ---- the roster's answers (GameHeroMgr, CHero)
    void UpdateAllHeroes() override;
    // The fight's gains reach the battle result's booty.
    void AddDropItemTips(std::int32_t nItemID, std::int32_t nCount) override;
    // The recharge flow's answer, in GameRechargeAnswers.cpp.
    std::int32_t BuyVIPCount() override;
};
