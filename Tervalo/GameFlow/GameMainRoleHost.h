#pragma once

#include "Tervalo/MainRole/MainRoleHost.h"

class GameMainRoleHost : public MainRoleHost {
public:
    bool IsGuideOverOrRunning() override;
    // GuideLogic.SetVisible, answered in GameGuideOverlay.cpp.
    void SetGuideVisible(bool bVisible) override;
    bool MainHeroHasSkill() override;
    void CheckGuideGameMain() override;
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
    // The position log goes out as the land change sends it.
    void ReqChangeMainRolePos(const std::string& strTag, const stage::Vector3& pos) override;
    // Request 48 through the shared world requests.
    void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck) override;
    void ClearLastMapName() override;
    void AddFlyName(FlyColliderCtrl& ctrl) override;
    void AddBuildName(BuildColliderCtrl& ctrl) override;
    // ---- the roster's answers (GameHeroMgr, CHero)
    void UpdateAllHeroes() override;
    // The fight's gains reach the battle result's booty.
    void AddDropItemTips(std::int32_t nItemID, std::int32_t nCount) override;
    // The recharge flow's answer, in GameRechargeAnswers.cpp.
    std::int32_t BuyVIPCount() override;
};
