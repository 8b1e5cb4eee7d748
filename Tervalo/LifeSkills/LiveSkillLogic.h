#pragma once
// The life-skill screen (screen 32, root "LiveSkill") and its growing page:
// the growing level and land level headers, the land level-up panel, the
// item list under the plots (the seeds, or the tending tools), the eight
// plot cells (GrowListCtrl "GrowList1".."GrowList8") and their operation
// rows (LiveSkillOpeBtnCtrl "LiveSkillOpeBtn1".."LiveSkillOpeBtn8"), and
// everything the player does there: sowing by dropping a seed cell on a
// plot or by swiping a held cell across plots, tending a plot's pending
// event with its tool, harvesting one plot or all, clearing a plot; and the
// growing replies of LiveSkillNet. Plots are numbered 0 to 7, the key of
// the main role's plot records. The fishing and reading pages share the
// frame (page switch, closing). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LiveSkillUI.h"

class CItemPair;
class GrowItemCtrl;
class GrowListCtrl;
class LiveSkillOpeBtnCtrl;

enum eGrowOpeType : std::int32_t {
    eOpeType_ZhongZi = 1,  // seeds
    eOpeType_Other = 2,    // tools
    eOpeType_Max = 3,
};

class LiveSkillLogic : public Logic, public LogicInstance<LiveSkillLogic, eUI_LiveSkill> {
public:
    static constexpr std::int32_t kPlots = 8;
    // The UI updater's rows this screen fills: the one-second plot times
    // and the dirty-screen redraw.
    static constexpr std::size_t kClockRow = 11;
    static constexpr std::size_t kRedrawRow = 24;

    LiveSkillLogic() : Logic(eUI_LiveSkill) {}

    // ---- frame
    void InitLogic(const std::string& strRootName) override;
    // Hiding also ends a swipe.
    void SetVisible(bool bVisable) override;
    // While shown and a cell is held: the swipe planting.
    void UpdateUI(float fTime, float fDTime) override;

    // The main town's growing building: the growing page on the growing
    // area (the object whose children mark the plots).
    void ShowGrowList(std::int32_t nGrowMapID, std::int32_t uId, stage::SceneNode* obj);
    void ShowLiveSkill(std::int32_t eType, std::int32_t nID, stage::SceneNode* growParentObj, bool bReset);
    void ShowLiveSkillCommon(bool bShow);
    void ShowShouHuoAnim(bool bShow);
    void UpdateBtnShow(bool bReset);
    void Refresh(bool bReset);
    void RefreshGrow();
    void RefreshGrowInfo(bool bReset);
    void RefreshGrowList(bool bReset);
    void RefreshGrowOtherList(bool bReset);
    void RefreshGrowModel();
    void ClearGrowEffect();
    void SetCurGrowOpeType(std::int32_t type);
    void ShowTuDiLvUp(bool bShow);
    void RefreshTuDiLvUpInfo();
    // Each second while shown: the plots' remaining times.
    void UpdateGrowTime();
    // Asks first while a book is read; otherwise closes.
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void CloseLiveSkill();
    bool IsGrow() const { return m_eCurLiveSkillType == eLiveSkill_Grow; }

    // The plot cell and operation row of plot n (0..7); null otherwise.
    stage::SceneNode* GetGrowListByIndex(std::int32_t n) const;
    stage::SceneNode* GetGrowOpeBtnByIndex(std::int32_t n) const;
    GrowListCtrl* GetGrowListCtrl(std::int32_t n) const;
    LiveSkillOpeBtnCtrl* GetGrowOpeBtnCtrl(std::int32_t n) const;
    // For the tutorial.
    stage::SceneNode* GetFirstGrowItem() const;
    stage::SceneNode* GetFirstGrowOpeBtn(std::int32_t nIndex, bool bClick) const;
    void ShowDragRoot();

    // ---- planting, tending, harvest
    void GrowItemOnButtonClick(stage::SceneNode* obj);
    void GrowItemSelectOnButtonClick(stage::SceneNode* obj);
    void GrowItemOnBtnPress(stage::SceneNode* obj, bool bIsDown);
    void ClearSelGrow();
    void UpdateStartGrow();
    // The widget under the finger this frame (null for none): a plot's
    // widget not met before in this swipe sows there.
    void SwipeOver(stage::SceneNode* hit);
    // The plot number of the plot cell that is obj's parent; -1 otherwise.
    std::int32_t GetCurSelIndexByObj(const stage::SceneNode* obj) const;
    void OnDragItemToHoverTuDi(stage::SceneNode* obj, bool bIsOver);
    void OnDragItemToTuDi(stage::SceneNode* srcObj, stage::SceneNode* targetObj);
    void OnDragItemToOpeBtn(stage::SceneNode* srcObj, stage::SceneNode* targetObj);
    static bool IsGrowOpeBtn(std::int32_t nItemID);
    // True when the tending request was sent.
    bool StartGrowOpe(std::int32_t nIndex, std::int32_t type);
    // The plot cell's busy flag; missing cells count as busy here and as
    // idle for the plot timer.
    bool IsGrowOpeAnim(std::int32_t nIndex) const;
    bool IsPlayGrowOpeAnim(std::int32_t nGrowMapID) const;
    void SetPlayGrowOpeAnim(std::int32_t nIndex, bool bOpeAnim);
    void ClearPlayGrowOpeAnim(std::int32_t nGrowMapID) { SetPlayGrowOpeAnim(nGrowMapID, false); }
    void SetPlayGrowOpeBtn(std::int32_t nIndex, std::int32_t type);
    void StartPlayShouHuoAnim(std::int32_t nIndex);
    void StartShouHuo(std::int32_t nGrowMapID);
    void ReqAllGetGrowHarvest();
    void StartRemoveGrow(std::int32_t nGrowMapID);
    void StartRemoveGrowCallBack(bool bPress);

    // ---- growing replies
    void AckGrowStart(std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID, float fPosX, float fPosY,
                      std::int64_t lStartTime, std::int32_t nEventID);
    void AckGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID, std::int32_t nState, std::int64_t lTime,
                    std::int32_t nFeiCount);
    // A refused tending: the plot may be tended again.
    void AckGrowOpeRefused(std::int32_t nGrowMapID);
    void AckGrowHarvest(std::int32_t nGrowMapID, std::int32_t nExp, std::int32_t nLevel, bool bLevelUp);
    void AckRemoveGrow(std::int32_t nGrowMapID);
    void GrowOpeCallBack();

    LiveSkillUI* GetLiveSkillUI() const { return m_LiveSkillUI.Get(); }
    std::int32_t CurLiveSkillType() const { return m_eCurLiveSkillType; }
    std::int32_t LiveSkillID() const { return m_nLiveSkillID; }
    std::int32_t CurGrowOpeType() const { return m_eCurGrowOpeType; }
    const std::vector<stage::NodeRef>& GrowItemCells() const { return m_lstGrowItemObj; }
    stage::SceneNode* SelGrowObj() const { return m_SelGrowObj.Get(); }
    std::int32_t PendingRemove() const { return m_nGrowMapID; }

private:
    void InitGrowList();
    void InitClip();
    // The cell k of the item list, re-activated or cloned from the template.
    stage::SceneNode* ItemCell(std::size_t k, stage::SceneNode& grid, stage::SceneNode& tpl);
    void EndItemList(std::size_t k, bool bReset);
    void RegisterGrowItemOnButtonClick(GrowItemCtrl& ctrl, stage::SceneNode& obj);
    // The world position of plot n under the growing area; false without one.
    bool PlotPosition(std::int32_t n, stage::Vector3& pos) const;
    void SowAt(std::int32_t nItemID, std::int32_t n);
    std::string ToolDesc(std::int32_t nLevel) const;

    stage::ComponentRef<LiveSkillUI> m_LiveSkillUI;
    std::int32_t m_eCurLiveSkillType = eLiveSkill_Fish;
    std::int32_t m_nLiveSkillID = 0;
    std::vector<stage::NodeRef> m_lstGrowItemObj;
    bool m_bPlayGrowOpeAnim = false;
    stage::NodeRef m_pGrowParerntObj;
    std::int32_t m_eCurGrowOpeType = eOpeType_ZhongZi;
    std::int32_t m_nGrowMapID = 0;
    stage::NodeRef m_SelGrowObj;
    std::vector<stage::NodeRef> m_lstGrowHover;
    stage::NodeRef m_lastHit;
};
