#pragma once
// What the tutorial guide asks of the rest of the game: the main hero and
// the roster, the main role's maps, bag and life skills, the guide overlay,
// the screens whose widgets the steps name, the world arrow and trigger
// zones of the main town, and the simulated widget events. The base answers
// as a game without heroes, screens or overlay; the game installs its own
// (GuideHostSlot::Set), tests a recording double.

#include <cstdint>
#include <string>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HostSlot.h"

namespace stage {
class SceneNode;
}

// What the overlay shows for one step (GuideLogic.ShowGroup).
struct GuideShowArgs {
    stage::SceneNode* target = nullptr;
    std::int32_t nGuideID = 0;
    std::string strEffName;
    std::int32_t nShowGuild = 0;
    std::string strTips;
    stage::Vector3 vecSize{0.0f};
    stage::Vector3 vecPos{0.0f};
    stage::Vector3 vecPosEx{0.0f};
    float fEffScale = 0.0f;
    float fRadius = 0.0f;
    bool bShowBg = false;
    stage::SceneNode* drag = nullptr;
    stage::Vector3 vecDragSize{0.0f};
    float fDragRadius = 0.0f;
};

class GuideHost {
public:
    virtual ~GuideHost() = default;

    // ---- the main hero (CMainRole.GetMainHero, CHero)
    virtual bool HasMainHero() { return false; }
    virtual std::int32_t MainHeroLevel() { return 0; }
    virtual std::int32_t MainHeroSkillCount() { return 0; }
    virtual std::int32_t MainHeroSelSkillCount() { return 0; }
    // CHero.GetWaiGongSelSkillCount.
    virtual std::int32_t MainHeroWaiGongSelSkillCount() { return 0; }
    virtual std::int32_t MainHeroEquipCount() { return 0; }
    // The highest level among the selected skills.
    virtual std::int32_t MainHeroMaxSelSkillLevel() { return 0; }
    virtual bool MainHeroHasSkill(std::int32_t /*nSkillID*/) { return false; }
    virtual bool MainHeroIsSelSkill(std::int32_t /*nSkillID*/) { return false; }
    // CHero.IsHaveAddPoint.
    virtual bool MainHeroHasAddPoint() { return false; }
    // CHero.m_bWaiGongLvlUpSkill, after CHero.IsHaveLevelUpSkill when bCheck.
    virtual bool MainHeroWaiGongLvlUpSkill(bool /*bCheck*/) { return false; }
    // CHero.IsCanLearnSkill of the skill book.
    virtual bool MainHeroCanLearnSkill(std::int32_t /*nItemID*/) { return false; }

    // ---- the roster (GameHeroMgr)
    virtual std::int32_t HeroCount() { return 0; }
    virtual std::int32_t FightHeroCount() { return 0; }
    virtual std::int32_t NormalHeroCount() { return 0; }
    // Some hero in the fight state has at least that many attribute points.
    virtual bool FightHeroHasPoints(std::int32_t /*nPoints*/) { return false; }

    // ---- the main role
    virtual bool HasMainRole() { return false; }
    // The game state is eGame.
    virtual bool IsInGame() { return false; }
    virtual std::int32_t EnterBuildID() { return 0; }
    virtual std::int32_t GrowExp() { return 0; }
    // The cooking life skill's experience.
    virtual std::int32_t CookExp() { return 0; }
    virtual std::int32_t SpeedUpLevel() { return 0; }
    virtual bool HasMap(std::int32_t /*nMapID*/) { return false; }
    // The explored share of an owned map, 0 without it.
    virtual float MapExplored(std::int32_t /*nMapID*/) { return 0.0f; }
    virtual bool MapFirstExplored(std::int32_t /*nMapID*/) { return false; }
    // WarOfFogDataInfo.IsUnLock; false without the fog-of-war record.
    virtual bool IsMapUnlocked(std::int32_t /*nMapID*/) { return false; }
    // GameLogicManager.CurMapID.
    virtual std::int32_t CurMapID() { return 0; }
    // The bag's count of the item.
    virtual std::int32_t ItemCount(std::int32_t /*nItemID*/) { return 0; }
    // The bag holds a skill-book item; with bWaiGong only one that names an
    // external-art skill row.
    virtual bool HasSkillBook(bool /*bWaiGong*/) { return false; }

    // ---- the guide overlay (GuideLogic)
    virtual bool IsGuideShown() { return false; }
    virtual void ShowGroup(const GuideShowArgs& /*args*/) {}
    virtual void SetShowTime(std::int32_t /*nSeconds*/) {}
    virtual void ClearShowTime() {}
    virtual void HideGuide() {}

    // ---- screens
    // The NPC dialogue or the NPC ask screen is shown.
    virtual bool IsNpcScreenShown() { return false; }
    virtual bool IsBattleScreenShown() { return false; }
    // NpcChatDialogLogic.ShowTask(task, 1, not gambling, not trick).
    virtual void ShowTask(std::int32_t /*nTaskID*/) {}
    // AllUIDefines.GetType; 0 without the registry or for an unknown name.
    virtual std::int32_t ScreenType(const std::string& /*strLogic*/) { return 0; }
    // The tag of the screen controller's root object; false without it.
    virtual bool ScreenRootTag(std::int32_t /*nType*/, std::string& /*tag*/) { return false; }
    virtual void ShowScreen(std::int32_t /*nType*/) {}

    // ---- the step commands' targets (null: none)
    virtual stage::SceneNode* GetLearnSkillByID(std::int32_t /*id*/) { return nullptr; }
    virtual stage::SceneNode* GetStudySkill(std::int32_t /*id*/) { return nullptr; }
    virtual stage::SceneNode* GetGoSearchFoodObj(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetWorldMap(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetEnterBuildObject(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetBuildObject(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetOneOpeBtn() { return nullptr; }
    // TenConSkillLogic.IsGuideOneOpe = true.
    virtual void SetGuideOneOpe() {}
    virtual stage::SceneNode* GetEmptyHeroPos() { return nullptr; }
    virtual stage::SceneNode* GetCanFightHero(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetHeroPosObjByIndex(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetSelItem(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetFirstGrowOpeBtn(std::int32_t /*n*/, bool /*bClick*/) { return nullptr; }
    virtual stage::SceneNode* GetNpcOperationObj(std::int32_t /*n*/) { return nullptr; }
    virtual stage::SceneNode* GetMainHeroInfoObj() { return nullptr; }
    virtual stage::SceneNode* GetAddPointHeroObj(std::int32_t /*n*/) { return nullptr; }
    // The drag sources.
    virtual stage::SceneNode* GetFirstGrowItem() { return nullptr; }
    virtual stage::SceneNode* GetCookMat() { return nullptr; }
    // After a drop: the making screen's drag root when it is shown, else the
    // life-skill screen's.
    virtual void ShowDragRoot() {}

    // ---- the main town's arrow and trigger zones (GameMainLogic)
    virtual stage::SceneNode* GetBuildColliderObj(std::int32_t /*nBuildID*/) { return nullptr; }
    virtual stage::SceneNode* GetFlyColliderObj(std::int32_t /*nFlyMapID*/) { return nullptr; }
    // Points the arrow at the object (none hides it); true when the main
    // role already stands within the guide radius.
    virtual bool ShowGuildArrowObj(stage::SceneNode* /*target*/) { return false; }
    virtual stage::SceneNode* GetGuideArrowObject() { return nullptr; }
    virtual void CheckDistance() {}
    // GamePointMgr.OnLeftButtonDown.
    virtual void PointerPress() {}

    // ---- simulated events (GameLogicManager)
    virtual void SimulateClick(stage::SceneNode* /*target*/) {}
    virtual void SimulateDrop(stage::SceneNode* /*source*/, stage::SceneNode* /*target*/) {}
    // CTervaloCommon::CreateOnlyID of a collect entity.
    virtual std::int64_t CollectOnlyID(std::int32_t nCollectID) { return nCollectID; }
};

using GuideHostSlot = HostSlot<GuideHost>;
