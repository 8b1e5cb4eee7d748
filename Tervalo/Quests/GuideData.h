#pragma once
// The tutorial guide: which guide may start, the running guide and its
// step, the step commands that resolve a step to a widget or a place of the
// world, and the stored progress (the marker quest counter and the
// progress map of the other-data block). One object, made on first use; no
// frame work of its own: the overlay, the trigger zones, the quests and the
// screens drive it on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Tables/eGuide_FinishType.h"
#include "TervaloUtil/Tables/eGuide_GuideType.h"
#include "TervaloUtil/Tables/eGuide_Type.h"
#include "Utilites/Core/InstanceHolder.h"

class CGuidePair;
class CGuideStepCfgPair;

class GuideData : public InstanceHolder<GuideData> {
public:

    // ---- stored progress
    std::int32_t GetGuideStepIndex(std::int32_t nGuideID) const;
    void SetGuideStepIndex(std::int32_t nGuideID, std::int32_t nSteps);
    void SaveGuideStepIndex(std::int32_t nGuideID, std::int32_t nSteps);
    bool IsFinishGuildByID(std::int32_t id) const;
    bool SetGuideFinish(std::int32_t id);
    bool SetFinishGuildID(std::int32_t id, std::int32_t nIndex);
    void FinishQuest();
    void FinishGuideStep(std::int32_t nGuideID, std::int32_t nStepIndex);
    std::int32_t GetGuildQuestID() const;
    void SetGuildQuestID(std::int32_t nValue);
    bool IsGuideOver() const { return GetGuildQuestID() == -1; }
    bool CheckCurGuideData();
    // Stores −1 for the running guide, only when its key is present.
    void StoreCurFinished();

    // ---- choosing and running a guide
    bool IsGuiding() const;
    void CheckGuide(eGuide_GuideType eType);
    bool IsCanGuide(const CGuidePair* row);
    // The finish condition of a guide row.
    bool IsGuideFinished(const CGuidePair& row);
    // The two condition tables, by the type the row's text names (a type
    // the table's texts cannot name still has its condition).
    bool StartHolds(eGuide_Type type, const CGuidePair& row);
    bool FinishHolds(eGuide_FinishType type, const CGuidePair& row);
    bool IsCanGuideFightSpeed(eGuide_Type type);
    void StartShowGuide();
    void ShowNextStepGuide();
    void ShowGuideStep(bool bClick, bool bCheckShow);
    void CallTask();
    void ClearGuild();
    void ClearGuideCollider();
    // A waypoint that names the running guide's current move step leads the
    // arrow: ahead of the step's own target when the step has one (the
    // target stays the place whose reaching ends the step), else as that
    // target. A waypoint of any other step changes nothing.
    void StartGuideCollider(stage::SceneNode* obj, std::int32_t nStepID);
    // The main role entered the waypoint: when it leads the arrow, the arrow
    // goes back to the step's own target (the chain then leads it on).
    void PassGuideWaypoint(stage::SceneNode* obj);
    // The waypoint leading the arrow for the current step, or none.
    stage::SceneNode* GuideWaypoint() const;
    bool IsGuideMove(stage::SceneNode* obj, bool bClear);
    void ContineMove();
    stage::SceneNode* GetObjByTypeAndName(const std::string& strLogic, const std::string& strCtrlName,
                                          std::int32_t& eLogicType, std::int32_t nChildIndex,
                                          std::int32_t nChildIndexEx);
    bool ShowUIByName(const std::string& strLogic, const std::string& strCtrlName, stage::SceneNode*& obj);
    std::shared_ptr<const CGuidePair> GetCreateHeroGuide() const;

    // ---- collect ids
    void InitGuideCollectInfo();
    void CheckGuideCollect(std::int32_t nCollectID);
    void ClearGuideCollect();
    const std::vector<std::int64_t>& NeedGuideCollectIDs() const { return m_lstNeedGuideCollectID; }

    // ---- accessors
    std::int32_t CurStepIndex() const { return m_nCurStepIndex; }
    void CurStepIndex(std::int32_t v) { m_nCurStepIndex = v; }
    const std::shared_ptr<const CGuidePair>& CurGuildPair() const { return m_pCurGuildPair; }
    void CurGuildPair(std::shared_ptr<const CGuidePair> v) { m_pCurGuildPair = std::move(v); }
    eGuide_GuideType CurGuideType() const { return m_eCurGuideType; }
    void CurGuideType(eGuide_GuideType v) { m_eCurGuideType = v; }
    std::int32_t MainCityQueatID() const { return m_nMainCityQueatID; }
    void MainCityQueatID(std::int32_t v) { m_nMainCityQueatID = v; }
    std::int32_t UnLockMapID() const { return m_nUnLockMapID; }
    void UnLockMapID(std::int32_t v) { m_nUnLockMapID = v; }
    stage::SceneNode* GuideColliderObj() const { return m_pGuideColliderObj.Get(); }
    void GuideColliderObj(stage::SceneNode* v) { m_pGuideColliderObj = stage::NodeRef(v); }
    bool NeedCheck() const { return m_bNeedCheck; }
    void NeedCheck(bool v) { m_bNeedCheck = v; }
    bool CheckDialog() const { return m_bCheckDialog; }
    void CheckDialog(bool v) { m_bCheckDialog = v; }
    bool HeroLvUp() const { return m_bHeroLvUp; }
    void HeroLvUp(bool v) { m_bHeroLvUp = v; }
    std::int32_t GuideBuildHeroID() const { return m_nGuideBuildHeroID; }
    void GuideBuildHeroID(std::int32_t v) { m_nGuideBuildHeroID = v; }
    std::int32_t NeedCollectID() const { return m_nNeedCollectID; }
    bool Checked() const { return m_bChecked; }
    void CheckBuild(std::int32_t) {}
    void UpdateGuideColliderPos() {}

    // The main role's count of the item in its bag; 0 without the role.
    static std::int32_t HeldCount(std::int32_t nItemID);

private:
    // The overlay is shown; false without it.
    static bool IsOverlayShown();
    // The NPC dialogue's task, as a guide step opens it.
    static void ShowTask(std::int32_t nTaskID);
    // The main town's arrow (none hides it); true when the main role already
    // stands within the guide radius. False without the town.
    static bool ShowArrowAt(stage::SceneNode* target);
    static stage::SceneNode* GuideArrow();
    void CheckGuideOnce(eGuide_GuideType eType);
    stage::OrderedMap<std::int32_t, std::int32_t>* Map() const;
    bool ShowStepClick(const CGuideStepCfgPair& step);
    void ShowStepShow();
    stage::SceneNode* CommandTarget(const std::string& command, const CGuideStepCfgPair& step, bool bClick,
                                    bool& bStop);
    stage::SceneNode* ArrowCheck(bool& bStop);
    bool FollowZone(stage::SceneNode* zone, bool& bStop);
    stage::SceneNode* LeadingTo(stage::SceneNode* zone) const;
    stage::SceneNode* DragSource(const CGuideStepCfgPair& step);
    bool IsHeroBuildStep(const std::string& command, const CGuideStepCfgPair& step) const;
    std::int32_t CurStepID() const;

    std::int32_t m_nCurStepIndex = -1;
    std::shared_ptr<const CGuidePair> m_pCurGuildPair;
    eGuide_GuideType m_eCurGuideType = eGuide_GuideType::eGuideType_GameMain;
    std::int32_t m_nMainCityQueatID = 0;
    std::int32_t m_nUnLockMapID = 0;
    std::shared_ptr<const CGuidePair> m_pGuideHeroPair;
    bool m_bNeedCheck = false;
    std::vector<std::int64_t> m_lstNeedGuideCollectID;
    std::int32_t m_nNeedCollectID = 0;
    stage::NodeRef m_pGuideColliderObj;
    // The waypoint ahead of the collider and the step it leads.
    stage::NodeRef m_pGuideWaypoint;
    std::int32_t m_nGuideWaypointStep = 0;
    bool m_bCheckDialog = false;
    bool m_bHeroLvUp = false;
    std::int32_t m_nGuideBuildHeroID = 0;
    bool m_bChecked = false;
    // How deep CheckGuide runs inside itself.
    std::int32_t m_nCheckDepth = 0;
};

// Lower case, ASCII letters only: the step commands' texts.
std::string GuideLower(const std::string& text);
// A lower-case step command that walks the role to a place: "guidemove" or
// "guidemovefly".
bool IsGuideMoveCommand(const std::string& command);
