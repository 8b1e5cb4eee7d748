#pragma once
// What the main role and the features still ask of the rest of the game

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"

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

    // ---- task counters
    // GameTaskCountMgr.GetTaskCount.
    virtual std::int32_t GetTaskCount(std::int32_t /*taskId*/) { return 0; }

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

    // ---- the fight verification
    // FightVerifyMgr.NeedFightVersify: every fight but cart and tournament
    // fights is verified by the client. The base asks the manager.
    virtual bool NeedFightVersify();

    // ---- the message box, the roster's update and the quest counters
    // MessageBoxLogic.ShowConfirm.
    virtual void ShowMessageBox(const std::string& strTitle, const std::string& strText, bool bNoClick);
    // GameHeroMgr.UpdateAll.
    virtual void UpdateAllHeroes() {}
    // GameQuestMgr.GetQuestCount.
    virtual std::int32_t GetQuestCount(std::int32_t /*nQuest*/) { return 0; }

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
